#pragma once

#include "maintenance/planning/PlanItem.h"

#include <vector>

namespace maintenance::planning {

// The stops a machine's plan leaves before it is planned again: for every
// item with a date set by hand a stop of its own, and one stop for every item
// planned after it (DleUdrzby/DlePC naming it), all on the hand-set date.
// Items come in the plan cursor's order; skipped items count like any other.
class StopsFromPlan
{
public:
    static std::vector<PlanStop> derive(const std::vector<PlanItem> &items);
};

} // namespace maintenance::planning
