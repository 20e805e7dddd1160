/*
 * Converts between Qt dates and day numbers counted from 30 December 1899, the fraction being the
 * time of day and 0.0 meaning no value.
 */
#include "core/planitems/DayValue.h"

#include "core/services/DayFraction.h"

#include <cmath>

namespace core::planitems {

namespace {

const QDate dayZero(1899, 12, 30);

} // namespace

QDate DayValue::date(double day)
{
    return dayZero.addDays(qint64(std::floor(day)));
}

double DayValue::timeFraction(double day)
{
    // Rounding down keeps the fraction from going negative: -1.25 is day -2 and 0.75.
    return day - std::floor(day);
}

double DayValue::fromDate(const QDate &date)
{
    return date.isValid() ? double(dayZero.daysTo(date)) : 0.0;
}

double DayValue::fromDateTime(const QDateTime &dateTime)
{
    return dateTime.isValid() ? core::services::toDayNumber(dateTime) : 0.0;
}

double DayValue::fromVariant(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return 0.0;
    if (value.typeId() == QMetaType::QDate)
        return fromDate(value.toDate());
    return fromDateTime(value.toDateTime());
}

QVariant DayValue::toVariant(double day)
{
    // Day zero itself therefore cannot be told from an empty value.
    return day == 0.0 ? QVariant() : QVariant(toDateTime(day));
}

QDateTime DayValue::toDateTime(double day)
{
    return day == 0.0 ? QDateTime() : core::services::fromDayNumber(day);
}

double DayValue::fromTime(const QVariant &time)
{
    const QTime t = time.toTime();
    // 06:00 is 21600000 ms, which gives 0.25; midnight and an invalid time both give 0.
    return t.isValid() ? t.msecsSinceStartOfDay() / 86400000.0 : 0.0;
}

} // namespace core::planitems
