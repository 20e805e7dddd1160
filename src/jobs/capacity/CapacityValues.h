#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace jobs::capacity {

// A date as either backend gives it back (a date, a date and time, or ISO text).
QDate dateOf(const QVariant &value);
QDateTime dateTimeOf(const QVariant &value);
// A duration stored as a time of day, in hours (00:00 is 0).
double hoursOf(const QVariant &time);
// Hours rounded to two decimals, halves to even.
double roundHours(double hours);
// "yyyymm" of a date.
QString periodOf(const QDate &date);
// The first day of a "yyyymm" period; invalid when the text names no month.
QDate periodStart(const QString &period);

} // namespace jobs::capacity
