/*
 * Sorts a work row into the day or night sum by its clock times alone, and puts its full hours
 * into both sums when neither shift fits.
 */
#include "people/time/DayNightSplit.h"

namespace people::time {

WorkShift shiftOfWorkRow(const QTime &from, const QTime &to)
{
    if (!from.isValid() || !to.isValid())
        return WorkShift::Both;
    const QTime morning(6, 0);
    const QTime evening(18, 0);
    // Without from < to, a row from 14:00 to 00:00 would pass as day work; it counts in both.
    if (from >= morning && to <= evening && from < to)
        return WorkShift::Day;
    // The second case takes early rows such as 00:00 to 06:00.
    if (from >= evening || (from <= morning && to <= morning))
        return WorkShift::Night;
    return WorkShift::Both;
}

ShiftHours shiftHoursOfWorkRow(const QTime &from, const QTime &to, double hours)
{
    switch (shiftOfWorkRow(from, to)) {
    case WorkShift::Day: return {hours, 0};
    case WorkShift::Night: return {0, hours};
    case WorkShift::Both: break;
    }
    return {hours, hours};
}

} // namespace people::time
