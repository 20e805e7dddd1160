#pragma once

#include <QDateTime>

namespace people::time {

// Whether a work row of day `day` from `from` to `to` lies within the print
// period start..end (moments): it starts at or after the start and ends at
// or before the end. A row ending at 00:00 ends at the next midnight. Without
// a start every row lies within; a missing time reads as 00:00.
bool workRowInPeriod(QDate day, const QTime &from, const QTime &to, const QDateTime &start,
                     const QDateTime &end);

} // namespace people::time
