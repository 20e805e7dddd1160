#pragma once

#include <QDate>
#include <QDateTime>

namespace core::services {

// The ISO 8601 week number (weeks begin on Monday; week 1 holds the year's first
// Thursday) of a date from 1900-01-01 to 3999-12-31; 0 for any other or an invalid
// date. The time of day plays no part.
int CisloTydneISO(QDate date);
int CisloTydneISO(const QDateTime &dateTime);

} // namespace core::services
