/*
 * Checks the two exchanges with SAP, the refresh of stock levels and the posting of an issue slip,
 * against a scripted client that records the calls and answers from handlers. The refresh cases
 * run on a seeded database and compare stores and material before and after. The slip cases need
 * only the prompt and the client, and look at the tables handed to the call and at the text told
 * to the user. A handler has to be set before the refresh or the slip is run.
 */
#include "ScriptedSapRfc.h"
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "stock/sap/SapIssueSlip.h"
#include "stock/sap/SapStockRefresh.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::sap::SapIssueHeader;
using stock::sap::SapIssueLine;
using stock::sap::SapIssueSlip;
using stock::sap::SapStockRefresh;
using testsupport::ScriptedSapRfc;

namespace {

// The base's data has LOZ at 30 pieces in store 01 and 20 in store 03, together 50 on the card.
// The expected numbers below start from these.
class SapStockTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        testsupport::declareStockModules(rfc);
    }

    // The stock module answers these rows (material, store, quantity, value)
    // for every material asked, and fails for `failing`.
    void answerStock(const QList<QVariantList> &rows, const QString &failing = {})
    {
        // The rows are captured by value, because the handler runs long after answerStock() has
        // returned.
        rfc.handlers.insert(SapStockRefresh::functionName, [rows, failing](auto &call) {
            const auto &asked = call.table(u"I_MATNR"_s);
            QStringList codes;
            // Rows and columns of the client's tables count from 1, so the loop includes
            // rowCount().
            for (int r = 1; r <= asked.rowCount(); ++r)
                codes << asked.value(r, 1).toString();
            if (codes.contains(failing))
                return false;
            // Only rows of the materials asked in this call are answered. The material goes to
            // column 1, the store to 4, the quantity to 6 and the value to 7; the x in the others
            // shows up if a wrong column is read.
            for (const QVariantList &row : rows)
                if (codes.contains(row[0].toString()))
                    call.table(u"I_ZASOBA"_s)
                        .add({row[0], u"x"_s, u"x"_s, row[1], u"x"_s, row[2], row[3]});
            return true;
        });
    }

    double stock(const QString &material, const QString &store)
    {
        // A store without a row reads as 0 here, so a missing row has to be checked by other
        // means.
        return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s,
                     {material, store})
            .toDouble();
    }
    Money storePrice(const QString &material, const QString &store)
    {
        return money(u"SELECT Cena FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s,
                     {material, store});
    }

    ScriptedSapRfc rfc;
};

TEST_P(SapStockTest, RefreshWritesTheAnsweredStoresAndRebuildsTheMaterial)
{
    // 01 answered at 15 each, 05 has no row yet, 03 is not answered (20 at 11).
    answerStock({{u"LOZ"_s, u"01"_s, 10, u"150"_s}, {u"LOZ"_s, u"05"_s, u"5,0"_s, u"60,5"_s}});
    ASSERT_TRUE(SapStockRefresh(db(), prompt, rfc).run({u"LOZ"_s}));

    // One material asked makes one call.
    EXPECT_EQ(rfc.calls.size(), 1);
    EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 10);
    // The module answers the value of the whole stock, so the price is value by quantity: 150 / 10
    // = 15, and 60.5 / 5 = 12.1 for store 05. The texts 5,0 and 60,5 show that a decimal comma is
    // understood.
    EXPECT_EQ(storePrice(u"LOZ"_s, u"01"_s), Money::fromWhole(15));
    EXPECT_EQ(stock(u"LOZ"_s, u"05"_s), 5);
    EXPECT_EQ(storePrice(u"LOZ"_s, u"05"_s), Money::fromString(u"12.1"));
    EXPECT_EQ(stock(u"LOZ"_s, u"03"_s), 20);
    // 10 + 5 answered and the 20 of store 03, which stays as it was.
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 35);
    // (150 + 60.5 + 220) / 35
    EXPECT_EQ(money(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s), Money::fromString(u"12.3"));
}

TEST_P(SapStockTest, RefreshWithoutQuantityKeepsThePrices)
{
    // Every store emptied: the rows and the material keep their prices.
    answerStock({{u"LOZ"_s, u"01"_s, 0, u"0"_s}, {u"LOZ"_s, u"03"_s, 0, u"0"_s}});
    ASSERT_TRUE(SapStockRefresh(db(), prompt, rfc).run({u"LOZ"_s}));

    EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 0);
    // With a quantity of 0 there is nothing to divide the value by, so the old price stays.
    EXPECT_EQ(storePrice(u"LOZ"_s, u"01"_s), Money::fromWhole(12));
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 0);
    // The old stock would average (30 * 12 + 20 * 11) / 50 = 11.6, so 12 shows that the card's
    // price is kept and not worked out again.
    EXPECT_EQ(money(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s), Money::fromWhole(12));
}

TEST_P(SapStockTest, AFailedCallOrAnswerChangesNothing)
{
    struct Case
    {
        const char *what;
        QList<QVariantList> rows;
        QString failing;
        QString told;
    };
    // In both cases LOZ is answered properly and the trouble comes with SRB. A refresh that kept
    // what it had read so far would leave LOZ at 1.
    const Case cases[] = {
        {"the second material's call fails",
         {{u"LOZ"_s, u"01"_s, 1, u"1"_s}, {u"SRB"_s, u"01"_s, 7, u"14"_s}},
         u"SRB"_s,
         u"RFC_ERROR_SYSTEM_FAILURE"_s},
        {"a quantity is no number",
         {{u"LOZ"_s, u"01"_s, 1, u"1"_s}, {u"SRB"_s, u"01"_s, u"sedm"_s, u"14"_s}},
         {},
         u"Chyba Refresh!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // One prompt serves both cases, and a text left from the first could be taken for the
        // second's.
        prompt.clear();
        answerStock(c.rows, c.failing);
        EXPECT_FALSE(SapStockRefresh(db(), prompt, rfc).run({u"LOZ"_s, u"SRB"_s}));
        EXPECT_TRUE(prompt.texts().contains(c.told)) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 30);
        // Asks whether a row exists at all, since a row with 0 and no row give the same quantity.
        EXPECT_FALSE(value(u"SELECT 1 FROM SkladStav WHERE KodMat = 'SRB'"_s).isValid());
        EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 50);
    }
}

TEST_P(SapStockTest, TheProgramWithoutAnErpClientSaysSo)
{
    // This client gets the fixture's prompt, so its message can be read there; the refresh fails
    // and the stock stays at 30.
    stock::sap::UnavailableSapRfc unavailable(prompt);
    EXPECT_FALSE(SapStockRefresh(db(), prompt, unavailable).run({u"LOZ"_s}));
    EXPECT_EQ(prompt.lastText(), u"SAP není na této stanici k dispozici."_s);
    EXPECT_EQ(stock(u"LOZ"_s, u"01"_s), 30);
}

VELMARIS_INSTANTIATE_BACKENDS(SapStockTest);

// The issue slip touches no table: its cases need no database.
class SapIssueSlipTest : public ::testing::Test
{
protected:
    void SetUp() override { testsupport::declareStockModules(rfc); }

    // The module answers with a message type and a document.
    void answer(const QString &type, const QString &text = {})
    {
        // Type and text are copied into the handler, which outlives this call.
        rfc.handlers.insert(SapIssueSlip::functionName, [type, text](auto &call) {
            call.table(u"I_MESSAGE"_s).add({type, text});
            call.table(u"I_DOKLAD"_s).add({u"4900001234"_s, u"2024"_s});
            return true;
        });
    }

    SapIssueHeader header(const QString &movement) const
    {
        // The dates are two different days, so swapped columns would be noticed. Cost centre NS1
        // and order Z-77 are both given every time, which leaves the choice between them to the
        // slip.
        return {QDate(2024, 3, 5), QDate(2024, 3, 26), u"Oprava lisu"_s,
                movement,          u"NS1"_s,           u"Z-77"_s};
    }

    core::ScriptedPrompt prompt;
    ScriptedSapRfc rfc;
};

TEST_F(SapIssueSlipTest, TheMovementDecidesBetweenOrderAndCostCentre)
{
    struct Case
    {
        QString movement;
        QVariant column5, column6;
    };
    // 261 goes to the order in column 6, also with blanks around it, and the other movements to
    // the cost centre in column 5. The column not used has to stay without a value.
    const Case cases[] = {{u"261"_s, {}, u"Z-77"_s},
                          {u" 261 "_s, {}, u"Z-77"_s},
                          {u"201"_s, u"NS1"_s, {}},
                          {u"551"_s, u"NS1"_s, {}}};
    answer(u"S"_s);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.movement.toStdString());
        // The calls pile up in the shared client; without this first() would be the call of the
        // first case.
        rfc.calls.clear();
        ASSERT_TRUE(SapIssueSlip(prompt, rfc).post(header(c.movement), {}));
        const auto &head = rfc.calls.first().table(u"I_HLAV"_s);
        ASSERT_EQ(head.rowCount(), 1);
        EXPECT_EQ(head.value(1, 1), u"20240305"_s);
        EXPECT_EQ(head.value(1, 2), u"20240326"_s);
        // The blanks around 261 are ignored for the choice only, and the movement is sent just as
        // it was given.
        EXPECT_EQ(head.value(1, 4), c.movement);
        EXPECT_EQ(head.value(1, 5), c.column5);
        EXPECT_EQ(head.value(1, 6), c.column6);
    }
}

TEST_F(SapIssueSlipTest, LinesGoInTheirOrderAndTheDocumentIsAnswered)
{
    answer(u"S"_s, u"ok"_s);
    // The stores alternate between 0001 and 0002, so sorting or grouping the lines by store would
    // change their order and be noticed.
    const std::vector<SapIssueLine> lines{{u"LOZ"_s, 2.5, u"ks"_s, u"0001"_s},
                                          {u"SRB"_s, 10, u"ks"_s, u"0002"_s},
                                          {u"OLEJ"_s, 1, u"l"_s, u"0001"_s}};
    const std::optional<QString> document = SapIssueSlip(prompt, rfc).post(header(u"201"_s), lines);

    // Only the number is answered; the year appears just in the message to the user.
    EXPECT_EQ(document, u"4900001234"_s);
    EXPECT_EQ(prompt.lastText(), u"Výdejka č. 4900001234(2024) byla úspěšně vytvořena."_s);
    const auto &items = rfc.calls.first().table(u"I_POL"_s);
    ASSERT_EQ(items.rowCount(), 3);
    for (int row = 1; row <= 3; ++row) {
        // Table rows count from 1 and the vector from 0.
        const SapIssueLine &line = lines[std::size_t(row - 1)];
        EXPECT_EQ(items.value(row, 1), line.material);
        EXPECT_EQ(items.value(row, 2).toDouble(), line.quantity);
        EXPECT_EQ(items.value(row, 3), line.unit);
        EXPECT_EQ(items.value(row, 4), line.store);
    }
}

TEST_F(SapIssueSlipTest, RefusalsAnswerNoDocument)
{
    struct Case
    {
        const char *what;
        QString type;
        bool callFails;
        bool logOn;
        QString told;
    };
    // The handler supplies a document number in each case, so the refusal has to come from the
    // message type, the failed call or the failed logon. The lower-case a is treated like A, and
    // is shown as A. After a failed logon the slip adds no message of its own.
    const Case cases[] = {
        {"an error message", u"E"_s, false, true,
         u"Hlášení ze SAPu!!\n\rE\n\rMateriál je blokován"_s},
        {"an abort message", u"a"_s, false, true,
         u"Hlášení ze SAPu!!\n\rA\n\rMateriál je blokován"_s},
        {"a failed call", u"S"_s, true, true, u"SAP chyba : RFC_ERROR_SYSTEM_FAILURE"_s},
        {"a failed logon", u"S"_s, false, false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        prompt.clear();
        // Set anew for each case, because the client is shared by the whole loop.
        rfc.logOnSucceeds = c.logOn;
        const QString type = c.type;
        const bool fails = c.callFails;
        rfc.handlers.insert(SapIssueSlip::functionName, [type, fails](auto &call) {
            call.table(u"I_MESSAGE"_s).add({type, u"Materiál je blokován"_s});
            call.table(u"I_DOKLAD"_s).add({u"4900001234"_s, u"2024"_s});
            return !fails;
        });
        // The answer is an optional, so this checks that there is no document, not that its number
        // is empty.
        EXPECT_FALSE(SapIssueSlip(prompt, rfc).post(header(u"201"_s), {}));
        EXPECT_EQ(prompt.lastText(), c.told);
    }
}

} // namespace
