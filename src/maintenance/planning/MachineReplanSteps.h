#pragma once

#include "maintenance/planning/MachinePlanCheck.h"

namespace core::data {
class DataModules;
}

namespace maintenance::planning {

// The steps of replanning one machine that stand before its items are
// generated, on the plan data module's cursors: the check of the machine
// that TDMplan.fftStroje stands on, and the stops its plan leaves.
class MachineReplanSteps
{
public:
    explicit MachineReplanSteps(core::data::DataModules &modules);

    // The settings of the check: Param.JePlanDleCIP, and the installations
    // (Param.AdrKod) named in the workstation's setting
    // "Planning/NoMaintenanceDetails" (comma-separated).
    MachinePlanCheck::Options checkOptions() const;

    // Checks the machine, stores its JeOK and writes a finding into the log
    // listing; a machine without maintenance counts in PocetBezUdrzby.
    MachinePlanCheck::Verdict KontrStrojNew();
    bool JeBezUdrzby() const { return m_withoutMaintenance; }
    int PocetBezUdrzby() const { return m_withoutMaintenanceCount; }
    void resetCount() { m_withoutMaintenanceCount = 0; }

    // Appends the stops of the items fftPlan shows (the caller has filtered
    // it to the machine and emptied Zarazky) to fftZarazky.
    void NaplnZarazkyzPlanNew();

private:
    core::data::DataModules &m_modules;
    bool m_withoutMaintenance = false;
    int m_withoutMaintenanceCount = 0;
};

} // namespace maintenance::planning
