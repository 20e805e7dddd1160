/*
 * Reads a plan item's event fields for editing and writes the edited ones back. Loading replaces
 * missing times with usable ones and turns exceptions into an error text. Saving compares the
 * edited values with those loaded before: a new start is handed to CalendarMove, a new finish
 * alone is written directly, and the whole is committed at the end or not at all.
 */
#include "maintenance/planview/calendar/PlanEventData.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "maintenance/planview/calendar/CalendarMove.h"
#include "maintenance/planview/calendar/StoredDay.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace maintenance::planview::calendar {

// An unknown kind gives an empty text, as the null result converts to one.
QString PlanEventData::description(core::data::DataModules &modules, const QString &kind)
{
    return modules.context()
        .connection.scalar(u"SELECT Popis FROM StupneUdrzby WHERE Nazev = ?"_s, {kind})
        .toString();
}

// An id without a row is not an error: the values keep their defaults apart from the id.
PlanEventData::Values PlanEventData::load(core::data::DataModules &modules, qint64 id,
                                          bool fromCalendar, QString &error)
{
    Values v;
    v.id = id;
    error.clear();
    try {
        const auto row = modules.context().connection.select(
            u"SELECT Caption, DatumStart, DatumFinish, Message, LabelColor, DruhUdrzby, DatumP "
            "FROM Plan WHERE ID = ?"_s,
            {id});
        if (row->next()) {
            v.caption = row->value(0).toString();
            v.start = storedTime(row->value(1));
            // An item without a start time is shown from its planned date, at the start of that
            // day when the column holds a date alone.
            if (!v.start.isValid())
                v.start = storedTime(row->value(6));
            v.finish = storedTime(row->value(2));
            // Comes after the start's own fallback, so a missing finish gives an event of zero
            // length at the start finally chosen.
            if (!v.finish.isValid())
                v.finish = v.start;
            v.message = row->value(3).toString();
            // Read as 64 bits and then narrowed, so a colour stored as an unsigned number keeps
            // its low 32 bits: 4294967295 becomes -1.
            v.labelColour = qint32(row->value(4).toLongLong());
            v.kind = row->value(5).toString();
        }
        if (fromCalendar) {
            // Set before the query, so the flag stays true even if reading the description fails.
            v.withDescription = true;
            v.kindDescription = description(modules, v.kind);
        }
    } catch (const std::exception &failure) {
        error = tr("Cannot load data") + u"\r\n"_s + QString::fromUtf8(failure.what());
    }
    return v;
}

PlanEventData::Saved PlanEventData::save(core::data::DataModules &modules, const Values &before,
                                         const Values &after,
                                         std::function<bool()> markOwnerConnected)
{
    Saved saved;
    core::db::Connection &connection = modules.context().connection;
    core::db::SaveScope scope(connection);
    connection.exec(u"UPDATE Plan SET Caption = ?, Message = ?, LabelColor = ? WHERE ID = ?"_s,
                    {after.caption, after.message, after.labelColour, after.id});
    // The finish is compared only when the start is unchanged, since the move sets the item's
    // dates itself.
    if (after.start != before.start) {
        CalendarMove move(modules, std::move(markOwnerConnected));
        const CalendarMove::Outcome outcome = move.apply(after.id, after.start);
        if (!outcome.moved) {
            // Returns with the scope uncommitted, so the caption, message and colour written above
            // are not kept without the move.
            saved.refusal = outcome.refusal;
            return saved;
        }
    } else if (after.finish != before.finish && after.finish >= after.start) {
        connection.exec(u"UPDATE Plan SET DatumFinish = ? WHERE ID = ?"_s,
                        {after.finish, after.id});
    }
    scope.commit();
    saved.saved = true;
    return saved;
}

} // namespace maintenance::planview::calendar
