/*
 * Reads downtime sums per machine and date and adds them to a table by period. The scope supplies
 * both the SQL condition and its values, PeriodKey names the bucket, and PeriodProgress reports
 * after each row added and can end the read. Invalid dates give an empty table, while a stopped
 * read gives no table.
 */
#include "statistics/downtime/MachineTrend.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace statistics::downtime {

QString MachineTrend::machinesRefusal(int picked, bool filtered)
{
    if (picked > maxMachines)
        return tr("Vyberte max 10 strojů!");
    if (picked == 0)
        return filtered ? tr("Vyberte min 1 a max 10 strojů")
                        : tr("Vyberte nebo vyfiltrujte nějaké stroje!");
    return {};
}

MachineTrend::MachineTrend(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<TrendTable> MachineTrend::read(const MachineScope &machines, bool perMachine,
                                             QDate from, QDate to, PeriodKind kind,
                                             const FillProgress &progress) const
{
    TrendTable table;
    if (!from.isValid() || !to.isValid())
        return table;
    // The position in this list is the slot number; machines beyond the tenth are cut off.
    const QStringList slots = perMachine ? machines.machines.mid(0, maxMachines) : QStringList();
    QVariantList values{from.startOfDay(), to.addDays(1).startOfDay()};
    // The scope's values follow the two dates because its condition stands after them in the SQL.
    values << machines.values();
    const QString sql = u"SELECT EvidCisloStroje, Datum, SUM(COALESCE(Prostoj, 0)), COUNT(*) "
                        u"FROM Udrzby WHERE Datum >= ? AND Datum < ?"_s
        + machines.conditionOn(u"EvidCisloStroje"_s)
        + u" GROUP BY Datum, EvidCisloStroje ORDER BY Datum, EvidCisloStroje"_s;
    // The progress depends on Datum leading the sort order; rows out of order would make its
    // percentage jump ahead and then stand still.
    auto rows = m_connection.select(sql, values);
    const QChar separator = u'_';
    PeriodProgress step(progress, from, to);
    while (rows->next()) {
        const QDate day = PeriodKey::dayOf(rows->value(1));
        const int slot = perMachine ? int(slots.indexOf(rows->value(0).toString())) : -1;
        // indexOf() gives -1 for a machine without a slot, which would otherwise pass as the
        // summary's -1.
        if (perMachine && slot < 0)
            continue;
        table.add(PeriodKey::of(day, kind, separator), slot, rows->value(2).toDouble(),
                  rows->value(3).toLongLong());
        if (!step.row(day))
            return std::nullopt;
    }
    table.sort();
    return table;
}

int MachineTrend::machineCount(const MachineScope &machines) const
{
    const QString condition = machines.conditionOn(u"EvidCislo"_s);
    // "1 = 1" gives the condition, which starts with AND, something to follow, and leaves a valid
    // statement when it is empty.
    return m_connection
        .scalar(u"SELECT COUNT(*) FROM Stroje WHERE 1 = 1"_s + condition, machines.values())
        .toInt();
}

} // namespace statistics::downtime
