/*
 * Checks the small rules behind the printed plan: how keys and numbers are put together, and when
 * a day, a stock or an item is marked. Each rule is a static function of its arguments, so the
 * tests need no database and no order. Most of the cases sit right at a threshold.
 */
#include "maintenance/planprints/PlanBandRules.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using maintenance::planprints::PlanBandRules;

namespace {

TEST(PlanBandRulesTest, AWorkOrderIsNumberedByMachineKindAndItem)
{
    EXPECT_EQ(PlanBandRules::workOrderNumber(u"M12"_s, u"R1"_s, 3), u"M12/R1/3"_s);
}

TEST(PlanBandRulesTest, TwoItemsOfOneMachineOnTwoDaysAreTwoSummaryItems)
{
    const QDateTime first(QDate(2025, 1, 3), QTime(0, 0));
    EXPECT_NE(PlanBandRules::summaryItemKey(first, u"M1"_s, u"R1"_s, 3),
              PlanBandRules::summaryItemKey(first.addDays(1), u"M1"_s, u"R1"_s, 3));
    // The parts are joined without separators, so the tail R13 is kind R1 followed by number 3.
    EXPECT_EQ(PlanBandRules::summaryItemKey(first, u"M1"_s, u"R1"_s, 3), u"03.01.2025M1R13"_s);
}

TEST(PlanBandRulesTest, AWorkDayOfEightHoursIsNoOverload)
{
    const struct
    {
        // Hours a trifle above eight, such as 8.004, do not count as overload; 8.01 does.
        double hours;
        bool over;
    } cases[] = {{8.0, false}, {8.004, false}, {8.01, true}, {7.99, false}, {12, true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.hours);
        EXPECT_EQ(PlanBandRules::overWorkDay(c.hours), c.over);
    }
}

TEST(PlanBandRulesTest, OnlyANeedAboveTheStockIsShort)
{
    EXPECT_FALSE(PlanBandRules::stockShort(5, 5));
    EXPECT_TRUE(PlanBandRules::stockShort(6, 5));
    EXPECT_TRUE(PlanBandRules::stockShort(5.0001, 5));
    EXPECT_FALSE(PlanBandRules::stockShort(0, 0));
}

TEST(PlanBandRulesTest, AProfessionsDayShowsItsUsedAndItsFreeOrMissingCapacity)
{
    using Bars = PlanBandRules::CapacityBars;
    // Three workers at eight hours give 24. The first bar stops at the capacity and the second is
    // the distance to it: 30 hours give 24 and 6 over, 10 hours give 10 and 14 free.
    const double capacity = PlanBandRules::dailyCapacity(3);
    EXPECT_EQ(capacity, 24.0);
    EXPECT_EQ(PlanBandRules::capacityBars(30, capacity), (Bars{24, 6, true}));
    EXPECT_EQ(PlanBandRules::capacityBars(10, capacity), (Bars{10, 14, false}));
    EXPECT_EQ(PlanBandRules::capacityBars(24, capacity), (Bars{24, 0, false}));
    EXPECT_EQ(PlanBandRules::capacityBars(5, PlanBandRules::dailyCapacity(0)), (Bars{0, 5, true}))
        << "without workers everything planned is overload";
}

TEST(PlanBandRulesTest, AnItemWithoutAFixedDateOrContentIsWarned)
{
    EXPECT_TRUE(PlanBandRules::dateNotFixed(QVariant()));
    // A variant can hold a date-time that is itself invalid; it counts as no date, like an empty
    // variant.
    EXPECT_TRUE(PlanBandRules::dateNotFixed(QVariant(QDateTime())));
    EXPECT_FALSE(PlanBandRules::dateNotFixed(QDateTime(QDate(2025, 1, 3), QTime(0, 0))));
    EXPECT_TRUE(PlanBandRules::contentNotFixed(QVariant()));
    EXPECT_TRUE(PlanBandRules::contentNotFixed(false));
    EXPECT_FALSE(PlanBandRules::contentNotFixed(true));
}

TEST(PlanBandRulesTest, SaturdayAndSundayAreTheWeekend)
{
    EXPECT_FALSE(PlanBandRules::isWeekend(QDate(2025, 1, 3)));
    EXPECT_TRUE(PlanBandRules::isWeekend(QDate(2025, 1, 4)));
    EXPECT_TRUE(PlanBandRules::isWeekend(QDate(2025, 1, 5)));
    // An invalid date has no weekday and must not pass for a weekend.
    EXPECT_FALSE(PlanBandRules::isWeekend(QDate()));
}

} // namespace
