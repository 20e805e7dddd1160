#pragma once

#include "maintenance/planning/NonSteppedPlanning.h"

#include <QCoreApplication>

#include <optional>

namespace maintenance::planning {

// Kind rows that follow a reading ("DG"), or a reading and the calendar,
// whichever comes first ("DGK"): as many items as whole periods the reading
// has passed the next threshold by, dated by the average daily increase; a
// limit kind gets one item when its limit is crossed; a "DGK" row short of
// its threshold gets one calendar item.
class DiagnosticsSeries
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planning::DiagnosticsSeries)

public:
    struct Result
    {
        int count = 0;                       // PocPlan
        std::optional<double> dailyIncrease; // PrDenNapoc when it was derived
    };

    static Result plan(const MachineSettings &machine, MachineKind row,
                       const NonSteppedPlanning::Calendar &calendar, PlanWork &work);
};

} // namespace maintenance::planning
