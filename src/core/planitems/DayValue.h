#pragma once

#include <QDate>
#include <QDateTime>
#include <QVariant>

namespace core::planitems {

// Day values of the planning engine: whole days since 1899-12-30 with the
// time of day as the fraction (the fraction counts forward from midnight also
// before that day); 0 stands for an empty date.
class DayValue
{
public:
    static QDate date(double day);
    static double timeFraction(double day);
    static double fromDate(const QDate &date);
    static double fromDateTime(const QDateTime &dateTime);
    // A dataset value: a date or date and time, 0 when empty.
    static double fromVariant(const QVariant &value);
    // A time of day (a dataset's time value) as the fraction of a day, 0 when empty.
    static double fromTime(const QVariant &time);
    // The dataset value of a day: null for 0.
    static QVariant toVariant(double day);
    // Invalid for 0.
    static QDateTime toDateTime(double day);
};

} // namespace core::planitems
