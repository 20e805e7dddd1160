/*
 * Turns database values, native or text, into dates and hours, and dates into period texts and
 * back. periodOf and periodStart meet at the month: 15 March 2024 gives "202403", which gives 1
 * March 2024.
 */
#include "jobs/capacity/CapacityValues.h"

#include "core/db/IsoDateText.h"

#include <QDateTime>
#include <QTime>

#include <cmath>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

QDate dateOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: return value.toDate();
    case QMetaType::QDateTime: return value.toDateTime().date();
    // Ten characters cut off a time part: "2024-03-15 07:30:00" is read as "2024-03-15".
    default: return core::db::isoDate(QStringView(value.toString()).left(10));
    }
}

QDateTime dateTimeOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QDate: return QDateTime(value.toDate(), QTime(0, 0));
    case QMetaType::QDateTime: return value.toDateTime();
    default: return core::db::isoDateTime(QStringView(value.toString()));
    }
}

double hoursOf(const QVariant &time)
{
    const QTime t = time.typeId() == QMetaType::QTime
        ? time.toTime()
        : core::db::isoTime(QStringView(time.toString()));
    // 07:30 is 27,000,000 ms, so 7.5 hours; an invalid time counts as 0.
    return t.isValid() ? t.msecsSinceStartOfDay() / 3600000.0 : 0.0;
}

double roundHours(double hours)
{
    // Under the default rounding mode 0.125 becomes 0.12 and 0.375 becomes 0.38.
    return std::nearbyint(hours * 100.0) / 100.0;
}

QString periodOf(const QDate &date)
{
    return date.toString(u"yyyyMM"_s);
}

QDate periodStart(const QString &period)
{
    const QString text = period.trimmed();
    bool yearOk = false;
    bool monthOk = false;
    const int year = text.left(4).toInt(&yearOk);
    const int month = text.mid(4, 2).toInt(&monthOk);
    if (text.size() != 6 || !yearOk || !monthOk)
        return {};
    // A month such as 13 passes the checks above but makes an invalid QDate.
    return QDate(year, month, 1);
}

} // namespace jobs::capacity
