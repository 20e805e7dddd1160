/*
 * Compares repairs with preventive maintenance per machine in two periods, from the records in
 * Udrzby. compute gets the groups of each source and period from read, sorted by machine, and
 * folds each machine's run of groups into its row. Row indexes and profession numbers carry over
 * between the four readings, so a machine met in several of them has a single row and a profession
 * keeps its number. sumByType3 can then replace the machine rows with rows per type, using the
 * tables Stroje and Typ3.
 */
#include "statistics/workload/RepairPreventiveRatio.h"

#include "statistics/downtime/PeriodKey.h"

#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QHash>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::workload {

namespace {

// The values are those of column k in read's query, which are cast straight to this type.
enum class DowntimeKind { Other = 0, Mechanical = 1, Electrical = 2 };

// One part of three gives 33.33. The callers make sure that whole is above 0.
double roundedShare(double part, double whole)
{
    // Two decimals, halves to the even neighbour.
    return std::nearbyint(part / whole * 100 * 100) / 100;
}

// Rows, runs and types are matched by this key, so codes that differ only in case are the same
// one.
QString keyOf(const QString &machine)
{
    return machine.toUpper();
}

// The sums of one run of a machine's records.
struct RunSums
{
    int count = 0;
    double hours = 0;
    double duration = 0;
    double downtime = 0;
    double mechanical = 0;
    double electrical = 0;
    std::array<double, ratioProfessions> professions{};
};

} // namespace

// One row of read's query: the records that share machine, repair flag, downtime type and
// profession. read fills it by position, so the order of the fields matters.
struct RepairPreventiveRatio::Group
{
    QString machine;
    QString name;
    bool repair = false;
    DowntimeKind downtimeKind = DowntimeKind::Other;
    QString profession;
    QDate firstDay;
    int count = 0;
    double hours = 0;
    double duration = 0;
    double downtime = 0;
};

std::optional<double> RatioFigures::preventiveShare() const
{
    const double whole = preventiveDuration + repairDuration;
    if (whole <= 0)
        return std::nullopt;
    return roundedShare(preventiveDuration, whole);
}

std::optional<double> RatioFigures::correctiveShare() const
{
    const double whole = preventiveDuration + repairDuration;
    if (whole <= 0)
        return std::nullopt;
    return roundedShare(repairDuration, whole);
}

RepairPreventiveRatio::RepairPreventiveRatio(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<RepairPreventiveRatio::Group>
RepairPreventiveRatio::read(const RatioPeriod &period, const SqlCondition &source) const
{
    const SqlCondition where = period.condition(u"Datum"_s) && source;
    // The professions of a record as its key finds them, by the key's
    // collation, so the key's index serves every record.
    const QString byKey =
        u" COLLATE "_s + core::db::collationName(core::db::Collation::CzechStringSort);
    // The inner query classifies each record, the outer one sums the classes; the columns are read
    // below by position, 0 to 9. MIN(p.KodProfs) leaves one profession per record, so a record
    // with two professions is not counted twice, and a record without one gets an empty code.
    const QString sql =
        u"SELECT m, r, k, p, COUNT(*), SUM(ch), SUM(t), SUM(d), MAX(n), MIN(Datum) FROM ("
        u"SELECT EvidCisloStroje AS m, NazevStroje AS n, Datum, "
        u"CASE WHEN TypUdr = 'Oprava' THEN 1 ELSE 0 END AS r, "
        u"CASE WHEN UPPER(TypProstoje) = 'MPOR' THEN 1 WHEN UPPER(TypProstoje) = 'EPOR' THEN 2 "
        u"ELSE 0 END AS k, "
        u"COALESCE((SELECT MIN(p.KodProfs) FROM UdrzbyProfs p WHERE p.IDstroje"_s
        + byKey + u" = Udrzby.EvidCisloStroje AND p.IDprof"_s + byKey
        + u" = Udrzby.DruhUdrzby AND p.ProfPC = Udrzby.ProfPC), '') AS p, "
          u"COALESCE(SumaClovHod, 0) AS ch, COALESCE(Trvani, 0) AS t, COALESCE(Prostoj, 0) AS d "
          u"FROM Udrzby WHERE "_s
        + where.sql + u") x GROUP BY m, r, k, p"_s;
    std::vector<Group> groups;
    auto rows = m_connection.select(sql, where.values);
    while (rows->next())
        groups.push_back({rows->value(0).toString(), rows->value(8).toString(),
                          rows->value(1).toInt() == 1, DowntimeKind(rows->value(2).toInt()),
                          rows->value(3).toString(), downtime::PeriodKey::dayOf(rows->value(9)),
                          rows->value(4).toInt(), rows->value(5).toDouble(),
                          rows->value(6).toDouble(), rows->value(7).toDouble()});
    // Machine order, and within a machine the order the records come in, so
    // professions are numbered as first met.
    std::stable_sort(groups.begin(), groups.end(), [](const Group &a, const Group &b) {
        // Ignoring case keeps the spellings of one machine next to each other. compute takes
        // neighbours with equal keyOf as one run and would otherwise split the machine.
        const int machines = a.machine.compare(b.machine, Qt::CaseInsensitive);
        return machines != 0 ? machines < 0 : a.firstDay < b.firstDay;
    });
    return groups;
}

std::optional<RatioResult> RepairPreventiveRatio::compute(const std::array<RatioPeriod, 2> &periods,
                                                          const SqlCondition &repairs,
                                                          const SqlCondition &preventive,
                                                          const downtime::FillProgress &progress,
                                                          const PassShown &shown) const
{
    const auto show = [&shown](int pass, int percent) {
        if (shown)
            shown(pass, percent);
    };
    RatioResult result;
    QHash<QString, std::size_t> rowOf;
    QHash<QString, int> professionOf;
    // Numbers start at 1, so a code sits at index number - 1 of result.professions; 0 means no
    // profession. The first spelling met is the one listed.
    const auto professionNumber = [&](const QString &code) {
        if (code.isEmpty())
            return 0;
        const QString key = code.toUpper();
        auto at = professionOf.constFind(key);
        if (at == professionOf.cend()) {
            result.professions << code;
            at = professionOf.insert(key, int(result.professions.size()));
        }
        return *at;
    };
    // Indexes are kept because result.rows may move as it grows; for the same reason the returned
    // reference holds only until the next new row.
    const auto rowFor = [&](const Group &group) -> RatioRow & {
        const QString key = keyOf(group.machine);
        auto at = rowOf.constFind(key);
        if (at == rowOf.cend()) {
            at = rowOf.insert(key, result.rows.size());
            result.rows.push_back({group.machine, group.name, {}});
        }
        return result.rows[*at];
    };

    for (int p = 0; p < 2; ++p) {
        // Repairs go first because the ratio below divides the repair hours already stored for the
        // same period.
        for (const bool repairSource : {true, false}) {
            // Period 1 collects in passes 1 and 3, period 2 in passes 5 and 7; each summing pass
            // has the next number.
            const int collect = 1 + 4 * p + (repairSource ? 0 : 2);
            show(collect, 0);
            const std::vector<Group> groups =
                read(periods[std::size_t(p)], repairSource ? repairs : preventive);
            show(collect, 100);
            if (progress && !progress())
                return std::nullopt;
            show(collect + 1, 0);
            int shownPercent = 0;
            // Every collected record numbers its profession, counted or not.
            for (const Group &group : groups)
                professionNumber(group.profession);
            // first and end bound one machine's groups. Sorted machines A, A, B give the runs [0,
            // 2) and [2, 3).
            for (std::size_t first = 0; first < groups.size();) {
                std::size_t end = first;
                RunSums run;
                while (end < groups.size()
                       && keyOf(groups[end].machine) == keyOf(groups[first].machine)) {
                    const Group &group = groups[end++];
                    // Records of the other kind are not summed but still belong to the run, so the
                    // machine gets a row and its source flag even when the sums stay 0.
                    if (group.repair != repairSource)
                        continue;
                    run.count += group.count;
                    run.hours += group.hours;
                    run.duration += group.duration;
                    run.downtime += group.downtime;
                    if (group.downtimeKind == DowntimeKind::Mechanical)
                        run.mechanical += group.downtime;
                    else if (group.downtimeKind == DowntimeKind::Electrical)
                        run.electrical += group.downtime;
                    // The eleventh and later professions have a number but no slot; their downtime
                    // is still in run.downtime.
                    const int number = professionNumber(group.profession);
                    if (number >= 1 && number <= ratioProfessions)
                        run.professions[std::size_t(number - 1)] += group.downtime;
                }
                // A run holds at least one group, so end - 1 is valid; that last group gives a new
                // row its number and name.
                RatioRow &row = rowFor(groups[end - 1]);
                RatioFigures &figures = row.periods[std::size_t(p)];
                // A machine has one run per source and period, so these figures are set, while the
                // downtime figures below add up both sources.
                if (repairSource) {
                    figures.fromRepairs = true;
                    figures.repairs = run.count;
                    figures.repairHours = run.hours;
                    figures.repairDuration = run.duration;
                } else {
                    figures.fromPreventive = true;
                    figures.preventive = run.count;
                    figures.preventiveHours = run.hours;
                    figures.preventiveDuration = run.duration;
                    // 30 repair hours against 20 preventive hours give 1.5; without preventive
                    // hours the ratio stays empty.
                    if (run.hours > 0)
                        figures.ratio = figures.repairHours / run.hours;
                }
                figures.downtime += run.downtime;
                figures.mechanical += run.mechanical;
                figures.electrical += run.electrical;
                for (std::size_t k = 0; k < run.professions.size(); ++k)
                    figures.professions[k] += run.professions[k];
                if (p == 0) {
                    result.totals.downtime += run.downtime;
                    result.totals.mechanical += run.mechanical;
                    result.totals.electrical += run.electrical;
                    if (!repairSource)
                        result.totals.preventiveDuration += run.duration;
                }
                first = end;
                // Three runs of one group each report 33, 66 and 100; a percentage is sent only
                // when it changes.
                const int percent = int(100 * first / groups.size());
                if (percent != shownPercent)
                    show(collect + 1, shownPercent = percent);
            }
            // Without groups the loop sends nothing, so the pass is finished here.
            if (shownPercent != 100)
                show(collect + 1, 100);
        }
    }
    return result;
}

// Afterwards each row's machine holds a type code, so a second call would look up type codes as
// machine numbers. result.totals stays as compute left it, with the machines that drop out here
// still included.
void RepairPreventiveRatio::sumByType3(RatioResult &result) const
{
    QHash<QString, QString> typeOfMachine;
    auto machines = m_connection.select(u"SELECT EvidCislo, Typ3 FROM Stroje"_s);
    while (machines->next())
        typeOfMachine.insert(keyOf(machines->value(0).toString()), machines->value(1).toString());
    std::vector<RatioRow> types;
    QHash<QString, std::size_t> typeRow;
    auto codes = m_connection.select(u"SELECT Typ3, Nazev FROM Typ3 ORDER BY Typ3"_s);
    while (codes->next()) {
        typeRow.insert(keyOf(codes->value(0).toString()), types.size());
        types.push_back({codes->value(0).toString(), codes->value(1).toString(), {}});
    }
    std::vector<bool> used(types.size(), false);
    for (const RatioRow &row : result.rows) {
        // Two lookups by key: machine to type code, then type code to row. A code that is not in
        // the list skips the machine.
        const auto at = typeRow.constFind(keyOf(typeOfMachine.value(keyOf(row.machine))));
        if (at == typeRow.cend())
            continue;
        used[*at] = true;
        for (std::size_t p = 0; p < 2; ++p) {
            RatioFigures &sum = types[*at].periods[p];
            const RatioFigures &add = row.periods[p];
            sum.fromRepairs = sum.fromRepairs || add.fromRepairs;
            sum.fromPreventive = sum.fromPreventive || add.fromPreventive;
            sum.repairs += add.repairs;
            sum.preventive += add.preventive;
            sum.repairHours += add.repairHours;
            sum.preventiveHours += add.preventiveHours;
            sum.repairDuration += add.repairDuration;
            sum.preventiveDuration += add.preventiveDuration;
            sum.downtime += add.downtime;
            sum.mechanical += add.mechanical;
            sum.electrical += add.electrical;
            for (std::size_t k = 0; k < sum.professions.size(); ++k)
                sum.professions[k] += add.professions[k];
        }
    }
    result.rows.clear();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (!used[i])
            continue;
        // Ratios are not added but taken from the summed hours: machines with 10 / 5 and 10 / 20
        // give 20 / 25 = 0.8.
        for (RatioFigures &figures : types[i].periods)
            if (figures.preventiveHours > 0)
                figures.ratio = figures.repairHours / figures.preventiveHours;
        result.rows.push_back(types[i]);
    }
    result.byType3 = true;
}

} // namespace statistics::workload
