#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QString>

namespace core::modules {

using namespace Qt::StringLiterals;

// The second data module: the detail datasets of maintenance and the code
// lists the maintenance screens share (priorities, safety sheets, machine
// types, work-report defects). Whoever needs a dataset opens it when it is
// closed and leaves it open.
class TDM2 : public data::DataModule
{
public:
    explicit TDM2(data::DataModules &modules);

    // ---- code lists --------------------------------------------------------

    data::TableDataset &nxCisPrior = table(u"nxCisPrior"_s, u"CisPrior"_s);
    data::TableDataset &nxCisBezpList = table(u"nxCisBezpList"_s, u"CisBezpList"_s);
    data::TableDataset &fftCisZavPrVyk = table(u"fftCisZavPrVyk"_s, u"CisZavPrVyk"_s);
    // The four machine-type lists, keyed by Typ1 ... Typ4.
    data::TableDataset &fftTyp1 = table(u"fftTyp1"_s, u"Typ1"_s);
    data::TableDataset &fftTyp2 = table(u"fftTyp2"_s, u"Typ2"_s);
    data::TableDataset &fftTyp3 = table(u"fftTyp3"_s, u"Typ3"_s);
    data::TableDataset &fftTyp4 = table(u"fftTyp4"_s, u"Typ4"_s);
};

} // namespace core::modules
