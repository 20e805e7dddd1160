#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>

#include <array>
#include <vector>

namespace machines::mtbf {

class FailureFigures;
class PlanFulfilment;

// One row of the overview's tables: a machine (or the line) in one week.
struct OverviewRow
{
    QString machine;         // EvidCislo
    QString name;            // Nazev
    int week = 0;            // 5 (earliest) .. 1 (last week)
    QString period;          // Xvalue: "dd.mm-dd.mm"
    double value = 0;        // Yvalue
    double value2 = 0;       // Y2value (plan: fulfilled)
    double failureHours = 0; // DobaPoruch (MTTR table)
    int failures = 0;        // PocetPoruch (MTTR table)
    bool counted = true;     // false: nothing computed the values (printed empty)
};

// The four tables the weekly overview prints from.
struct OverviewTables
{
    std::vector<OverviewRow> mtbf;     // memHarnik_MTBF: MTBF in minutes
    std::vector<OverviewRow> mttr;     // memHarnik_MTTR: MTTR in minutes, failure hours and count
    std::vector<OverviewRow> downtime; // memHarnik_Downtime: failure time in minutes
    std::vector<OverviewRow> plan;     // memHarnik_PM: actions not fulfilled, fulfilled

    void clear();
    bool empty() const { return mtbf.empty(); }
};

// A week of the overview: Monday to Sunday.
struct OverviewWeek
{
    int number = 0; // 5 .. 1
    QDate monday;
    QDate sunday;
    QString period() const; // "dd.mm-dd.mm"
};

// The weekly key figures of the last five calendar weeks: each machine's
// MTBF, MTTR, failure time and plan fulfilment per week (its failures
// recomputed silently week after week), and the line made of several
// machines.
class WeeklyOverview
{
    Q_DECLARE_TR_FUNCTIONS(machines::WeeklyOverview)

public:
    // Week w (5 .. 1) is the week holding today - 7·w; week 1 is last week.
    static std::array<OverviewWeek, 5> weeks(QDate today);
    // "Týden: " + last week's ISO number + " (dd.mm.yyyy - dd.mm.yyyy)".
    static QString heading(QDate today);

    WeeklyOverview(FailureFigures &figures, PlanFulfilment *plan);

    // Adds the machine's five weeks to the tables.
    void addMachine(OverviewTables &tables, const QString &machine, const QString &name,
                    QDate today);
    // Replaces each week's rows of every table by one row of the line: the
    // mean of the non-zero MTBFs, the MTTR of all failures, the summed failure
    // time and plan counts.
    static void aggregateLine(OverviewTables &tables, const QString &lineName);

private:
    FailureFigures &m_figures;
    PlanFulfilment *m_plan;
};

} // namespace machines::mtbf
