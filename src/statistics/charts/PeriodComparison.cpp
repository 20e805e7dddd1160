/*
 * Sums maintenance records into a table of machines or Typ3 codes against months or years. The
 * static refusals check the user's choice and give an empty text when it is acceptable; read
 * repeats the date and period checks, so its slots fit the fixed arrays of ComparisonRow. Inside
 * read the database groups by key and date, slotOf folds the dates into periods, and machine names
 * and the sort come last. A slot is the position of the same period in the list from periods, so
 * both need the same dates and monthly flag.
 */
#include "statistics/charts/PeriodComparison.h"

#include "statistics/downtime/PeriodKey.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/services/Money.h"

#include <QHash>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::charts {

namespace {

QString placeholders(qsizetype count)
{
    QStringList marks(count, u"?"_s);
    return marks.join(u", "_s);
}

// The slot of a day: periods are consecutive from the range's first one.
int slotOf(QDate day, QDate from, bool monthly)
{
    if (!monthly)
        return day.year() - from.year();
    // Counting months across years keeps the slots consecutive: from November 2023, a day in
    // February 2024 gives 24290 - 24287 = slot 3.
    return (day.year() * 12 + day.month()) - (from.year() * 12 + from.month());
}

} // namespace

double ComparisonRow::value(ComparisonMeasure measure, int slot) const
{
    // The slot is not checked here; callers must pass 0 to slots - 1.
    const auto s = std::size_t(slot);
    switch (measure) {
    case ComparisonMeasure::Costs: return costs[s];
    case ComparisonMeasure::Hours: return hours[s];
    case ComparisonMeasure::Count: return double(counts[s]);
    }
    return 0;
}

double ComparisonRow::sum(ComparisonMeasure measure) const
{
    // Slots beyond the chosen periods stay 0, so adding all twelve is right for shorter ranges
    // too.
    double total = 0;
    for (int slot = 0; slot < slots; ++slot)
        total += value(measure, slot);
    return total;
}

QString PeriodComparison::summaryKey()
{
    return u"Vše"_s;
}

PeriodComparison::PeriodComparison(const core::db::Connection &connection)
    : m_connection(connection)
{
}

QString PeriodComparison::datesRefusal(QDate from, QDate to)
{
    if (!from.isValid() || !to.isValid() || from >= to)
        return tr("Zadejte datum od - do!");
    return {};
}

QString PeriodComparison::typ3Refusal(int picked, bool summary)
{
    // A summary needs no picked code: with nothing picked, read takes the codes of the code list.
    return picked == 0 && !summary ? tr("Vyberte Typ3!") : QString();
}

QString PeriodComparison::keyOf(QDate day, bool monthly)
{
    if (!monthly)
        return QString::number(day.year());
    return QString::number(day.year()) + u'-' + QString::number(day.month());
}

QStringList PeriodComparison::periods(QDate from, QDate to, bool monthly)
{
    QStringList keys;
    if (!from.isValid() || !to.isValid())
        return keys;
    // One key a month or year: the walk by days gives the same keys.
    for (QDate day = from; day <= to;) {
        keys << keyOf(day, monthly);
        // Stepping to the first of the next period keeps the last one in: from 15 January to 10
        // March, adding plain months would reach 15 March and miss March.
        day =
            monthly ? QDate(day.year(), day.month(), 1).addMonths(1) : QDate(day.year() + 1, 1, 1);
    }
    return keys;
}

QString PeriodComparison::periodsRefusal(int count, bool monthly)
{
    if (count >= 1 && count <= maxPeriods)
        return {};
    return monthly ? tr("Vyberte max 12 měsíců!") : tr("Vyberte max 12 roků!");
}

std::optional<std::vector<ComparisonRow>>
PeriodComparison::read(const ComparisonScope &scope, QDate from, QDate to, bool monthly,
                       const downtime::FillProgress &progress) const
{
    std::vector<ComparisonRow> rows;
    const int periodCount = int(periods(from, to, monthly).size());
    if (!datesRefusal(from, to).isEmpty() || !periodsRefusal(periodCount, monthly).isEmpty())
        return rows;
    const bool machines = scope.kind == ComparisonKind::Machines;
    const QString key = machines ? u"EvidCisloStroje"_s : u"Typ3S"_s;
    // The bounds are half-open, and these two dates must stay first in the list because their
    // placeholders precede those of the condition.
    QVariantList values{from.startOfDay(), to.addDays(1).startOfDay()};
    QString condition;
    if (!scope.picked.isEmpty()) {
        condition = u" AND "_s + key + u" IN ("_s + placeholders(scope.picked.size()) + u')';
        for (const QString &picked : scope.picked)
            values << picked;
    } else if (machines) {
        // Machine numbers no longer in the register are left out.
        condition = scope.machines.kind == downtime::MachineScope::Kind::All
            ? u" AND EvidCisloStroje IN (SELECT EvidCislo FROM Stroje)"_s
            : scope.machines.conditionOn(key);
        values << scope.machines.values();
    } else {
        condition = u" AND Typ3S <> '' AND Typ3S IN (SELECT Typ3 FROM Typ3)"_s;
    }
    const QString sql = u"SELECT "_s + key
        + u", Datum, SUM(COALESCE(IntNaklady, 0) + COALESCE(ExtNaklady, 0) + "
          u"COALESCE(MatNaklady, 0) + COALESCE(ProstojNaklady, 0)), SUM(COALESCE(Trvani, 0)), "
          u"COUNT(*) FROM Udrzby WHERE Datum >= ? AND Datum < ?"_s
        + condition + u" GROUP BY "_s + key + u", Datum"_s;
    auto result = m_connection.select(sql, values);
    QHash<QString, std::size_t> rowOf;
    QString lastKey;
    std::size_t last = 0;
    int read = 0;
    while (result->next()) {
        // Progress is asked once per 1024 result rows. A stop gives nullopt, which differs from
        // the empty list of a refused range.
        if (progress && ++read % 1024 == 0 && !progress())
            return std::nullopt;
        const int slot = slotOf(downtime::PeriodKey::dayOf(result->value(1)), from, monthly);
        // The check also guards the array access below, since periodCount is at most 12 here.
        if (slot < 0 || slot >= periodCount)
            continue;
        const QString rowKey = scope.summary ? summaryKey() : result->value(0).toString();
        // Neighbouring result rows often share a key, so the hash is searched only when the key
        // changes. The test for no rows is needed because an empty first key would equal the
        // initial lastKey.
        if (rows.empty() || rowKey != lastKey) {
            const auto found = rowOf.constFind(rowKey);
            if (found == rowOf.cend()) {
                last = rows.size();
                rowOf.insert(rowKey, last);
                rows.push_back({});
                rows.back().key = rowKey;
            } else {
                last = *found;
            }
            lastKey = rowKey;
        }
        ComparisonRow &row = rows[last];
        const auto s = std::size_t(slot);
        // Costs are stored in ten-thousandths.
        row.costs[s] +=
            double(result->value(2).toLongLong()) / double(core::services::Money::unitsPerWhole);
        row.hours[s] += result->value(3).toDouble();
        row.counts[s] += result->value(4).toLongLong();
    }
    // Names must be filled in before the sort, because rowOf holds positions in the unsorted list.
    if (machines && !scope.summary && !rows.empty()) {
        auto names = m_connection.select(u"SELECT EvidCislo, Nazev, JineEvidCislo FROM Stroje"_s);
        while (names->next()) {
            const auto found = rowOf.constFind(names->value(0).toString());
            if (found == rowOf.cend())
                continue;
            rows[*found].name = names->value(1).toString();
            rows[*found].otherNumber = names->value(2).toString();
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const ComparisonRow &a, const ComparisonRow &b) {
        return a.key.compare(b.key, Qt::CaseInsensitive) < 0;
    });
    return rows;
}

} // namespace statistics::charts
