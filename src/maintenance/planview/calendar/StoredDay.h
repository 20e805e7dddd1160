#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVariant>

namespace maintenance::planview::calendar {

// A date or date-time column as a statement returns it (a text on SQLite,
// a date or date-time on PostgreSQL): its day, invalid when null.
inline QDate storedDay(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (const QDateTime at = value.toDateTime(); at.isValid())
        return at.date();
    return value.toDate();
}

inline QDateTime storedTime(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (const QDateTime at = value.toDateTime(); at.isValid())
        return at;
    return value.toDate().startOfDay();
}

// A time column as a statement returns it (as the schema converts a stored
// time): invalid when null.
QTime storedClock(const QVariant &value);

} // namespace maintenance::planview::calendar
