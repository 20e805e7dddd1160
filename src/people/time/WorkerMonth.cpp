/*
 * Loads a month once, in the constructor: the team rows, then the workers' rows one day at a time,
 * then a sort that puts each team's row above its workers. While a day is read, the cell text is
 * itself the running total: each further row of the same worker and team parses the text back,
 * adjusts it and formats it again. Bars around the text record that a restriction has been met.
 * The result therefore depends on rows arriving by worker and start time.
 */
#include "people/time/WorkerMonth.h"

#include "core/data/DatasetError.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"

#include <QLocale>
#include <QTime>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace people::time {

using core::db::quotedSql;

namespace {

// One row of a day, kept beside the others because a restriction has to be compared with the
// worker's other windows.
struct Available
{
    quint32 worker;
    QTime from;
    QTime to;
    int shift;
    QString team;
    double hours;
    QString restriction;
};

QString hoursText(double hours)
{
    // Rounded to two decimals, with no trailing zeros: 7.5 and not 7.50. readDay parses this text
    // again, so both must use the same locale.
    return QLocale().toString(std::round(hours * 100.0) / 100.0, 'g', 15);
}

QString markOf(const QString &restriction)
{
    return u'|' + restriction.left(1).toUpper() + u'|';
}

// An end of 00:00 closes the day.
QTime endOf(const QTime &to)
{
    // Taken as 23:59:59 so that ends can be compared as plain times; 00:00 would otherwise sort
    // before every start.
    return !to.isValid() || to == QTime(0, 0) ? QTime(23, 59, 59) : to;
}

} // namespace

WorkerMonth::WorkerMonth(core::db::Connection &connection, int year, int month)
    : m_first(year, month, 1)
{
    // Teams must come first: readTeams looks for a team among all rows, so worker rows already
    // present would hide a team known only to the calendar.
    readTeams(connection);
    for (int day = 1; day <= days(); ++day)
        readDay(connection, day);
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) {
        const int team = a.team.compare(b.team, Qt::CaseInsensitive);
        // A team row has worker 0 and so comes before the team's workers.
        return team != 0 ? team < 0 : a.worker < b.worker;
    });
}

void WorkerMonth::restrict(core::db::Connection &connection, quint32 worker, const QDate &day,
                           const QString &team, const QString &reason)
{
    core::db::SaveScope scope(connection);
    core::data::boundWrite(
        connection, u"PracDispCas"_s,
        u"UPDATE {PracDispCas} SET {Omezeni} = ? WHERE {OsobniCislo} = ? AND {Datum} = ? AND "
        u"{Team} = ?"_s,
        {reason.left(10), worker, day, team});
    scope.commit();
}

void WorkerMonth::readTeams(core::db::Connection &connection)
{
    const auto teams = connection.select(
        quotedSql(connection, u"SELECT {Team}, {Popis} FROM {CisTeam} ORDER BY {Team}"_s));
    while (teams->next())
        m_rows.push_back({teams->value(0).toString(), teams->value(1).toString(), 0, {}, {}, {}});
    const auto calendar = connection.select(
        quotedSql(connection,
                  u"SELECT DISTINCT {Team} FROM {KalendarSmen} WHERE {DatumSmeny} >= "
                  u"? AND {DatumSmeny} <= ?"_s),
        {m_first, day(days())});
    while (calendar->next()) {
        m_hasCalendar = true;
        const QString team = calendar->value(0).toString();
        if (std::none_of(m_rows.begin(), m_rows.end(),
                         [&team](const Row &row) { return row.team == team; }))
            m_rows.push_back({team, {}, 0, {}, {}, {}});
    }
}

void WorkerMonth::readDay(core::db::Connection &connection, int dayNumber)
{
    const QDate date = day(dayNumber);
    // All rows of the day are read before any is placed, because the search for a covering window
    // goes through the whole list.
    std::vector<Available> rows;
    // The outer join keeps the time of workers who are missing from the register; their name is
    // then blank.
    const auto read = connection.select(
        quotedSql(connection,
                  u"SELECT d.{OsobniCislo}, d.{CasOd}, d.{CasDo}, d.{Smena}, d.{Team}, "
                  u"d.{DispCas}, d.{Omezeni}, p.{Prijmeni}, p.{Jmeno} FROM {PracDispCas} d "
                  u"LEFT JOIN {Pracovnici} p ON p.{OsobniCislo} = d.{OsobniCislo} WHERE "
                  u"d.{Datum} = ? ORDER BY d.{OsobniCislo}, d.{CasOd}"_s),
        {date});
    QHash<quint32, QString> names;
    while (read->next()) {
        const quint32 worker = read->value(0).toUInt();
        rows.push_back({worker, read->value(1).toTime(), read->value(2).toTime(),
                        read->value(3).toInt(), read->value(4).toString(),
                        read->value(5).toDouble(), read->value(6).toString().trimmed()});
        names.insert(worker, read->value(7).toString() + u' ' + read->value(8).toString());
    }
    const size_t index = size_t(dayNumber - 1);
    for (const Available &r : rows) {
        // Leaves the constructor, so no partly read month exists.
        if (r.team.isEmpty())
            throw core::data::DatasetError(
                tr("Pracovník bez vyplněného Teamu v disp.času! Doplňte.") + u"\n\r"_s
                + QString::number(r.worker) + u" - "_s
                + QLocale().toString(date, QLocale::ShortFormat));
        // A worker with time in two teams gets a row under each.
        auto row = std::find_if(m_rows.begin(), m_rows.end(), [&r](const Row &candidate) {
            return candidate.worker == r.worker && candidate.team == r.team;
        });
        if (row == m_rows.end()) {
            row = m_rows.insert(m_rows.end(),
                                Row{r.team, {}, r.worker, names.value(r.worker), {}, {}});
        }
        QString &cell = row->cells[index];
        if (r.restriction.isEmpty()) {
            if (cell.isEmpty()) {
                cell = hoursText(r.hours);
            } else if (cell.startsWith(u'|')) {
                bool number = false;
                const double inside = QLocale().toDouble(QString(cell).remove(u'|'), &number);
                // A restriction came earlier in the day, so the bars stay: "|6|" plus 2 hours
                // becomes "|8|", while "|N|" plus 4 gives way to "|4|".
                cell = u'|' + hoursText(number ? inside + r.hours : r.hours) + u'|';
            } else {
                cell = hoursText(QLocale().toDouble(cell) + r.hours);
            }
        } else if (cell.isEmpty()) {
            cell = markOf(r.restriction);
        } else {
            // The bars come off before parsing and are put back once below, so they do not pile up
            // with several restrictions.
            const QString inside = QString(cell).remove(u'|');
            bool number = false;
            const double hours = QLocale().toDouble(inside, &number);
            // Hours are taken off only when an unrestricted window of the same worker spans the
            // restricted one. With 06:00-14:00 (8 hours) and a restriction 10:00-12:00 (2 hours),
            // "8" becomes "|6|". If nothing spans it, the text only gains bars, and a letter stays
            // a letter.
            const bool covered =
                number && std::any_of(rows.begin(), rows.end(), [&r](const Available &other) {
                    return &other != &r && other.worker == r.worker && other.restriction.isEmpty()
                        && other.from <= r.from && endOf(other.to) >= endOf(r.to);
                });
            cell = u'|' + (covered ? hoursText(hours - r.hours) : inside) + u'|';
        }
        row->shifts[index] = r.shift;
    }
}

} // namespace people::time
