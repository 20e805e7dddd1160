/*
 * Measures how far maintenance kept to its plan, from performed records and open plan items.
 * performedSource and planSource write one sub-query each and append its values; totals groups
 * their rows by dates, while actions joins them into one ordered list. Both ways use planDelays
 * for plan items, and totalsOf feeds a list through the same two adders that totals uses.
 * Placeholders are positional, so each piece of SQL and its values have to be added in the same
 * order.
 */
#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <tuple>

using namespace Qt::StringLiterals;

namespace statistics::planfulfilment {

namespace {

// Repairs are never planned work; a record without a type is no repair.
const QString notRepair = u"COALESCE(TypUdr, '') <> 'Oprava'"_s;

// Appends the values of the machine condition as it returns the text, so it has to be called at
// the point where that text joins the statement.
QString machinesClause(const PlanQuery &query, const QString &column, QVariantList &values)
{
    if (query.machines.isEmpty())
        return {};
    values += query.machines.values;
    return u" AND "_s + column + u" IN (SELECT EvidCislo FROM Stroje WHERE "_s + query.machines.sql
        + u')';
}

std::optional<double> percentOf(int part, int whole)
{
    // The check keeps a period without counted actions from dividing by zero; 1 of 4 gives 25.
    if (whole <= 0)
        return std::nullopt;
    return double(part) / double(whole) * 100.0;
}

double number(const QVariant &value)
{
    return value.isNull() ? 0.0 : value.toDouble();
}

std::optional<double> optionalNumber(const QVariant &value)
{
    // Keeps a missing duration apart from one of 0, a difference that number gives up for the
    // sums.
    if (value.isNull())
        return std::nullopt;
    return value.toDouble();
}

// A plan item past its tolerance end is overdue by the days since; any
// other has moved by the days from its first planned day.
std::pair<std::optional<int>, std::optional<int>> planDelays(const QDateTime &firstDay,
                                                             const QDateTime &day,
                                                             const QDateTime &toleranceEnd,
                                                             const QDateTime &today)
{
    // The comparison is strict and today is a midnight, so an item whose tolerance ends today is
    // not overdue yet. With the end on 10 March and today 13 March it is overdue by 3 days. One
    // half of the pair is set in either case, so an item adds to one delay sum only.
    if (toleranceEnd.isValid() && today > toleranceEnd)
        return {daysBetween(toleranceEnd, today), std::nullopt};
    return {std::nullopt, daysBetween(firstDay, day)};
}

} // namespace

std::optional<double> PlanTotals::fulfilledPercent() const
{
    // Plan items that are not overdue stay out of the whole: 6 performed, 2 overdue and 4 other
    // items give 6 / 8 = 75 percent, not 50.
    return percentOf(ppCelkemAkciUdr, ppCelkemAkciUdr + ppCelkemAkciPlan);
}

std::optional<double> PlanTotals::unfulfilledPercent() const
{
    return percentOf(ppCelkemAkciPlan, ppCelkemAkciUdr + ppCelkemAkciPlan);
}

void PlanTotals::addPerformed(int count, int delay, double plannedHours, double realHours)
{
    ppCelkemAkci += count;
    ppCelkemAkciUdr += count;
    // The delay is that of a single action and is multiplied by the count: 3 actions 2 days late
    // add 6. The hours arrive already summed over the group and are added once.
    ppSumaZpozdeni1 += count * delay;
    ppSumaTrvaniPlanUdr += plannedHours;
    ppSumaTrvaniReal += realHours;
}

void PlanTotals::addPlanItem(int count, std::optional<int> overdue, std::optional<int> shift,
                             double plannedHours)
{
    ppCelkemAkci += count;
    // Items with no overdue days still count in the overall total, from which others() derives
    // them.
    if (overdue.value_or(0) > 0)
        ppCelkemAkciPlan += count;
    ppSumaZpozdeni2 += count * overdue.value_or(0);
    ppSumaZpozdeni3 += count * shift.value_or(0);
    ppSumaTrvaniPlanPlan += plannedHours;
}

PlanFulfilmentRun::PlanFulfilmentRun(core::db::Connection &connection, const core::Clock &clock)
    : m_connection(connection)
    , m_clock(clock)
{
}

QString PlanFulfilmentRun::performedSource(const PlanQuery &query, QVariantList &values) const
{
    // The first planned day: the original plan day, else the day written
    // off against, else the day done.
    values << dayZero() << dayZero();
    // A NULL date makes its comparison unknown, so CASE moves on to the next date just as it does
    // for one not after dayZero(). The column To is quoted by the dialect because TO is a reserved
    // word in SQL.
    QString sql = u"SELECT CASE WHEN DatumPuvPlan > ? THEN DatumPuvPlan "_s
                  u"WHEN DatumPlan > ? THEN DatumPlan ELSE Datum END AS first_day, "_s
                  u"Datum AS done_day, "_s
        + m_connection.dialect().identifier(u"To"_s)
        + u" AS tolerance, BodOdstavky, EvidCisloStroje, NazevStroje, DruhUdrzby, TypUdr, "_s
          u"Trvani FROM Udrzby WHERE "_s
        + notRepair;
    sql += query.maintenance.andClause();
    values += query.maintenance.values;
    // The machine condition stands last in the text, so its values come after those of the
    // maintenance filter.
    sql += machinesClause(query, u"EvidCisloStroje"_s, values);
    return sql;
}

QString PlanFulfilmentRun::planSource(const PlanQuery &query, QVariantList &values) const
{
    // Skipped items never count.
    values << dayZero() << false;
    // Without an original day the current planned day serves as the first one, and the shift of
    // such an item is then 0. The two values added above belong to this CASE and to JeVynech, in
    // this order.
    QString sql = u"SELECT CASE WHEN DatumPuv > ? THEN DatumPuv ELSE DatumP END AS first_day, "_s
                  u"DatumP, DatO, BodOdstavky, EvidCisloStroje, Nazev, DruhUdrzby, TypUdr "_s
                  u"FROM Plan WHERE (JeVynech IS NULL OR JeVynech = ?) AND "_s
        + notRepair;
    sql += query.plan.andClause();
    values += query.plan.values;
    sql += machinesClause(query, u"EvidCisloStroje"_s, values);
    return sql;
}

std::optional<PlanTotals> PlanFulfilmentRun::totals(const PlanQuery &query) const
{
    if (!query.from.isValid() || !query.to.isValid())
        return std::nullopt;
    const QDateTime from = query.from.startOfDay();
    // Exclusive end: a period up to 31 May runs to 1 June 00:00 and takes in the whole last day.
    const QDateTime end = query.to.addDays(1).startOfDay();
    // Today is read once, so that all plan items are measured against the same day.
    const QDateTime today = m_clock.today().startOfDay();
    PlanTotals totals;

    QVariantList values;
    // Rows with the same first and done day have the same delay, so one group row with its count
    // is enough. The LEFT JOIN keeps records whose kind is not in StupneUdrzby; they add 0 planned
    // hours.
    QString sql = u"SELECT s.first_day, s.done_day, COUNT(*), SUM(COALESCE(k.ImplHodin, 0)), "_s
                  u"SUM(COALESCE(s.Trvani, 0)) FROM ("_s
        + performedSource(query, values)
        + u") s LEFT JOIN StupneUdrzby k ON k.Nazev = s.DruhUdrzby "_s
          u"WHERE s.first_day >= ? AND s.first_day < ? GROUP BY s.first_day, s.done_day"_s;
    // The period is appended after performedSource has added its own values, because the outer
    // WHERE follows the sub-query in the text.
    values << from << end;
    auto performed = m_connection.select(sql, values);
    while (performed->next()) {
        const int count = int(performed->value(2).toLongLong());
        totals.addPerformed(
            count, daysBetween(dateTimeOf(performed->value(0)), dateTimeOf(performed->value(1))),
            number(performed->value(3)), number(performed->value(4)));
    }

    // The second statement starts from an empty list; values left from the first would shift its
    // placeholders.
    values.clear();
    // DatO is part of the grouping because it decides whether an item is overdue: items with equal
    // days but different tolerance ends need separate rows.
    sql = u"SELECT s.first_day, s.DatumP, s.DatO, COUNT(*), SUM(COALESCE(k.ImplHodin, 0)) FROM ("_s
        + planSource(query, values)
        + u") s LEFT JOIN StupneUdrzby k ON k.Nazev = s.DruhUdrzby "_s
          u"WHERE s.first_day >= ? AND s.first_day < ? GROUP BY s.first_day, s.DatumP, s.DatO"_s;
    values << from << end;
    auto plan = m_connection.select(sql, values);
    while (plan->next()) {
        const auto [overdue, shift] =
            planDelays(dateTimeOf(plan->value(0)), dateTimeOf(plan->value(1)),
                       dateTimeOf(plan->value(2)), today);
        totals.addPlanItem(int(plan->value(3).toLongLong()), overdue, shift,
                           number(plan->value(4)));
    }
    return totals;
}

std::vector<PlanAction> PlanFulfilmentRun::actions(const PlanQuery &query) const
{
    std::vector<PlanAction> actions;
    if (!query.from.isValid() || !query.to.isValid())
        return actions;
    const QDateTime from = query.from.startOfDay();
    const QDateTime end = query.to.addDays(1).startOfDay();
    const QDateTime today = m_clock.today().startOfDay();
    QVariantList values;
    // Both sub-queries are built before the statement, each followed by its period, so the values
    // run in the order of the text: performed, its period, plan, its period.
    const QString performed = performedSource(query, values);
    values << from << end;
    const QString plan = planSource(query, values);
    values << from << end;
    // One statement, ordered once: the performed rows and the plan rows with
    // their columns alike (a plan row has no tolerance days and no real
    // duration, a performed row no tolerance end).
    const QString sql =
        u"SELECT a.done, a.first_day, a.day, a.tolerance, a.plan_end, a.BodOdstavky, b.Nazev, "_s
        u"a.EvidCisloStroje, a.machine_name, a.DruhUdrzby, a.TypUdr, k.Popis40, k.ImplHodin, "_s
        u"a.Trvani FROM (SELECT 1 AS done, first_day, done_day AS day, tolerance, "_s
        u"CAST(NULL AS TIMESTAMP) AS plan_end, BodOdstavky, EvidCisloStroje, "_s
        u"NazevStroje AS machine_name, DruhUdrzby, TypUdr, Trvani FROM ("_s
        + performed
        + u") p WHERE first_day >= ? AND first_day < ? "_s
          u"UNION ALL SELECT 0, first_day, DatumP, NULL, DatO, BodOdstavky, EvidCisloStroje, "_s
          u"Nazev, DruhUdrzby, TypUdr, NULL FROM ("_s
        + plan
        + u") q WHERE first_day >= ? AND first_day < ?) a "_s
          u"LEFT JOIN StupneUdrzby k ON k.Nazev = a.DruhUdrzby "_s
          u"LEFT JOIN BodyOdstavky b ON b.Kod = a.BodOdstavky "_s
          u"ORDER BY a.first_day, LOWER(COALESCE(a.BodOdstavky, '')), a.done DESC"_s;
    // Within the same first day and shutdown point, performed rows come ahead of plan rows, as
    // done is sorted descending.
    auto rows = m_connection.select(sql, values);
    while (rows->next()) {
        PlanAction action;
        action.JeUdrzba = rows->value(0).toInt() == 1;
        action.DatumPuv = dateTimeOf(rows->value(1));
        action.Datum = dateTimeOf(rows->value(2));
        action.BodOdstavky = rows->value(5).toString();
        action.NazevBO = rows->value(6).toString();
        action.EvidCisloStroje = rows->value(7).toString();
        action.NazevStroje = rows->value(8).toString();
        action.DruhUdrzby = rows->value(9).toString();
        action.TypUdr = rows->value(10).toString();
        action.Popis40 = rows->value(11).toString();
        action.TrvaniPlan = optionalNumber(rows->value(12));
        // The two kinds fill different fields: a performed row has a real duration and the first
        // delay, a plan row the second or the third delay. The others stay unset.
        if (action.JeUdrzba) {
            action.TrvaniReal = optionalNumber(rows->value(13));
            // The tolerance is a number of days here: done on 5 May with 3 days gives 8 May. A
            // NULL tolerance reads as 0 and leaves the day done.
            action.DatO = action.Datum.addDays(rows->value(3).toInt());
            action.Zpozdeni1 = daysBetween(action.DatumPuv, action.Datum);
        } else {
            action.DatO = dateTimeOf(rows->value(4));
            std::tie(action.Zpozdeni2, action.Zpozdeni3) =
                planDelays(action.DatumPuv, action.Datum, action.DatO, today);
        }
        actions.push_back(std::move(action));
    }
    return actions;
}

PlanTotals PlanFulfilmentRun::totalsOf(const std::vector<PlanAction> &actions)
{
    PlanTotals totals;
    for (const PlanAction &action : actions) {
        // Each list row goes in with a count of 1, so its delay and hours are added as they are;
        // unset values add 0.
        if (action.JeUdrzba)
            totals.addPerformed(1, action.Zpozdeni1.value_or(0), action.TrvaniPlan.value_or(0),
                                action.TrvaniReal.value_or(0));
        else
            totals.addPlanItem(1, action.Zpozdeni2, action.Zpozdeni3,
                               action.TrvaniPlan.value_or(0));
    }
    return totals;
}

PlanFulfilmentRun::Counts PlanFulfilmentRun::count(const QString &machine, QDate from, QDate to)
{
    PlanQuery query;
    query.from = from;
    query.to = to;
    // Both sources are restricted to the machine directly, so the condition on Stroje stays empty
    // and adds no sub-query.
    query.maintenance = SourceFilter::equal(u"EvidCisloStroje"_s, machine);
    query.plan = SourceFilter::equal(u"EvidCisloStroje"_s, machine);
    // The call needs this->, since the local variable being declared already hides the method of
    // the same name.
    const std::optional<PlanTotals> totals = this->totals(query);
    if (!totals)
        return {};
    // Unfulfilled comes first, then fulfilled. Plan items that are not overdue appear in neither
    // number, and a missing date gives the default Counts above.
    return {totals->ppCelkemAkciPlan, totals->ppCelkemAkciUdr};
}

} // namespace statistics::planfulfilment
