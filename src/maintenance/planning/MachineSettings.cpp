/*
 * Tells whether a stepped series has no maintenance date in any level; 0 counts as empty.
 */
#include "maintenance/planning/MachineSettings.h"

#include <algorithm>

namespace maintenance::planning {

bool StepSeries::hasNoDates() const
{
    return std::all_of(levels.begin(), levels.end(),
                       [](const StepLevel &level) { return level.lastDate == 0; });
}

} // namespace maintenance::planning
