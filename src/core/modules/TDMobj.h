#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {

using namespace Qt::StringLiterals;

// The purchasing data module: requests, enquiries and orders, and the code
// lists they share (order types, operation types).
class TDMobj : public data::DataModule
{
public:
    explicit TDMobj(data::DataModules &modules);

    data::TableDataset &fftTypyObj = table(u"fftTypyObj"_s, u"TypyOBJ"_s);
    data::TableDataset &nxCisTypOpePozad = table(u"nxCisTypOpePozad"_s, u"CisTypOpePozad"_s);
};

} // namespace core::modules
