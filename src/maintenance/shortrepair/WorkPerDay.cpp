/*
 * Turns a repair's span into worker rows, one per day worked, and adds such rows up into totals.
 */
#include "maintenance/shortrepair/WorkPerDay.h"

#include <cmath>

namespace maintenance::shortrepair {

std::vector<WorkerDay> WorkPerDay::days(const RepairSpan &span)
{
    const QTime midnight(0, 0);
    // 00:00 to 00:00 on the same or the next day means no times; 2.5 hours then give one row of
    // 150 minutes. With two or more days between the dates, midnight counts as a real time and is
    // split.
    if (span.start == midnight && span.end == midnight && span.firstDay.daysTo(span.lastDay) <= 1) {
        // No times were entered: the row carries the repair's duration.
        return {
            {span.firstDay, midnight, midnight, span.hours, int(std::nearbyint(span.hours * 60))}};
    }
    std::vector<WorkerDay> rows;
    for (const workpanel::Stretch &stretch :
         workpanel::WorkRows::split(span.firstDay, span.start, QDateTime(span.lastDay, span.end)))
        rows.push_back(
            {stretch.day, stretch.from, stretch.to, stretch.hours.hours, stretch.hours.minutes});
    return rows;
}

WorkPerDay::Totals WorkPerDay::totals(const std::vector<double> &rowHours)
{
    Totals totals;
    for (const double hours : rowHours)
        totals.hours += hours;
    // Rows are counted, so 1.5, 2 and 0.5 hours give 4 hours and 3 workers.
    totals.workers = int(rowHours.size());
    return totals;
}

} // namespace maintenance::shortrepair
