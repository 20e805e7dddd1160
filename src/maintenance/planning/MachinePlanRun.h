#pragma once

#include "core/schema/CounterBlock.h"
#include "maintenance/planning/MachineReplanSteps.h"
#include "maintenance/planning/PlanWork.h"

#include <QCoreApplication>

#include <memory>

namespace core::data {
class DataModules;
}

namespace maintenance::planning {

class NonSteppedPlanners;

// Generates the plan of a machine: its old generated items give way (jobs and
// deployments stay, hand-moved dates come back as stops, scheduler data is
// kept aside), then its own stepped series, its further series, the
// non-stepped planners, the preliminary diagnostics, the marks of the rows to
// record next and the installation's plan variant. Everything is planned in
// memory and written back through TDMplan's cursors inside the caller's
// transaction; the run shows nothing and starts no transaction.
class MachinePlanRun
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::MachinePlanRun)

public:
    // The non-stepped planners are NonSteppedPlanning unless others are given.
    explicit MachinePlanRun(core::data::DataModules &modules,
                            NonSteppedPlanners *nonStepped = nullptr);
    ~MachinePlanRun();

    // Replans one machine: the check, then the run, all in one transaction
    // (a savepoint in the caller's). False when the machine is not found or
    // the check refuses it; a failure undoes everything and throws.
    bool runOne(const QString &machine);

    // PlanujStrojNew: the machine TDMplan.fftStroje stands on, checked just
    // before by steps().KontrStrojNew(). A machine the check refused is not
    // planned and is named in the log listing.
    void PlanujStrojNew();

    // The caller rolls the planned workers up into the plan rows before its
    // transaction commits (the planning run): the new rows then go in with
    // the figures of a row without workers, which the roll-up leaves as they
    // are, instead of empty ones it would write again, row by row, through
    // all of the plan's indexes.
    void setWorkerRollUpFollows() { m_rollUpFollows = true; }

    MachineReplanSteps &steps() { return m_steps; }
    // The check's verdict of the last runOne.
    const MachinePlanCheck::Verdict &verdict() const { return m_verdict; }

private:
    PlanWork::Settings settings();
    void readKinds(PlanWork &work, const MachineSettings &machine);
    void takeOldPlan(PlanWork &work);
    void loadResources(PlanWork &work);
    void planPreliminary(PlanWork &work);
    void writeBack(PlanWork &work);
    void writeLog(const QStringList &lines);
    double startTime(const PlanWork &work, const QString &kind) const;

    core::data::DataModules &m_modules;
    std::unique_ptr<NonSteppedPlanners> m_ownPlanners;
    NonSteppedPlanners *m_nonStepped;
    MachineReplanSteps m_steps;
    // The numbers of the new plan rows, taken ahead for the machines of a run.
    core::schema::CounterBlock m_numbers;
    MachinePlanCheck::Verdict m_verdict;
    bool m_refusalLogged = false;
    bool m_rollUpFollows = false;
};

} // namespace maintenance::planning
