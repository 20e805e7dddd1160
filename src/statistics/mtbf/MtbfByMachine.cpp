/*
 * Reads the machines of a filter and works out their MTBF and MTTR over a date range, per machine
 * or per line. compute has FailureFigures recompute the days of one machine after another, sums
 * them in hours, and either adds a row for the machine or merges the sums into the row of its
 * line. The ratios are settled only after the last machine, from the finished sums. All the
 * recomputing runs in one SaveScope, which is also committed when the progress callback stops the
 * run.
 */
#include "statistics/mtbf/MtbfByMachine.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "machines/mtbf/FailureFigures.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

namespace {

// Stands as key and name of the line that gathers the machines without a line code.
const QString emptyLine = u"EMPTY"_s;

} // namespace

std::vector<MachineRef> machinesOf(core::db::Connection &connection, const MachineFilter &filter)
{
    // Left joins keep a machine whose Typ3 or BodOdstavky has no match; its names then come out
    // empty. The column order must match the fields of MachineRef, which are filled by position
    // below.
    QString sql = u"SELECT s.EvidCislo, s.Nazev, s.NaklStredisko, s.Typ3, t.Nazev, s.BodOdstavky, "
                  u"b.Nazev FROM Stroje s LEFT JOIN Typ3 t ON t.Typ3 = s.Typ3 "
                  u"LEFT JOIN BodyOdstavky b ON b.Kod = s.BodOdstavky"_s;
    // The condition becomes part of the SQL text, while its values are bound, so values must hold
    // one entry for each "?" in order.
    if (!filter.condition.isEmpty())
        sql += u" WHERE "_s + filter.condition;
    sql += u" ORDER BY s.EvidCislo"_s;
    std::vector<MachineRef> machines;
    auto rows = connection.select(sql, filter.values);
    while (rows->next())
        machines.push_back({rows->value(0).toString(), rows->value(1).toString(),
                            rows->value(2).toString(), rows->value(3).toString(),
                            rows->value(4).toString(), rows->value(5).toString(),
                            rows->value(6).toString()});
    return machines;
}

MtbfByMachine::MtbfByMachine(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString MtbfByMachine::lineKeyOf(const MachineRef &machine, LineKind lines)
{
    // Any kind but Typ3 reads the shutdown point; compute calls this only when it groups by line.
    const QString key = lines == LineKind::Typ3 ? machine.typ3 : machine.shutdownPoint;
    return key.isEmpty() ? emptyLine : key;
}

std::optional<MachineResult> MtbfByMachine::compute(const std::vector<MachineRef> &machines,
                                                    QDate from, QDate to, LineKind lines,
                                                    const Progress &progress)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return std::nullopt;
    machines::mtbf::FailureFigures figures(m_connection);
    MachineResult result;
    QHash<QString, std::size_t> lineRows;
    double available = 0, failure = 0;
    int failures = 0;
    // Lines come out in the order of their keys, as the machines read by line.
    std::vector<const MachineRef *> order;
    for (const MachineRef &m : machines)
        order.push_back(&m);
    // Stable, so the machines of one line keep the order they were given in. The first of them
    // with any days gives the line its name.
    if (lines != LineKind::None)
        std::stable_sort(order.begin(), order.end(), [lines](auto *a, auto *b) {
            return lineKeyOf(*a, lines) < lineKeyOf(*b, lines);
        });
    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const MachineRef *machine : order) {
        const auto days = figures.recomputeDays(machine->number, from, to);
        // Machines without days count as done too, so the progress reaches the total.
        ++done;
        if (!days.empty()) {
            MtbfRow sums;
            for (const auto &day : days) {
                // The day totals are fractions of a day: 0.5 becomes 12 hours.
                sums.availableHours += day.available * 24;
                sums.failureHours += day.failure * 24;
                sums.failures += day.failures;
            }
            available += sums.availableHours;
            failure += sums.failureHours;
            failures += sums.failures;
            if (lines == LineKind::None) {
                sums.key = machine->number;
                sums.name = machine->name;
                sums.costCentre = machine->costCentre;
                result.rows.push_back(std::move(sums));
            } else {
                const QString key = lineKeyOf(*machine, lines);
                // The hash holds positions in result.rows, not pointers, because the vector may
                // move its rows as it grows.
                auto at = lineRows.constFind(key);
                if (at == lineRows.cend()) {
                    sums.key = key;
                    sums.name = key == emptyLine  ? emptyLine
                        : lines == LineKind::Typ3 ? machine->typ3Name
                                                  : machine->shutdownPointName;
                    lineRows.insert(key, result.rows.size());
                    result.rows.push_back(std::move(sums));
                } else {
                    MtbfRow &line = result.rows[*at];
                    line.availableHours += sums.availableHours;
                    line.failureHours += sums.failureHours;
                    line.failures += sums.failures;
                }
            }
        }
        if (progress && !progress(done, int(order.size()))) {
            result.stopped = true;
            break;
        }
    }
    // Reached after a stop as well, so the days rewritten up to then are kept, and the partial
    // rows are still settled below.
    scope.commit();
    for (MtbfRow &row : result.rows)
        row.settle();
    // Pooled from the sums, not averaged over the machines. With 240 available hours, 12 hours of
    // failure and 4 failures, MTBF is (240 - 12) / 4 = 57, MTTR is 12 / 4 = 3 and the share is 5
    // %. The checks keep the divisors above zero.
    if (lines == LineKind::None) {
        if (failures > 0) {
            result.pooled.mtbf = (available - failure) / failures;
            result.pooled.mttr = failure / failures;
        }
        if (available > 0)
            result.pooled.share = failure / available * 100;
    }
    return result;
}

} // namespace statistics::mtbf
