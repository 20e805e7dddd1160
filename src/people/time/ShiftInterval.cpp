/*
 * Places a shift's clock times on a calendar day, moving the end to the next day where needed.
 */
#include "people/time/ShiftInterval.h"

namespace people::time {

ShiftInterval::ShiftInterval(const QDate &day, const QTime &start, const QTime &end)
{
    const QTime from = start.isValid() ? start : QTime(0, 0);
    const QTime to = end.isValid() ? end : QTime(0, 0);
    const bool undefined = !start.isValid() && !end.isValid();
    m_start = QDateTime(day, from);
    // 22:00 to 06:00 ends the next day, as does 06:00 to 06:00, a full 24 hours; with both times
    // missing the interval is empty.
    m_end = QDateTime(!undefined && to <= from ? day.addDays(1) : day, to);
}

} // namespace people::time
