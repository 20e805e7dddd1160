#include "MtbfFixture.h"

#include "machines/mtbf/FailureFigures.h"
#include "machines/mtbf/PlanFulfilment.h"
#include "machines/mtbf/WeeklyOverview.h"

using namespace Qt::StringLiterals;
using namespace machines::mtbf;

namespace {

class WeeklyOverviewTest : public mtbftest::MtbfTest
{ };

// Wednesday 18 June 2025: last week is ISO week 24, 9 to 15 June.
const QDate today(2025, 6, 18);

// Gives the same counts whatever the dates, so the plan columns can be checked without planning
// data.
class FixedPlan final : public PlanFulfilment
{
public:
    Counts count(const QString &machine, QDate, QDate) override
    {
        return machine == u"M1"_s ? Counts{2, 5} : Counts{1, 1};
    }
};

TEST(WeeklyOverviewWeeks, FiveWeeksEndingLastWeek)
{
    const auto weeks = WeeklyOverview::weeks(today);
    // The number counts back from today: 5 is the oldest week and 1 is last week, so it falls as
    // the index rises.
    EXPECT_EQ(weeks[0].number, 5);
    EXPECT_EQ(weeks[0].monday, QDate(2025, 5, 12));
    EXPECT_EQ(weeks[4].number, 1);
    EXPECT_EQ(weeks[4].monday, QDate(2025, 6, 9));
    EXPECT_EQ(weeks[4].sunday, QDate(2025, 6, 15));
    EXPECT_EQ(weeks[4].period(), u"09.06-15.06"_s);
    EXPECT_EQ(WeeklyOverview::heading(today), u"Týden: 24 (09.06.2025 - 15.06.2025)"_s);
    // A Monday's last week is the whole week before.
    EXPECT_EQ(WeeklyOverview::weeks(QDate(2025, 6, 16))[4].monday, QDate(2025, 6, 9));
}

TEST_P(WeeklyOverviewTest, MachinesWeeksAndTheLineAggregation)
{
    // M1 in last week: two 8-hour days, one failure of an hour.
    day(u"M1"_s, QDate(2025, 6, 9), QTime(8, 0));
    day(u"M1"_s, QDate(2025, 6, 10), QTime(8, 0));
    stop(u"M1"_s, QDate(2025, 6, 9), QTime(8, 0), QTime(9, 0), true);
    // M2 in last week: one 8-hour day, failures of 30 and 90 minutes.
    day(u"M2"_s, QDate(2025, 6, 11), QTime(8, 0));
    stop(u"M2"_s, QDate(2025, 6, 11), QTime(8, 0), QTime(8, 30), true);
    stop(u"M2"_s, QDate(2025, 6, 11), QTime(10, 0), QTime(11, 30), true);

    FailureFigures figures(db());
    FixedPlan plan;
    WeeklyOverview overview(figures, &plan);
    OverviewTables tables;
    overview.addMachine(tables, u"M1"_s, u"Lis"_s, today);
    overview.addMachine(tables, u"M2"_s, u"Fréza"_s, today);
    // Two machines with five weeks each: M1 has indexes 0 to 4 and M2 has 5 to 9, so 4 and 9 are
    // last week.
    ASSERT_EQ(tables.mtbf.size(), 10u);
    const OverviewRow &m1 = tables.mtbf[4];
    EXPECT_EQ(m1.week, 1);
    EXPECT_EQ(m1.period, u"09.06-15.06"_s);
    EXPECT_EQ(m1.value, 900) << "15 hours of operation, one failure";
    EXPECT_EQ(tables.mttr[4].value, 60);
    EXPECT_EQ(tables.downtime[4].value, 60);
    EXPECT_EQ(tables.plan[4].value, 2);
    EXPECT_EQ(tables.plan[4].value2, 5);
    EXPECT_EQ(tables.mtbf[0].value, 0) << "a week without available time";
    EXPECT_EQ(tables.mttr[0].value, 0);
    // Eight hours less two of failure leave 360 minutes, and over two failures that is 180.
    EXPECT_EQ(tables.mtbf[9].value, 180) << "M2: 6 hours, two failures";

    WeeklyOverview::aggregateLine(tables, u"Linka 1"_s);
    ASSERT_EQ(tables.mtbf.size(), 5u);
    EXPECT_EQ(tables.mtbf[4].machine, u"Linka"_s);
    // (900 + 180) / 2 = 540. Dividing the total operation of 1260 minutes by three failures would
    // give 420.
    EXPECT_EQ(tables.mtbf[4].value, 540) << "mean of the non-zero MTBFs";
    EXPECT_EQ(tables.mtbf[0].value, 0) << "every machine 0";
    EXPECT_EQ(tables.mttr[4].value, 60) << "three failure hours over three failures";
    EXPECT_EQ(tables.mttr[0].value, 0) << "no failures, no division";
    // Downtime and plan counts are summed: 60 + 120 minutes, 2 + 1 and 5 + 1.
    EXPECT_EQ(tables.downtime[4].value, 180);
    EXPECT_EQ(tables.plan[4].name, u"Linka 1"_s);
    EXPECT_EQ(tables.plan[4].value, 3);
    EXPECT_EQ(tables.plan[4].value2, 6);
    EXPECT_EQ(tables.mtbf[4].period, u"09.06-15.06"_s);
}

VELMARIS_INSTANTIATE_BACKENDS(WeeklyOverviewTest);

} // namespace
