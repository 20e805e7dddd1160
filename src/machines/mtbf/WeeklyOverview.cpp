/*
 * Builds the weekly figures in two stages. addMachine appends one row per week to each of the four
 * tables, taking failure figures from FailureFigures and plan counts from the optional
 * PlanFulfilment. After the machines are added, aggregateLine can collapse those rows into one per
 * week for the line. Both stages share the week numbers 5 to 1 from weeks(), which is how rows of
 * different machines are matched.
 */
#include "machines/mtbf/WeeklyOverview.h"

#include "core/services/IsoWeek.h"
#include "machines/mtbf/FailureFigures.h"
#include "machines/mtbf/PlanFulfilment.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace machines::mtbf {

namespace {

// To the nearest whole number, halves to even.
double whole(double value)
{
    // Depends on the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// The week's rows of a table replaced by one row made from them.
template<typename Make>
void replaceWeeks(std::vector<OverviewRow> &rows, Make make)
{
    // Built apart because ofWeek holds pointers into rows, which must stay unchanged until the
    // last week has been made.
    std::vector<OverviewRow> line;
    for (int week = 5; week >= 1; --week) {
        std::vector<const OverviewRow *> ofWeek;
        for (const OverviewRow &row : rows)
            if (row.week == week)
                ofWeek.push_back(&row);
        // A week without machine rows gets no line row either, so empty tables stay empty.
        if (ofWeek.empty())
            continue;
        // The callback supplies the name and the values; machine, week and period are overwritten
        // here whatever it returned.
        OverviewRow made = make(ofWeek);
        made.machine = u"Linka"_s;
        made.week = week;
        made.period = ofWeek.back()->period;
        line.push_back(std::move(made));
    }
    rows = std::move(line);
}

} // namespace

void OverviewTables::clear()
{
    mtbf.clear();
    mttr.clear();
    downtime.clear();
    plan.clear();
}

QString OverviewWeek::period() const
{
    return monday.toString(u"dd.MM"_s) + u'-' + sunday.toString(u"dd.MM"_s);
}

std::array<OverviewWeek, 5> WeeklyOverview::weeks(QDate today)
{
    std::array<OverviewWeek, 5> result;
    for (int i = 0; i < 5; ++i) {
        const int w = 5 - i;
        // Going back whole weeks keeps the weekday. If today is a Wednesday, inWeek is one too,
        // with dayOfWeek 3, so adding 1 - 3 = -2 days reaches its Monday.
        const QDate inWeek = today.addDays(-7 * w);
        const QDate monday = inWeek.addDays(1 - inWeek.dayOfWeek());
        result[size_t(i)] = OverviewWeek{w, monday, monday.addDays(6)};
    }
    return result;
}

QString WeeklyOverview::heading(QDate today)
{
    const OverviewWeek last = weeks(today).back();
    return tr("Týden: ") + QString::number(core::services::CisloTydneISO(today.addDays(-7)))
        + u" ("_s + last.monday.toString(u"dd.MM.yyyy"_s) + u" - "_s
        + last.sunday.toString(u"dd.MM.yyyy"_s) + u')';
}

WeeklyOverview::WeeklyOverview(FailureFigures &figures, PlanFulfilment *plan)
    : m_figures(figures)
    , m_plan(plan)
{
}

void WeeklyOverview::addMachine(OverviewTables &tables, const QString &machine, const QString &name,
                                QDate today)
{
    for (const OverviewWeek &week : weeks(today)) {
        // Without a result the machine still gets its rows, with zeros, so each table receives
        // five rows per machine.
        const std::optional<Figures> f = m_figures.recompute({machine}, week.monday, week.sunday);
        OverviewRow row{machine, name, week.number, week.period()};
        const double mtbf = f ? f->mtbfHours : 0;
        const double mttr = f ? f->mttrHours.value_or(0) : 0;
        const double failureHours = f ? f->failureHours : 0;
        row.value = whole(mtbf * 60);
        tables.mtbf.push_back(row);
        // The failure hours and count go along unrounded because aggregateLine computes the line's
        // MTTR from them and not from the rounded minutes.
        OverviewRow repair = row;
        repair.value = whole(mttr * 60);
        repair.failureHours = failureHours;
        repair.failures = f ? f->failures : 0;
        tables.mttr.push_back(repair);
        row.value = whole(failureHours * 60);
        tables.downtime.push_back(row);
        // The row is reused and still holds the downtime minutes, which must not reach the plan
        // table when there is no plan source.
        row.value = 0;
        row.counted = m_plan != nullptr;
        if (m_plan) {
            const PlanFulfilment::Counts plan = m_plan->count(machine, week.monday, week.sunday);
            row.value = plan.unfulfilled;
            row.value2 = plan.fulfilled;
        }
        tables.plan.push_back(row);
    }
}

void WeeklyOverview::aggregateLine(OverviewTables &tables, const QString &lineName)
{
    const QString lineTitle = tr("Název Linky");
    // Zero stands for a week without a figure and is left out of the mean: 600, 0 and 900 give
    // 750, not 500.
    replaceWeeks(tables.mtbf, [&](const std::vector<const OverviewRow *> &rows) {
        double sum = 0;
        int counted = 0;
        for (const OverviewRow *row : rows)
            if (row->value != 0) {
                sum += row->value;
                ++counted;
            }
        OverviewRow line;
        line.name = lineTitle;
        line.value = counted == 0 ? 0 : whole(sum / counted);
        return line;
    });
    // Weighted by failures instead of averaging the machines' MTTRs: 2 hours over 1 failure and 4
    // hours over 3 make 6 / 4 * 60 = 90 minutes, while the mean of 120 and 80 would be 100.
    replaceWeeks(tables.mttr, [&](const std::vector<const OverviewRow *> &rows) {
        OverviewRow line;
        line.name = lineTitle;
        for (const OverviewRow *row : rows) {
            line.failureHours += row->failureHours;
            line.failures += row->failures;
        }
        line.value = line.failures == 0 ? 0 : whole(line.failureHours / line.failures * 60);
        return line;
    });
    replaceWeeks(tables.downtime, [&](const std::vector<const OverviewRow *> &rows) {
        OverviewRow line;
        line.name = lineTitle;
        for (const OverviewRow *row : rows)
            line.value += row->value;
        line.value = whole(line.value);
        return line;
    });
    replaceWeeks(tables.plan, [&](const std::vector<const OverviewRow *> &rows) {
        OverviewRow line;
        line.name = lineName;
        for (const OverviewRow *row : rows) {
            line.value += row->value;
            line.value2 += row->value2;
            // One machine without plan counts marks the whole line's week as not counted.
            line.counted = line.counted && row->counted;
        }
        return line;
    });
}

} // namespace machines::mtbf
