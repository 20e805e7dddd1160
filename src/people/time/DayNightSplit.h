#pragma once

#include <QTime>

namespace people::time {

// Which of a worker's two shift sums a work row counts in: the day shift
// (06:00 - 18:00, "směna1") or the night shift (18:00 - 06:00, "směna2").
// A row that lies wholly in one shift leaves the other's sum; a row that
// crosses 06:00 or 18:00 counts in both, and so does a row without both times,
// whose shift nobody knows.
enum class WorkShift { Day, Night, Both };

WorkShift shiftOfWorkRow(const QTime &from, const QTime &to);

// A row's hours in the day and in the night sum.
struct ShiftHours
{
    double day = 0;
    double night = 0;
};

ShiftHours shiftHoursOfWorkRow(const QTime &from, const QTime &to, double hours);

} // namespace people::time
