/*
 * Keeps one StrDispCas row per machine and day through a shared count and put. The filling and
 * deleting operations open a SaveScope, loop over the machines and commit last, so an exception on
 * the way leaves the whole call uncommitted. Those taking a period return 0 before opening a scope
 * when a date is invalid or the period is reversed.
 */
#include "machines/mtbf/AvailableTime.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/IsoWeek.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace machines::mtbf {

namespace {

// The column name is joined into the SQL text, so it has to come from the schema and never from
// input.
QString machineKey()
{
    return core::schema::keyColumn(u"StrDispCas"_s, u"byVyrDat"_s);
}

} // namespace

AvailableTime::AvailableTime(core::db::Connection &connection)
    : m_connection(connection)
{
}

// The condition is appended straight after the machine's placeholder, so it must start with " AND"
// and its placeholders must match values in order. An empty condition counts all rows of the
// machine.
int AvailableTime::count(const QString &machine, const QString &condition,
                         const QVariantList &values) const
{
    QVariantList bound{machine};
    bound.append(values);
    return m_connection
        .scalar(u"SELECT COUNT(*) FROM StrDispCas WHERE "_s + machineKey() + u" = ?"_s + condition,
                bound)
        .toInt();
}

// The update changes DispCas alone, so failure time and count already stored on the day survive. A
// new row starts with both at zero.
void AvailableTime::put(const QString &machine, QDate day, QTime time)
{
    if (count(machine, u" AND VyrDat = ?"_s, {day}) > 0) {
        m_connection.exec(u"UPDATE StrDispCas SET DispCas = ? WHERE "_s + machineKey()
                              + u" = ? AND VyrDat = ?"_s,
                          {time, machine, day});
        return;
    }
    m_connection.exec(u"INSERT INTO StrDispCas (EvidCisStroje, VyrDat, DispCas, CasPoruch, "
                      "PocPoruch) VALUES (?, ?, ?, ?, 0)"_s,
                      {machine, day, time, QTime(0, 0)});
}

// Counts one row per machine and day: two machines over 1 to 3 March give 6.
int AvailableTime::fill(const QStringList &machines, QDate from, QDate to, QTime time)
{
    if (!from.isValid() || !to.isValid() || from > to || !time.isValid())
        return 0;
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (const QString &machine : machines)
        for (QDate day = from; day <= to; day = day.addDays(1), ++written)
            put(machine, day, time);
    scope.commit();
    return written;
}

int AvailableTime::fillFromWeek(const QStringList &machines, int week, int year, QDate from,
                                QDate to)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return 0;
    core::db::SaveScope scope(m_connection);
    int written = 0;
    for (const QString &machine : machines) {
        // The template is read completely before the first put, so a target period overlapping the
        // template week cannot change its own source. The inner block also ends the result set
        // before writing starts.
        QHash<int, QTime> byWeekday;
        {
            auto rows = m_connection.select(
                u"SELECT VyrDat, DispCas FROM StrDispCas WHERE "_s + machineKey()
                    + u" = ? AND VyrDat >= ? AND VyrDat <= ? ORDER BY VyrDat"_s,
                {machine, QDate(year, 1, 1), QDate(year, 12, 31)});
            while (rows->next()) {
                const QDate day = rows->value(0).toDate();
                if (core::services::CisloTydneISO(day) == week)
                    byWeekday.insert(day.dayOfWeek(), rows->value(1).toTime());
            }
        }
        for (QDate day = from; day <= to; day = day.addDays(1)) {
            const auto time = byWeekday.constFind(day.dayOfWeek());
            // A template holding Monday to Friday writes 10 rows per machine over 14 days.
            if (time == byWeekday.constEnd())
                continue;
            put(machine, day, *time);
            ++written;
        }
    }
    scope.commit();
    return written;
}

int AvailableTime::remove(const QStringList &machines, QDate from, QDate to)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return 0;
    core::db::SaveScope scope(m_connection);
    int removed = 0;
    for (const QString &machine : machines) {
        // Counted before the delete with the same range, as afterwards the rows are gone.
        removed += count(machine, u" AND VyrDat >= ? AND VyrDat <= ?"_s, {from, to});
        m_connection.exec(u"DELETE FROM StrDispCas WHERE "_s + machineKey()
                              + u" = ? AND VyrDat >= ? AND VyrDat <= ?"_s,
                          {machine, from, to});
    }
    scope.commit();
    return removed;
}

int AvailableTime::removeAll(const QStringList &machines)
{
    core::db::SaveScope scope(m_connection);
    int removed = 0;
    for (const QString &machine : machines) {
        removed += count(machine, {}, {});
        m_connection.exec(u"DELETE FROM StrDispCas WHERE "_s + machineKey() + u" = ?"_s, {machine});
    }
    scope.commit();
    return removed;
}

} // namespace machines::mtbf
