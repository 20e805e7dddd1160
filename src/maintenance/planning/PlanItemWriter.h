#pragma once

#include "maintenance/planning/PlanItem.h"

namespace core::data {
class Dataset;
}

namespace maintenance::planning {

// Fills a new record of a plan cursor with a plan item (appended, not
// posted: the run sends its rows together), in the order the cursors' row
// rules need: the kind before the notice date (the kind brings DniPred), the
// planned date before the number (the number takes back the saved scheduler
// data relative to it). The values the engine derived by the same rules are
// written after them, so the record holds exactly the item.
class PlanItemWriter
{
public:
    static void fill(core::data::Dataset &plan, const PlanItem &item);
};

} // namespace maintenance::planning
