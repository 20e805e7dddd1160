/*
 * Checks how CostCentreMatrix sums hours by centre and worker and lays them out: a line for each
 * centre, a blank line, then the totals. Rows go in through add, and columns and lines are read
 * afterwards.
 */
#include "statistics/workerprints/CostCentreMatrix.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::workerprints::CostCentreMatrix;

namespace {

TEST(CostCentreMatrixTest, SumsAreRoundedOnceToHundredthsWithTiesToEven)
{
    struct Case
    {
        std::vector<double> hours;
        double cell;
    };
    // Rounding is applied to the sum, not to each row: 0.004 + 0.004 = 0.008 gives 0.01, where
    // rounding first would give 0. A tie goes to the even digit, so 0.125 gives 0.12 and 2.5 -
    // 0.375 = 2.125 gives 2.12.
    for (const Case &c : {Case{{0.125}, 0.12}, Case{{0.135}, 0.14}, Case{{0.115}, 0.12},
                          Case{{0.004, 0.004}, 0.01}, Case{{0.1, 0.2, 0.3}, 0.6},
                          Case{{1.0 / 3, 1.0 / 3, 1.0 / 3}, 1.0}, Case{{2.5, -0.375}, 2.12}}) {
        CostCentreMatrix matrix({{7, u"Jan"_s, u"Beran"_s}});
        for (double hours : c.hours)
            matrix.add(u"S1"_s, 7, hours);
        const std::vector<CostCentreMatrix::Line> lines = matrix.lines();
        // One centre makes three lines, so the totals are at index 2.
        ASSERT_EQ(lines.size(), 3u);
        ASSERT_EQ(lines[0].cells.size(), 1u);
        EXPECT_DOUBLE_EQ(lines[0].cells[0], c.cell) << c.hours.size() << " rows, " << c.hours[0];
        EXPECT_DOUBLE_EQ(lines[0].total, c.cell);
        EXPECT_DOUBLE_EQ(lines[2].total, c.cell);
    }
}

TEST(CostCentreMatrixTest, AnInactiveWorkerHasNoColumnButCountsInTheTotals)
{
    // Worker 5 is not active; worker 9 is active but has no rows.
    CostCentreMatrix matrix({{3, u"Petr"_s, u"Adam"_s}, {9, u"Karel"_s, u"Cerny"_s}});
    matrix.add(u"S2"_s, 3, 1.5);
    // Worker 5 adds 2.0 to S1 and 0.25 to S2, which lifts the line totals to 2.5 and 1.75 although
    // no cell shows those hours.
    matrix.add(u"S1"_s, 5, 2.0);
    matrix.add(u"S2"_s, 5, 0.25);
    matrix.add(u"S1"_s, 3, 0.5);

    const std::vector<CostCentreMatrix::Worker> columns = matrix.columns();
    ASSERT_EQ(columns.size(), 1u);
    EXPECT_EQ(CostCentreMatrix::columnLabel(columns[0]), u"[3] P. Adam"_s);

    const std::vector<CostCentreMatrix::Line> lines = matrix.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].centre, u"S2"_s) << "centres in the order they first come";
    EXPECT_DOUBLE_EQ(lines[0].cells[0], 1.5);
    EXPECT_DOUBLE_EQ(lines[0].total, 1.75);
    EXPECT_EQ(lines[1].centre, u"S1"_s);
    EXPECT_DOUBLE_EQ(lines[1].cells[0], 0.5);
    EXPECT_DOUBLE_EQ(lines[1].total, 2.5);
    EXPECT_TRUE(lines[2].blank);
    EXPECT_FALSE(lines[3].blank);
    EXPECT_DOUBLE_EQ(lines[3].cells[0], 2.0) << "the worker's total";
    EXPECT_DOUBLE_EQ(lines[3].total, 4.25) << "every worker's hours, shown or not";
}

} // namespace
