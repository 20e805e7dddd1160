/*
 * Runs the level loop for the further series of a machine one after another, with work.stops
 * shrinking between the runs. The own series has to be planned before, since its stops are removed
 * at the start.
 */
#include "maintenance/planning/FurtherSeriesPlanning.h"

#include "maintenance/planning/SteppedLevelLoop.h"

#include <algorithm>

namespace maintenance::planning {

std::array<double, 5> FurtherSeriesPlanning::startTimes(const StepSeries &series,
                                                        const StartTime &startTime)
{
    std::array<double, 5> times{};
    for (size_t n = 0; n < 5; ++n)
        if (startTime && !series.levels[n].kind.isEmpty())
            times[n] = startTime(series.levels[n].kind);
    return times;
}

void FurtherSeriesPlanning::dropStopsOf(const StepSeries &series, PlanWork &work)
{
    std::erase_if(work.stops, [&](const PlanStop &stop) {
        // The empty check keeps unused levels from matching stops with an empty kind.
        return std::any_of(series.levels.begin(), series.levels.end(), [&](const StepLevel &level) {
            return !level.kind.isEmpty() && level.kind == stop.kind;
        });
    });
}

void FurtherSeriesPlanning::PlanujStrojDalsiRady(const MachineSettings &machine,
                                                 const StartTime &startTime, PlanWork &work)
{
    dropStopsOf(machine.own, work);
    for (const StepSeries &series : machine.further) {
        // A series without a last date on its first level is not planned, yet its stops are
        // dropped all the same.
        if (series.levels[0].lastDate != 0)
            SteppedLevelLoop(series, startTimes(series, startTime), work).run();
        dropStopsOf(series, work);
    }
}

} // namespace maintenance::planning
