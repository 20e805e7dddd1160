/*
 * Checks the cancelling of fixed stock documents by a counter-document with negated quantities. A
 * test first fixes an issue or a receipt through StockPosting, then calls open, which builds the
 * storno under a temporary number, and fix, which asks through the prompt and gives it a final
 * number. A fix that cannot go through returns 0, so the tests then read stock, order, supplier
 * and counter values to see that they did not change. Answers must be queued on the shared prompt
 * before fix is called. Document numbers are predictable: the first fixed document gets 500 and
 * its storno 501.
 */
#include "StockDatabase.h"
#include "StockRows.h"

#include "core/db/Connection.h"
#include "stock/DocumentStorno.h"
#include "core/db/Transaction.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stock::DocumentStorno;

namespace {

class DocumentStornoTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"ObjH"_s, u"ObjR"_s, u"MatDod"_s});
        // Negative stock is forbidden at first. The test that needs it switches the parameter on
        // halfway through.
        setParam(u"PovolMinusStav"_s, false);
        // KLN needs both a catalogue row and a stock row, here with 10 pieces at 3 in store 01.
        insertRow(u"MatCis"_s, stocktest::materialRow(u"KLN"_s, u"Klín"_s, 10, 3));
        insertRow(u"SkladStav"_s, stocktest::stockRow(u"KLN"_s, u"01"_s, 10, 3));
    }

    // A fixed issue of LOZ 4, KLN 2 and LOZ 1 from "01".
    qint64 fixedIssue()
    {
        // LOZ appears on two lines on purpose: marking by material has to reach both. The issue
        // takes 5 LOZ and 2 KLN from stock.
        const qint64 temporary = addIssue({{u"LOZ"_s, 4, Money::fromWhole(12)},
                                           {u"KLN"_s, 2, Money::fromWhole(3)},
                                           {u"LOZ"_s, 1, Money::fromWhole(12)}});
        return stock::StockPosting(db(), clock).fix(temporary, u"NOVAK"_s).number;
    }

    // A fixed receipt of 6 LOZ at 20 from order 77 of supplier 9.
    qint64 fixedReceipt()
    {
        const qint64 temporary = stock::temporaryNumberOf(5);
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, temporary},
                   {u"Zn"_s, u"P"_s},
                   {u"DrP"_s, u"P1"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Partner"_s, 9},
                   {u"CisObj"_s, 77},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 20), QTime())}});
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, temporary},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"LOZ"_s},
                   {u"Prijem"_s, 6.0},
                   {u"FakCena"_s, Money::fromWhole(20).toSqlValue()},
                   {u"Partner"_s, 9},
                   {u"Por"_s, 1}});
        // The order and supplier rows are added only after the receipt is fixed, so their figures
        // are exactly those written below: 6 pieces received at 20 make 120.
        const qint64 number = stock::StockPosting(db(), clock).fix(temporary, u"NOVAK"_s).number;
        insertRow(u"ObjH"_s, {{u"CisObj"_s, 77}, {u"Partner"_s, 9}});
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, 77},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"LOZ"_s},
                   {u"Mnozstvi"_s, 10.0},
                   {u"MnozPrij"_s, 6.0},
                   {u"KcPrij"_s, Money::fromWhole(120).toSqlValue()}});
        insertRow(u"MatDod"_s,
                  {{u"KodMat"_s, u"LOZ"_s},
                   {u"Partner"_s, 9},
                   {u"MnozPrij"_s, 6.0},
                   {u"KcPrij"_s, Money::fromWhole(120).toSqlValue()},
                   {u"PocPri"_s, 1}});
        // 10 ordered less 6 received leaves 4 still on order.
        db().exec(u"UPDATE MatCis SET ObjMnoz = 4 WHERE KodMat = 'LOZ'"_s);
        return number;
    }

    double stock(const QString &material)
    {
        return value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = ? AND CisSklad = '01'"_s,
                     {material})
            .toDouble();
    }
    // The counter holds the next number to be given out, so it reads 502 once 501 is used.
    int counter() { return value(u"SELECT CisSkladDokl FROM Param"_s).toInt(); }
    // Each line reads as code, received/issued, then the number of the storno that cancelled it.
    // An uncancelled line ends in a bare space, since NULL and 0 both count as none: "KLN 0/2 501"
    // against "LOZ 0/4 ".
    QStringList linesOf(qint64 number)
    {
        QStringList lines;
        QSqlQuery rows = db().exec(u"SELECT KodPol, Prijem, Vydej, StornDokl FROM SklDokR "
                                   "WHERE CDokl = ? ORDER BY Por"_s,
                                   {number});
        while (rows.next())
            lines.append(rows.value(0).toString() + u' ' + rows.value(1).toString() + u'/'
                         + rows.value(2).toString() + u' '
                         + (rows.value(3).toInt() ? rows.value(3).toString() : QString()));
        return lines;
    }
};

// Two of three lines deleted: the storno reverses one line, marks the head
// and that material's lines; a later storno offers the other one.
TEST_P(DocumentStornoTest, APartialIssueStornoMarksOnlyWhatItCancelled)
{
    const qint64 issue = fixedIssue();
    ASSERT_EQ(issue, 500);
    addIssue({{u"SRB"_s, 1, Money::fromWhole(2)}}); // the user's leftover
    DocumentStorno storno(db(), clock);
    const qint64 temporary = storno.open(issue, 5, u"NOVAK"_s);
    // The lines are the issue's own with the sign turned, and the leftover SRB line is not among
    // them.
    EXPECT_EQ(linesOf(temporary), (QStringList{u"LOZ 0/-4 "_s, u"KLN 0/-2 "_s, u"LOZ 0/-1 "_s}));
    EXPECT_EQ(value(u"SELECT StorDoklkDokl FROM SklDokH WHERE CDokl = ?"_s, {temporary}).toInt(),
              500);
    // Both LOZ lines go, which leaves KLN as the only material to cancel.
    db().exec(u"DELETE FROM SklDokR WHERE CDokl = ? AND KodPol = 'LOZ'"_s, {temporary});

    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(storno.fix(temporary, u"NOVAK"_s, prompt), 501);
    // KLN returns from 8 to 10, while LOZ stays at 25, the 30 before the issue less 5.
    EXPECT_DOUBLE_EQ(stock(u"KLN"_s), 10);
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 25);
    // The head is marked even though only part of the document is cancelled, so this mark alone
    // must not stop a later storno.
    EXPECT_EQ(value(u"SELECT StornDokl FROM SklDokH WHERE CDokl = 500"_s).toInt(), 501);
    EXPECT_EQ(linesOf(500), (QStringList{u"LOZ 0/4 "_s, u"KLN 0/2 501"_s, u"LOZ 0/1 "_s}));
    EXPECT_EQ(counter(), 502);

    const qint64 again = storno.open(issue, 5, u"NOVAK"_s);
    // KLN already carries 501 and is not offered again, which keeps it from being returned to
    // stock twice.
    EXPECT_EQ(linesOf(again), (QStringList{u"LOZ 0/-4 "_s, u"LOZ 0/-1 "_s}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(storno.fix(again, u"NOVAK"_s, prompt), 502);
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 30);
    EXPECT_EQ(linesOf(500), (QStringList{u"LOZ 0/4 502"_s, u"KLN 0/2 501"_s, u"LOZ 0/1 502"_s}));
    // A counter-document is never offered itself.
    EXPECT_THROW(storno.open(501, 5, u"NOVAK"_s), std::runtime_error);
}

TEST_P(DocumentStornoTest, AFixWhileATransactionRunsIsRefusedAndLeavesTheDocumentUnfixed)
{
    const qint64 issue = fixedIssue();
    DocumentStorno storno(db(), clock);
    const qint64 temporary = storno.open(issue, 5, u"NOVAK"_s);
    {
        // The inner block keeps this transaction open during fix and ends it before the table is
        // read again.
        core::db::Transaction running(db());
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_EQ(storno.fix(temporary, u"NOVAK"_s, prompt), 0);
    }
    // The texts are searched as a whole because the prompt may hold other messages from the same
    // call.
    EXPECT_TRUE(prompt.texts().contains(u"Transakce je již jednou spuštěna! Zkuste znovu."_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(value(u"SELECT StornDokl FROM SklDokH WHERE CDokl = ?"_s, {issue}).toInt(), 0);
}

TEST_P(DocumentStornoTest, AReceiptStornoGivesTheOrderAndTheSupplierBackTheirQuantities)
{
    const qint64 receipt = fixedReceipt();
    DocumentStorno storno(db(), clock);
    const qint64 temporary = storno.open(receipt, 5, u"NOVAK"_s);
    // The price is copied unchanged. The minus sign sits on the quantity alone.
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE CDokl = ?"_s, {temporary}),
              Money::fromWhole(20));
    prompt.queueAnswer(Prompt::Answer::Yes);
    const qint64 number = storno.fix(temporary, u"NOVAK"_s, prompt);
    ASSERT_GT(number, 0) << prompt.texts().join(u" | "_s).toStdString();
    // The receipt had raised LOZ from 30 to 36, and the storno takes the 6 back. The quantity on
    // order grows from 4 to 10 in return.
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 30);
    EXPECT_DOUBLE_EQ(value(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'LOZ'"_s).toDouble(), 10);
    EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM ObjR"_s).toDouble(), 0);
    EXPECT_EQ(money(u"SELECT KcPrij FROM ObjR"_s), Money());
    // The order line now points to the storno as its document.
    EXPECT_EQ(value(u"SELECT CDokl FROM ObjR"_s).toLongLong(), number);
    EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM MatDod"_s).toDouble(), 0);
    // PocPri rises from 1 to 2 instead of falling back to 0, unlike the quantity and the amount.
    EXPECT_EQ(value(u"SELECT PocPri FROM MatDod"_s).toInt(), 2);
    // 6 pieces at 20, negated, give -120.
    EXPECT_EQ(money(u"SELECT SumFakCena FROM SklDokH WHERE CDokl = ?"_s, {number}),
              Money::fromWhole(-120));
}

// Goods received and issued since: the storno would go below zero.
TEST_P(DocumentStornoTest, AReceiptStornoIntoNegativeStockIsRefusedUnlessAllowedAndConfirmed)
{
    const qint64 receipt = fixedReceipt();
    // With 2 pieces left, taking back 6 would end at -4.
    db().exec(u"UPDATE SkladStav SET Mnozstvi = 2 WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s);
    DocumentStorno storno(db(), clock);
    int reports = 0;
    storno.setStockReport([&reports](const QList<stock::IssueLine> &) { ++reports; });
    const qint64 temporary = storno.open(receipt, 5, u"NOVAK"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(storno.fix(temporary, u"NOVAK"_s, prompt), 0);
    // The first text is skipped, and only the two messages of the refusal are compared.
    EXPECT_EQ(
        prompt.texts().mid(1),
        (QStringList{u"Položka STORNO příjemky se po zafixování dostane do záporného stavu!"_s,
                     u"Opravte a zafixujte znovu."_s}));
    EXPECT_EQ(reports, 1);
    // The receipt used 500, so 501 is still free: a refused fix must not use up a number.
    EXPECT_EQ(counter(), 501);

    setParam(u"PovolMinusStav"_s, true);
    prompt.clear();
    // Once negative stock is allowed, a second confirmation is needed, so two answers are queued.
    // The same temporary document is fixed again without being reopened.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(storno.fix(temporary, u"NOVAK"_s, prompt), 501);
    EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), -4);
}

TEST_P(DocumentStornoTest, AFailedFixLeavesEverythingAsItWasAndTheStornoUnfixed)
{
    const qint64 receipt = fixedReceipt();
    DocumentStorno storno(db(), clock);
    const qint64 temporary = storno.open(receipt, 5, u"NOVAK"_s);
    // The rounds share one storno, so each also shows that the failure before it left the document
    // fit for another try.
    for (const int failing : {10, 18, 20, 22}) {
        SCOPED_TRACE(failing);
        // The hook throws when fix reaches the chosen step, which puts the failure at four
        // different points of the work.
        storno.setStepHook([failing](int step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_EQ(storno.fix(temporary, u"NOVAK"_s, prompt), 0);
        EXPECT_EQ(prompt.lastText(), u"Chyba při fixaci! Zkuste znovu."_s);
        EXPECT_EQ(counter(), 501);
        // 36 is the stock with the receipt still in force. Order and supplier likewise keep their
        // 6 pieces.
        EXPECT_DOUBLE_EQ(stock(u"LOZ"_s), 36);
        EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM ObjR"_s).toDouble(), 6);
        EXPECT_DOUBLE_EQ(value(u"SELECT MnozPrij FROM MatDod"_s).toDouble(), 6);
        // The mark must still be NULL and not merely zero, as nothing may have been written to the
        // receipt.
        EXPECT_TRUE(value(u"SELECT StornDokl FROM SklDokH WHERE CDokl = ?"_s, {receipt}).isNull());
        // The storno's single line is still filed under the temporary number.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {temporary}).toInt(), 1);
    }
}

VELMARIS_INSTANTIATE_BACKENDS(DocumentStornoTest);

} // namespace
