/*
 * Sums a worker's available and planned hours by day and renders one day as a short label. Both
 * queries fill the same map, so a day found by either has an entry with the other side at 0, and a
 * day found by neither has none.
 */
#include "maintenance/planview/calendar/CalendarWorkerHours.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

namespace {

double twoDecimals(double value)
{
    return std::round(value * 100.0) / 100.0;
}

QString general(double value, const QLocale &locale)
{
    QLocale shown = locale;
    shown.setNumberOptions(QLocale::OmitGroupSeparator);
    return shown.toString(twoDecimals(value), 'g', 15);
}

} // namespace

QString CalendarWorkerHours::text(const Day &day, const QLocale &locale)
{
    // Rounded before the comparison, so that the mark agrees with the figures shown: 7.5 available
    // against 7.504 planned gives 7.5 twice and no mark.
    const double a = twoDecimals(day.available);
    const double p = twoDecimals(day.planned);
    return u'[' + general(a, locale) + u'/' + general(p, locale)
        + (a - p < 0 ? u"h!!!]"_s : u"h]"_s);
}

QHash<QDate, CalendarWorkerHours::Day>
CalendarWorkerHours::read(core::db::Connection &connection, quint32 worker, QDate first, QDate last)
{
    QHash<QDate, Day> days;
    // The upper bound is the start of the day after last and is exclusive, so times during the
    // last day still count.
    const QVariantList range{worker, first.startOfDay(), last.addDays(1).startOfDay()};
    const auto available = connection.select(
        u"SELECT Datum, SUM(DispCas) FROM PracDispCas WHERE OsobniCislo = ? AND Datum >= ? "
        "AND Datum < ? GROUP BY Datum"_s,
        {worker, first, last.addDays(1)});
    while (available->next())
        days[storedDay(available->value(0))].available += available->value(1).toDouble();
    const auto planned = connection.select(
        u"SELECT Datum, Hodiny FROM PlanPrac WHERE OsobniCislo = ? AND Datum >= ? AND Datum < ?"_s,
        range);
    // The statement does not group these rows; storedDay drops the time, so several on one day add
    // up here.
    while (planned->next())
        days[storedDay(planned->value(0))].planned += planned->value(1).toDouble();
    return days;
}

} // namespace maintenance::planview::calendar
