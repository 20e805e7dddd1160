/*
 * Takes a week's number from its Thursday, which lies in the year that the week belongs to.
 */
#include "core/services/IsoWeek.h"

namespace core::services {

int CisloTydneISO(QDate date)
{
    static const QDate first(1900, 1, 1);
    static const QDate last(3999, 12, 31);
    if (!date.isValid() || date < first || date > last)
        return 0;
    const int mondayBased = date.dayOfWeek() - 1;
    // Friday 2021-01-01 gives Thursday 2020-12-31, 365 days after 1 January: 365 / 7 + 1 = week
    // 53.
    const QDate thursday = date.addDays(3 - mondayBased);
    return static_cast<int>(QDate(thursday.year(), 1, 1).daysTo(thursday) / 7) + 1;
}

int CisloTydneISO(const QDateTime &dateTime)
{
    return CisloTydneISO(dateTime.date());
}

int RokTydneISO(QDate date)
{
    const int week = CisloTydneISO(date);
    if (week == 0)
        return 0;
    // Only 1 to 3 January can get here, so eight days back lands in December.
    if (date.month() == 1 && week > 50)
        return date.addDays(-8).year();
    if (date.month() == 12 && week == 1)
        return date.year() + 1;
    return date.year();
}

} // namespace core::services
