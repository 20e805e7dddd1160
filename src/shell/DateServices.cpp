/*
 * Finds month limits and the start of Advent, stepping between months from the first day so that a
 * 31st is never shortened on the way.
 */
#include "shell/DateServices.h"

namespace shell {

QDate FirstDayCurrMon(QDate date)
{
    return QDate(date.year(), date.month(), 1);
}

QDate LastDayCurrMon(QDate date)
{
    return QDate(date.year(), date.month(), date.daysInMonth());
}

QDate FirstDayPriorMon(QDate date)
{
    return FirstDayCurrMon(FirstDayCurrMon(date).addMonths(-1));
}

QDate LastDayPriorMon(QDate date)
{
    return FirstDayCurrMon(date).addDays(-1);
}

QDate FirstDayNextMon(QDate date)
{
    return FirstDayCurrMon(date).addMonths(1);
}

QDate LastDayNextMon(QDate date)
{
    return LastDayCurrMon(FirstDayNextMon(date));
}

QDate AdventStart(int year)
{
    const QDate christmasEve(year, 12, 24);
    // In 2024 the 24th is a Tuesday, 2: back to the 22nd, then 21 days to 1 December.
    const int daysSinceSunday = christmasEve.dayOfWeek() % 7; // Sunday = 7 -> 0
    return christmasEve.addDays(-daysSinceSunday - 21);
}

} // namespace shell
