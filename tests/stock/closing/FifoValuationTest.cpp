/*
 * Checks how the closing of March values issues and transfers of LOZ from receipt layers, on the
 * backends named by the macro at the end. The fixture stores two February layers, a test adds
 * March documents without prices, and value() runs the closing over what is stored by then. The
 * assertions read back the layers in SklPrijPol, the split of a line over layers in SklDokRPP and
 * the prices on lines and headers. The rollback test drives FifoValuation directly instead, so
 * that it can throw at a chosen step and compare the tables before and after.
 */
#include "ClosingDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "stock/closing/ClosingRun.h"
#include "stock/closing/ClosingSettings.h"
#include "stock/closing/FifoValuation.h"
#include "stock/closing/StockClosing.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace closingtest {
namespace {

// February leaves LOZ in store 01 with 4 of receipt 7 at 10 and 8 of the
// older-numbered receipt 3 at 20.
class FifoValuationTest : public ClosingDatabaseTest
{
protected:
    void SetUp() override
    {
        ClosingDatabaseTest::SetUp();
        // A skip in the base set-up returns only from that function, so this one has to ask before
        // it touches modules or tables.
        if (IsSkipped())
            return;
        makeModules();
        setParam(u"JeFIFO"_s, true);
        // Layer 7 is inserted before layer 3, so a valuation that took layers in insertion order
        // would give itself away. Together they hold 4 + 8 = 12 pieces for March.
        layer(7, 4, 0, 10);
        layer(3, 10, 2, 20);
    }

    // Writes a February layer whose remainder is received minus issued. The price goes through
    // toSqlValue() because the column holds Money's own stored form.
    void layer(qint64 number, double received, double issued, qint64 price)
    {
        insertRow(u"SklPrijPol"_s,
                  {{u"Uco"_s, u"202402"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"PrijPC"_s, number},
                   {u"UcoVznik"_s, u"202401"_s},
                   {u"CenaMJ"_s, Money::fromWhole(price).toSqlValue()},
                   {u"Prijato"_s, received},
                   {u"Vydano"_s, issued}});
    }
    void issue(qint64 number, double quantity, const QString &store = u"01"_s, int por = 1)
    {
        if (por == 1)
            addHead(number, u"V"_s, u"202403"_s);
        // The price is left at Money() for the valuation to fill in; a price found later on the
        // line therefore comes from the run.
        Line line{number, u"V"_s, u"LOZ"_s, quantity, Money()};
        line.store = store;
        line.por = por;
        addLine(line);
    }
    // One document moves the stock: the line's store gives it up and its target receives it.
    void transfer(qint64 number, double quantity, const QString &from, const QString &to)
    {
        addHead(number, u"M"_s, u"202403"_s);
        Line line{number, u"M"_s, u"LOZ"_s, quantity, Money()};
        line.store = from;
        line.target = to;
        addLine(line);
    }

    // Hides the base class's value(sql, parameters), which is why the queries in this fixture name
    // ClosingDatabaseTest::value in full. True means that the closing raised no error flag;
    // messages may still have been shown.
    bool value()
    {
        stock::closing::StockClosing closing(*modules, prompt);
        closing.PredbeznaUzaverkaFIFO(13);
        return !closing.ChybaUzaverky();
    }

    QVariant line(qint64 number, const QString &field, int por = 1)
    {
        return ClosingDatabaseTest::value(
            u"SELECT %1 FROM SklDokR WHERE CDokl = ? AND Por = ?"_s.arg(column(field)),
            {number, por});
    }
    // What March leaves in one layer: own receipts plus stock brought in by transfer, less issues
    // and less stock transferred away. The sum is taken in SQL from the four columns, so a wrong
    // booking in one of them shows here.
    double remaining(const QString &store, qint64 number)
    {
        return ClosingDatabaseTest::value(
                   u"SELECT Prijato + PrijZprev - Vydano - Prevedeno FROM SklPrijPol "
                   u"WHERE Uco = '202403' AND Sklad = ? AND KodMat = 'LOZ' AND PrijPC = ?"_s,
                   {store, number})
            .toDouble();
    }
};

// The issue of 10 empties layer 3 (8 at 20 = 160) and takes 2 at 10 = 20 from layer 7. That makes
// 180 in total, a line price of 180 / 10 = 18 and two split rows, with 2 pieces left in layer 7.
TEST_P(FifoValuationTest, AnIssueTakesTheLowerReceiptNumberFirst)
{
    issue(200, 10);
    ASSERT_TRUE(value());
    const struct
    {
        qint64 prijPC;
        double quantity;
        qint64 price;
    } parts[] = {{3, 8, 20}, {7, 2, 10}};
    for (const auto &part : parts) {
        EXPECT_DOUBLE_EQ(
            ClosingDatabaseTest::value(
                u"SELECT Vydej FROM SklDokRPP WHERE CDokl = 200 AND PrijPC = ?"_s, {part.prijPC})
                .toDouble(),
            part.quantity)
            << part.prijPC;
        EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokRPP WHERE CDokl = 200 AND PrijPC = ?"_s,
                        {part.prijPC}),
                  Money::fromWhole(part.price));
    }
    EXPECT_EQ(Money::fromSqlValue(line(200, u"CenaMJ"_s)), Money::fromWhole(18));
    EXPECT_EQ(Money::fromSqlValue(line(200, u"SumCenaPP"_s)), Money::fromWhole(180));
    EXPECT_EQ(line(200, u"PocRadPP"_s).toInt(), 2);
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 200"_s), Money::fromWhole(180));
    EXPECT_DOUBLE_EQ(remaining(u"01"_s, 3), 0);
    EXPECT_DOUBLE_EQ(remaining(u"01"_s, 7), 2);
}

TEST_P(FifoValuationTest, ATransferCarriesTheLayerAndItsPriceAndTheSecondPassUsesIt)
{
    // Store 03 issues before the transfer brings it stock.
    issue(200, 3, u"03"_s);
    transfer(201, 5, u"01"_s, u"03"_s);
    // Issue 200 has the lower number, so it finds store 03 empty at first and can be valued only
    // once transfer 201 has brought the layer over. The run still counts as successful.
    ASSERT_TRUE(value()) << prompt.texts().join(u" / "_s).toStdString();
    EXPECT_TRUE(ClosingDatabaseTest::value(u"SELECT JeZprev FROM SklPrijPol WHERE Uco = '202403' "
                                           u"AND Sklad = '03' AND PrijPC = 3"_s)
                    .toBool());
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklPrijPol WHERE Uco = '202403' AND Sklad = '03'"_s),
              Money::fromWhole(20));
    // Store 03 received 5 and issued 3, leaving 2; store 01 had 8 in layer 3 and gave 5, leaving
    // 3.
    EXPECT_DOUBLE_EQ(remaining(u"03"_s, 3), 2);
    EXPECT_DOUBLE_EQ(remaining(u"01"_s, 3), 3);
    EXPECT_DOUBLE_EQ(line(200, u"MnozNeocen"_s).toDouble(), 0);
    EXPECT_EQ(Money::fromSqlValue(line(200, u"CenaMJ"_s)), Money::fromWhole(20));
    EXPECT_EQ(Money::fromSqlValue(line(201, u"CenaMJ"_s)), Money::fromWhole(20));
    // One message stays from the attempt that found no stock, although the quantity without a
    // price is back at 0 by the end.
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_TRUE(prompt.texts().first().startsWith(
        u"U dokladu č.200 položka \"LOZ\" zjištěn problém s oceněním FIFO výdeje!\n\r"_s));
    EXPECT_TRUE(prompt.texts().first().endsWith(u"Množství: 3"_s));
}

TEST_P(FifoValuationTest, AnUncoveredIssueFailsTheRun)
{
    // Only 12 pieces exist, so no order of passes can cover 100.
    issue(200, 100);
    EXPECT_FALSE(value());
    EXPECT_TRUE(prompt.texts().contains(
        u"U Výdejky č.200 se nepodařilo problém s oceněním FIFO výdeje vyřešit!\n\rKontaktujte servis."_s));
}

TEST_P(FifoValuationTest, AReceiptNumberUsedBeforeStopsTheRun)
{
    addHead(150, u"P"_s, u"202403"_s);
    Line receipt{150, u"P"_s, u"LOZ"_s, 5, Money::fromWhole(30)};
    addLine(receipt);
    // The number is set by hand to 7, which a February layer of LOZ already has. A second receipt
    // under it would merge two prices into one layer.
    db().exec(u"UPDATE SklDokR SET PrijPC = 7 WHERE CDokl = 150"_s);
    EXPECT_FALSE(value());
    EXPECT_EQ(prompt.lastText(), u"SklPrijPol PrijPC error : CDokl=150 / KodPol=LOZ [PrijPC=7]"_s);
}

TEST_P(FifoValuationTest, AReceiptOpensALayerAndTwoLinesOfOneMaterialShareOne)
{
    addHead(150, u"P"_s, u"202403"_s);
    addLine({150, u"P"_s, u"LOZ"_s, 5, Money::fromWhole(30)});
    db().exec(u"UPDATE SklDokR SET PrijPC = 11 WHERE CDokl = 150"_s);
    // Both lines draw on layer 3: 3 + 2 = 5 of its 8, so 3 remain, and the new layer 11 keeps its
    // 5. The split rows stay apart by line, hence two of them.
    issue(200, 3, u"01"_s, 1);
    issue(200, 2, u"01"_s, 2);
    ASSERT_TRUE(value());
    EXPECT_DOUBLE_EQ(remaining(u"01"_s, 11), 5);
    EXPECT_DOUBLE_EQ(remaining(u"01"_s, 3), 3);
    EXPECT_EQ(Money::fromSqlValue(line(200, u"CenaMJ"_s, 1)), Money::fromWhole(20));
    EXPECT_EQ(Money::fromSqlValue(line(200, u"CenaMJ"_s, 2)), Money::fromWhole(20));
    EXPECT_EQ(
        ClosingDatabaseTest::value(u"SELECT COUNT(*) FROM SklDokRPP WHERE CDokl = 200"_s).toInt(),
        2);
}

TEST_P(FifoValuationTest, ASecondRunChangesNothing)
{
    issue(200, 3, u"03"_s);
    transfer(201, 5, u"01"_s, u"03"_s);
    issue(202, 4);
    ASSERT_TRUE(value());
    // The sort columns fix the row order, so two snapshots differ only when the data does.
    const auto snapshot = [&] {
        return rowsOf(u"SklPrijPol"_s, u"Uco, Sklad, KodMat, PrijPC"_s)
            + rowsOf(u"SklDokRPP"_s, u"Uco, Sklad, CDokl, KodMat, PrijPC, Por"_s)
            + rowsOf(u"SklDokR"_s, u"CDokl, Por"_s) + rowsOf(u"SklDokH"_s, u"CDokl"_s);
    };
    const QStringList first = snapshot();
    ASSERT_TRUE(value());
    EXPECT_EQ(snapshot(), first);
}

// A failure at any step, the last write included, leaves the layers, split
// rows and valued lines of the run before, inside the closing's transaction.
TEST_P(FifoValuationTest, AFailureAtAnyStepRollsTheWholeRunBack)
{
    using Step = stock::closing::FifoValuation::Step;
    issue(200, 3, u"03"_s);
    transfer(201, 5, u"01"_s, u"03"_s);
    ASSERT_TRUE(value());
    // Added after the successful run and before the snapshot, so the rolled-back state has to hold
    // the old valuation and this still unvalued issue together.
    issue(202, 2);
    const auto snapshot = [&] {
        return rowsOf(u"SklPrijPol"_s, u"Uco, Sklad, KodMat, PrijPC"_s)
            + rowsOf(u"SklDokRPP"_s, u"Uco, Sklad, CDokl, KodMat, PrijPC, Por"_s)
            + rowsOf(u"SklDokR"_s, u"CDokl, Por"_s) + rowsOf(u"SklDokH"_s, u"CDokl"_s);
    };
    const QStringList before = snapshot();
    const auto valueFailingAt = [&](std::optional<Step> failing) {
        const auto settings = stock::closing::ClosingSettings::read(db());
        int counter = 0;
        const stock::closing::ClosingProgress progress;
        stock::closing::ClosingRun run(progress, counter, 13);
        stock::closing::FifoValuation valuation(db(), prompt);
        // An empty optional equals no step, so std::nullopt lets the run go through.
        valuation.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        // The exception leaves before commit() is reached, and the scope then has to undo whatever
        // the steps had written.
        core::db::SaveScope scope(db());
        const bool valued = valuation.run(settings, run);
        scope.commit();
        return valued;
    };
    for (const Step step :
         {Step::Clear, Step::CarryOver, Step::ReadLines, Step::OpenLayers,
          Step::PeriodReceiptCancels, Step::EarlierIssueCancels, Step::EarlierReceiptCancels,
          Step::IssuesAndTransfers, Step::SecondPass, Step::Write}) {
        SCOPED_TRACE(int(step));
        // This also proves that the run reaches the step: one that was never reported to the hook
        // would throw nothing.
        EXPECT_THROW(valueFailingAt(step), std::runtime_error);
        EXPECT_EQ(snapshot(), before);
    }
    // Unhindered, the same run values the new issue.
    EXPECT_TRUE(valueFailingAt(std::nullopt));
    EXPECT_NE(snapshot(), before);
    // Layer 3 had 8 in store 01; after the transfer of 5 there are 3, enough for these 2 at 20.
    EXPECT_EQ(Money::fromSqlValue(line(202, u"CenaMJ"_s)), Money::fromWhole(20));
}

VELMARIS_INSTANTIATE_BACKENDS(FifoValuationTest);

} // namespace
} // namespace closingtest
