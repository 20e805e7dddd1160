#pragma once

#include <QDate>
#include <QDateTime>

namespace core::services {

// The ISO 8601 week number (weeks begin on Monday; week 1 holds the year's first
// Thursday) of a date from 1900-01-01 to 3999-12-31; 0 for any other or an invalid
// date. The time of day plays no part.
int CisloTydneISO(QDate date);
int CisloTydneISO(const QDateTime &dateTime);
// The year a week number belongs to, for labels such as "2025_1": the days of
// early January in the last week of the year before carry that year, the
// days of late December in week 1 the next year. 0 where CisloTydneISO is 0.
int RokTydneISO(QDate date);

} // namespace core::services
