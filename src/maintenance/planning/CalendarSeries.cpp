/*
 * Steps a day value (whole days, with the time of day as the fraction) to the next date of a
 * calendar series and moves a date off an exception day. next picks its rule by the frequency word
 * and falls back to the interval; byInterval must stay true for exactly the words that next does
 * not handle. Nothing is stored between calls.
 */
#include "maintenance/planning/CalendarSeries.h"

#include "core/planitems/DayValue.h"
#include "core/planitems/PlanDates.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planning {

namespace {

int monthsOf(const QString &frequency)
{
    if (frequency == u"mesicne"_s)
        return 1;
    if (frequency == u"ctvrtletne"_s)
        return 3;
    if (frequency == u"pololetne"_s)
        return 6;
    if (frequency == u"rocne"_s)
        return 12;
    return 0;
}

double addMonths(double cursor, int months, bool monthEnd)
{
    // QDate::addMonths cuts to the month's length, so 31 January gives 28 February and a plain
    // further step gives 28 March. With monthEnd that step gives 31 March, at midnight, as that
    // branch drops the time of day.
    const QDate moved = core::planitems::DayValue::date(cursor).addMonths(months);
    if (monthEnd)
        return core::planitems::DayValue::fromDate(
            QDate(moved.year(), moved.month(), moved.daysInMonth()));
    return core::planitems::DayValue::fromDate(moved)
        + core::planitems::DayValue::timeFraction(cursor);
}

} // namespace

bool CalendarSeries::byInterval(const QString &frequency)
{
    return frequency != u"tydne"_s && frequency != u"mesicne2"_s && monthsOf(frequency) == 0;
}

bool CalendarSeries::endOfMonth(double start)
{
    const QDate day = core::planitems::DayValue::date(start);
    return day.isValid() && day.day() == day.daysInMonth();
}

double CalendarSeries::next(const Step &step, double cursor)
{
    if (step.frequency == u"tydne"_s)
        return cursor + 7;
    if (step.frequency == u"mesicne2"_s)
        return core::planitems::PlanDates::IncMesicDenTydne(1, cursor);
    if (const int months = monthsOf(step.frequency))
        // A yearly series keeps its day (29 February gives 28 February).
        return addMonths(cursor, months, step.monthEnd && step.frequency != u"rocne"_s);
    return cursor + step.interval + (step.planByCip ? step.hours : 0);
}

bool CalendarSeries::isException(double date, const QSet<QDate> &exceptions)
{
    // An exception day is a whole day: a date with a time of day is none.
    return core::planitems::DayValue::timeFraction(date) == 0
        && exceptions.contains(core::planitems::DayValue::date(date));
}

std::optional<double> CalendarSeries::freeDay(double date, quint32 interval, double last,
                                              const QSet<QDate> &exceptions,
                                              const std::function<bool(double)> &taken)
{
    const int reach = interval == 2 ? 2 : 30;
    // The date itself is not tested. The earlier day wins only at equal distance: with 100
    // blocked, 99 taken and 101 free the answer is 101, before 98 is looked at.
    for (int k = 1; k <= reach; ++k) {
        const double before = date - k;
        if (!isException(before, exceptions) && !taken(before) && before > last)
            return before;
        const double after = date + k;
        if (!isException(after, exceptions) && !taken(after))
            return after;
    }
    return std::nullopt;
}

} // namespace maintenance::planning
