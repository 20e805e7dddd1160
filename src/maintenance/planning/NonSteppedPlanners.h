#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanWork.h"

namespace maintenance::planning {

// The planners of a machine's diagnostic slots and of its non-stepped kinds
// and repairs, which the machine plan run calls after the stepped series. Each
// adds its items to work.items (through work.newItem, work.plan,
// work.number), reads and closes the stops of its kinds in work.stops, puts
// the changed counters of the machine (PocPla1-3) and of its kinds (PoslPC,
// PocPlan, …) into work.machineChanges and work.kindChanges, and a line for
// each kind it refuses into work.log. They write nothing themselves.
class NonSteppedPlanners
{
public:
    virtual ~NonSteppedPlanners() = default;

    // The diagnostic slots UdrDg1-3.
    virtual void PlanujDiagnostikyNew(const MachineSettings &machine, PlanWork &work) = 0;
    // The kinds of StrojeProf that are not stepped ("Nestupnovita", "Oprava").
    virtual void PlanujNestupnoviteNew(const MachineSettings &machine, PlanWork &work) = 0;
};

} // namespace maintenance::planning
