#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/closing/AccountingStart.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/StockClosing.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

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

// A failure at any step leaves no row of the start behind.
TEST_P(AccountingStartTest, AFailureAtAnyStepRollsTheWholeStartBack)
{
    using Step = stock::closing::AccountingStart::Step;
    const auto snapshot = [&] {
        return rowsOf(u"SkladSmStavUco"_s, u"UcO, KodMat"_s)
            + rowsOf(u"SkladStavUco"_s, u"UcO, KodMat, CisSklad"_s)
            + rowsOf(u"SkladStavUcoH"_s, u"UcO"_s);
    };
    const QStringList before = snapshot();
    const auto startFailingAt = [&](std::optional<Step> failing) {
        int counter = 0;
        const stock::closing::ClosingProgress progress;
        stock::closing::ClosingRun run(progress, counter, 2);
        stock::closing::AccountingStart start(db(), false);
        start.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        core::db::SaveScope scope(db());
        start.run(u"202403"_s, u"202402"_s, QDateTime(QDate(2024, 3, 1), QTime(8, 0)), 1, run);
        scope.commit();
    };
    for (const Step step :
         {Step::Header, Step::StoreStates, Step::MonthlyRows, Step::HeaderSums, Step::Opening}) {
        SCOPED_TRACE(int(step));
        EXPECT_THROW(startFailingAt(step), std::runtime_error);
        EXPECT_EQ(snapshot(), before);
    }
    startFailingAt(std::nullopt);
    EXPECT_NE(snapshot(), before);
    EXPECT_EQ(money(u"SELECT KonStavKc FROM SkladStavUcoH WHERE UcO = '202402'"_s),
              core::services::Money::fromWhole(580));
}

VELMARIS_INSTANTIATE_BACKENDS(AccountingStartTest);

} // namespace
} // namespace closingtest
