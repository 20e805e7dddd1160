/*
 * Carries the shift calendar over into available time in two steps that share state. teams() reads
 * the calendar, clears the range in TeamDispCas and writes one or two rows per calendar row,
 * noting in m_lastDays the teams whose shift runs past the range. workers() then copies the teams'
 * rows to their workers and uses m_lastDays to know how far each copy reaches. Both steps
 * therefore belong on the same object, with the same range, teams() first.
 */
#include "people/time/CalendarTransfer.h"

#include "core/data/DatasetError.h"
#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/DbError.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "core/modules/tdm2/AvailableHours.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace people::time {

using core::modules::tdm2::AvailableHours;

using core::data::boundWrite;
using core::db::quotedSql;

namespace {

QVariant hoursOf(const QTime &from, const QTime &to)
{
    // A window without hours is stored as null rather than as 0.
    const std::optional<double> hours = AvailableHours::of(from, to);
    return hours ? QVariant(*hours) : QVariant();
}

// A refused row named: whose, which day, from when.
[[noreturn]] void refuse(const core::db::DbError &error, const QString &owner, const QDate &day,
                         const QTime &from)
{
    // The database's own text follows the line naming the row, so the user sees both which row
    // failed and why.
    throw core::data::DatasetError(
        CalendarTransfer::tr("Disponibilní čas %1, %2 od %3 nelze zapsat:")
            .arg(owner, QLocale().toString(day, QLocale::ShortFormat), from.toString(u"HH:mm"_s))
        + u"\n\r"_s + error.userText());
}

} // namespace

CalendarTransfer::CalendarTransfer(core::db::Connection &connection, ShiftDefinitions shifts)
    : m_connection(connection)
    , m_shifts(std::move(shifts))
{
}

void CalendarTransfer::writeTeamRow(const QString &team, const QDate &day, const QTime &from,
                                    const QTime &to, int shift)
{
    try {
        // Needs m_insertTeamRow, which teams() prepares once before its loop.
        m_connection.exec(m_insertTeamRow, {team, day, from, to, shift, hoursOf(from, to)});
    } catch (const core::db::DbError &error) {
        refuse(error, tr("teamu %1").arg(team), day, from);
    }
}

void CalendarTransfer::teams(const QDate &from, const QDate &to, const Progress &progress)
{
    // Notes of an earlier run would stretch the workers' copy of this one to a wrong day.
    m_lastDays.clear();
    struct Row
    {
        QDate day;
        int shift;
        QString team;
    };
    // The calendar is gathered first, which also gives progress its total before anything is
    // written.
    std::vector<Row> rows;
    const auto read = m_connection.select(
        quotedSql(m_connection,
                  u"SELECT {DatumSmeny}, {Smena}, {Team} FROM {KalendarSmen} WHERE {DatumSmeny} "
                  u">= ? AND {DatumSmeny} <= ? ORDER BY {DatumSmeny}, {Smena}, {Team}"_s),
        {from, to});
    while (read->next())
        rows.push_back(
            {read->value(0).toDate(), read->value(1).toInt(), read->value(2).toString()});

    m_insertTeamRow = quotedSql(m_connection,
                                u"INSERT INTO {TeamDispCas} ({Team}, {Datum}, {CasOd}, {CasDo}, "
                                u"{Smena}, {DispCas}) VALUES (?, ?, ?, ?, ?, ?)"_s);
    const QString removeFirst =
        quotedSql(m_connection,
                  u"DELETE FROM {TeamDispCas} WHERE {Team} = ? AND {Smena} = ? AND "
                  u"{Datum} = ? AND {CasOd} = ?"_s);
    core::db::SaveScope scope(m_connection);
    boundWrite(m_connection, u"TeamDispCas"_s,
               u"DELETE FROM {TeamDispCas} WHERE {Datum} >= ? AND {Datum} <= ?"_s, {from, to});
    const QString firstOfDay =
        quotedSql(m_connection,
                  u"SELECT MIN({CasOd}) FROM {TeamDispCas} WHERE {Team} = ? AND {Smena} = ? "
                  u"AND {Datum} = ?"_s);
    const QTime midnight(0, 0);
    int done = 0;
    for (const Row &row : rows) {
        // A shift number outside the definitions has no interval; start and end then both fall on
        // 00:00 of the day, which leads to a single row from 00:00 to 00:00.
        const std::optional<ShiftInterval> interval = m_shifts.interval(row.day, row.shift);
        const QDateTime start = interval ? interval->start() : row.day.startOfDay();
        const QDateTime end = interval ? interval->end() : row.day.startOfDay();
        // 22:00 to 06:00 on the 5th becomes the 5th 22:00 to 00:00 and the 6th 00:00 to 06:00.
        // 14:00 to 00:00 also ends on the next date, but its second part would be empty, so it
        // stays one row.
        if (end.date() > start.date() && end.time() != midnight) {
            const QDate next = end.date();
            writeTeamRow(row.team, start.date(), start.time(), midnight, row.shift);
            // The delete above stopped at `to`, so the day after it can still hold rows, such as
            // the morning part left by an earlier run. The team's earliest row of this shift there
            // gives way to the new one; MIN is null when there is none.
            const QVariant first = m_connection.scalar(firstOfDay, {row.team, row.shift, next});
            if (!first.isNull())
                m_connection.exec(removeFirst, {row.team, row.shift, next, first});
            writeTeamRow(row.team, next, midnight, end.time(), row.shift);
            // With `to` on the 31st, a night shift of the 31st puts the 1st here, and workers()
            // copies that team's rows up to the 1st.
            if (next > to)
                m_lastDays.insert(row.team, next);
        } else {
            writeTeamRow(row.team, row.day, start.time(), end.time(), row.shift);
        }
        if (progress)
            progress(++done, int(rows.size()));
    }
    // The lists on the table read it again once, not after every row.
    core::data::TableWrites::of(m_connection, u"TeamDispCas"_s).announce(nullptr);
    scope.commit();
}

void CalendarTransfer::workers(const QDate &from, const QDate &to, const QList<Worker> &workers,
                               const Progress &progress)
{
    const QString anyRow =
        quotedSql(m_connection, u"SELECT COUNT(*) FROM {TeamDispCas} WHERE {Team} = ?"_s);
    QHash<QString, bool> teamHasRows;

    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const Worker &worker : workers) {
        // Reported before the work because the skips below leave the loop body early; the call
        // after the loop reports the full count.
        if (progress)
            progress(done++, int(workers.size()));
        if (worker.team.isEmpty())
            continue;
        // Workers share teams, so each team is counted in the database once and the answer kept
        // for the rest.
        auto known = teamHasRows.find(worker.team);
        if (known == teamHasRows.end())
            known = teamHasRows.insert(worker.team,
                                       m_connection.scalar(anyRow, {worker.team}).toInt() > 0);
        // The worker's existing time stays as it is: deleting it with nothing to copy would leave
        // him empty.
        if (!*known)
            continue;
        // Delete and copy must use the same last day, or the copied morning rows would meet old
        // ones on the day after `to`.
        const QDate last = m_lastDays.value(worker.team, to);
        boundWrite(m_connection, u"PracDispCas"_s,
                   u"DELETE FROM {PracDispCas} WHERE {OsobniCislo} = ? AND {Datum} >= ? AND "
                   u"{Datum} <= ?"_s,
                   {worker.number, from, last});
        // The team's rows carry the hours by the same rule a worker's row gets.
        try {
            // The worker's number stands alone in the select list, where no column gives the
            // parameter a type; the cast does.
            boundWrite(m_connection, u"PracDispCas"_s,
                       u"INSERT INTO {PracDispCas} ({OsobniCislo}, {Datum}, {CasOd}, {CasDo}, "
                       u"{Smena}, {Team}, {DispCas}) SELECT CAST(? AS INTEGER), {Datum}, {CasOd}, "
                       u"{CasDo}, {Smena}, {Team}, {DispCas} FROM {TeamDispCas} WHERE {Team} = ? "
                       u"AND {Datum} >= ? AND {Datum} <= ?"_s,
                       {worker.number, worker.team, from, last});
        } catch (const core::db::DbError &error) {
            throw core::data::DatasetError(
                tr("Disponibilní čas pracovníka %1 nelze zapsat:").arg(worker.number) + u"\n\r"_s
                + error.userText());
        }
    }
    if (progress)
        progress(done, int(workers.size()));
    scope.commit();
}

} // namespace people::time
