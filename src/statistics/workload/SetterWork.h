#pragma once

#include "statistics/workload/SqlCondition.h"

#include <QString>

#include <vector>

namespace core::db {
class Connection;
}

namespace statistics::workload {

// What the setter statistics group by: A per ISO week, B per tool over all
// records, C per tool and week.
enum class SetterCalculation { PerWeek, PerTool, PerToolAndWeek };

// The measures of a setter row, in the order the screen offers them.
enum class SetterMeasure { Actions, Tools, Hours, Average, Minimum, Maximum };

struct SetterRow
{
    int order = 0;   // the ordinal of the group's first record in the walk, from 1
    QString machine; // the tool (B and C)
    QString week;    // the week label (A and C)
    int actions = 0;
    int tools = 0; // different tools (A only)
    double hours = 0;
    double average = 0;
    double minimum = 0;
    double maximum = 0;

    double value(SetterMeasure measure) const;
};

// The setters' work: performed maintenance records (Udrzby) as actions on
// tools (their machine), the mounting time their duration (Trvani, none
// counts 0 h). One grouped read per calculation, the groups cut in memory in
// the walk order of the calculation: A in date order, B and C in tool order.
class SetterWork
{
public:
    explicit SetterWork(const core::db::Connection &connection);

    std::vector<SetterRow> read(SetterCalculation calculation, const SqlCondition &records) const;

    // The rows of one tool (calculation C).
    static std::vector<SetterRow> rowsOfTool(const std::vector<SetterRow> &rows,
                                             const QString &tool);
    // Smallest first; calculation C keeps the tools together.
    static void sortBy(std::vector<SetterRow> &rows, SetterMeasure measure, bool byToolFirst);
    // Back to the walk order.
    static void sortByOrder(std::vector<SetterRow> &rows);

private:
    const core::db::Connection &m_connection;
};

} // namespace statistics::workload
