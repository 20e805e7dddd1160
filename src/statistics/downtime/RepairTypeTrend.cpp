/*
 * Sums the downtime of the chosen repair types in one grouped query and folds the result into a
 * TrendTable with one row per period. typesRefusal judges a choice by its size; read binds the
 * types and machines, turns the day of a row into its period key and reports to the progress after
 * adding it, which can end the read early.
 */
#include "statistics/downtime/RepairTypeTrend.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace statistics::downtime {

QString RepairTypeTrend::typesRefusal(int chosen)
{
    if (chosen < 1)
        return tr("Vyberte min 1 a max 10 TypOpr1!");
    return chosen > maxTypes ? tr("Vyberte max 10 typů!") : QString();
}

RepairTypeTrend::RepairTypeTrend(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<TrendTable> RepairTypeTrend::read(const QStringList &types,
                                                const MachineScope &machines, QDate from, QDate to,
                                                PeriodKind kind, const FillProgress &progress) const
{
    TrendTable table;
    // An invalid date or an empty choice gives an empty table, not nullopt, which stands for a
    // stopped read.
    if (!from.isValid() || !to.isValid() || types.isEmpty())
        return table;
    const QStringList slots = types.mid(0, maxTypes);
    QStringList marks;
    // The values follow the order of the placeholders: dates, types, machines. The upper bound is
    // the start of the day after to, so the last day counts in full.
    QVariantList values{from.startOfDay(), to.addDays(1).startOfDay()};
    for (const QString &type : slots) {
        marks << u"?"_s;
        values << type;
    }
    values << machines.values();
    const QString sql = u"SELECT TypOpr1, Datum, SUM(COALESCE(Prostoj, 0)), COUNT(*) FROM Udrzby "
                        u"WHERE Datum >= ? AND Datum < ? AND TypOpr1 IN ("_s
        + marks.join(u", "_s) + u')' + machines.conditionOn(u"EvidCisloStroje"_s)
        + u" GROUP BY Datum, EvidCisloStroje, TypOpr1 ORDER BY Datum, EvidCisloStroje, TypOpr1"_s;
    auto rows = m_connection.select(sql, values);
    PeriodProgress step(progress, from, to);
    while (rows->next()) {
        const int slot = int(slots.indexOf(rows->value(0).toString()));
        // A type not found in the list as spelled is left out of the sums too.
        if (slot < 0)
            continue;
        const QDate day = PeriodKey::dayOf(rows->value(1));
        table.add(PeriodKey::of(day, kind, u'-'), slot, rows->value(2).toDouble(),
                  rows->value(3).toLongLong());
        if (!step.row(day))
            return std::nullopt;
    }
    table.sort();
    return table;
}

} // namespace statistics::downtime
