/*
 * Works on day values as plain doubles and goes through QDate only where months, weekdays or
 * printed dates matter. An intersection runs from the later start to the earlier end, and its
 * middle comes from the same midpoint rule as a single window; the month step reuses the
 * week-of-month rule.
 */
#include "core/planitems/PlanDates.h"

#include "core/planitems/DayValue.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace core::planitems {

double PlanDates::MinDatum(double a, double b)
{
    return b <= a ? b : a;
}

double PlanDates::MaxDatum(double a, double b)
{
    return b >= a ? b : a;
}

double PlanDates::StredIntervalu(double from, double to, QString *reversedText)
{
    // The whole days are halved as an integer, so the time of day of from survives: 100.25 to
    // 105.75 gives 5 / 2 = 2 and thus 102.25.
    if (to >= from)
        return from + double(qint64(std::trunc(to - from)) / 2);
    if (reversedText)
        *reversedText = reversedWindowText(from, to);
    return 0;
}

QString PlanDates::reversedWindowText(double from, double to)
{
    const auto text = [](double day) { return DayValue::date(day).toString(u"dd.MM.yyyy"_s); };
    return tr("špatné pořadí vstupních datumů ") + text(from) + u',' + text(to);
}

double PlanDates::PrunikIntervalu(int mode, double start1, double end1, double start2, double end2)
{
    // Windows that share a single point still meet.
    if (start2 > end1 || end2 < start1)
        return 0;
    switch (mode) {
    case 1: return MaxDatum(start1, start2);
    case 2: return MinDatum(end1, end2);
    case 3: return StredIntervalu(MaxDatum(start1, start2), MinDatum(end1, end2));
    default: return 0;
    }
}

int PlanDates::TydenVMesici(double date)
{
    return (DayValue::date(date).day() - 1) / 7 + 1;
}

double PlanDates::IncMesicDenTydne(int months, double date)
{
    const QDate from = DayValue::date(date);
    const QDate target = QDate(from.year(), from.month(), 1).addMonths(months);
    const int weekDay = from.dayOfWeek();
    // 31 January 2024 is a Wednesday in week 5; one month on, February starts on a Thursday, so
    // the offset is 6, four Wednesdays fit and the result is 28 February.
    const int firstOffset = (weekDay - target.dayOfWeek() + 7) % 7;
    // The weeks of the target month that hold this weekday: 4 or 5.
    const int weeksWithDay = (target.daysInMonth() - 1 - firstOffset) / 7 + 1;
    const int week = std::min(TydenVMesici(date), weeksWithDay);
    const QDate day = target.addDays(firstOffset + (week - 1) * 7);
    return DayValue::fromDate(day) + DayValue::timeFraction(date);
}

} // namespace core::planitems
