#pragma once

#include "machines/mtbf/PlanFulfilment.h"
#include "statistics/planfulfilment/SourceFilter.h"

#include <QDate>
#include <QDateTime>

#include <optional>
#include <vector>

namespace core {
class Clock;
}
namespace core::db {
class Connection;
}

namespace statistics::planfulfilment {

// Which actions a run counts: the first planned day in [from, to] (both whole
// days), the performed maintenance and the open plan items each restricted
// by its own condition (the user's filter with his rights), and optionally
// by the machines a condition on Stroje passes.
struct PlanQuery
{
    QDate from;
    QDate to;
    SourceFilter maintenance; // over Udrzby
    SourceFilter plan;        // over Plan
    SourceFilter machines;    // over Stroje; empty: every machine
};

// The totals of a run, under the names of the printed report's variables.
struct PlanTotals
{
    int ppCelkemAkci = 0;     // every action
    int ppCelkemAkciUdr = 0;  // fulfilled: performed maintenance
    int ppCelkemAkciPlan = 0; // unfulfilled: plan items past their tolerance
    int ppSumaZpozdeni1 = 0;  // performed day minus first planned day
    int ppSumaZpozdeni2 = 0;  // today minus the tolerance end of overdue items
    int ppSumaZpozdeni3 = 0;  // current minus first planned day of the others
    double ppSumaTrvaniPlanPlan = 0;
    double ppSumaTrvaniPlanUdr = 0;
    double ppSumaTrvaniReal = 0;

    int ppCelkemZpozdeni() const { return ppSumaZpozdeni1 + ppSumaZpozdeni2 + ppSumaZpozdeni3; }
    // Plan items not yet due: neither fulfilled nor unfulfilled.
    int others() const { return ppCelkemAkci - ppCelkemAkciUdr - ppCelkemAkciPlan; }
    // The share of fulfilled (or unfulfilled) among both; none without any.
    std::optional<double> fulfilledPercent() const;
    std::optional<double> unfulfilledPercent() const;
    // Adds one action (or n alike) to the totals.
    void addPerformed(int count, int delay, double plannedHours, double realHours);
    void addPlanItem(int count, std::optional<int> overdue, std::optional<int> shift,
                     double plannedHours);
};

// One action of the printed list: a performed maintenance or an open plan item.
struct PlanAction
{
    bool JeUdrzba = false;
    QDateTime DatumPuv; // the first planned day
    QDateTime Datum;    // performed: the day done; plan: the current planned day
    QDateTime DatO;     // performed: done plus the tolerance; plan: the tolerance end
    QString BodOdstavky;
    QString NazevBO;
    QString EvidCisloStroje;
    QString NazevStroje;
    QString DruhUdrzby;
    QString TypUdr;
    QString Popis40;
    std::optional<double> TrvaniPlan;
    std::optional<double> TrvaniReal;
    std::optional<int> Zpozdeni1;
    std::optional<int> Zpozdeni2;
    std::optional<int> Zpozdeni3;
};

// The plan fulfilment of a period: every performed maintenance that is no
// repair and every open plan item (not skipped) whose first planned day lies
// in the period. The totals come from grouped statements, the printed list
// from one ordered query; nothing is written. As the machine register's
// weekly overview asks it, it counts one machine's fulfilled and unfulfilled
// actions.
class PlanFulfilmentRun : public machines::mtbf::PlanFulfilment
{
public:
    PlanFulfilmentRun(core::db::Connection &connection, const core::Clock &clock);

    // None when a date is missing.
    std::optional<PlanTotals> totals(const PlanQuery &query) const;
    // The actions by first planned day and shutdown point.
    std::vector<PlanAction> actions(const PlanQuery &query) const;
    // Sums the totals of a printed list, as the report does line by line.
    static PlanTotals totalsOf(const std::vector<PlanAction> &actions);

    Counts count(const QString &machine, QDate from, QDate to) override;

private:
    // The performed and the plan sources as sub-queries with their columns
    // named alike; the values they bind appended.
    QString performedSource(const PlanQuery &query, QVariantList &values) const;
    QString planSource(const PlanQuery &query, QVariantList &values) const;

    core::db::Connection &m_connection;
    const core::Clock &m_clock;
};

} // namespace statistics::planfulfilment
