/*
 * Cuts a date range into weeks or months and works out MTBF and MTTR for each machine in each of
 * them, then sums the machine rows per period. compute first walks the machines, recomputing their
 * days in one SaveScope and sharing them out to the periods. Only after the commit does it add the
 * rows to the period sums and fill the slots of the picked machines. The summaries of a PeriodRow
 * are then read from those sums.
 */
#include "statistics/mtbf/MtbfByPeriod.h"

#include "core/db/SaveScope.h"
#include "core/services/IsoWeek.h"
#include "machines/mtbf/FailureFigures.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace statistics::mtbf {

std::optional<double> PeriodRow::mtbfSummary(bool mean) const
{
    if (mean)
        return rows > 0 ? std::optional(mtbfTotal / rows) : std::nullopt;
    // 200 available hours with 8 hours of failure and 4 failures leave 192 operating hours, so the
    // result is 192 / 4 = 48. Without failures or operating time the available hours stand in, so
    // only the mean can answer none.
    const double operating = availableHours - failureHours;
    const double intensity = operating > 0 ? failures / operating : 0;
    return intensity > 0 ? 1 / intensity : availableHours;
}

std::optional<double> PeriodRow::mttrSummary() const
{
    return rows > 0 ? std::optional(mttrTotal / rows) : std::nullopt;
}

MtbfByPeriod::MtbfByPeriod(core::db::Connection &connection)
    : m_connection(connection)
{
}

QString MtbfByPeriod::keyOf(QDate day, PeriodKind kind)
{
    // The month isn't padded, so as text "2025_10" sorts before "2025_2". The order of periods
    // comes from their list, not from their keys.
    if (kind == PeriodKind::Month)
        return QString::number(day.year()) + u'_' + QString::number(day.month());
    return QString::number(core::services::RokTydneISO(day)) + u'_'
        + QString::number(core::services::CisloTydneISO(day));
}

std::vector<Period> MtbfByPeriod::periodsOf(QDate from, QDate to, PeriodKind kind)
{
    std::vector<Period> periods;
    if (!from.isValid() || !to.isValid() || from > to)
        return periods;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        // Days run without gaps, so comparing with the last period is enough. By month, 30 January
        // to 2 February 2025 gives 2025_1 for the 30th and 31st and 2025_2 for the 1st and 2nd.
        const QString key = keyOf(day, kind);
        if (!periods.empty() && periods.back().key == key)
            periods.back().to = day;
        else
            periods.push_back({key, day, day});
    }
    return periods;
}

QString MtbfByPeriod::pickedRefusal(int picked)
{
    return picked > maxPicked ? tr("Vyberte max 10 Strojů!") : QString();
}

std::optional<PeriodResult> MtbfByPeriod::compute(const std::vector<MachineRef> &machines,
                                                  QDate from, QDate to, PeriodKind kind,
                                                  const QStringList &picked, bool withoutFailures,
                                                  const MtbfByMachine::Progress &progress)
{
    // Missing or reversed dates show up as an empty list, so they and too many picked machines are
    // turned away before any day is rewritten.
    const std::vector<Period> periods = periodsOf(from, to, kind);
    if (periods.empty() || !pickedRefusal(int(picked.size())).isEmpty())
        return std::nullopt;
    PeriodResult result;
    QHash<QString, std::size_t> periodAt;
    for (const Period &p : periods) {
        periodAt.insert(p.key, result.periods.size());
        result.periods.push_back(PeriodRow{p});
    }
    machines::mtbf::FailureFigures figures(m_connection);
    core::db::SaveScope scope(m_connection);
    int done = 0;
    for (const MachineRef &machine : machines) {
        const auto days = figures.recomputeDays(machine.number, from, to);
        // One cursor runs through the days across all periods and never goes back. This needs the
        // days in date order, as the periods are.
        auto day = days.begin();
        for (const Period &p : periods) {
            MtbfRow row;
            bool any = false;
            for (; day != days.end() && day->day <= p.to; ++day) {
                any = true;
                row.availableHours += day->available * 24;
                row.failureHours += day->failure * 24;
                row.failures += day->failures;
                // Each period counts the failure it opens with, though the day
                // totals count it on the day it began.
                if (day->day == p.from && day->opensWithContinuation)
                    ++row.failures;
            }
            if (!any)
                continue;
            // The row carries the period's key, which leads it back to its period in the second
            // pass.
            row.key = machine.number;
            row.name = machine.name;
            row.costCentre = machine.costCentre;
            row.period = p.key;
            row.settle();
            result.rows.push_back(std::move(row));
        }
        ++done;
        // A stopped run keeps the days written so far but answers none, where MtbfByMachine
        // answers partial rows.
        if (progress && !progress(done, int(machines.size()))) {
            scope.commit();
            return std::nullopt;
        }
    }
    scope.commit();
    for (const MtbfRow &row : result.rows) {
        // Such a row is left out of the sums and the picked slots but stays in result.rows.
        if (row.failures == 0 && !withoutFailures)
            continue;
        PeriodRow &p = result.periods[periodAt.value(row.period)];
        // A figure that is none adds 0, yet the row still counts in rows, the divisor of the
        // means.
        p.mtbfTotal += row.mtbf.value_or(0);
        p.mttrTotal += row.mttr.value_or(0);
        p.failures += row.failures;
        p.availableHours += row.availableHours;
        p.failureHours += row.failureHours;
        ++p.rows;
        // The position in picked is the slot in the arrays of ten; the refusal above keeps it
        // below ten.
        const qsizetype k = picked.indexOf(row.key);
        if (k >= 0) {
            p.pickedMtbf[k] = row.mtbf.value_or(0);
            p.pickedMttr[k] = row.mttr.value_or(0);
            result.pickedHasData[k] = true;
        }
    }
    return result;
}

} // namespace statistics::mtbf
