/*
 * Reads failure reports as groups of like reports and turns them into counts per day, week, month
 * or machine. read does the database work once; the static methods then take its groups, add them
 * to one row per period, run the balances over the sorted rows and hand them to paginate. Each
 * works on its own rows, so one read can serve several counts. perMachine stands apart and runs
 * its own statement.
 */
#include "statistics/reports/ReportCounts.h"

#include "core/db/Connection.h"
#include "core/db/IsoDateText.h"
#include "core/db/ResultRows.h"

#include <algorithm>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace statistics::reports {

namespace {

QDate dayOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        // A plain date such as "2024-05-01" has ten characters; longer text carries a time as well
        // and needs the other reader.
        return text.size() <= 10 ? core::db::isoDate(QStringView(text))
                                 : core::db::isoDateTimeDay(QStringView(text));
    }
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    return value.toDateTime().date();
}

// The periods met so far by their key, which sorts as the periods do.
template<typename Key>
class Periods
{
public:
    // The callback writes the key into the field of CountRow that suits the period, so one class
    // serves days, weeks and months.
    explicit Periods(std::function<void(CountRow &, const Key &)> label)
        : m_label(std::move(label))
    {
    }

    CountRow &at(const Key &key)
    {
        // A missing period is created by the lookup itself. Map entries do not move, so the
        // reference stays valid while further periods are added.
        auto [slot, added] = m_rows.try_emplace(key);
        if (added)
            m_label(slot->second, key);
        return slot->second;
    }

    std::vector<CountRow> sorted() const
    {
        std::vector<CountRow> rows;
        rows.reserve(m_rows.size());
        for (const auto &entry : m_rows)
            rows.push_back(entry.second);
        return rows;
    }

private:
    std::map<Key, CountRow> m_rows;
    std::function<void(CountRow &, const Key &)> m_label;
};

// The making day as the weekly counts take it: the resolution, else the
// acceptance of a report without one.
QDate weeklyMade(const ReportGroup &group)
{
    if (group.made.isValid())
        return group.made;
    if (group.resolvedAt.isValid())
        return group.resolvedAt.date();
    return group.accepted;
}

// The monthly counts take an hour before the resolution instead.
QDate monthlyMade(const ReportGroup &group)
{
    if (group.made.isValid())
        return group.made;
    // The hour can move a report into the previous month: one resolved on 1 May at 00:30 counts as
    // made on 30 April. A report that has only an acceptance day gets no making month and is not
    // counted as new.
    if (group.resolvedAt.isValid())
        return group.resolvedAt.addSecs(-3600).date();
    return {};
}

} // namespace

// Only a reference is kept, so the connection must outlive this object.
ReportCounts::ReportCounts(core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<ReportGroup> ReportCounts::read(const SourceFilter &filter) const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    const QVariant zero = planfulfilment::dayZero();
    // One value for each "?" of the select list, in text order: six comparisons with the empty
    // date, then the two flags. The filter's values follow because its WHERE comes after them in
    // the statement; a change to the select list has to be matched here.
    QVariantList values{zero, zero, zero, zero, zero, zero, true, true};
    values += filter.values;
    // The inner SELECT reduces each report to the few days and flags the counts use, so that like
    // reports fall into one group. A full time survives only in resolved_at, for reports without
    // Kdy, because the monthly counts need the hour.
    const QString sql =
        u"SELECT made, resolved_at, accepted, resolved_day, resolved, postponed, COUNT(*), "_s
        u"SUM(COALESCE(ReDoba, 0)) FROM (SELECT CASE WHEN Kdy > ? THEN "_s
        + dialect.dateOfSql(u"Kdy"_s)
        + u" END AS made, CASE WHEN Kdy > ? THEN NULL ELSE KdyVyr END AS resolved_at, "_s
          u"CASE WHEN Kdy > ? OR KdyVyr > ? THEN NULL WHEN KdyPrevzal > ? THEN "_s
        + dialect.dateOfSql(u"KdyPrevzal"_s) + u" END AS accepted, CASE WHEN KdyVyr > ? THEN "_s
        + dialect.dateOfSql(u"KdyVyr"_s)
        + u" END AS resolved_day, CASE WHEN Vyrizeno = ? THEN 1 ELSE 0 END AS resolved, "_s
          u"CASE WHEN Odsunuto = ? THEN 1 ELSE 0 END AS postponed, ReDoba FROM Hlaseni"_s
        + (filter.isEmpty() ? QString() : u" WHERE ("_s + filter.sql + u')')
        + u") h GROUP BY made, resolved_at, accepted, resolved_day, resolved, postponed "_s
          u"ORDER BY made"_s;
    std::vector<ReportGroup> groups;
    auto rows = m_connection.select(sql, values);
    while (rows->next()) {
        ReportGroup group;
        group.made = dayOf(rows->value(0));
        group.resolvedAt = planfulfilment::dateTimeOf(rows->value(1));
        // The statement passes KdyVyr through in resolved_at without comparing it with the empty
        // date, so a stored empty date is turned into an invalid one here.
        if (group.resolvedAt.isValid() && group.resolvedAt <= planfulfilment::dayZero())
            group.resolvedAt = {};
        group.accepted = dayOf(rows->value(2));
        group.resolvedDay = dayOf(rows->value(3));
        group.resolved = rows->value(4).toInt() == 1;
        group.postponed = rows->value(5).toInt() == 1;
        group.count = int(rows->value(6).toLongLong());
        group.reaction = rows->value(7).toDouble();
        groups.push_back(group);
    }
    return groups;
}

CountResult ReportCounts::weekly(const std::vector<ReportGroup> &groups, bool postponed, bool daily,
                                 int perPage)
{
    // A day or a week label; a week label sorts as text in time order.
    Periods<QString> weeks([](CountRow &row, const QString &key) { row.Tyden = key; });
    Periods<QDate> days([](CountRow &row, const QDate &key) { row.Den = key; });
    // Gives null for a day that belongs to no period, so the callers below can skip the report
    // instead of opening a row for it.
    const auto rowOf = [&](QDate day) -> CountRow * {
        if (!day.isValid())
            return nullptr;
        if (daily)
            return &days.at(day);
        const QString label = weekLabel(day);
        return label == u"1899/00"_s ? nullptr : &weeks.at(label);
    };
    for (const ReportGroup &group : groups) {
        const QDate made = weeklyMade(group);
        if (CountRow *row = rowOf(made))
            row->NovaHlas += group.count;
        // A resolved or postponed report without its time counts when made.
        const QDate settled = group.resolvedDay.isValid() ? group.resolvedDay
            : (group.resolved || group.postponed)         ? made
                                                          : QDate();
        // The lookup opens the period even when nothing is added below, for instance for a
        // postponed report in the variant that does not show postponed ones. Such a row carries
        // the balance on unchanged.
        CountRow *row = rowOf(settled);
        if (!row)
            continue;
        // Resolved is tested first, so a report with both flags leaves the balance only once.
        if (group.resolved)
            row->VyrizHlas += group.count;
        else if (postponed && group.postponed)
            row->OdsunHlas += group.count;
    }
    CountResult result;
    result.rows = daily ? days.sorted() : weeks.sorted();
    int balance = 0;
    for (CountRow &row : result.rows) {
        // The balance carries over from row to row and needs the rows in time order: 5 new and 2
        // resolved leave 3, then 1 new and 4 resolved leave 0. It must be done before paginate,
        // which takes NevyrHlas into the extremes.
        row.NevyrHlas = row.NovaHlas + balance - row.VyrizHlas - (postponed ? row.OdsunHlas : 0);
        balance = row.NevyrHlas;
    }
    result.pages = paginate(result.rows, perPage,
                            postponed ? PageCounts::WeeklyPostponed : PageCounts::Weekly);
    return result;
}

CountResult ReportCounts::monthlyCumulation(const std::vector<ReportGroup> &groups, int perPage,
                                            bool withRatio)
{
    Periods<QString> months([](CountRow &row, const QString &key) { row.Mesic = key; });
    const auto rowOf = [&](QDate day) -> CountRow * {
        const QString label = monthLabel(day);
        return label == u"1899/12"_s ? nullptr : &months.at(label);
    };
    for (const ReportGroup &group : groups) {
        if (CountRow *row = rowOf(monthlyMade(group)))
            row->NovaHlas += group.count;
        // Only the day of resolution counts here, with no fallback to the making day as in the
        // weekly counts. A resolved report without that day stays in the balance.
        CountRow *row = rowOf(group.resolvedDay);
        if (!row)
            continue;
        if (group.resolved)
            row->VyrizHlas += group.count;
        // Added for every group with a resolution day, whether or not it is flagged as resolved.
        row->ReDoba += group.reaction;
    }
    CountResult result;
    result.rows = months.sorted();
    int balance = 0;
    int resolved = 0;
    int made = 0;
    for (CountRow &row : result.rows) {
        row.NevyrHlas = row.NovaHlas + balance - row.VyrizHlas;
        // The totals run from the first month on: 4 new and 2 resolved give 50 %, and a second
        // month with 6 new and 6 resolved gives 8 of 10, so 80 %.
        row.PocetVyrHlasCelkem = row.VyrizHlas + resolved;
        row.PocetHlasCelkem = row.NovaHlas + made;
        // A first month may hold resolved reports only; its share then stays unset instead of
        // dividing by zero.
        if (row.PocetHlasCelkem > 0)
            row.ProcVyrHlasCelkem =
                double(row.PocetVyrHlasCelkem) / double(row.PocetHlasCelkem) * 100.0;
        balance = row.NevyrHlas;
        resolved = row.PocetVyrHlasCelkem;
        made = row.PocetHlasCelkem;
    }
    result.pages = paginate(result.rows, perPage,
                            withRatio ? PageCounts::MonthlyCumulationWithRatio
                                      : PageCounts::MonthlyCumulation);
    return result;
}

CountResult ReportCounts::monthlyCut(const std::vector<ReportGroup> &groups, int perPage)
{
    Periods<QString> months([](CountRow &row, const QString &key) { row.Mesic = key; });
    const auto rowOf = [&](QDate day) -> CountRow * {
        const QString label = monthLabel(day);
        return label == u"1899/12"_s ? nullptr : &months.at(label);
    };
    for (const ReportGroup &group : groups) {
        const QDate made = monthlyMade(group);
        if (CountRow *row = rowOf(made))
            row->NovaHlas += group.count;
        CountRow *row = rowOf(group.resolvedDay);
        if (!row || !group.resolved)
            continue;
        // Splits the resolved reports by whether they were made in the same month. One made on 28
        // April and resolved on 3 May goes to VyrizHlasMinMes of May. A report without a making
        // day gets the label "1899/12", which no row carries, so it lands there too.
        if (monthLabel(made) == row->Mesic)
            row->VyrizHlasAktMes += group.count;
        else
            row->VyrizHlasMinMes += group.count;
    }
    CountResult result;
    result.rows = months.sorted();
    // Reports made and resolved in the same month are part of that month's new ones, so this share
    // stays within 100: 15 of 20 give 75.
    for (CountRow &row : result.rows)
        if (row.NovaHlas > 0)
            row.ProcVyrizAktMes = double(row.VyrizHlasAktMes) / double(row.NovaHlas) * 100.0;
    result.pages = paginate(result.rows, perPage, PageCounts::MonthlyCut);
    return result;
}

std::vector<MachineCount> ReportCounts::perMachine(const SourceFilter &filter, QDate from,
                                                   QDate to) const
{
    QVariantList values = filter.values;
    QString where = filter.isEmpty() ? QString() : u"("_s + filter.sql + u')';
    // A period is whole days: a report of the last day's evening counts.
    if (from.isValid() && to.isValid() && from <= to) {
        where += (where.isEmpty() ? QString() : u" AND "_s) + u"Kdy >= ? AND Kdy < ?"_s;
        values << from.startOfDay() << to.addDays(1).startOfDay();
    }
    // The filter is applied inside the subquery, where Hlaseni is the only table, so its
    // unqualified column names cannot clash with those of Stroje. The left join keeps machines
    // that Stroje does not list, with an empty name. Equal counts are ordered by EvidCislo to keep
    // the list steady.
    const QString sql = u"SELECT h.EvidCislo, MAX(s.Nazev), COUNT(h.PorHlas) FROM "_s
                        u"(SELECT EvidCislo, PorHlas FROM Hlaseni"_s
        + (where.isEmpty() ? QString() : u" WHERE "_s + where)
        + u") h LEFT JOIN Stroje s ON s.EvidCislo = h.EvidCislo GROUP BY h.EvidCislo "_s
          u"ORDER BY COUNT(h.PorHlas) DESC, h.EvidCislo"_s;
    std::vector<MachineCount> counts;
    auto rows = m_connection.select(sql, values);
    while (rows->next())
        counts.push_back(
            {rows->value(0).toString(), rows->value(1).toString(), rows->value(2).toLongLong()});
    return counts;
}

} // namespace statistics::reports
