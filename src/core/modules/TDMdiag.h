#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {

using namespace Qt::StringLiterals;

// The data module of failure reports, diagnostics, machine time and downtime,
// and the code lists they share (work types, VAT rates).
class TDMdiag : public data::DataModule
{
public:
    explicit TDMdiag(data::DataModules &modules);

    data::TableDataset &fftTypyPrace = table(u"fftTypyPrace"_s, u"TypyPrace"_s);
    data::TableDataset &nxCisDPH = table(u"nxCisDPH"_s, u"CisDPH"_s);
};

} // namespace core::modules
