/*
 * Adds to the caller's list the stops a stepped item sets for the levels below it, reading each
 * level's kind and start by index.
 */
#include "maintenance/planning/PlanStopWriter.h"

namespace maintenance::planning {

void PlanStopWriter::ZapisZarazkyNew(const StepSeries &series, const PlanItem &item,
                                     const std::array<double, 4> &starts,
                                     std::vector<PlanStop> &stops)
{
    for (int k = item.level - 1; k >= 1; --k) {
        // Level k sits at index k - 1, so a level 5 item reads starts[3] down to starts[0]; an
        // equal date gives no stop.
        if (!(item.date > starts[size_t(k - 1)]))
            continue;
        PlanStop stop;
        stop.kind = series.levels[size_t(k - 1)].kind;
        stop.level = k;
        stop.date = item.date;
        stop.earliest = item.earliest;
        stop.latest = item.latest;
        stop.byKind = item.kind;
        stop.byNumber = item.number;
        stop.byLevel = item.level;
        stops.push_back(stop);
    }
}

} // namespace maintenance::planning
