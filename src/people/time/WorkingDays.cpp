/*
 * Keeps the KalPrac calendar through SQL on a borrowed connection, which must outlive the object.
 * Filling, emptying and checking each open a SaveScope before their first statement and commit it
 * last. The check builds on JeNeprac as it stands in the table: it clears the flags of working
 * days, rewrites those of days off, then counts what is set.
 */
#include "people/time/WorkingDays.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QSet>
#include <QTime>

using namespace Qt::StringLiterals;

namespace people::time {

using core::data::boundWrite;
using core::db::quotedSql;

WorkingDays::WorkingDays(core::db::Connection &connection)
    : m_connection(connection)
{
}

int WorkingDays::fill(const QDate &from, const QDate &to)
{
    if (from > to)
        return 0;
    core::db::SaveScope scope(m_connection);
    // The stored days are read once, so the loop can skip them without a query per day and never
    // inserts a date twice.
    QSet<QDate> held;
    const auto stored = m_connection.select(
        quotedSql(m_connection,
                  u"SELECT {Datum} FROM {KalPrac} WHERE {Datum} >= ? AND {Datum} <= ?"_s),
        {from, to});
    while (stored->next())
        held.insert(stored->value(0).toDate());
    const QString insert =
        quotedSql(m_connection,
                  u"INSERT INTO {KalPrac} ({Datum}, {JeNeprac}, {JeChybaDispStroj}, "
                  u"{JeChybaDispPrac}) VALUES (?, ?, ?, ?)"_s);
    int inserted = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        if (held.contains(day))
            continue;
        // Qt numbers Monday 1 to Sunday 7, so a Friday (5) is stored as worked, a Saturday (6) or
        // Sunday (7) as off.
        m_connection.exec(insert, {day, day.dayOfWeek() >= Qt::Saturday, false, false});
        ++inserted;
    }
    core::data::TableWrites::of(m_connection, u"KalPrac"_s).announce(nullptr);
    scope.commit();
    return inserted;
}

void WorkingDays::removeAll()
{
    core::db::SaveScope scope(m_connection);
    boundWrite(m_connection, u"KalPrac"_s, u"DELETE FROM {KalPrac}"_s, {});
    scope.commit();
}

int WorkingDays::check(const QDate &from, const QDate &to)
{
    core::db::SaveScope scope(m_connection);
    // A NULL in JeNeprac counts as a working day here. The last condition leaves days without a
    // flag unwritten.
    boundWrite(m_connection, u"KalPrac"_s,
               u"UPDATE {KalPrac} SET {JeChybaDispStroj} = ?, {JeChybaDispPrac} = ? "
               u"WHERE {Datum} >= ? AND {Datum} <= ? AND ({JeNeprac} IS NULL OR {JeNeprac} = ?) "
               u"AND ({JeChybaDispStroj} = ? OR {JeChybaDispPrac} = ?)"_s,
               {false, false, from, to, false, true, true});
    // Each flag is written as a bound yes or no, whatever the backend makes of
    // a comparison.
    for (const auto &[flag, exists] :
         {std::pair{u"JeChybaDispPrac"_s,
                    u"EXISTS (SELECT 1 FROM {PracDispCas} p WHERE p.{Datum} = {KalPrac}.{Datum} "
                    u"AND p.{DispCas} > 0)"_s},
          std::pair{u"JeChybaDispStroj"_s,
                    u"EXISTS (SELECT 1 FROM {StrDispCas} s WHERE s.{VyrDat} = {KalPrac}.{Datum} "
                    u"AND s.{DispCas} > ?)"_s}}) {
        const bool machines = flag == u"JeChybaDispStroj"_s;
        // One pass sets the flag where time is found, the other clears it where none is, so a flag
        // left by an earlier check does not survive.
        for (const bool value : {true, false}) {
            QVariantList values{value};
            // Only the machines' condition has a placeholder of its own, and it stands before the
            // dates, so midnight must be bound between the flag's value and from.
            if (machines)
                values << QTime(0, 0);
            values << from << to << true;
            boundWrite(
                m_connection, u"KalPrac"_s,
                u"UPDATE {KalPrac} SET {%1} = ? WHERE %2%3 AND {Datum} >= ? AND {Datum} <= ? "
                u"AND {JeNeprac} = ?"_s.arg(flag, value ? QString() : u"NOT "_s, exists),
                values);
        }
    }
    // Flags are counted, not days: one day off with both flags and another with one give 3.
    int errors = 0;
    for (const QString &flag : {u"JeChybaDispPrac"_s, u"JeChybaDispStroj"_s})
        errors +=
            m_connection
                .scalar(quotedSql(m_connection,
                                  u"SELECT COUNT(*) FROM {KalPrac} WHERE {Datum} >= ? AND "
                                  u"{Datum} <= ? AND {JeNeprac} = ? AND {%1} = ?"_s.arg(flag)),
                        {from, to, true, true})
                .toInt();
    scope.commit();
    return errors;
}

} // namespace people::time
