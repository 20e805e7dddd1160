#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanItem.h"

#include <array>
#include <vector>

namespace maintenance::planning {

// The inclusion stops of a stepped item of level 2-5: one for each lower level
// of its series whose last maintenance lies before the item's date, latest
// level first, on the item's date and window. The lower-level loops turn
// their occurrences there into skipped items of this one.
class PlanStopWriter
{
public:
    // starts: the series' last dates of levels 1-4 as read when the series
    // began. The machine's own series (ZapisZarazkyNew) and a further series
    // (ZapisZarazkyDalsiRady) differ only in the kinds, which come from the
    // series given.
    static void ZapisZarazkyNew(const StepSeries &series, const PlanItem &item,
                                const std::array<double, 4> &starts, std::vector<PlanStop> &stops);
};

} // namespace maintenance::planning
