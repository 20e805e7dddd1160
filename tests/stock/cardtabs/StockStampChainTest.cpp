/*
 * Checks the stock levels stamped before and after each stock document line. One variant carries
 * the level forwards from a store's first line, the other sets only the last line to match the
 * stock held. The tests insert lines with chosen stamps, run a variant and compare the stamps, the
 * number of rows written and the log. Further tests cover the listing of differences from the
 * stock, the rows that must stay untouched, and a stopped run.
 */
#include "../StockDatabase.h"

#include "stock/cardtabs/StockStampChain.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using stock::cardtabs::StockStampChain;
using Variant = StockStampChain::Variant;

namespace {

// Material "LOZ" with 30 in store "01" and 20 in "03"; "SRB" without stock rows.
class StockStampChainTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // The update below needs a working database, and a skip or fatal failure in the base does
        // not end this function.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The alignment and difference tests reckon with these 6 in store "01".
        db().exec(u"UPDATE SkladStav SET Mnozstvi = 6 WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s);
    }

    // The level before and after a line in its own store, as StavPred and StavPo; for a transfer
    // that is the store it leaves.
    struct Stamp
    {
        QVariant before, after;
    };
    // A line of "LOZ" (or the material given) in document order.
    void line(qint64 document, const char *zn, const QString &store, double quantity,
              const Stamp &stamp, const QString &target = {}, const QVariant &beforeTarget = {},
              const QString &material = u"LOZ"_s)
    {
        // The kind decides which column takes the quantity: "P" Prijem, "V" Vydej, "M" Prevod. The
        // other two are 0. StavPoKam is 99 in every row, a value no case works out to, so a write
        // to it would show.
        const QString kind = QString::fromLatin1(zn);
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, document},
                   {u"Zn"_s, kind},
                   {u"Sklad"_s, store},
                   {u"SklKam"_s, target.isEmpty() ? QVariant() : target},
                   {u"Por"_s, 1},
                   {u"KodPol"_s, material},
                   {u"Prijem"_s, kind == u"P"_s ? quantity : 0.0},
                   {u"Vydej"_s, kind == u"V"_s ? quantity : 0.0},
                   {u"Prevod"_s, kind == u"M"_s ? quantity : 0.0},
                   {u"StavPred"_s, stamp.before},
                   {u"StavPo"_s, stamp.after},
                   {u"StavPredKam"_s, beforeTarget},
                   {u"StavPoKam"_s, 99.0}});
    }
    // Reads a single row, so a test needs a different document number for each line it asks about.
    std::pair<double, double> stamps(qint64 document)
    {
        QSqlQuery row =
            db().exec(u"SELECT StavPred, StavPo FROM SklDokR WHERE CDokl = ?"_s, {document});
        row.next();
        return {row.value(0).toDouble(), row.value(1).toDouble()};
    }
};

TEST_P(StockStampChainTest, TheChainRunsForwardsFromEachStoresFirstLine)
{
    struct Case
    {
        const char *name;
        std::function<void()> lines;
        // Lists only the documents worth checking; the written count covers the rest.
        std::vector<std::tuple<qint64, double, double>> expected; // document, before, after
        // Rows changed by the first run; a line whose stamps already fit is not counted.
        int written;
    };
    const Case cases[] = {
        {"receipt, issue",
         [this] {
             // The first line keeps its stamps and starts the chain at 15. The issue of 4 then
             // gets 15 before and 11 after, the only row written.
             line(1, "P", u"01"_s, 10, {5.0, 15.0});
             line(2, "V", u"01"_s, 4, {0.0, 0.0});
         },
         {{1, 5, 15}, {2, 15, 11}},
         1},
        // Four decimals, halves to even: 2.00004 stays, 2.00006 is rewritten.
        {"rounding",
         [this] {
             // 2.00004 rounds to 2.0000, which fits 0 + 2, so the first line stays. 2.00006 rounds
             // to 2.0001 and does not fit, so the second line takes over the unrounded 2.00004.
             line(1, "P", u"01"_s, 2, {0.0, 2.00004});
             line(2, "V", u"01"_s, 1, {2.00006, 1.00004});
         },
         {{1, 0, 2.00004}, {2, 2.00004, 1.00004}},
         1},
        {"a transfer from the store into itself balances",
         [this] {
             // The transfer is stamped as it leaves, 10 to 7, and its arrival in the same store
             // adds the 3 back. The next line therefore starts from 10, not 7.
             line(1, "P", u"01"_s, 10, {0.0, 10.0});
             line(2, "M", u"01"_s, 3, {1.0, 1.0}, u"01"_s, 0.0);
             line(3, "V", u"01"_s, 4, {0.0, 0.0});
         },
         {{2, 10, 7}, {3, 10, 6}},
         2},
        {"the first line a transfer into the store",
         [this] {
             // The transfer's own stamps belong to store "03" and stay. For "01" the chain starts
             // from the target's level before it: 2 + 5 = 7, then 7 - 1 = 6.
             line(1, "M", u"03"_s, 5, {20.0, 15.0}, u"01"_s, 2.0);
             line(2, "V", u"01"_s, 1, {0.0, 0.0});
         },
         {{1, 20, 15}, {2, 7, 6}},
         1},
        {"a document under entry takes part",
         [this] {
             // The chain follows document numbers, not the order of insertion: document 3 comes
             // first with 10 to 9, then 1000000005 with 9 to 7.
             line(1, "P", u"01"_s, 10, {0.0, 10.0});
             line(1000000005, "V", u"01"_s, 2, {3.0, 1.0});
             line(3, "V", u"01"_s, 1, {0.0, 0.0});
         },
         {{3, 10, 9}, {1000000005, 9, 7}},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse document numbers, and an earlier case's lines would join the chain.
        db().exec(u"DELETE FROM SklDokR"_s);
        c.lines();
        const StockStampChain::Result result = StockStampChain(db()).run(Variant::Rechain);
        for (const auto &[document, before, after] : c.expected) {
            SCOPED_TRACE(document);
            EXPECT_DOUBLE_EQ(stamps(document).first, before);
            EXPECT_DOUBLE_EQ(stamps(document).second, after);
        }
        EXPECT_EQ(result.written, c.written);
        // One log line for the material, also in the cases where two rows are written.
        EXPECT_EQ(result.log, QStringList{u"Změna u položky LOZ"_s});
        const StockStampChain::Result again = StockStampChain(db()).run(Variant::Rechain);
        EXPECT_EQ(again.written, 0) << "a second run writes nothing";
        EXPECT_TRUE(again.log.isEmpty());
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE StavPoKam <> 99"_s).toInt(), 0)
        << "the target's stamps are never touched";
}

TEST_P(StockStampChainTest, OnlyMaterialsWithStockRowsAndTheirStoresLinesAreTouched)
{
    // Neither line's stamps of 1 and 1 fit a receipt of 10, so they would not survive if these
    // lines were chained.
    line(1, "P", u"05"_s, 10, {1.0, 1.0});                   // no stock row of "05"
    line(2, "P", u"01"_s, 10, {1.0, 1.0}, {}, {}, u"SRB"_s); // no stock rows at all
    const StockStampChain::Result result = StockStampChain(db()).run(Variant::Rechain);
    EXPECT_EQ(result.written, 0);
    EXPECT_EQ(stamps(1), std::pair(1.0, 1.0));
    EXPECT_EQ(stamps(2), std::pair(1.0, 1.0));
}

TEST_P(StockStampChainTest, DifferencesFromTheStockAreListedOnlyWhenAsked)
{
    // The stamps are consistent in themselves, so nothing is rewritten and the log can hold only
    // differences.
    line(1, "P", u"01"_s, 10, {0.0, 10.0});
    EXPECT_TRUE(StockStampChain(db()).run(Variant::Rechain).log.isEmpty());
    const QStringList log = StockStampChain(db()).run(Variant::Rechain, true).log;
    // "01" holds 6 against the line's 10; "03" holds 20 without any line.
    EXPECT_EQ(log,
              (QStringList{u"1. ROZDÍL SkladStav a StavPo : LOZ  6 x 10"_s,
                           u"2. ROZDÍL SkladStav a StavPo : LOZ  20 x "_s}));
}

TEST_P(StockStampChainTest, TheAlignmentSetsOnlyTheLastLineToTheStock)
{
    struct Case
    {
        const char *name;
        std::function<void()> lines;
        qint64 aligned; // 0: none
        // Stamps expected on the aligned document, or on document 1 when none is aligned.
        std::pair<double, double> stamps;
        int differences;
    };
    const Case cases[] = {
        {"a receipt last",
         [this] {
             // The level after the last line becomes the stock of 6, and the level before is
             // worked back from it: 6 - 4 = 2.
             line(1, "V", u"01"_s, 1, {9.0, 8.0});
             line(2, "P", u"01"_s, 4, {8.0, 12.0});
         },
         2,
         {2, 6},
         0},
        {"an issue last, a document under entry after it",
         [this] {
             // Unlike the chain, the alignment passes over the document under entry and takes
             // document 1 as the last: 6 after, and 6 + 1 = 7 before the issue.
             line(1, "V", u"01"_s, 1, {9.0, 8.0});
             line(1000000001, "P", u"01"_s, 4, {8.0, 12.0});
         },
         1,
         {7, 6},
         0},
        {"a transfer into the store last",
         [this] {
             // The transfer's stamps belong to store "05", which it leaves, so they cannot be set
             // to the stock of "01". The run writes nothing and logs a difference instead.
             line(1, "M", u"05"_s, 2, {22.0, 20.0}, u"01"_s, 1.0);
         },
         0,
         {22, 20},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"DELETE FROM SklDokR"_s);
        // Stock in "03" without any line would be logged as a difference of its own and upset the
        // counts.
        db().exec(u"UPDATE SkladStav SET Mnozstvi = 0 WHERE CisSklad = '03'"_s);
        c.lines();
        const StockStampChain::Result result =
            StockStampChain(db()).run(Variant::LastLineAlignment);
        if (c.aligned != 0)
            EXPECT_EQ(stamps(c.aligned), c.stamps);
        else
            EXPECT_EQ(stamps(1), c.stamps);
        EXPECT_EQ(result.written, c.aligned != 0 ? 1 : 0);
        // Only the difference entries are counted, since the log may hold other lines. This
        // variant lists them without being asked to.
        EXPECT_EQ(result.log.filter(u"ROZDÍL"_s).size(), c.differences)
            << result.log.join(u'|').toStdString();
    }
}

TEST_P(StockStampChainTest, AStoppedRunLeavesEveryStampAsItWas)
{
    // Without a stock row "SRB" would be left out, and the run would have only one material to
    // work on.
    db().exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES ('SRB', '01', 1)"_s);
    // 5 and 0 do not fit a receipt of 10, so the line gives the chain something to correct.
    line(1, "P", u"01"_s, 10, {5.0, 0.0});
    line(2, "P", u"01"_s, 1, {5.0, 0.0}, {}, {}, u"SRB"_s);
    // The first call lets the run go on and the second stops it; document 1 must then still show 5
    // and 0.
    int calls = 0;
    const StockStampChain::Result result =
        StockStampChain(db()).run(Variant::Rechain, false, [&calls](int) { return ++calls < 2; });
    EXPECT_TRUE(result.stopped);
    EXPECT_EQ(stamps(1), std::pair(5.0, 0.0));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(StockStampChainTest);
