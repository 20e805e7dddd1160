#include "core/services/DayFraction.h"

#include <cmath>

namespace core::services {

namespace {

constexpr qint64 msPerDay = 24 * 60 * 60 * 1000;
constexpr double msPerHour = 60 * 60 * 1000;

QDate dayZero()
{
    return {1899, 12, 30};
}

} // namespace

double toDayNumber(const QDateTime &dateTime)
{
    const qint64 days = dayZero().daysTo(dateTime.date());
    const double fraction = static_cast<double>(dateTime.time().msecsSinceStartOfDay()) / msPerDay;
    return days >= 0 ? static_cast<double>(days) + fraction : static_cast<double>(days) - fraction;
}

QDateTime fromDayNumber(double dayNumber)
{
    if (!std::isfinite(dayNumber) || std::fabs(dayNumber) > 1e11)
        return {};
    const double whole = std::trunc(dayNumber);
    auto ms = static_cast<qint64>(std::llround(std::fabs(dayNumber - whole) * msPerDay));
    QDate date = dayZero().addDays(static_cast<qint64>(whole));
    if (ms == msPerDay) {
        date = date.addDays(1);
        ms = 0;
    }
    if (!date.isValid())
        return {};
    return {date, QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms))};
}

double fractionOfDay(QTime time)
{
    return static_cast<double>(time.msecsSinceStartOfDay()) / msPerDay;
}

QTime timeOfFraction(double fraction)
{
    if (!std::isfinite(fraction))
        return {};
    const double partOfDay = std::fabs(fraction - std::trunc(fraction));
    const qint64 ms = std::llround(partOfDay * msPerDay) % msPerDay;
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

double fractionToHours(double fraction)
{
    return fraction * 24;
}

double hoursToFraction(double hours)
{
    return hours / 24;
}

double fractionToMinutes(double fraction)
{
    return fraction * 24 * 60;
}

double minutesToFraction(double minutes)
{
    return minutes / (24 * 60);
}

double fractionToMidnight(QTime from)
{
    return static_cast<double>(msPerDay - from.msecsSinceStartOfDay()) / msPerDay;
}

double hoursBetween(QTime from, QTime to)
{
    const qint64 end =
        (!to.isValid() || to.msecsSinceStartOfDay() == 0) ? msPerDay : to.msecsSinceStartOfDay();
    return static_cast<double>(end - from.msecsSinceStartOfDay()) / msPerHour;
}

} // namespace core::services
