#pragma once

#include <QDateTime>
#include <QTime>

namespace core::services {

// Times of day and durations are kept as fractions of a day (hours = fraction ×
// 24); a date and time as a day number: days since 1899-12-30 with the time of
// day as the fraction. Before that day the whole part is negative while the
// fraction still counts forward from midnight (-1.25 is 1899-12-29 06:00).
// Conversions are exact to the millisecond.

double toDayNumber(const QDateTime &dateTime);
// Local wall-clock time, rounded to the nearest millisecond; invalid for a value
// that is not finite or lies outside the dates QDate holds.
QDateTime fromDayNumber(double dayNumber);

double fractionOfDay(QTime time);
// The time part of a day number (its whole days are ignored), rounded to the
// nearest millisecond; a value that rounds to 24:00 gives 00:00.
QTime timeOfFraction(double fraction);

double fractionToHours(double fraction);
double hoursToFraction(double hours);
double fractionToMinutes(double fraction);
double minutesToFraction(double minutes);

// The rest of the day from a time: 1 - its fraction.
double fractionToMidnight(QTime from);
// Hours from one time of day to another. An end of 00:00, or none, is midnight at
// the end of the day. An end before the start gives a negative result.
double hoursBetween(QTime from, QTime to);

} // namespace core::services
