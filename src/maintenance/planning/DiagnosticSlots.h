#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanWork.h"

#include <QCoreApplication>

namespace maintenance::planning {

// The machine's three diagnostic slots (UdrDg1-3, slot 3 the highest level):
// one item for every period the counter has passed since the slot's last
// maintenance, give or take its tolerance, dated by the average daily
// accrual from the last reading. A level-2 or level-1 period another item of
// the machine already covers at its counter state is left out (its number
// stays unused).
class DiagnosticSlots
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::DiagnosticSlots)

public:
    static constexpr int maxCount = 255; // PocPla1-3

    // lastReading: DatOdectu of the machine's last diary reading (0: none).
    static void PlanujDiagnostikyNew(const MachineSettings &machine, double lastReading,
                                     PlanWork &work);
};

} // namespace maintenance::planning
