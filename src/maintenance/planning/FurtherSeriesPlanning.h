#pragma once

#include "maintenance/planning/MachineSettings.h"
#include "maintenance/planning/PlanWork.h"

#include <array>
#include <functional>

namespace maintenance::planning {

// The further stepped series of a machine (StrojeRadyStup), each planned by
// the level loop on its own kinds, counters and dates, its items carrying the
// series' number (RadaStup). The stops of the machine's own kinds go first
// and the stops of each series once it is planned, so hand-moved dates of a
// kind serve the first series that plans it only.
class FurtherSeriesPlanning
{
public:
    // The time of day of a kind (NapocHod), for CIP planning.
    using StartTime = std::function<double(const QString &kind)>;

    static void PlanujStrojDalsiRady(const MachineSettings &machine, const StartTime &startTime,
                                     PlanWork &work);
    // The five levels' times of day of a series.
    static std::array<double, 5> startTimes(const StepSeries &series, const StartTime &startTime);

private:
    static void dropStopsOf(const StepSeries &series, PlanWork &work);
};

} // namespace maintenance::planning
