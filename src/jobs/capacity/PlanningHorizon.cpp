/*
 * Finds the last day of the planning from the parameters and the working calendar. The checks run
 * from the parameters to the calendar, and the first that fails fills the refusal and ends the
 * computation, so the end date is set only when all have passed.
 */
#include "jobs/capacity/PlanningHorizon.h"

#include "core/data/DisplayFormat.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "jobs/capacity/CapacityValues.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace jobs::capacity {

// Meant for a result that was not refused, since otherwise the end date is invalid.
QString PlanningHorizon::Result::text() const
{
    return tr("Plán se spočítá na ") + QString::number(workingDays) + tr(" pracovních dnů až do ")
        + core::data::formatDate(end);
}

PlanningHorizon::Result PlanningHorizon::compute(const core::db::Connection &connection,
                                                 const QDate &today)
{
    Result result;
    {
        const auto param = connection.select(u"SELECT PocPracDnuPlanZak, ZakUco FROM Param"_s);
        // Without a parameter row the count stays 0 and the first check below refuses.
        if (param->next()) {
            result.workingDays = param->value(0).toInt();
            result.period = param->value(1).toString().trimmed();
        }
    }
    if (result.workingDays <= 0) {
        result.refusal = tr("Není vyplněný počet pracovních dní pro plánování zakázek v param!");
        return result;
    }
    if (result.period.isEmpty()) {
        result.refusal = tr("Není vyplněno ZakUco v param!");
        return result;
    }
    // Tells a calendar with no days from today on apart from one that is merely too short, which
    // gets its own message below.
    if (connection.scalar(u"SELECT COUNT(*) FROM KalPrac WHERE Datum >= ?"_s, {today}).toInt()
        == 0) {
        result.refusal = tr("Není vyplněný kalendář pracovních dnů!");
        return result;
    }
    // Only the first N working days are read, whatever the calendar holds.
    const auto days = connection.select(
        u"SELECT Datum FROM KalPrac WHERE Datum >= ? AND (JeNeprac IS NULL OR JeNeprac = ?) "
        u"ORDER BY Datum LIMIT ?"_s,
        {today, false, result.workingDays});
    int counted = 0;
    QDate last;
    // The rows come in date order, so the last one read is the horizon. With N = 3 and a calendar
    // of Friday, a free Saturday and Sunday, Monday and Tuesday, the days read are Friday, Monday
    // and Tuesday, and the end is Tuesday.
    while (days->next()) {
        last = dateOf(days->value(0));
        ++counted;
    }
    if (counted < result.workingDays) {
        result.refusal = tr("Není vyplněný kalendář na ") + QString::number(result.workingDays)
            + tr(" pracovních dnů dopředu!");
        return result;
    }
    result.end = last;
    return result;
}

} // namespace jobs::capacity
