#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/TableDataset.h"

#include <QString>

#include <memory>
#include <vector>

namespace core::modules {

namespace plan {
class PlanRowRules;
}

using namespace Qt::StringLiterals;

// The cursors of the planning engine and the plan views on the plan and the
// machines, with the rules that fill a plan row as it is written.
class TDMplan : public data::DataModule
{
public:
    explicit TDMplan(data::DataModules &modules);
    ~TDMplan() override;

    // The engine's machine cursor: it stands on the machine whose plan rows
    // are written (their classification fields come from here).
    data::TableDataset &fftStroje = table(u"fftStroje"_s, u"Stroje"_s);

    // Plan cursors carrying the plan-row rules.
    data::TableDataset &fftPlan = table(u"fftPlan"_s, u"Plan"_s);
    data::TableDataset &RVplan = table(u"RVplan"_s, u"Plan"_s);
    data::TableDataset &fftPlanOld = table(u"fftPlanOld"_s, u"Plan"_s);
    data::TableDataset &RVplanOld = table(u"RVplanOld"_s, u"Plan"_s);

    // The plan of fftStroje's machine without skipped rows, ascending and
    // descending; every row of the main module's machine; the resource fill.
    data::TableDataset &fftPlanDetail = table(u"fftPlanDetail"_s, u"Plan"_s);
    data::TableDataset &tblPlanDetailDGP = table(u"tblPlanDetailDGP"_s, u"Plan"_s);
    data::TableDataset &tblPlanDetailDel = table(u"tblPlanDetailDel"_s, u"Plan"_s);
    data::TableDataset &tblPlanNapln = table(u"tblPlanNapln"_s, u"Plan"_s);

    // Scheduler attributes the machine register saves before replanning a
    // machine, by EvidCisloStroje;DruhUdrzby;PC. DatumRef is the date they
    // were planned for (DatumZmena when set, else DatumP).
    data::MemDataset &RxMemPlan = memory(u"RxMemPlan"_s);

private:
    void setUpPlanCursors();
    void setUpSavedAttributes();

    std::vector<std::unique_ptr<plan::PlanRowRules>> m_rowRules;
};

} // namespace core::modules
