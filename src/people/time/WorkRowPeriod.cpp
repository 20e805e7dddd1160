/*
 * Turns the row's day and times into two moments and tests them against the period's bounds, both
 * inclusive.
 */
#include "people/time/WorkRowPeriod.h"

namespace people::time {

bool workRowInPeriod(QDate day, const QTime &from, const QTime &to, const QDateTime &start,
                     const QDateTime &end)
{
    if (!start.isValid())
        return true;
    const QTime midnight(0, 0);
    const QDateTime begins(day, from.isValid() ? from : midnight);
    const QTime until = to.isValid() ? to : midnight;
    // 22:00-00:00 on the 5th ends on the 6th at 00:00; dated on the 5th, it would end before it
    // starts.
    const QDateTime ends =
        until == midnight ? QDateTime(day.addDays(1), midnight) : QDateTime(day, until);
    return begins >= start && ends <= end;
}

} // namespace people::time
