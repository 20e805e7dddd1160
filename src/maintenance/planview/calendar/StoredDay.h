#pragma once

#include <QDate>
#include <QDateTime>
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

} // namespace maintenance::planview::calendar
