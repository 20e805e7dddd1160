/*
 * Walks from start to end and cuts off one piece at each midnight on the way.
 */
#include "jobs/capacity/WorkSpans.h"

#include "jobs/capacity/CapacityValues.h"

namespace jobs::capacity {

std::vector<WorkSpan> workSpans(const QDateTime &start, const QDateTime &end)
{
    std::vector<WorkSpan> spans;
    QDateTime from = start;
    while (from < end) {
        const QDateTime midnight(from.date().addDays(1), QTime(0, 0));
        // 22:00 to 06:00 gives 22:00–00:00 with 2 hours, then 00:00–06:00 with 6.
        const QDateTime to = end < midnight ? end : midnight;
        spans.push_back(
            {from.date(), from.time(), to.time(), roundHours(from.msecsTo(to) / 3600000.0)});
        from = to;
    }
    return spans;
}

} // namespace jobs::capacity
