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

// A time column as a statement returns it: invalid when null.
inline QTime storedClock(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QTime)
        return value.toTime();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().time();
    const QString text = value.toString().trimmed();
    for (const char *format : {"HH:mm:ss.zzz", "HH:mm:ss", "HH:mm"})
        if (const QTime time = QTime::fromString(text, QLatin1StringView(format)); time.isValid())
            return time;
    return {};
}

} // namespace maintenance::planview::calendar
