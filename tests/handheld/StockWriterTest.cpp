/*
 * Saves receipts, issues and transfers the way the handheld does and checks what reaches the
 * database and the screen. A test fills a TDMsklad with rows, sets its kind and calls save, which
 * answers the question with Yes and runs confirm and then write through a logged-in device. The
 * result is read back by SQL and from the texts the prompt collected. Refusals are tested as
 * closely as successes: nothing may be stored, the counter must stay and the rows must remain for
 * another attempt. Two derived fixtures reuse this setup, one with tight service limits and one
 * for the store buttons that precede a document.
 */
#include "StockFixture.h"

#include "core/data/Field.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/stock/StockDocumentSave.h"
#include "handheld/stock/StoreChoice.h"
#include "handheld/stock/LocalCountTable.h"
#include "handheld/stock/TDMsklad.h"
#include "stock/closing/ClosingMark.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using handheld::stock::StockDocumentSave;
using handheld::stock::TDMsklad;

namespace {

// The kind of the document and the entry given to save have to agree: P goes with receipt, V with
// issue and M with transfer. Each test sets the kind itself before it saves.
class StockWriterTest : public handheldtest::StockFixture
{
protected:
    // A row of the document on the screen.
    static void addRow(TDMsklad &dm, const QString &kodMat, double mnozstvi, Money cena = {})
    {
        // Repeated calls add to the same document, since opening the set again keeps the rows
        // already in it. After post the new row stays current, so a test can call edit straight
        // afterwards to add locations.
        dm.memSklDokR.open();
        dm.memSklDokR.append();
        dm.memSklDokR[u"KodMat"_s] = kodMat;
        dm.memSklDokR[u"Mnozstvi"_s] = mnozstvi;
        // Issues and transfers leave the price at zero, because their value comes from the stock's
        // average price. A receipt needs a price above zero unless the user may enter zero prices.
        dm.memSklDokR[u"CenaMJ"_s].setValue(cena);
        dm.memSklDokR.post();
    }

    // "ULOŽIT" answered Yes; true when the document was written.
    bool save(TDMsklad &dm, const StockDocumentSave::Entry &entry)
    {
        StockDocumentSave save(*device, prompt, clock, dm);
        StockDocumentSave::Missing missing;
        // The answer is queued first because confirm asks and reads it within the same call.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        if (!save.confirm(entry, novak(), missing))
            return false;
        // False can come from confirm or from write, so tests of a refusal also check the prompt's
        // text to tell which rule stopped the document.
        return save.write(entry, novak());
    }

    // Reads an amount as Money, so that prices and sums are compared as Money and not as
    // floating-point numbers.
    Money money(const QString &sql, const QVariantList &values = {})
    {
        return Money::fromSqlValue(value(sql, values));
    }

    void SetUp() override
    {
        StockFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so without
        // this check the login would run against an environment that is not ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    }

    // Set by SetUp and replaced by a test that needs a new login. As a member of the derived class
    // it is destroyed before the base fixture's own members.
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
    // The fields are, in order, the store, the target store, the movement kind and the cost centre
    // stored in NaklStred; the last two stay empty throughout. The code in brackets is what ends
    // up in DrP, here PR.
    const StockDocumentSave::Entry receipt{u"S1"_s, {}, u"[PR] Příjem"_s, u"NS1"_s, {}, {}};
    const StockDocumentSave::Entry issue{u"S1"_s, {}, u"[VY] Výdej"_s, {}, {}, {}};
    // The one entry of the three with a target store; confirm reports skladKam as missing when a
    // transfer lacks it.
    const StockDocumentSave::Entry transfer{u"S1"_s, u"S2"_s, u"[PV] Převod"_s, {}, {}, {}};
};

TEST_P(StockWriterTest, AReceiptIntoAStoreWithoutStockCreatesTheRowAndTakesTheNextNumber)
{
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 3, Money::fromString(u"10.5"));
    addRow(dm, u"M2"_s, 1, Money::fromWhole(2));
    // The lock check before the question, then the document in one request.
    const int before = device->requestCount();
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(device->requestCount() - before, 2);
    EXPECT_EQ(prompt.lastText(), u"Příjemka v QVX byla v pořádku vystavena."_s);

    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 3);
    EXPECT_EQ(value(u"SELECT Prijem FROM SkladStav WHERE KodMat = 'M1'"_s).toDouble(), 3);
    // 3 pieces at 10.5 make 31.5.
    EXPECT_EQ(money(u"SELECT PrijemKc FROM SkladStav WHERE KodMat = 'M1'"_s),
              Money::fromString(u"31.5"));
    // With no earlier stock to average with, the store's price is the receipt's own price, and the
    // catalogue below takes it too.
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'M1'"_s),
              Money::fromString(u"10.5"));
    EXPECT_EQ(money(u"SELECT Cena FROM MatCis WHERE KodMat = 'M1'"_s), Money::fromString(u"10.5"));
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(), 3);

    // The document took the counter's number, which rose by one.
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 501);
    // The document carries the counter's value from before the save, 500, while the counter
    // already points to the next one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = 500"_s).toInt(), 1);
    // A document is written under this temporary number first, so a finished save must leave
    // neither a header nor rows there.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = 1230000000"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 1230000000"_s).toInt(), 0);
    // 31.5 for M1 and 1 at 2 for M2 give 33.5.
    EXPECT_EQ(money(u"SELECT SumFakCena FROM SklDokH WHERE CDokl = 500"_s),
              Money::fromString(u"33.5"));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 500"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT NaklStred FROM SklDokH WHERE CDokl = 500"_s).toString(), u"NS1"_s);
    EXPECT_EQ(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = 500"_s).toString(), u"Novak"_s);
    // StavPo is the stock after the row: 0 + 3.
    EXPECT_EQ(value(u"SELECT StavPo FROM SklDokR WHERE CDokl = 500 AND KodPol = 'M1'"_s).toDouble(),
              3);
    EXPECT_EQ(value(u"SELECT DrP FROM SklDokR WHERE CDokl = 500 AND KodPol = 'M1'"_s).toString(),
              u"PR"_s);
    // Only a successful save empties the document; the tests of refused saves expect the rows to
    // be still there.
    EXPECT_FALSE(dm.hasRows());
}

TEST_P(StockWriterTest, RowsOfOneMaterialChainTheirStockAndLeaveOneStockRowWithTheirSum)
{
    // M1 has no stock in S1: its first row creates the stock row, the third
    // changes it again, and the rows keep their order.
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 3, Money::fromWhole(10));
    addRow(dm, u"M2"_s, 1, Money::fromWhole(2));
    addRow(dm, u"M1"_s, 2, Money::fromWhole(4));
    // Read before the save, so that the check below measures the change and not a fixed starting
    // stock.
    const double m1Catalogue =
        value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble();
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(
        value(u"SELECT COUNT(*) FROM SkladStav WHERE KodMat = 'M1' AND CisSklad = 'S1'"_s).toInt(),
        1);
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 5);
    // 3 at 10 and 2 at 4 give 30 + 8 = 38, added up over both rows of M1.
    EXPECT_EQ(money(u"SELECT PrijemKc FROM SkladStav WHERE KodMat = 'M1' AND CisSklad = 'S1'"_s),
              Money::fromWhole(38));
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(),
              m1Catalogue + 5);
    QStringList rows;
    // The order comes from Por, because SQL promises none without ORDER BY.
    QSqlQuery q = db().exec(
        u"SELECT Por, KodPol, StavPred, StavPo FROM SklDokR WHERE CDokl = 500 ORDER BY Por"_s);
    while (q.next())
        rows << u"%1 %2 %3 %4"_s.arg(q.value(0).toInt())
                    .arg(q.value(1).toString())
                    .arg(q.value(2).toDouble())
                    .arg(q.value(3).toDouble());
    // Each row shows the stock before and after it. The third starts at 3, where the first left
    // M1, and not at the 0 from before the document. M2 received one piece, so its stock before is
    // the present one less 1.
    EXPECT_EQ(rows,
              (QStringList{
                  u"1 M1 0 3"_s,
                  u"2 M2 %1 %2"_s.arg(stockOf(u"M2"_s, u"S1"_s) - 1).arg(stockOf(u"M2"_s, u"S1"_s)),
                  u"3 M1 3 5"_s}));
}

TEST_P(StockWriterTest, ACodeTypedInAnotherCaseMovesTheCataloguesMaterial)
{
    TDMsklad dm;
    dm.kind = u"P"_s;
    // The catalogue has this material as M1; the lower-case code must be matched to it.
    addRow(dm, u"m1"_s, 3, Money::fromString(u"10.5"));
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(), 3);
    EXPECT_EQ(value(u"SELECT Prijem FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(), 3);

    // A later row in the code's own case finds the same stock row.
    addRow(dm, u"M1"_s, 2, Money::fromString(u"10.5"));
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    // Both queries select by store and not by material, so they hold whichever case the stock row
    // keeps its code in. A second row would mean that M1 and m1 were treated as two materials.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SkladStav WHERE CisSklad = 'S1'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT SUM(Mnozstvi) FROM SkladStav WHERE CisSklad = 'S1'"_s).toDouble(), 5);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(), 5);
}

TEST_P(StockWriterTest, IssueRowsOfOneMaterialOverTheStockWriteNothingAndKeepTheDocument)
{
    setStock(u"M1"_s, u"S1"_s, 5, Money::fromWhole(2));
    TDMsklad dm;
    dm.kind = u"V"_s;
    addRow(dm, u"M1"_s, 3);
    addRow(dm, u"M1"_s, 3); // each alone would fit
    // The first row leaves 5 - 3 = 2, which is too little for the second. The rows have to be
    // checked against a running stock, not each against the 5 at the start.
    EXPECT_FALSE(save(dm, issue));
    // The text names the quantity of the single row, 3, and the stock from before the document, 5,
    // not the 2 left after the first row.
    EXPECT_EQ(prompt.lastText().toStdString(),
              "Výdejka ze skladu se nezdařila!\r\nNestačí množství pro výdej. "
              "[M1 : 3]\r\nMnožství na skladu:5");
    EXPECT_EQ(count(u"SklDokH"_s), 0);
    EXPECT_EQ(count(u"SklDokR"_s), 0);
    // The first row's movement is undone together with the document, and the counter below gives
    // up no number for it.
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 5);
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
    EXPECT_EQ(dm.rows().size(), 2);

    // A material the store has never held.
    TDMsklad never;
    never.kind = u"V"_s;
    addRow(never, u"M2"_s, 1);
    // Without a stock row for the material in this store the user gets a text of its own, not the
    // one about a short quantity.
    EXPECT_FALSE(save(never, issue));
    EXPECT_EQ(prompt.lastText().toStdString(),
              "Výdejka ze skladu se nezdařila!\r\nPoložka není na tomto skladu. [M2]");
}

TEST_P(StockWriterTest, NothingIsWrittenWhileAStockTakingRuns)
{
    setParam(u"JeInventura"_s, true);
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 1, Money::fromWhole(1));
    EXPECT_FALSE(save(dm, receipt));
    const QStringList texts = prompt.texts();
    // The reason is read from the last text but one, so there must be at least two before that
    // index is used.
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.at(texts.size() - 2), u"Probíhá inventura. Nelze!"_s);
    // The general failure text comes last and has nothing after its line break, because the reason
    // was already shown as a message of its own.
    EXPECT_EQ(texts.last(), u"Příjemka ze skladu se nezdařila!\r\n"_s);
    EXPECT_EQ(count(u"SklDokH"_s), 0);
    EXPECT_EQ(count(u"SkladStav"_s), 0);
    EXPECT_TRUE(dm.hasRows());
}

TEST_P(StockWriterTest, NothingIsWrittenWhileADesktopClosingRuns)
{
    // The desktop's closing holds the mark in its own committed statement.
    stock::closing::ClosingMark closing(db(), prompt, clock, 1, {});
    // The refusal below means something only while the mark is really held, so the test stops here
    // if it cannot be taken.
    ASSERT_TRUE(closing.take());
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 1, Money::fromWhole(1));
    EXPECT_FALSE(save(dm, receipt));
    const QStringList texts = prompt.texts();
    ASSERT_GE(texts.size(), 2);
    EXPECT_EQ(texts.at(texts.size() - 2), u"Probíhá uzávěrka. Nelze!"_s);
    EXPECT_EQ(count(u"SklDokH"_s), 0);
    EXPECT_EQ(count(u"SkladStav"_s), 0);
    EXPECT_TRUE(dm.hasRows());

    // Once it is over the same document goes in.
    ASSERT_TRUE(closing.release());
    prompt.clear();
    // The rows kept from the refused attempt are saved as they are, without being entered again.
    EXPECT_TRUE(save(dm, receipt)) << prompt.texts().join(u" / "_s).toStdString();
    EXPECT_EQ(count(u"SklDokH"_s), 1);
}

TEST_P(StockWriterTest, ATransferMovesStockAtTheSourcesAveragePriceIntoANewRow)
{
    setStock(u"M1"_s, u"S1"_s, 10, Money::fromWhole(4));
    TDMsklad dm;
    dm.kind = u"M"_s;
    addRow(dm, u"M1"_s, 4);
    ASSERT_TRUE(save(dm, transfer)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(prompt.lastText(), u"Převodka v QVX byla v pořádku vystavena."_s);
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 6);
    EXPECT_EQ(stockOf(u"M1"_s, u"S2"_s), 4);
    // The placeholder is filled with a column name, so one query serves each check of the target's
    // stock row.
    const QString target = u"SELECT %1 FROM SkladStav WHERE KodMat = 'M1' AND CisSklad = 'S2'"_s;
    EXPECT_EQ(money(target.arg(u"Cena"_s)), Money::fromWhole(4));
    // 4 pieces at the source's average price of 4 make 16. The source's VydejKc below must rise by
    // the same amount, so that a transfer neither creates nor loses value.
    EXPECT_EQ(money(target.arg(u"PrijemKc"_s)), Money::fromWhole(16));
    EXPECT_EQ(value(target.arg(u"PrevodPrij"_s)).toDouble(), 4);
    const QString source = u"SELECT %1 FROM SkladStav WHERE KodMat = 'M1' AND CisSklad = 'S1'"_s;
    EXPECT_EQ(money(source.arg(u"VydejKc"_s)), Money::fromWhole(16));
    EXPECT_EQ(value(source.arg(u"PrevodVyd"_s)).toDouble(), 4);
    // Taking pieces out at the average price leaves that average unchanged for the 6 that remain.
    EXPECT_EQ(money(source.arg(u"Cena"_s)), Money::fromWhole(4));
    // Transfers leave the catalogue and the values without transfers alone.
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'M1'"_s).toDouble(), 10);
    // Still null and not zero, as the transfer never wrote to this column.
    EXPECT_TRUE(value(source.arg(u"VydejBezPrevodekKc"_s)).isNull());
    // StavPoKam is the target's stock after the row: 0 + 4.
    EXPECT_EQ(value(u"SELECT StavPoKam FROM SklDokR WHERE CDokl = 500"_s).toDouble(), 4);
    EXPECT_EQ(value(u"SELECT SklKam FROM SklDokH WHERE CDokl = 500"_s).toString(), u"S2"_s);
}

TEST_P(StockWriterTest, WithLocationsStockIsKeptPerLocationToo)
{
    setParam(u"SledSkladLokace"_s, true);
    // One location for each store, so that the receipt and both ends of the transfer have a place
    // to name.
    for (const auto &[store, code] :
         QList<std::pair<QString, QString>>{{u"S1"_s, u"A-1"_s}, {u"S2"_s, u"B-1"_s}})
        db().exec(u"INSERT INTO CisSklUmist (Sklad, Kod) VALUES (?, ?)"_s, {store, code});
    const auto locationStock = [this](const QString &store, const QString &location) {
        return value(u"SELECT Mnozstvi FROM SkladStavUmist WHERE KodMat = 'M1' AND CisSklad = ? "
                     "AND Umisteni = ?"_s,
                     {store, location});
    };

    // A receipt row needs a location of its store.
    TDMsklad unplaced;
    unplaced.kind = u"P"_s;
    addRow(unplaced, u"M1"_s, 3, Money::fromWhole(2));
    // The row names no location, which is why the brackets in the text are empty.
    EXPECT_FALSE(save(unplaced, receipt));
    EXPECT_EQ(prompt.lastText().toStdString(),
              "Příjemka ze skladu se nezdařila!\r\nUmístění neexistuje. []");

    // The refused document is corrected in place: the cursor goes to its only row, which gets the
    // location, and the same document is saved again.
    unplaced.memSklDokR.first();
    unplaced.memSklDokR.edit();
    unplaced.memSklDokR[u"Umisteni"_s] = u"A-1"_s;
    unplaced.memSklDokR.post();
    ASSERT_TRUE(save(unplaced, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(locationStock(u"S1"_s, u"A-1"_s).toDouble(), 3);
    // The store's stock row takes over the location of the receipt.
    EXPECT_EQ(value(u"SELECT Umisteni FROM SkladStav WHERE KodMat = 'M1'"_s).toString(), u"A-1"_s);

    // A transfer moves it between locations, creating the target's row.
    TDMsklad moved;
    moved.kind = u"M"_s;
    addRow(moved, u"M1"_s, 2);
    // The row just added is still current, so this edit reaches it without moving the cursor.
    moved.memSklDokR.edit();
    moved.memSklDokR[u"Umisteni"_s] = u"A-1"_s;
    moved.memSklDokR[u"UmisteniKam"_s] = u"B-1"_s;
    moved.memSklDokR.post();
    ASSERT_TRUE(save(moved, transfer)) << prompt.texts().join(u'\n').toStdString();
    // 3 received less 2 moved leaves 1 here and puts 2 into B-1.
    EXPECT_EQ(locationStock(u"S1"_s, u"A-1"_s).toDouble(), 1);
    EXPECT_EQ(locationStock(u"S2"_s, u"B-1"_s).toDouble(), 2);
    // The transfer is number 501: the receipt took 500, and its refused first attempt used up no
    // number.
    EXPECT_EQ(value(u"SELECT StavPred FROM SklDokR WHERE CDokl = 501"_s).toDouble(), 3);
    EXPECT_EQ(value(u"SELECT StavPredKam FROM SklDokR WHERE CDokl = 501"_s).toDouble(), 0);

    // An issue from a location that does not hold it is short.
    TDMsklad issued;
    issued.kind = u"V"_s;
    addRow(issued, u"M1"_s, 2);
    issued.memSklDokR.edit();
    issued.memSklDokR[u"Umisteni"_s] = u"A-1"_s;
    issued.memSklDokR.post();
    // A-1 holds 1 piece after the transfer and the row asks for 2. Unlike the shortage without
    // locations, this text has no line with the stock.
    EXPECT_FALSE(save(issued, issue));
    EXPECT_EQ(prompt.lastText().toStdString(),
              "Výdejka ze skladu se nezdařila!\r\nNestačí množství pro výdej. [M1 : 2]");
}

TEST_P(StockWriterTest, WithLotsAReceiptRowGetsTheCataloguesNextLot)
{
    setParam(u"JeFIFO"_s, true);
    // PoslPrijPC is the last lot given out for the material. The receipt takes the next one, 7 + 1
    // = 8, and writes it both to its row and back here, so that the following receipt cannot get
    // the same lot.
    db().exec(u"UPDATE MatCis SET PoslPrijPC = 7 WHERE KodMat = 'M1'"_s);
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 2, Money::fromWhole(5));
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT PrijPC FROM SklDokR WHERE CDokl = 500"_s).toInt(), 8);
    EXPECT_EQ(value(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = 'M1'"_s).toInt(), 8);
}

TEST_P(StockWriterTest, AnIssueBelowTheMinimumQueuesOneMailToTheStoresRecipients)
{
    // The spaces around the list and the comma inside it are deliberate: the queued mail must have
    // them trimmed and the addresses joined by a semicolon.
    db().exec(u"UPDATE CisSklad SET Mail = ? WHERE Cislo = 'S1'"_s,
              {u" sklad@example.com,vedouci@example.com "_s});
    db().exec(u"UPDATE MatCis SET MinLimit = 5 WHERE KodMat = 'M1'"_s);
    db().exec(u"UPDATE MatCis SET MinLimit = 0 WHERE KodMat = 'M2'"_s);
    setStock(u"M1"_s, u"S1"_s, 5, Money::fromWhole(2));
    setStock(u"M2"_s, u"S1"_s, 5, Money::fromWhole(1));
    TDMsklad dm;
    dm.kind = u"V"_s;
    // 5 - 3 = 2 is under the limit of 5, so M1 is reported.
    addRow(dm, u"M1"_s, 3);
    addRow(dm, u"M2"_s, 3); // limit 0: under it only at 0 or below
    ASSERT_TRUE(save(dm, issue)) << prompt.texts().join(u'\n').toStdString();
    // Searched for among all texts, because the message about the mail follows it and is the last
    // one.
    EXPECT_TRUE(prompt.texts().contains(u"Výdejka v QVX byla v pořádku vystavena."_s));
    EXPECT_EQ(prompt.lastText(), u"Mail na podlimitní množství zapsán do souboru Mail."_s);
    ASSERT_EQ(count(u"Mail"_s), 1);
    EXPECT_EQ(value(u"SELECT Recipients FROM Mail"_s).toString(),
              u"sklad@example.com;vedouci@example.com"_s);
    // The subject carries the final document number, not the temporary one used during the write.
    EXPECT_EQ(value(u"SELECT Subject FROM Mail"_s).toString(),
              u"Podlimitní množství výdejka č.500"_s);
    const QString body = value(u"SELECT Body FROM Mail"_s).toString();
    // Each material's line in the body begins with a line break, so a single break means that M2
    // was not listed.
    EXPECT_EQ(body.count(u"\r\n"_s), 1);
    EXPECT_TRUE(body.startsWith(u"\r\nM1 - Ložisko () : 2 [MinLimit:5]"_s)) << body.toStdString();
    EXPECT_EQ(value(u"SELECT Sender FROM Mail"_s).toString(), u"udrzba@example.com"_s);
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 2);
    EXPECT_EQ(money(u"SELECT VydejKc FROM SkladStav WHERE KodMat = 'M1'"_s), Money::fromWhole(6));
    // 3 at 2 and 3 at 1 give 6 + 3 = 9, valued at the store's average prices because the rows
    // carry none.
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 500"_s), Money::fromWhole(9));
}

TEST_P(StockWriterTest, TheSecondOfTwoDevicesSavingAtOnceRollsBackAndKeepsItsDocument)
{
    const auto other = loggedIn(u"Novak"_s, u"Heslo1"_s);
    other->begin();
    // The open transaction stands for a save in progress on another device. It holds the temporary
    // number that this device needs for its own header, so the two saves cannot both go on.
    other->write(QJsonObject{
        {u"op"_s, u"insert"_s},
        {u"table"_s, u"SklDokH"_s},
        {u"key"_s, u"CDokl"_s},
        {u"fields"_s, QJsonArray{QJsonObject{{u"name"_s, u"CDokl"_s}, {u"value"_s, 1230000000}}}}});
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 1, Money::fromWhole(3));
    EXPECT_FALSE(save(dm, receipt));
    EXPECT_EQ(prompt.lastText(),
              u"Příjemka ze skladu se nezdařila!\r\n"
              "(někdo jiný pořizuje skladový doklad! Zkuste znovu)"_s);
    EXPECT_TRUE(dm.hasRows());
    // Rolled back before the counting, so that anything found afterwards could only have been left
    // by this device.
    other->rollback();
    EXPECT_EQ(count(u"SklDokH"_s), 0);
    EXPECT_EQ(count(u"SkladStav"_s), 0);

    // Saving again goes through.
    EXPECT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 1);
}

TEST_P(StockWriterTest, ALeftOverTemporaryDocumentIsRemovedByTheNextWrite)
{
    // Committed here, unlike the uncommitted header of a save in progress, so the next write can
    // clear it away and need not refuse.
    db().exec(u"INSERT INTO SklDokH (CDokl, Zn) VALUES (1230000000, 'P')"_s);
    db().exec(
        u"INSERT INTO SklDokR (CDokl, Zn, Sklad, Por, KodPol) VALUES (1230000000, 'P', 'S1', 1, 'M2')"_s);
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 1, Money::fromWhole(3));
    ASSERT_TRUE(save(dm, receipt)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokH WHERE CDokl = 1230000000"_s).toInt(), 0);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 1230000000"_s).toInt(), 0);
    // The leftover row was for M2. Finding M1 shows that it was removed and not carried into
    // document 500.
    EXPECT_EQ(value(u"SELECT KodPol FROM SklDokR WHERE CDokl = 500"_s).toString(), u"M1"_s);
}

TEST_P(StockWriterTest, EntriesAreCheckedBeforeTheQuestion)
{
    TDMsklad dm;
    dm.kind = u"M"_s;
    addRow(dm, u"M1"_s, 0);
    StockDocumentSave save(*device, prompt, clock, dm);
    StockDocumentSave::Missing missing;
    // The quantity is 0 as well, yet the missing target store is what gets reported: the entries
    // are checked before the rows. No answer is queued, as none of these calls may reach the
    // question.
    EXPECT_FALSE(save.confirm({u"S1"_s, {}, u"[PV] Převod"_s, {}, {}, {}}, novak(), missing));
    EXPECT_TRUE(missing.skladKam);
    EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
    // A movement kind without a code in brackets counts as missing, even though its text is not
    // empty.
    EXPECT_FALSE(save.confirm({{}, u"S2"_s, u"bez kódu"_s, {}, {}, {}}, novak(), missing));
    EXPECT_TRUE(missing.sklad && missing.druhPohybu);
    // The entry is complete this time, so the check gets as far as the quantity.
    EXPECT_FALSE(save.confirm(transfer, novak(), missing));
    EXPECT_EQ(prompt.lastText(), u"Množství <= 0 !!!"_s);

    TDMsklad priced;
    priced.kind = u"P"_s;
    // The quantity is valid and the price is left at zero, which isolates the price check for a
    // receipt.
    addRow(priced, u"M1"_s, 1);
    StockDocumentSave receiptSave(*device, prompt, clock, priced);
    EXPECT_FALSE(receiptSave.confirm(receipt, novak(), missing));
    EXPECT_EQ(prompt.lastText(), u"Cena <= 0 !!!"_s);
    // A user allowed zero prices is asked.
    auto free = novak();
    free.uisParamValues.insert(u"lzenulcenyprij"_s, true);
    EXPECT_FALSE(receiptSave.confirm(receipt, free, missing)); // the question gets no answer
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
}

TEST_P(StockWriterTest, ADocumentBeyondTheUsersRightsStoresNothingAndShowsTheServersText)
{
    setStock(u"M1"_s, u"S1"_s, 5, Money::fromWhole(2));
    // The store exists but Novak is given no right to it, so the refusal is about the right and
    // not about an unknown store.
    db().exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S3', 'Cizí')"_s);
    struct Case
    {
        const char *name;
        QString sql; // what is taken from Novak first
        StockDocumentSave::Entry entry;
        QString kind;
        QString text;
    };
    // The last case takes a right away and nothing gives it back, so a case added after it would
    // run without that right too.
    const QList<Case> cases{
        {"a store that is not his",
         {},
         {u"S3"_s, {}, u"[VY] Výdej"_s, {}, {}, {}},
         u"V"_s,
         u"Výdejka ze skladu se nezdařila!\r\nNemáte právo na sklad S3"_s},
        {"a transfer into a store that is not his",
         {},
         {u"S1"_s, u"S3"_s, u"[PV] Převod"_s, {}, {}, {}},
         u"M"_s,
         u"Převodka ze skladu se nezdařila!\r\nNemáte právo na sklad S3"_s},
        {"without the right to issue documents",
         u"UPDATE Rights SET VystSklDokl = ? WHERE TYPUIS = 2"_s, issue, u"V"_s,
         u"Výdejka ze skladu se nezdařila!\r\nNemáte přiděleno právo : VystSklDokl"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.sql.isEmpty())
            db().exec(c.sql, {false});
        // What the session knows of the user is read again at the next login.
        device = loggedIn(u"Novak"_s, u"Heslo1"_s);
        TDMsklad dm;
        dm.kind = c.kind;
        // One piece would fit the 5 in S1. S3 holds no M1 at all, yet the text speaks of the
        // right, so rights are checked before stock.
        addRow(dm, u"M1"_s, 1);
        EXPECT_FALSE(save(dm, c.entry));
        EXPECT_EQ(prompt.lastText(), c.text);
        EXPECT_TRUE(dm.hasRows());
        EXPECT_EQ(count(u"SklDokH"_s), 0);
        EXPECT_EQ(count(u"SklDokR"_s), 0);
        EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 5);
        EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
    }
}

// A service that takes documents of at most three rows and requests of at
// most 600 bytes (a document of four short rows is some 550 bytes).
class SmallDocumentTest : public StockWriterTest
{
protected:
    QVariantMap serviceSettings() const override
    {
        // Low enough for a test to pass either limit by itself with a handful of rows.
        return {{u"MaxDocumentRows"_s, 3}, {u"MaxRequestBytes"_s, 600}};
    }
};

TEST_P(SmallDocumentTest, AnOversizedDocumentIsRefusedBeforeAnythingIsStored)
{
    struct Case
    {
        const char *name;
        int rows;
        QString material;
        QString location;
        QString text;
    };
    // Each case breaks one limit only. Four short rows stay under 600 bytes but are more than 3;
    // three rows are allowed, but their 40-character codes and 20-character locations make the
    // request too long.
    const QList<Case> cases{
        {"more rows than the service takes",
         4,
         u"M"_s,
         {},
         u"Příjemka ze skladu se nezdařila!\r\nDoklad má 4 položek, server jich přijme nejvýše 3."_s},
        {"a request longer than the service reads", 3, QString(39, u'X'), QString(20, u'U'),
         u"Příjemka ze skladu se nezdařila!\r\nPožadavek je příliš velký"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TDMsklad dm;
        dm.kind = u"P"_s;
        for (int i = 0; i < c.rows; ++i) {
            // The index keeps the codes of the rows different and brings the long one to 40
            // characters.
            addRow(dm, c.material + QString::number(i), 1, Money::fromWhole(1));
            dm.memSklDokR.edit();
            dm.memSklDokR[u"Umisteni"_s] = c.location;
            dm.memSklDokR.post();
        }
        EXPECT_FALSE(save(dm, receipt));
        EXPECT_EQ(prompt.lastText(), c.text);
        EXPECT_TRUE(dm.hasRows());
        EXPECT_EQ(count(u"SklDokH"_s), 0);
        EXPECT_EQ(count(u"SkladStav"_s), 0);
    }
    // Within the limits the same service saves.
    TDMsklad dm;
    dm.kind = u"P"_s;
    addRow(dm, u"M1"_s, 2, Money::fromWhole(1));
    EXPECT_TRUE(save(dm, receipt)) << prompt.lastText().toStdString();
    EXPECT_EQ(stockOf(u"M1"_s, u"S1"_s), 2);
}

// Adds a place for the local table of counts, which the store buttons consult before they open a
// stock-taking.
class StoreChoiceTest : public StockWriterTest
{
protected:
    // A new directory for each test, so counts saved by one cannot open a stock-taking in another.
    // It outlives the tables, which are local to the tests.
    QTemporaryDir dir;
};

TEST_P(StoreChoiceTest, TheStoreButtonsLeadToTheirDocuments)
{
    TDMsklad dm;
    handheld::stock::LocalCountTable counts(dir.filePath(u"QVX.db"_s));
    handheld::stock::StoreChoice choice(*device, prompt, dm, counts);
    using Opened = handheld::stock::StoreChoice::Opened;

    // A preset receipt store goes straight to the document with its movement kinds.
    auto user = novak();
    user.uisParamValues.insert(u"skladkamprijem"_s, u"S2"_s);
    user.uisParamValues.insert(u"drpprijem"_s, u"PR"_s);
    // Both the store and the movement kind are preset for this user, so no picker is needed and
    // the single kind is already selected.
    EXPECT_EQ(choice.prijemka(user), Opened::Document);
    EXPECT_EQ(choice.sklad(), u"S2"_s);
    EXPECT_EQ(choice.movementKinds(), QStringList{u"[PR] Příjem"_s});
    EXPECT_EQ(choice.movementIndex(), 0);
    EXPECT_EQ(choice.caption(), u"Příjemka"_s);

    // A transfer picks the target first, then the source; the same store twice is refused.
    EXPECT_EQ(choice.prevodka(novak()), Opened::Nothing);
    EXPECT_EQ(choice.pickerLabel(), u"Výběr skladu KAM se převádí"_s);
    EXPECT_EQ(choice.stores().size(), 2);
    // Index 0 is S1 and index 1 is S2. The first choice is kept as the target and the picker stays
    // open for the source.
    EXPECT_EQ(choice.choose(0, novak()), Opened::Nothing);
    EXPECT_EQ(choice.pickerLabel(), u"Výběr skladu ODKUD se převádí"_s);
    // The refusal loses nothing: the target is still S1 and the picker still asks for the source,
    // so the next choice completes the transfer.
    EXPECT_EQ(choice.choose(0, novak()), Opened::Nothing);
    EXPECT_EQ(prompt.lastText(), u"Nelze! Shodné sklady."_s);
    EXPECT_TRUE(choice.pickerVisible());
    EXPECT_EQ(choice.choose(1, novak()), Opened::Document);
    EXPECT_EQ(choice.sklad(), u"S2"_s);
    EXPECT_EQ(choice.skladKam(), u"S1"_s);
    EXPECT_EQ(choice.storeLabel(), u"Sklad odkud"_s);

    // A transfer under way refuses a receipt and comes back itself.
    dm.addPiece(u"M1"_s, u"Ložisko"_s, u"ks"_s);
    EXPECT_EQ(choice.prijemka(user), Opened::Nothing);
    EXPECT_EQ(prompt.lastText(), u"Nelze! Není dokončen zápis převodky"_s);
    EXPECT_EQ(choice.prevodka(novak()), Opened::Document);
    dm.finish();

    // An issue only from the user's own store.
    auto own = novak();
    own.uisParamValues.insert(u"skladkamprevod"_s, u"S1"_s);
    own.uisParamValues.insert(u"ossklad"_s, true);
    EXPECT_EQ(choice.vydejka(), Opened::Nothing);
    // Own store S1 is at index 0, so index 1 is refused and the picker remains usable for the
    // right choice.
    EXPECT_EQ(choice.choose(1, own), Opened::Nothing);
    EXPECT_EQ(prompt.lastText(), u"Z tohoto skladu nemůžete vydávat!"_s);
    EXPECT_EQ(choice.choose(0, own), Opened::Document);

    // A picker left open (the back key closes it) is not shown over a document under way.
    EXPECT_EQ(choice.vydejka(), Opened::Nothing);
    EXPECT_TRUE(choice.pickerVisible());
    dm.addPiece(u"M1"_s, u"Ložisko"_s, u"ks"_s);
    // The document under way takes precedence: it opens directly and closes the picker left from
    // the press before.
    EXPECT_EQ(choice.vydejka(), Opened::Document);
    EXPECT_FALSE(choice.pickerVisible());
    dm.finish();

    // Counts waiting open the stock-taking of their store at once.
    EXPECT_EQ(choice.inventura(), Opened::Nothing);
    EXPECT_EQ(choice.ok(), handheld::stock::StoreChoice::Ok::Inventura);
    // One count for S2 in the local table is enough to skip the picker and to settle the store.
    counts.countPiece(u"S2"_s, u"M1"_s, {}, u"Novak"_s, clock.now(), prompt);
    EXPECT_EQ(choice.inventura(), Opened::StockTaking);
    EXPECT_EQ(choice.sklad(), u"S2"_s);
}

TEST_P(StoreChoiceTest, AUserWithoutStoresIsTold)
{
    // The rights are removed after the login in SetUp, and the button still has to find that no
    // store is left.
    db().exec(u"DELETE FROM SkladRights"_s);
    TDMsklad dm;
    handheld::stock::LocalCountTable counts(dir.filePath(u"QVX.db"_s));
    handheld::stock::StoreChoice choice(*device, prompt, dm, counts);
    EXPECT_EQ(choice.prijemka(novak()), handheld::stock::StoreChoice::Opened::Nothing);
    EXPECT_EQ(prompt.lastText(), u"Žádný sklad!"_s);
    EXPECT_FALSE(choice.pickerVisible());
}

} // namespace

// A parameterised suite runs only when it is instantiated itself. The derived fixtures therefore
// need their own lines, and they run their own tests without repeating those of StockWriterTest.
VELMARIS_INSTANTIATE_BACKENDS(StockWriterTest);
VELMARIS_INSTANTIATE_BACKENDS(SmallDocumentTest);
VELMARIS_INSTANTIATE_BACKENDS(StoreChoiceTest);
