/*
 * Writes windows of team time as rows keyed by team, day and start. The fills and the sheet import
 * pass each window through writeWindow, which splits it at midnight if needed, and writeOne, which
 * updates the row or inserts it. Each public method opens a SaveScope and commits at its end, so
 * an exception on the way leaves the run uncommitted. fillFromPattern wraps fill in a scope of its
 * own so that the pattern's stamp belongs to the same run.
 */
#include "people/time/TeamTimeFill.h"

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
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace people::time {

using core::modules::tdm2::AvailableHours;

using core::data::boundWrite;
using core::db::quotedSql;

// Both statements are built once because every row uses them. Their parameters differ in order:
// the update takes the key last, the insert takes it first.
TeamTimeFill::TeamTimeFill(core::db::Connection &connection)
    : m_connection(connection)
    , m_update(quotedSql(connection,
                         u"UPDATE {TeamDispCas} SET {CasDo} = ?, {Smena} = ?, {DispCas} = ? "
                         u"WHERE {Team} = ? AND {Datum} = ? AND {CasOd} = ?"_s))
    , m_insert(quotedSql(connection,
                         u"INSERT INTO {TeamDispCas} ({Team}, {Datum}, {CasOd}, {CasDo}, {Smena}, "
                         u"{DispCas}) VALUES (?, ?, ?, ?, ?, ?)"_s))
{
}

void TeamTimeFill::writeOne(const Row &row)
{
    const std::optional<double> hours = AvailableHours::of(row.from, row.to);
    // Hours that cannot be computed are stored as null, and so is a shift of 0 or less.
    const QVariant dispCas = hours ? QVariant(*hours) : QVariant();
    const QVariant shift = row.shift > 0 ? QVariant(row.shift) : QVariant();
    try {
        QSqlQuery updated =
            m_connection.exec(m_update, {row.to, shift, dispCas, row.team, row.day, row.from});
        // No row has this team, day and start yet, so the window is added.
        if (updated.numRowsAffected() == 0)
            m_connection.exec(m_insert, {row.team, row.day, row.from, row.to, shift, dispCas});
    } catch (const core::db::DbError &error) {
        throw core::data::DatasetError(tr("Disponibilní čas teamu %1, %2 od %3 nelze zapsat:")
                                           .arg(row.team,
                                                QLocale().toString(row.day, QLocale::ShortFormat),
                                                row.from.toString(u"HH:mm"_s))
                                       + u"\n\r"_s + error.userText());
    }
}

void TeamTimeFill::writeWindow(const Row &row)
{
    // Checked here because hand-typed, pattern and sheet rows all pass through this method.
    if (row.team.isEmpty())
        throw core::data::DatasetError(tr("Vyplňte Team!"));
    const QTime midnight(0, 0);
    // A window with computable hours fits in one day. Otherwise 22:00-06:00 on the 5th becomes
    // 22:00-00:00 on the 5th and 00:00-06:00 on the 6th, both with the same shift.
    if (AvailableHours::of(row.from, row.to)) {
        writeOne(row);
        return;
    }
    writeOne({row.team, row.day, row.from, midnight, row.shift});
    writeOne({row.team, row.day.addDays(1), midnight, row.to, row.shift});
}

int TeamTimeFill::fill(const Row &window, const QDate &from, const QDate &to, bool withoutWeekends)
{
    if (!from.isValid() || !to.isValid() || from >= to)
        return 0;
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // Only the day the window starts on is tested, so a Friday window crossing midnight still
        // writes its second row on Saturday.
        if (withoutWeekends && day.dayOfWeek() >= Qt::Saturday)
            continue;
        Row row = window;
        row.day = day;
        writeWindow(row);
        // Counts windows, one per day filled, even where a window takes two rows.
        ++written;
    }
    // Announced once for the whole run, not once per row.
    core::data::TableWrites::of(m_connection, u"TeamDispCas"_s).announce(nullptr);
    scope.commit();
    return written;
}

int TeamTimeFill::fillFromPattern(const QString &pattern, const QDate &from, const QDate &to,
                                  const QDateTime &now)
{
    // Repeats the test made in fill, because otherwise an empty range would still stamp the
    // pattern as used.
    if (!from.isValid() || !to.isValid() || from >= to)
        return 0;
    const auto read = m_connection.select(
        quotedSql(m_connection,
                  u"SELECT {Team}, {CasOd}, {CasDo}, {Smena}, {BezVikendu} FROM "
                  u"{TeamDispCasVzory} WHERE {NazevVzoru} = ?"_s),
        {pattern});
    if (!read->next())
        throw core::data::DatasetError(tr("Vzor %1 neexistuje.").arg(pattern));
    // The day stays empty here; fill sets it for each day of the range.
    const Row window{read->value(0).toString(),
                     {},
                     read->value(1).toTime(),
                     read->value(2).toTime(),
                     read->value(3).toInt()};
    const bool withoutWeekends = read->value(4).toBool();
    core::db::SaveScope scope(m_connection);
    const int written = fill(window, from, to, withoutWeekends);
    boundWrite(m_connection, u"TeamDispCasVzory"_s,
               u"UPDATE {TeamDispCasVzory} SET {PosledniPouziti} = ? WHERE {NazevVzoru} = ?"_s,
               {now, pattern});
    scope.commit();
    return written;
}

int TeamTimeFill::write(const QList<Row> &rows, const Progress &progress)
{
    // An exception from a row or from the progress callback skips the commit.
    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const Row &row : rows) {
        writeWindow(row);
        if (progress)
            progress(++done, int(rows.size()));
    }
    core::data::TableWrites::of(m_connection, u"TeamDispCas"_s).announce(nullptr);
    scope.commit();
    return done;
}

void TeamTimeFill::removeRange(const QDate &from, const QDate &to)
{
    core::db::SaveScope scope(m_connection);
    // Rows go by their own day, so the part after midnight of a window started on the last day
    // stays. A reversed range matches nothing.
    boundWrite(m_connection, u"TeamDispCas"_s,
               u"DELETE FROM {TeamDispCas} WHERE {Datum} >= ? AND {Datum} <= ?"_s, {from, to});
    scope.commit();
}

} // namespace people::time
