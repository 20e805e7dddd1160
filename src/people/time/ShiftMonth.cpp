/*
 * Builds a grid of teams by days from the team list and the calendar table, and writes edits
 * straight to that table. A store that writes and a copy both commit first and then read the month
 * again, so the grid is reloaded and not patched in place. Day numbers count from 1 and the
 * indexes into a row's shifts from 0, both measured from the first of the month. For a copy,
 * maxCopyDays gives the limit, copyRange cuts the run to fit, and copy writes the result.
 */
#include "people/time/ShiftMonth.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/data/BoundWrite.h"
#include "core/db/QuotedSql.h"
#include "people/time/ShiftDefinitions.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace people::time {

using core::data::boundWrite;
using core::db::quotedSql;

ShiftMonth::ShiftMonth(core::db::Connection &connection, int year, int month)
    : m_connection(connection)
    , m_first(year, month, 1)
{
    read();
}

void ShiftMonth::read()
{
    m_rows.clear();
    const auto teams = m_connection.select(
        quotedSql(m_connection, u"SELECT {Team}, {Popis} FROM {CisTeam} ORDER BY {Team}"_s));
    while (teams->next())
        m_rows.push_back({teams->value(0).toString(), teams->value(1).toString(), {}});
    // The query is bounded by the month's first and last day, which keeps the day index computed
    // below within 0 to 30.
    const QDate last = m_first.addDays(days() - 1);
    const auto calendar = m_connection.select(
        quotedSql(m_connection,
                  u"SELECT {DatumSmeny}, {Smena}, {Team} FROM {KalendarSmen} WHERE {DatumSmeny} "
                  u">= ? AND {DatumSmeny} <= ? ORDER BY {DatumSmeny}, {Smena}, {Team}"_s),
        {m_first, last});
    while (calendar->next()) {
        const QString team = calendar->value(2).toString();
        // The name must match exactly; a team that is only in the calendar gets a row without a
        // description.
        auto row = std::find_if(m_rows.begin(), m_rows.end(),
                                [&team](const Row &r) { return r.team == team; });
        if (row == m_rows.end())
            row = m_rows.insert(m_rows.end(), Row{team, {}, {}});
        const int day = int(m_first.daysTo(calendar->value(0).toDate()));
        // Rows of a day arrive in rising shift order and each overwrites the one before, so a team
        // with shifts 1 and 3 shows 3.
        row->shifts[size_t(day)] = calendar->value(1).toInt();
    }
    // Puts the teams appended from the calendar in their place among the listed ones.
    std::stable_sort(m_rows.begin(), m_rows.end(), [](const Row &a, const Row &b) {
        return a.team.compare(b.team, Qt::CaseInsensitive) < 0;
    });
}

int ShiftMonth::maxCopyDays(const QDate &from, const QDate &to) const
{
    const QDate last = day(days());
    // In a 30-day month, from the 1st to the 25th gives min(24, 6) = 6, and from the 1st to the
    // 8th gives min(7, 23) = 7. The result is zero or negative when `from` is not before `to`.
    return int(std::min(from.daysTo(to), to.daysTo(last) + 1));
}

ShiftMonth::Copy ShiftMonth::copyRange(const QDate &from, const QDate &to, int count) const
{
    Copy copy{from, from.addDays(count - 1), to, to.addDays(count - 1)};
    // The source must stop before the target begins, or the copy would read days it has just
    // written. From the 1st to the 4th with a count of 5, the source is 1 to 3 and the target 4 to
    // 8.
    if (copy.sourceEnd >= to)
        copy.sourceEnd = to.addDays(-1);
    copy.targetEnd = std::min(copy.targetEnd, day(days()));
    return copy;
}

bool ShiftMonth::calendarHasRows() const
{
    return m_connection.scalar(quotedSql(m_connection, u"SELECT COUNT(*) FROM {KalendarSmen}"_s))
               .toInt()
        > 0;
}

bool ShiftMonth::hasRows(const Copy &copy) const
{
    return m_connection
               .scalar(quotedSql(m_connection,
                                 u"SELECT COUNT(*) FROM {KalendarSmen} WHERE "
                                 u"{DatumSmeny} >= ? AND {DatumSmeny} <= ?"_s),
                       {copy.sourceStart, copy.sourceEnd})
               .toInt()
        > 0;
}

void ShiftMonth::copy(const Copy &copy)
{
    const QString ofDay =
        quotedSql(m_connection,
                  u"SELECT {Smena}, {Team} FROM {KalendarSmen} WHERE {DatumSmeny} "
                  u"= ? ORDER BY {Smena}, {Team}"_s);
    core::db::SaveScope scope(m_connection);
    // Both ranges advance together and the shorter one ends the loop, so a target left longer than
    // its source is not filled beyond it.
    for (int k = 0; copy.sourceStart.addDays(k) <= copy.sourceEnd
         && copy.targetStart.addDays(k) <= copy.targetEnd;
         ++k) {
        std::vector<std::pair<QVariant, QVariant>> rows;
        const auto source = m_connection.select(ofDay, {copy.sourceStart.addDays(k)});
        // The day's rows are collected before the first insert, so no result is being stepped
        // through while the same table is written.
        while (source->next())
            rows.emplace_back(source->value(0), source->value(1));
        for (const auto &[shift, team] : rows)
            boundWrite(m_connection, u"KalendarSmen"_s,
                       u"INSERT INTO {KalendarSmen} ({DatumSmeny}, {Smena}, {Team}) VALUES (?, ?, "
                       u"?)"_s,
                       {copy.targetStart.addDays(k), shift, team});
    }
    scope.commit();
    read();
}

bool ShiftMonth::store(const ShiftDefinitions &shifts, const QString &team, int dayNumber,
                       int shown, const QString &typed)
{
    const QString text = typed.trimmed();
    bool number = false;
    const int shift = text.toInt(&number);
    // Checked before the transaction opens. Blank text also fails the conversion, so it is let
    // through here and handled as a removal below.
    if (!text.isEmpty() && (!number || !shifts.isDefined(shift)))
        return false;
    const QDate date = day(dayNumber);
    core::db::SaveScope scope(m_connection);
    if (text.isEmpty()) {
        // Day and team are bound twice, once for the delete and once for its subquery.
        boundWrite(m_connection, u"KalendarSmen"_s,
                   u"DELETE FROM {KalendarSmen} WHERE {DatumSmeny} = ? AND {Team} = ? AND {Smena} "
                   u"= (SELECT MIN({Smena}) FROM {KalendarSmen} WHERE {DatumSmeny} = ? AND {Team} "
                   u"= ?)"_s,
                   {date, team, date, team});
    } else if (boundWrite(m_connection, u"KalendarSmen"_s,
                          u"UPDATE {KalendarSmen} SET {Smena} = ? WHERE {DatumSmeny} = ? AND "
                          u"{Smena} = ? AND {Team} = ?"_s,
                          {shift, date, shown, team})
               == 0) {
        // Reached when no row carries the shown shift: the day was blank (shown is 0), or the row
        // has changed since it was displayed. The typed shift is then added beside whatever the
        // day holds.
        boundWrite(m_connection, u"KalendarSmen"_s,
                   u"INSERT INTO {KalendarSmen} ({DatumSmeny}, {Smena}, {Team}) VALUES (?, ?, ?)"_s,
                   {date, shift, team});
    }
    scope.commit();
    read();
    return true;
}

} // namespace people::time
