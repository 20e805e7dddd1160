/*
 * Sums maintenance records into rows per tool, per week, or per tool and week. The database groups
 * the records by tool and date; read sorts those groups so that the ones of a row lie together and
 * adds them up in one walk. rowsOfTool, sortBy and sortByOrder then work on the finished rows
 * without reading again.
 */
#include "statistics/workload/SetterWork.h"

#include "statistics/downtime/PeriodKey.h"
#include "statistics/workload/WorkLabels.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

#include <QSet>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace statistics::workload {

namespace {

// The records of one tool on one day.
struct DayGroup
{
    QString machine;
    QDate day;
    int count = 0;
    double hours = 0;
    double minimum = 0;
    double maximum = 0;
};

int compareTools(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive);
}

} // namespace

double SetterRow::value(SetterMeasure measure) const
{
    switch (measure) {
    case SetterMeasure::Actions: return actions;
    case SetterMeasure::Tools: return tools;
    case SetterMeasure::Hours: return hours;
    case SetterMeasure::Average: return average;
    case SetterMeasure::Minimum: return minimum;
    case SetterMeasure::Maximum: return maximum;
    }
    return 0;
}

SetterWork::SetterWork(const core::db::Connection &connection)
    : m_connection(connection)
{
}

std::vector<SetterRow> SetterWork::read(SetterCalculation calculation,
                                        const SqlCondition &records) const
{
    std::vector<DayGroup> groups;
    // A record without Trvani counts as 0 hours and so can set the minimum to 0. Should Datum hold
    // different times of a day, that day has several groups, which the walk below merges.
    auto sums = m_connection.select(
        u"SELECT EvidCisloStroje, Datum, COUNT(*), SUM(COALESCE(Trvani, 0)), "
        u"MIN(COALESCE(Trvani, 0)), MAX(COALESCE(Trvani, 0)) FROM Udrzby WHERE 1 = 1"_s
            + records.andClause() + u" GROUP BY EvidCisloStroje, Datum"_s,
        records.values);
    while (sums->next())
        groups.push_back({sums->value(0).toString(), downtime::PeriodKey::dayOf(sums->value(1)),
                          sums->value(2).toInt(), sums->value(3).toDouble(),
                          sums->value(4).toDouble(), sums->value(5).toDouble()});
    const bool perWeek = calculation == SetterCalculation::PerWeek;
    // The walk starts a new row whenever the key changes, so the groups of one row must be
    // neighbours: by day for weeks, otherwise by tool and then day.
    std::stable_sort(groups.begin(), groups.end(), [perWeek](const DayGroup &a, const DayGroup &b) {
        const int tools = compareTools(a.machine, b.machine);
        if (perWeek)
            return a.day != b.day ? a.day < b.day : tools < 0;
        return tools != 0 ? tools < 0 : a.day < b.day;
    });

    std::vector<SetterRow> rows;
    QSet<QString> tools;
    int walked = 0;
    QString key;
    for (const DayGroup &group : groups) {
        const QString week =
            calculation == SetterCalculation::PerTool ? QString() : WorkLabels::week(group.day);
        const QString machine = perWeek ? QString() : group.machine;
        // Upper case makes "n12" and "N12" one tool; the row shows the spelling of its first
        // group.
        const QString groupKey = machine.toUpper() + u'\t' + week;
        if (rows.empty() || groupKey != key) {
            key = groupKey;
            tools.clear();
            SetterRow row;
            // The position of the row's first record: after a first row of 5 records the next row
            // has order 6. The value rises from row to row, which lets sortByOrder bring this
            // order back.
            row.order = walked + 1;
            row.machine = machine;
            row.week = week;
            // Starts from a real value, since a minimum starting at 0 would stay there.
            row.minimum = group.minimum;
            rows.push_back(row);
        }
        SetterRow &row = rows.back();
        row.actions += group.count;
        row.hours += group.hours;
        row.minimum = std::min(row.minimum, group.minimum);
        row.maximum = std::max(row.maximum, group.maximum);
        if (perWeek) {
            // A tool with records on several days of the week counts once; the set is emptied at
            // each new row.
            tools.insert(group.machine.toUpper());
            row.tools = int(tools.size());
        }
        walked += group.count;
    }
    // Weighted by records: 2 records with 3 hours together and 1 with 6 hours give 9 / 3 = 3, not
    // the mean of the daily averages.
    for (SetterRow &row : rows)
        if (row.actions > 0)
            row.average = row.hours / row.actions;
    return rows;
}

// Rows per week have an empty machine, so a tool's number finds none of them.
std::vector<SetterRow> SetterWork::rowsOfTool(const std::vector<SetterRow> &rows,
                                              const QString &tool)
{
    std::vector<SetterRow> found;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(found),
                 [&tool](const SetterRow &row) { return compareTools(row.machine, tool) == 0; });
    return found;
}

// Ascending by the measure, within each tool when byToolFirst is set; equal values keep the order
// the rows had.
void SetterWork::sortBy(std::vector<SetterRow> &rows, SetterMeasure measure, bool byToolFirst)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [measure, byToolFirst](const SetterRow &a, const SetterRow &b) {
                         if (byToolFirst) {
                             const int tools = compareTools(a.machine, b.machine);
                             if (tools != 0)
                                 return tools < 0;
                         }
                         return a.value(measure) < b.value(measure);
                     });
}

void SetterWork::sortByOrder(std::vector<SetterRow> &rows)
{
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SetterRow &a, const SetterRow &b) { return a.order < b.order; });
}

} // namespace statistics::workload
