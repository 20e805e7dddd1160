#pragma once

#include "maintenance/planning/PlanItem.h"

namespace core::data {
class Dataset;
}

namespace maintenance::planning {

// Appends a plan item through a plan cursor, in the order the cursors' row
// rules need: the kind before the notice date (the kind brings DniPred), the
// planned date before the number (the number takes back the saved scheduler
// data relative to it). The values the engine derived by the same rules are
// written after them, so the row holds exactly the item.
class PlanItemWriter
{
public:
    static void append(core::data::Dataset &plan, const PlanItem &item);
};

} // namespace maintenance::planning
