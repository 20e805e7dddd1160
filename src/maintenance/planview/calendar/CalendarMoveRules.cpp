/*
 * Works out a plan item's dates from its old dates and a new start, without touching a database.
 * The times are shifted first, then the new day picks one of three cases; changedDateSet derives
 * the planned and reporting dates from the changed date, which therefore has to be set or emptied
 * before the call.
 */
#include "maintenance/planview/calendar/CalendarMoveRules.h"

namespace maintenance::planview::calendar {

void CalendarMoveRules::changedDateSet(ItemDates &dates, int daysBefore)
{
    if (!dates.changed.isValid()) {
        dates.reported = dates.planned.addDays(-daysBefore);
        return;
    }
    dates.reported = dates.changed.addDays(-daysBefore);
    // Copied before planned is overwritten, and kept by later moves. Planned 10 March, moved to 12
    // March with 3 days ahead: first planned 10, planned 12, reported 9 March.
    if (!dates.firstPlanned.isValid())
        dates.firstPlanned = dates.planned;
    dates.planned = dates.changed;
}

CalendarMoveRules::Result CalendarMoveRules::moved(const ItemDates &before,
                                                   const QDateTime &newStart, int daysBefore)
{
    Result result{before, false};
    ItemDates &d = result.dates;
    // Without an old start the length is 0, so an existing finish lands on the new start.
    const qint64 length =
        before.start.isValid() && before.finish.isValid() ? before.start.secsTo(before.finish) : 0;
    d.start = newStart;
    if (before.finish.isValid())
        d.finish = newStart.addSecs(length);
    const QDate day = newStart.date();
    if (before.firstPlanned.isValid() && day == before.firstPlanned) {
        // Back where it was first planned: reported from that day again (not
        // from the changed date it leaves).
        d.changed = {};
        d.firstPlanned = {};
        d.planned = day;
        changedDateSet(d, daysBefore);
        result.replan = true;
        return result;
    }
    if (day == before.planned)
        return result;
    d.changed = day;
    changedDateSet(d, daysBefore);
    result.replan = true;
    return result;
}

} // namespace maintenance::planview::calendar
