#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "stock/closing/StockClosing.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace closingtest {
namespace {

class AccountingStartTest : public ClosingDatabaseTest
{ };

TEST_P(AccountingStartTest, ASecondStartLeavesTheSameRows)
{
    makeModules();
    stock::closing::StockClosing closing(*modules, prompt);
    const auto snapshot = [&] {
        return rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s)
            + rowsOf(u"SkladStavUco"_s, u"UcO, KodMat, CisSklad"_s)
            + rowsOf(u"SkladStavUcoH"_s, u"UcO"_s);
    };
    closing.StartUcSklad(u"202403"_s, u"202402"_s);
    const QStringList first = snapshot();
    ASSERT_FALSE(first.isEmpty());
    closing.StartUcSklad(u"202403"_s, u"202402"_s);
    EXPECT_EQ(snapshot(), first);
    // LOZ: 30 at 12 and 20 at 11, received at the catalogue's 12.
    EXPECT_DOUBLE_EQ(
        value(u"SELECT Prijem FROM SkladSmStavUco WHERE UcO = '202402' AND KodMat = 'LOZ'"_s)
            .toDouble(),
        50);
    EXPECT_EQ(money(u"SELECT KonStavKc FROM SkladStavUcoH WHERE UcO = '202402'"_s),
              core::services::Money::fromWhole(580));
}

VELMARIS_INSTANTIATE_BACKENDS(AccountingStartTest);

} // namespace
} // namespace closingtest
