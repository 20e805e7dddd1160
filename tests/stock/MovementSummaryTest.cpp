#include "stock/registers/MovementSummary.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::registers::MovementSummary;

namespace {

MovementSummary::MaterialSum row(const QString &code, double received, double issued, int atAverage,
                                 double stockAfter)
{
    return {code,
            code + u" název"_s,
            u"ks"_s,
            received,
            issued,
            Money::fromWhole(atAverage),
            Money::fromWhole(atAverage * 2),
            stockAfter};
}

TEST(MovementSummaryTest, EachMaterialSumsItsRowsAndEndsAtItsLastStock)
{
    MovementSummary::Sums sums;
    sums.add(row(u"LOZ"_s, 0.1, 0, 1, 0.1));
    sums.add(row(u"LOZ"_s, 0.2, 0, 2, 0.3));
    sums.add(row(u"LOZ"_s, 0, 0.05, 3, 0.25));
    sums.add(row(u"SRB"_s, 5, 0, 4, 7));
    ASSERT_EQ(sums.lines().size(), 2u);
    const MovementSummary::MaterialSum &loz = sums.lines().front();
    EXPECT_EQ(loz.name, u"LOZ název"_s);
    // 0.1 + 0.2 kept to the stock's 4 decimals, not 0.30000000000000004.
    EXPECT_EQ(loz.received, 0.3);
    EXPECT_EQ(loz.issued, 0.05);
    EXPECT_EQ(loz.atAverage, Money::fromWhole(6));
    EXPECT_EQ(loz.atInvoice, Money::fromWhole(12));
    EXPECT_EQ(loz.stockAfter, 0.25) << "the last row's stock, not a sum";
    const MovementSummary::MaterialSum total = sums.total();
    EXPECT_EQ(total.received, 5.3);
    EXPECT_EQ(total.atAverage, Money::fromWhole(10));
    EXPECT_EQ(total.atInvoice, Money::fromWhole(20));
    EXPECT_EQ(total.stockAfter, 7.25) << "the printed stocks added up";
}

TEST(MovementSummaryTest, NoRowsGiveNoLinesAndAZeroTotal)
{
    const MovementSummary::Sums sums;
    EXPECT_TRUE(sums.lines().empty());
    EXPECT_EQ(sums.total().atInvoice, Money());
    EXPECT_EQ(sums.total().stockAfter, 0);
}

} // namespace
