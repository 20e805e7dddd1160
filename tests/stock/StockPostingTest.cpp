/*
 * Checks that fixing a temporary stock document either posts it whole or leaves no trace. A test
 * writes a document with addIssue, runs StockPosting::fix on it and reads the tables back by SQL:
 * the counter, the head, the stamps on the lines, the stock by store and by location, and the
 * catalogue totals. The numbers start from a counter of 500 and from "LOZ" with 30 in store "01",
 * 50 overall and a price of 12. The last two tests bring in a second connection to show that
 * writers queue for the counter.
 */
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "core/db/SaveScope.h"
#include "core/db/DbError.h"
#include "core/services/Money.h"
#include "core/services/StockDocumentCounter.h"
#include "stock/StockPosting.h"

#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::PostingFailed;
using stock::StockPosting;

namespace {

class StockPostingTest : public stocktest::StockDatabaseTest
{
protected:
    // A NULL turns into 0 here, so where an absent value matters the tests count rows or ask
    // isNull() instead.
    double number(const QString &sql, const QVariantList &values = {})
    {
        return value(sql, values).toDouble();
    }
    double storeStock(const QString &material, const QString &store = u"01"_s)
    {
        return number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = ?"_s,
                      {material, store});
    }
    // The stored value is the next number to be given out, not the last one used: with 500 stored,
    // a fix takes 500 and leaves 501.
    int counter() { return value(u"SELECT CisSkladDokl FROM Param"_s).toInt(); }
};

TEST_P(StockPostingTest, AnIssueStampsItsLinesLowersTheStockAndTakesTheNextNumber)
{
    // With locations tracked the posting also has to lower the location's row, which is seeded
    // with the same 30 as the store so that both end alike.
    setParam(u"SledSkladLokace"_s, true);
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A1"_s},
               {u"Mnozstvi"_s, 30.0},
               {u"Vydej"_s, 0.0}});
    // The fifth decimals are chosen to land on halves. 30 - 2.00005 = 27.99995 goes to the even
    // 28.0000, and 28 - 3.00015 = 24.99985 goes to the even 24.9998.
    const qint64 temporary = addIssue(
        {{u"LOZ"_s, 2.00005, Money::fromWhole(12)}, {u"LOZ"_s, 3.00015, Money::fromWhole(12)}});
    // There is no WHERE because the document's two lines are the only ones in the table; the reads
    // by Por alone further down depend on the same.
    db().exec(u"UPDATE SklDokR SET Umisteni = 'A1'"_s);

    StockPosting posting(db(), clock);
    const stock::PostingResult result = posting.fix(temporary, u"NOVAK"_s);

    EXPECT_EQ(result.number, 500);
    EXPECT_EQ(counter(), 501);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 500"_s).toInt(), 2);
    // The head is moved to the new number and not copied, so nothing may be left under the
    // temporary one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {temporary}).toInt(), 0);
    EXPECT_EQ(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = 500"_s).toString(), u"NOVAK"_s);
    // The posting takes its time from the clock handed to it, which is why the stamp can be
    // compared for equality.
    EXPECT_EQ(value(u"SELECT DatCasFixace FROM SklDokH WHERE CDokl = 500"_s).toDateTime(),
              clock.now());
    // Each line sees the stock the lines before it left, to 4 decimals, halves to even.
    EXPECT_DOUBLE_EQ(number(u"SELECT StavPred FROM SklDokR WHERE Por = 1"_s), 30);
    EXPECT_DOUBLE_EQ(number(u"SELECT StavPo FROM SklDokR WHERE Por = 1"_s), 28);
    EXPECT_DOUBLE_EQ(number(u"SELECT StavPred FROM SklDokR WHERE Por = 2"_s), 28);
    EXPECT_DOUBLE_EQ(number(u"SELECT StavPo FROM SklDokR WHERE Por = 2"_s), 24.9998);
    EXPECT_EQ(value(u"SELECT DrP FROM SklDokR WHERE Por = 2"_s).toString(), u"V1"_s);
    EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 24.9998);
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStavUmist WHERE KodMat = 'LOZ'"_s),
                     24.9998);
    // The overall quantity is rounded line by line in the same way: 50 becomes 48 and then
    // 44.9998.
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 44.9998);
    // Σ quantity × price, each product rounded to 4 decimals first.
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 500"_s).toString(),
              (Money::product(2.00005, Money::fromWhole(12))
               + Money::product(3.00015, Money::fromWhole(12)))
                  .toString());
    // The average price: received value less issued over what is left.
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s),
              Money::fromWhole(12));
    // Neither the store nor the settings ask for the under-limit mail.
    EXPECT_FALSE(result.underLimitWanted);
}

TEST_P(StockPostingTest, TheAveragePriceIsZeroWhenNothingIsLeft)
{
    // Ten pieces received for 1000 make 100 each, and the issue takes all ten at that price. Both
    // the value and the quantity left are then zero, so the average cannot be had by dividing and
    // has to be written as zero.
    db().exec(u"UPDATE SkladStav SET Mnozstvi = 10, Prijem = 10, PrijemKc = ? "
              "WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s,
              {Money::fromWhole(1000).toSqlValue()});
    StockPosting posting(db(), clock);
    posting.fix(addIssue({{u"LOZ"_s, 10, Money::fromWhole(100)}}), u"NOVAK"_s);
    EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 0);
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s),
              Money());
    EXPECT_EQ(money(u"SELECT VydejKc FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s),
              Money::fromWhole(1000));
}

// The catalogue's price after an issue from totals of 50 received for 600:
// the average the totals give, whether the stored price already was it, was
// stale, was empty or moves with the issue's own price; an empty price is
// written even when the issue leaves an average of nothing.
TEST_P(StockPostingTest, AnIssueLeavesTheCataloguesAveragePriceOfItsTotals)
{
    struct Case
    {
        const char *name;
        QVariant stored;
        double quantity;
        Money issuedAt;
        Money expected;
    };
    const Money twelve = Money::fromWhole(12);
    // A null that still has a type, so that it is bound as an empty integer like the values
    // toSqlValue() gives for the other cases.
    const QVariant empty(QMetaType(QMetaType::LongLong));
    // Five pieces at 12 leave (600 - 60) / 45 = 12, whatever price was stored before. Five at 20
    // leave (600 - 100) / 45, about 11.1111, and an issue of all 50 leaves nothing to average.
    const QList<Case> cases{
        {"stays", twelve.toSqlValue(), 5, twelve, twelve},
        {"stale", Money::fromWhole(10).toSqlValue(), 5, twelve, twelve},
        {"empty", empty, 5, twelve, twelve},
        {"empty, all issued", empty, 50, twelve, Money()},
        {"moves", twelve.toSqlValue(), 5, Money::fromWhole(20), Money::fromDouble(500.0 / 45)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The scope is never committed, so what one case posts is not carried over into the next.
        core::db::SaveScope undone(db());
        // The opening stock and the issues so far are set to zero, so that only the 50 received
        // for 600 and the case's own issue enter the average.
        db().exec(u"UPDATE MatCis SET PocStav = 0, PocStavKc = 0, Prijem = 50, PrijemKc = ?, "
                  "Vydej = 0, VydejKc = 0, Cena = ? WHERE KodMat = 'LOZ'"_s,
                  {Money::fromWhole(600).toSqlValue(), c.stored});
        StockPosting posting(db(), clock);
        posting.fix(addIssue({{u"LOZ"_s, c.quantity, c.issuedAt}}), u"NOVAK"_s);
        // Asked apart from the amount, because an empty price could otherwise pass for the zero
        // that the case with everything issued expects.
        EXPECT_FALSE(db().scalar(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s).isNull());
        EXPECT_EQ(money(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s), c.expected);
        EXPECT_DOUBLE_EQ(number(u"SELECT Vydej FROM MatCis WHERE KodMat = 'LOZ'"_s), c.quantity);
    }
}

TEST_P(StockPostingTest, AFailureAtAnyStepLeavesStockCounterAndTemporaryNumberAsTheyWere)
{
    setParam(u"SledSkladLokace"_s, true);
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, QString()},
               {u"Mnozstvi"_s, 30.0}});
    // "LOZ" already has a stock row and "SRB" has none, so a failure has to undo both a changed
    // row and a newly created one.
    const qint64 temporary =
        addIssue({{u"LOZ"_s, 4, Money::fromWhole(12)}, {u"SRB"_s, 1, Money::fromWhole(2)}});
    // All sixteen rounds use the same temporary document, so a round that left something behind
    // would also upset the ones after it.
    for (int failing = 1; failing <= 16; ++failing) {
        SCOPED_TRACE(failing);
        StockPosting posting(db(), clock);
        // The hook is called with the number of each step. Whatever it throws has to come out of
        // fix() as PostingFailed with that step and the original text.
        posting.setStepHook([failing](int step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        try {
            posting.fix(temporary, u"NOVAK"_s);
            // Reached when the hook was never called with this number, so the document has to pass
            // through every one of the sixteen steps.
            ADD_FAILURE() << "the fix went through";
        } catch (const PostingFailed &failed) {
            EXPECT_EQ(failed.step(), failing);
            EXPECT_EQ(failed.message(), u"injected"_s);
        }
        EXPECT_EQ(counter(), 500);
        EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 30);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStav WHERE KodMat = 'SRB'"_s).toInt(), 0);
        EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStavUmist WHERE KodMat = 'LOZ'"_s), 30);
        EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 50);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {temporary}).toInt(), 2);
        EXPECT_TRUE(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = ?"_s, {temporary}).isNull());
        // The posting opened the transaction itself and has to close it on failure as well, or the
        // next round would run inside the remains of this one.
        EXPECT_FALSE(db().inTransaction());
    }
    // And it can be fixed afterwards.
    StockPosting posting(db(), clock);
    // Still 500 after sixteen failures: an attempt that fails uses up no number.
    EXPECT_EQ(posting.fix(temporary, u"NOVAK"_s).number, 500);
}

TEST_P(StockPostingTest, ALineOfAnotherStoreFailsAtStepThree)
{
    const qint64 temporary = addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}});
    // Only the line is moved to "03"; the head stays with "01". The message names the line's store
    // first and the document's second.
    db().exec(u"UPDATE SklDokR SET Sklad = '03'"_s);
    StockPosting posting(db(), clock);
    try {
        posting.fix(temporary, u"NOVAK"_s);
        FAIL();
    } catch (const PostingFailed &failed) {
        EXPECT_EQ(failed.step(), 3);
        EXPECT_TRUE(failed.message().contains(u"s rozdílným skladem! (03 x 01)"_s))
            << failed.message().toStdString();
    }
    // The refusal comes in the middle of the posting, so the counter is checked as well.
    EXPECT_EQ(counter(), 500);
}

TEST_P(StockPostingTest, AnIssueIntoNegativeStockCreatesTheMissingRowsWithTheNegativeQuantity)
{
    setParam(u"SledSkladLokace"_s, true);
    StockPosting posting(db(), clock);
    // "SRB" starts with no stock row and no location row. Both have to be created holding 0 - 3 =
    // -3, and the overall quantity goes the same way.
    posting.fix(addIssue({{u"SRB"_s, 3, Money::fromWhole(2)}}), u"NOVAK"_s);
    EXPECT_DOUBLE_EQ(storeStock(u"SRB"_s), -3);
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStavUmist WHERE KodMat = 'SRB'"_s), -3);
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'SRB'"_s), -3);
}

// The rows of a document's lines are read together and written after the
// last line: codes that differ in case are one material, and a row the first
// line made is the row the later lines of the material meet.
TEST_P(StockPostingTest, LinesOfOneMaterialInAnyCaseMeetOneRowEachAfterTheOneBefore)
{
    setParam(u"SledSkladLokace"_s, true);
    const qint64 temporary = addIssue({{u"SRB"_s, 3, Money::fromWhole(2)},
                                       {u"loz"_s, 4, Money::fromWhole(12)},
                                       {u"srb"_s, 1, Money::fromWhole(2)},
                                       {u"LOZ"_s, 6, Money::fromWhole(12)}});
    db().exec(u"UPDATE SklDokR SET Umisteni = 'A1'"_s);
    StockPosting posting(db(), clock);
    posting.fix(temporary, u"NOVAK"_s);
    // With locations tracked the stamps follow the location, not the store. "A1" has no row for
    // either material, so "LOZ" starts at 0 and goes to -4 and -10, although the store itself goes
    // from 30 to 20.
    const struct
    {
        int por;
        double before, after;
    } lines[] = {{1, 0, -3}, {2, 0, -4}, {3, -3, -4}, {4, -4, -10}};
    for (const auto &line : lines) {
        SCOPED_TRACE(line.por);
        EXPECT_DOUBLE_EQ(number(u"SELECT StavPred FROM SklDokR WHERE Por = ?"_s, {line.por}),
                         line.before);
        EXPECT_DOUBLE_EQ(number(u"SELECT StavPo FROM SklDokR WHERE Por = ?"_s, {line.por}),
                         line.after);
    }
    // Both spellings are asked for, so that a second row made for "srb" is counted even where the
    // database tells case apart.
    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM SkladStav WHERE KodMat = 'SRB' OR KodMat = 'srb'"_s).toInt(),
        1);
    EXPECT_DOUBLE_EQ(storeStock(u"SRB"_s), -4);
    EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 20);
    EXPECT_DOUBLE_EQ(number(u"SELECT Vydej FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '01'"_s),
                     10);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStavUmist WHERE KodMat = 'LOZ' OR KodMat = 'loz'"_s)
                  .toInt(),
              1);
    EXPECT_DOUBLE_EQ(
        number(u"SELECT Mnozstvi FROM SkladStavUmist WHERE KodMat IN ('LOZ', 'loz')"_s), -10);
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'SRB'"_s), -4);
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 40);
    // The last issue carries the document's date at midnight and not the time of the fix.
    EXPECT_EQ(value(u"SELECT DatPoslVyd FROM MatCis WHERE KodMat = 'LOZ'"_s).toDateTime(),
              QDateTime(QDate(2024, 3, 26), QTime()));
}

TEST_P(StockPostingTest, InsideTheCallersTransactionTheFixStandsOrFallsWithIt)
{
    const qint64 temporary = addIssue({{u"LOZ"_s, 5, Money::fromWhole(12)}});
    {
        // The caller's transaction is open before the fix, so the fix has to join it: success must
        // not commit it, and the rollback below must take back the number, the stock and the
        // renumbering together.
        core::db::SaveScope caller(db());
        StockPosting posting(db(), clock);
        EXPECT_EQ(posting.fix(temporary, u"NOVAK"_s).number, 500);
        EXPECT_TRUE(db().inTransaction());
        caller.rollback();
    }
    EXPECT_EQ(counter(), 500);
    EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 30);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = ?"_s, {temporary}).toInt(), 1);
}

// A document whose lines are written once the number is taken ends as one
// whose lines are renumbered from the temporary number: the same lines,
// stamps, stock and counter, and the same refusal of a line of another
// store. Each way runs in a transaction rolled back afterwards.
TEST_P(StockPostingTest, LinesWrittenUnderTheTakenNumberAreFixedAsRenumberedOnes)
{
    using Lines = QList<std::tuple<QString, QString, double>>; // material, store, quantity
    const QDateTime date(QDate(2024, 3, 26), QTime());
    // Runs one document and returns what can be seen of the outcome as a list of strings, so that
    // the two ways are compared in one step, including the step and message of a refusal.
    const auto fixed = [&](const Lines &lines, bool byWriter) {
        QStringList result;
        core::db::SaveScope around(db());
        QList<std::tuple<QString, double, Money>> issued;
        for (const auto &[material, store, quantity] : lines)
            issued.append({material, quantity, Money::fromWhole(12)});
        // For the writer's way the document starts as a bare head; its lines come only from the
        // callback, under the final number.
        const qint64 temporary = addIssue(byWriter ? decltype(issued){} : issued);
        int por = 0;
        for (const auto &[material, store, quantity] : lines) {
            ++por;
            // addIssue writes the whole document with one store, so a line meant for another store
            // is changed afterwards, found by its position counted from 1.
            if (!byWriter)
                db().exec(u"UPDATE SklDokR SET Sklad = ? WHERE Por = ?"_s, {store, por});
        }
        StockPosting posting(db(), clock);
        if (byWriter) {
            // The callback gets the number just taken and has to write complete lines under it,
            // with Por running from 1 as on the renumbered ones.
            posting.setLinesWriter([&](qint64 number) {
                int por = 0;
                for (const auto &[material, store, quantity] : lines)
                    insertRow(u"SklDokR"_s,
                              {{u"CDokl"_s, number},
                               {u"Zn"_s, u"V"_s},
                               {u"DrP"_s, u"V1"_s},
                               {u"DatumPoh"_s, date},
                               {u"Sklad"_s, store},
                               {u"KodPol"_s, material},
                               {u"Vydej"_s, quantity},
                               {u"CenaMJ"_s, Money::fromWhole(12).toSqlValue()},
                               {u"Por"_s, ++por}});
            });
        }
        try {
            result << u"number %1"_s.arg(posting.fix(temporary, u"NOVAK"_s).number);
        } catch (const PostingFailed &failed) {
            result << u"step %1: %2"_s.arg(failed.step()).arg(failed.message());
            // Rolled back before the counter is read, so the string shows the counter as it was
            // before the document.
            around.rollback();
            result << u"counter %1"_s.arg(counter());
            return result;
        }
        QSqlQuery stored = db().exec(
            u"SELECT CDokl, Zn, DrP, Sklad, DatumPoh, KodPol, Vydej, CenaMJ, Por, StavPred, "
            "StavPo FROM SklDokR ORDER BY Por"_s);
        while (stored.next()) {
            QStringList columns;
            // The bound has to match the eleven columns of the SELECT above; a column added there
            // is not compared until it is raised.
            for (int c = 0; c < 11; ++c)
                columns << stored.value(c).toString();
            result << columns.join(u" | "_s);
        }
        result << u"head %1"_s.arg(value(u"SELECT SumCenaMJ FROM SklDokH"_s).toString());
        for (const QString &material : {u"LOZ"_s, u"NOV"_s})
            result << u"%1 %2 %3"_s.arg(material)
                          .arg(number(u"SELECT SUM(Mnozstvi) FROM SkladStav WHERE KodMat = ?"_s,
                                      {material}))
                          .arg(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = ?"_s,
                                      {material}));
        result << u"counter %1"_s.arg(counter());
        // Also undone after success, so that the second way starts from the same stock and takes
        // the same number as the first.
        around.rollback();
        return result;
    };
    const QList<Lines> cases{
        // One material twice (each line after the one before) and a material
        // the stores do not hold yet.
        {{u"LOZ"_s, u"01"_s, 2}, {u"NOV"_s, u"01"_s, 1}, {u"LOZ"_s, u"01"_s, 3.00015}},
        // A line of another store: refused at its step, nothing stays.
        {{u"LOZ"_s, u"01"_s, 2}, {u"LOZ"_s, u"03"_s, 1}},
    };
    for (const Lines &lines : cases) {
        // The renumbered way is the reference. In the first case its two "LOZ" lines go from 30 to
        // 28 and then to 24.9998, and the writer's lines must carry the same stamps.
        const QStringList renumbered = fixed(lines, false);
        SCOPED_TRACE(renumbered.join(u" / "_s).toStdString());
        EXPECT_EQ(fixed(lines, true), renumbered);
    }
}

TEST_P(StockPostingTest, UnderLimitLinesNameEachMaterialBelowItsMinimumOnce)
{
    // An address on the store is enough to ask for the mail; the first test has none and expects
    // underLimitWanted to be false.
    db().exec(u"UPDATE CisSklad SET Mail = 'sklad@example.com' WHERE Cislo = '01'"_s);
    db().exec(u"UPDATE MatCis SET MaxLimit = 80, KritLimit = 5, ObjDoba = 14, "
              "Kategorie1 = 'K', Vyrobce = 'SKF' WHERE KodMat = 'LOZ'"_s);
    StockPosting posting(db(), clock);
    const auto result = posting.fix(addIssue({{u"LOZ"_s, 3, Money::fromWhole(12)},
                                              {u"LOZ"_s, 4, Money::fromWhole(12)},
                                              {u"SRB"_s, 1, Money::fromWhole(2)}}),
                                    u"NOVAK"_s);
    EXPECT_TRUE(result.underLimitWanted);
    // "LOZ" falls from 50 to 47, still above its minimum of 45, and then to 43, so it is listed
    // once with the final quantity. "SRB" at -1 is under a minimum of 0. Limits that are not set
    // leave their brackets empty.
    EXPECT_EQ(
        result.underLimit,
        QStringList({u"LOZ - Ložisko (B-6204) : 43 [MinLimit:45] [MaxLimit:80] "
                     "[KritLimit:5] [ObjDoba:14] [Kategorie1:K] [Kategorie2:] [Vyrobce:SKF]"_s,
                     u"SRB - Šroub () : -1 [MinLimit:0] [MaxLimit:] [KritLimit:] "
                     "[ObjDoba:] [Kategorie1:] [Kategorie2:] [Vyrobce:]"_s}));
}

// Two workstations fixing at once: the second waits for the first's counter
// lock and takes the number after it.
TEST_P(StockPostingTest, TwoWorkstationsFixingAtOnceGetDifferentNumbers)
{
    // Both documents are written before the transaction below opens, so the second connection can
    // see its own while the first still holds the lock.
    const qint64 first = addIssue({{u"LOZ"_s, 1, Money::fromWhole(12)}}, u"01"_s, 5);
    const qint64 second = addIssue({{u"LOZ"_s, 2, Money::fromWhole(12)}}, u"01"_s, 1);
    core::db::SaveScope holding(db());
    StockPosting posting(db(), clock);
    EXPECT_EQ(posting.fix(first, u"NOVAK"_s).number, 500);
    // The open scope is handed over because the second fix can finish only once this one has
    // ended; nothing in the test itself commits it.
    const SecondWriter other = whileHolding(holding, [&](core::db::Connection &connection) {
        return StockPosting(connection, clock).fix(second, u"SPRAVCE"_s).number;
    });
    EXPECT_TRUE(other.waited) << "the second fix did not wait";
    EXPECT_EQ(other.error, "");
    EXPECT_EQ(other.number, 501);
    EXPECT_EQ(counter(), 502);
    // 30 - 1 - 2 = 27 shows that the second fix started from the stock the first one left and not
    // from the 30 it would have read before.
    EXPECT_DOUBLE_EQ(storeStock(u"LOZ"_s), 27);
}

// The counter the handheld's writer and the desktop's fix share: a second
// writer's take() waits for the first writer's transaction and reads the
// advanced counter.
TEST_P(StockPostingTest, TheCounterIsTakenUnderALockBothWritersShare)
{
    // Written by the second thread and read by this one while both run, hence atomic. Zero stands
    // for no number taken yet.
    std::atomic<qint64> taken = 0;
    {
        core::db::SaveScope first(db());
        const core::services::StockDocumentCounter counter(first);
        // take() only reads the number under the lock; the counter moves with advance(), and
        // others see the change after the commit.
        const qint64 number = counter.take();
        EXPECT_EQ(number, 500);
        std::thread other([&] {
            // A Qt database connection may be used only in the thread that made it, so this one is
            // opened, used and closed inside the thread.
            core::db::Connection connection(u"other-writer"_s);
            core::db::ConnectionParams params = testDatabase().params();
            // Much longer than the 300 ms for which the lock is held, so that the second writer
            // waits its turn and does not give up with an error.
            params.busyTimeoutMs = 20000;
            connection.open(params);
            {
                core::db::SaveScope second(connection);
                const core::services::StockDocumentCounter theirs(second);
                taken = theirs.take();
                theirs.advance(taken);
                second.commit();
            }
            connection.close();
        });
        QThread::msleep(300);
        // An expectation and not an assertion, since leaving the test here would destroy a thread
        // that has not been joined and end the program.
        EXPECT_EQ(taken, 0) << "the second writer did not wait";
        counter.advance(number);
        // The commit has to come before join(): the other thread waits for this lock, so joining
        // first would leave each waiting for the other.
        first.commit();
        other.join();
    }
    EXPECT_EQ(taken, 501);
    // One step for each writer, 500 to 501 to 502, so neither advance was lost.
    EXPECT_EQ(counter(), 502);
}

VELMARIS_INSTANTIATE_BACKENDS(StockPostingTest);

} // namespace
