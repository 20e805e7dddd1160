#pragma once

#include "core/data/DataModule.h"
#include "core/data/TableDataset.h"

#include <QCoreApplication>
#include <QString>

#include <memory>

namespace core::modules {

using namespace Qt::StringLiterals;

namespace tdm2 {
class WorkingTimeRules;
}

// The second data module: the detail datasets of maintenance and the code
// lists the maintenance screens share (priorities, safety sheets, machine
// types, work-report defects). Whoever needs a dataset opens it when it is
// closed and leaves it open.
class TDM2 : public data::DataModule
{
    Q_DECLARE_TR_FUNCTIONS(TDM2)

public:
    explicit TDM2(data::DataModules &modules);
    ~TDM2() override;

    // ---- code lists --------------------------------------------------------

    data::TableDataset &nxCisPrior = table(u"nxCisPrior"_s, u"CisPrior"_s);
    data::TableDataset &nxCisBezpList = table(u"nxCisBezpList"_s, u"CisBezpList"_s);
    data::TableDataset &fftCisZavPrVyk = table(u"fftCisZavPrVyk"_s, u"CisZavPrVyk"_s);
    // The four machine-type lists, keyed by Typ1 ... Typ4.
    data::TableDataset &fftTyp1 = table(u"fftTyp1"_s, u"Typ1"_s);
    data::TableDataset &fftTyp2 = table(u"fftTyp2"_s, u"Typ2"_s);
    data::TableDataset &fftTyp3 = table(u"fftTyp3"_s, u"Typ3"_s);
    data::TableDataset &fftTyp4 = table(u"fftTyp4"_s, u"Typ4"_s);

    // ---- available working time, calendar, shutdown plan (tdm2::WorkingTimeRules)

    // A worker's available time per day; DispCas follows CasOd and CasDo.
    data::TableDataset &nxPracDispCas = table(u"nxPracDispCas"_s, u"PracDispCas"_s);
    data::TableDataset &tblPracDispCasKontrola = table(u"tblPracDispCasKontrola"_s, u"PracDispCas"_s);
    data::TableDataset &nxTeamDispCas = table(u"nxTeamDispCas"_s, u"TeamDispCas"_s);
    // Team time patterns; HodinyCalc holds the hours of the pattern.
    data::TableDataset &nxTeamDispCasVzory = table(u"nxTeamDispCasVzory"_s, u"TeamDispCasVzory"_s);
    data::TableDataset &nxCisTeam = table(u"nxCisTeam"_s, u"CisTeam"_s);
    // Exceptional calendar days; calcDen is the short week-day name.
    data::TableDataset &fftKalVyj = table(u"fftKalVyj"_s, u"KalVyj"_s);
    // Line shutdown plan: any change needs the role's PlanOdstavek right.
    data::TableDataset &nxPlanOdstavLin = table(u"nxPlanOdstavLin"_s, u"PlanOdstavLin"_s);
    data::TableDataset &nxPlanOdstavLinA = table(u"nxPlanOdstavLinA"_s, u"PlanOdstavLinA"_s);

private:
    std::unique_ptr<tdm2::WorkingTimeRules> m_workingTime;
};

} // namespace core::modules
