/*
 * Writes and removes the shift calendar over a range of days that includes both ends. Both methods
 * work inside a SaveScope, so nothing stays written unless the closing commit is reached.
 */
#include "people/time/CalendarFill.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

using namespace Qt::StringLiterals;

namespace people::time {

using core::data::boundWrite;

CalendarFill::CalendarFill(core::db::Connection &connection)
    : m_connection(connection)
{
}

int CalendarFill::fill(const QDate &from, const QDate &to, int shift, const QString &team)
{
    // A range of one day counts as empty here, although the loop below includes `to`: 1st to 3rd
    // visits three days, 1st to 1st none.
    if (!from.isValid() || !to.isValid() || from >= to)
        return 0;
    const QString exists =
        core::db::quotedSql(m_connection,
                            u"SELECT COUNT(*) FROM {KalendarSmen} WHERE {DatumSmeny} = ? AND "
                            u"{Smena} = ? AND {Team} = ?"_s);
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // The lookup takes day, shift and team together, so a team that has another shift that day
        // still gets this one, and a repeated run adds no second row.
        if (m_connection.scalar(exists, {day, shift, team}).toInt() > 0)
            continue;
        boundWrite(m_connection, u"KalendarSmen"_s,
                   u"INSERT INTO {KalendarSmen} ({DatumSmeny}, {Smena}, {Team}) VALUES (?, ?, ?)"_s,
                   {day, shift, team});
        ++written;
    }
    scope.commit();
    return written;
}

void CalendarFill::remove(const QDate &from, const QDate &to, bool availableTime)
{
    core::db::SaveScope scope(m_connection);
    boundWrite(m_connection, u"KalendarSmen"_s,
               u"DELETE FROM {KalendarSmen} WHERE {DatumSmeny} >= ? AND {DatumSmeny} <= ?"_s,
               {from, to});
    if (availableTime) {
        // A table name cannot be a bound parameter, so it is joined into the text from this fixed
        // list.
        for (const QString &table : {u"TeamDispCas"_s, u"PracDispCas"_s})
            boundWrite(m_connection, table,
                       u"DELETE FROM {"_s + table + u"} WHERE {Datum} >= ? AND {Datum} <= ?"_s,
                       {from, to});
    }
    scope.commit();
}

} // namespace people::time
