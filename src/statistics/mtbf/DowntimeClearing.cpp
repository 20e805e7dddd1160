/*
 * Counts or deletes the StrSledPro rows machine by machine, both through the same FROM and WHERE
 * text, so the number answered and the rows deleted follow one condition. The deletes share a
 * SaveScope that is committed after the last machine.
 */
#include "statistics/mtbf/DowntimeClearing.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

namespace {

const QString ofRange =
    u" FROM StrSledPro WHERE EvidCisStroje = ? AND VyrDat >= ? AND VyrDat <= ?"_s;

} // namespace

DowntimeClearing::DowntimeClearing(core::db::Connection &connection)
    : m_connection(connection)
{
}

int DowntimeClearing::count(const QStringList &machines, QDate from, QDate to) const
{
    int rows = 0;
    for (const QString &machine : machines)
        rows += m_connection.scalar(u"SELECT COUNT(*)"_s + ofRange, {machine, from, to}).toInt();
    return rows;
}

int DowntimeClearing::remove(const QStringList &machines, QDate from, QDate to)
{
    // Counted before the deletes, as the same condition would find nothing afterwards.
    const int rows = count(machines, from, to);
    core::db::SaveScope scope(m_connection);
    for (const QString &machine : machines)
        m_connection.exec(u"DELETE"_s + ofRange, {machine, from, to});
    scope.commit();
    return rows;
}

} // namespace statistics::mtbf
