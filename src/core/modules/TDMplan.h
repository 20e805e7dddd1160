#pragma once

#include "core/data/DataModule.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/plan/HeldReads.h"
#include "core/modules/plan/WorkerRollUp.h"
#include "core/modules/tdm/LookupSources.h"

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

    // ---- machines, maintenance kinds, shutdowns, diagnostics -----------------

    // The maintenance kinds of fftStroje's machine with the kinds' planning
    // properties (NapocHodCalc, KalVyjLookUp, …) and the machine's counter
    // (StavDgLookUp); its non-stepped kinds; its kinds for diagnostics
    // planning; the row of the current machine kind, for corrections.
    data::TableDataset &fftStrojeProf = table(u"fftStrojeProf"_s, u"StrojeProf"_s);
    data::TableDataset &nxStrojeProf = table(u"nxStrojeProf"_s, u"StrojeProf"_s);
    data::TableDataset &tblStrojeProfDGP = table(u"tblStrojeProfDGP"_s, u"StrojeProf"_s);
    data::TableDataset &StrojeProfOprava = table(u"StrojeProfOprava"_s, u"StrojeProf"_s);
    // The maintenance kinds with their professions, workers and material.
    data::TableDataset &fftStupneUdrzby = table(u"fftStupneUdrzby"_s, u"StupneUdrzby"_s);
    data::TableDataset &fftStupneUdrzbyProfs =
        table(u"fftStupneUdrzbyProfs"_s, u"StupneUdrzbyProfs"_s);
    data::TableDataset &fftStupneUdrzbyPrac =
        table(u"fftStupneUdrzbyPrac"_s, u"StupneUdrzbyPrac"_s);
    data::TableDataset &fftStupneUdrzbyMat = table(u"fftStupneUdrzbyMat"_s, u"StupneUdrzbyMat"_s);
    // Planned shutdowns by date, the line shutdown plan, the planning anchors.
    data::TableDataset &fftPlanOdstavky = table(u"fftPlanOdstavky"_s, u"PlanOdstavky"_s);
    data::TableDataset &nxPlanOdstavLin = table(u"nxPlanOdstavLin"_s, u"PlanOdstavLin"_s);
    data::TableDataset &fftZarazky = table(u"fftZarazky"_s, u"Zarazky"_s);
    data::TableDataset &RVzarazky = table(u"RVzarazky"_s, u"Zarazky"_s);
    // Diagnostic readings and states of fftStroje's machine, and the readings
    // of the current state.
    data::TableDataset &fftDenikDg = table(u"fftDenikDg"_s, u"DenikDg"_s);
    data::TableDataset &nxDGoStavy = table(u"nxDGoStavy"_s, u"DGoStavy"_s);
    data::TableDataset &nxDGoOdecty = table(u"nxDGoOdecty"_s, u"DGoOdecty"_s);
    // The lapse check: machines, and their plan rows with JePropadCalc.
    data::TableDataset &tblStrojePropad = table(u"tblStrojePropad"_s, u"Stroje"_s);
    data::TableDataset &tblPlanPropad = table(u"tblPlanPropad"_s, u"Plan"_s);
    // All performed maintenance by date.
    data::TableDataset &fftUdrzbyAll = table(u"fftUdrzbyAll"_s, u"Udrzby"_s);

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

    // All plan rows not skipped: master of the fixed-date resources.
    data::TableDataset &tblPlanFixDat = table(u"tblPlanFixDat"_s, u"Plan"_s);
    // The plan rows of one machine (parameter vEvidCislo) neither fixed nor
    // skipped; master of qPlanProfs and qPlanMat.
    data::QueryDataset &qPlan = query(u"qPlan"_s);

    // ---- resources of plan rows: professions, their workers, material ----

    // Following fftPlan.
    data::TableDataset &fftPlanProfs = table(u"fftPlanProfs"_s, u"PlanProfs"_s);
    // Planned worker of a plan item (hours and minutes, time from and to).
    data::TableDataset &fftPlanPrac = table(u"fftPlanPrac"_s, u"PlanPrac"_s);
    // Planned material of a plan item.
    data::TableDataset &fftPlanMat = table(u"fftPlanMat"_s, u"PlanMat"_s);
    // Following tblPlanNapln (the filling of resources).
    data::TableDataset &fftPlanProfsNapln = table(u"fftPlanProfsNapln"_s, u"PlanProfs"_s);
    data::TableDataset &fftPlanPracNapln = table(u"fftPlanPracNapln"_s, u"PlanPrac"_s);
    data::TableDataset &fftPlanMatNapln = table(u"fftPlanMatNapln"_s, u"PlanMat"_s);
    // Following tblPlanFixDat.
    data::TableDataset &tblPlanProfs = table(u"tblPlanProfs"_s, u"PlanProfs"_s);
    // Planned worker of a plan item (hours and minutes, time from and to).
    data::TableDataset &tblPlanPrac = table(u"tblPlanPrac"_s, u"PlanPrac"_s);
    // Planned material of a plan item.
    data::TableDataset &tblPlanMat = table(u"tblPlanMat"_s, u"PlanMat"_s);
    // The whole tables.
    data::TableDataset &fftPlanProfsAll = table(u"fftPlanProfsAll"_s, u"PlanProfs"_s);
    // Planned worker of a plan item (PlanPrac): every row, without master link or filter.
    data::TableDataset &fftPlanPracAll = table(u"fftPlanPracAll"_s, u"PlanPrac"_s);
    // Planned material of a plan item (PlanMat): every row, without master link or filter.
    data::TableDataset &fftPlanMatAll = table(u"fftPlanMatAll"_s, u"PlanMat"_s);
    // The professions and material of qPlan's row, editable.
    data::QueryDataset &qPlanProfs = query(u"qPlanProfs"_s);
    data::QueryDataset &qPlanMat = query(u"qPlanMat"_s);
    // For deleting a machine's plan: every resource of the main module's
    // machine; those of fftStroje's machine not fixed; all not fixed.
    data::TableDataset &tblPlanProfsDel = table(u"tblPlanProfsDel"_s, u"PlanProfs"_s);
    data::TableDataset &tblPlanPracDel = table(u"tblPlanPracDel"_s, u"PlanPrac"_s);
    data::TableDataset &tblPlanMatDel = table(u"tblPlanMatDel"_s, u"PlanMat"_s);
    data::TableDataset &tblPlanProfsDel2 = table(u"tblPlanProfsDel2"_s, u"PlanProfs"_s);
    data::TableDataset &tblPlanMatDel2 = table(u"tblPlanMatDel2"_s, u"PlanMat"_s);
    data::TableDataset &tblPlanProfsDelAll = table(u"tblPlanProfsDelAll"_s, u"PlanProfs"_s);
    data::TableDataset &tblPlanMatDelAll = table(u"tblPlanMatDelAll"_s, u"PlanMat"_s);

    // SumaClovHod and PocPrac of the plan rows from their workers: of one
    // machine (exec({machine})) after planning it, of every row after
    // planning all.
    plan::WorkerRollUp qStrojPocPrac{context().connection, context().table(u"PlanPrac"_s),
                                     plan::RollUpScope::OneMachine};
    plan::WorkerRollUp qPocPrac{context().connection, context().table(u"PlanPrac"_s),
                                plan::RollUpScope::AllRows};

    // Scheduler attributes the machine register saves before replanning a
    // machine, by EvidCisloStroje;DruhUdrzby;PC. DatumRef is the date they
    // were planned for (DatumZmena when set, else DatumP).
    data::MemDataset &RxMemPlan = memory(u"RxMemPlan"_s);

    // What the plan-row rules read from the kinds and the parameters; the
    // engine holds it while it fills a machine's rows.
    plan::HeldReads heldReads;

private:
    void setUpPlanCursors();
    void setUpSavedAttributes();
    void setUpResources();
    void setUpResourceQueries();
    void setUpMachineKinds();
    void setUpKindsAndShutdowns();
    void setUpCalculatedFields();

    std::vector<std::unique_ptr<plan::PlanRowRules>> m_rowRules;
    // The kinds and machines the look-up fields read (TDMLookUp comes later).
    tdm::LookupSources m_lookUps{context()};
};

} // namespace core::modules
