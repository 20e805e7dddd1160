#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {

using namespace Qt::StringLiterals;

// The stock data module: stores, stock levels, stock documents and the code
// lists they share (units of measure).
class TDMsklad : public data::DataModule
{
public:
    explicit TDMsklad(data::DataModules &modules);

    data::TableDataset &nxCisMJ = table(u"nxCisMJ"_s, u"CisMJ"_s);
};

} // namespace core::modules
