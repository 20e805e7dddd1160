/*
 * Recomputes failure time and failure count per production day from the downtime rows and
 * condenses them into the figures of a period. Control runs from recompute through
 * recomputeMachine to recomputeDays, which does the reading and writing, and the sums travel back
 * up to Figures::of. Only recompute opens a SaveScope, so a direct caller of recomputeDays must
 * provide the transaction.
 */
#include "machines/mtbf/FailureFigures.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/SaveScope.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/services/DayFraction.h"

#include <QHash>
#include <QTime>

#include <utility>

using namespace Qt::StringLiterals;

namespace machines::mtbf {

namespace {

// The last second of a day, 86399, which marks a downtime that may go on after midnight.
constexpr int endOfDaySeconds = 23 * 3600 + 59 * 60 + 59;

// Whole seconds, so that stored milliseconds cannot spoil the exact comparisons in continues.
int secondsOf(const QVariant &time)
{
    const QTime t = time.toTime();
    return t.isValid() ? t.msecsSinceStartOfDay() / 1000 : 0;
}

double fractionOf(const QVariant &time)
{
    const QTime t = time.toTime();
    return t.isValid() ? core::services::fractionOfDay(t) : 0.0;
}

struct Stop
{
    QDate day;
    int start = 0;
    int end = 0;
    bool failure = false;
};

// A failure ending at 23:59:59 on 1 March is continued by one starting at 00:00:00 on 2 March, but
// not by one starting at 00:00:01.
bool continues(const std::optional<Stop> &before, const Stop &stop)
{
    return before && before->failure && before->end == endOfDaySeconds
        && before->day.addDays(1) == stop.day && stop.start == 0;
}

} // namespace

// With 10 available days, half a day of failures and 3 failures, 228 operating hours remain; the
// MTBF is 76 hours and the MTTR 12 / 3 = 4 hours. Without failures the intensity is 0, so the MTBF
// falls back to 240 hours.
Figures Figures::of(double availableDays, double failureDays, int failures)
{
    Figures f;
    f.failures = failures;
    const double operating = availableDays - failureDays;
    f.intensity = operating > 0 ? failures / (operating * 24) : 0;
    f.mtbfHours = f.intensity > 0 ? 1 / f.intensity : availableDays * 24;
    f.mtbfMinutes = f.mtbfHours * 60;
    f.failureHours = failureDays * 24;
    if (failures >= 1)
        f.mttrHours = failureDays * 24 / failures;
    return f;
}

FailureFigures::FailureFigures(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::optional<Figures> FailureFigures::recompute(const QStringList &machines, QDate from, QDate to)
{
    if (!from.isValid() || !to.isValid() || from > to)
        return std::nullopt;
    core::db::SaveScope scope(m_connection);
    Totals all;
    for (const QString &machine : machines) {
        const Totals one = recomputeMachine(machine, from, to);
        all.available += one.available;
        all.failure += one.failure;
        all.failures += one.failures;
        all.anyDay = all.anyDay || one.anyDay;
    }
    scope.commit();
    if (!all.anyDay)
        return std::nullopt;
    return Figures::of(all.available, all.failure, all.failures);
}

FailureFigures::Totals FailureFigures::recomputeMachine(const QString &machine, QDate from,
                                                        QDate to)
{
    Totals totals;
    for (const DayTotals &day : recomputeDays(machine, from, to)) {
        totals.available += day.available;
        totals.failure += day.failure;
        totals.failures += day.failures;
        // Set by the existence of a day row, so a period with rows but no failures still gets
        // figures.
        totals.anyDay = true;
    }
    return totals;
}

std::vector<FailureFigures::DayTotals> FailureFigures::recomputeDays(const QString &machine,
                                                                     QDate from, QDate to)
{
    const QString days = core::schema::keyColumn(u"StrDispCas"_s, u"byVyrDat"_s);
    std::vector<DayTotals> order;
    // What the day rows hold now: a day already right is not written again.
    std::vector<std::pair<QTime, int>> stored;
    QHash<QDate, std::size_t> index;
    {
        auto rows = m_connection.select(
            u"SELECT VyrDat, DispCas, CasPoruch, PocPoruch FROM StrDispCas "
            u"WHERE "_s
                + days + u" = ? AND VyrDat >= ? AND VyrDat <= ? ORDER BY VyrDat"_s,
            {machine, from, to});
        while (rows->next()) {
            const QDate day = rows->value(0).toDate();
            index.insert(day, order.size());
            order.push_back(DayTotals{day, fractionOf(rows->value(1))});
            // NULL becomes -1, which no computed count can equal, so such a day is always written.
            stored.push_back(
                {rows->value(2).toTime(), rows->value(3).isNull() ? -1 : rows->value(3).toInt()});
        }
    }
    if (order.empty())
        return order;
    // The day before the period tells whether its first failure continues one.
    auto rows = m_connection.select(
        u"SELECT VyrDat, CasProstOd, CasProstDo, JePorucha, DelkaProstoje FROM StrSledPro WHERE "_s
            + core::schema::keyColumn(u"StrSledPro"_s, u"byVyrDat"_s)
            + u" = ? AND VyrDat >= ? AND VyrDat <= ? ORDER BY VyrDat, CasProstOd"_s,
        {machine, from.addDays(-1), to});
    // Holds the previous downtime row whether it is a failure or not, so a row lying between two
    // failures breaks the continuation.
    std::optional<Stop> before;
    QDate failureSeen;
    while (rows->next()) {
        const Stop stop{rows->value(0).toDate(), secondsOf(rows->value(1)),
                        secondsOf(rows->value(2)), rows->value(3).toBool()};
        const auto at = index.constFind(stop.day);
        // Rows of days without an available-time row, such as the extra day before the period, add
        // nothing but still become the previous row.
        if (at != index.cend() && stop.failure) {
            DayTotals &day = order[*at];
            // The time lost is summed from the stored length, not from start and end.
            day.failure += fractionOf(rows->value(4));
            const bool continued = continues(before, stop);
            // Only the first failure row of a day may set the flag; later ones must not overwrite
            // it.
            if (failureSeen != stop.day)
                day.opensWithContinuation = continued;
            failureSeen = stop.day;
            if (!continued)
                ++day.failures;
        }
        before = stop;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        const DayTotals &d = order[i];
        // The comparison uses the time as it would be stored, while the returned totals keep the
        // unconverted sum.
        const QTime time = core::services::timeOfFraction(d.failure);
        if (stored[i] == std::pair{time, d.failures})
            continue;
        m_connection.exec(u"UPDATE StrDispCas SET CasPoruch = ?, PocPoruch = ? WHERE "_s + days
                              + u" = ? AND VyrDat = ?"_s,
                          {time, d.failures, machine, d.day});
    }
    return order;
}

} // namespace machines::mtbf
