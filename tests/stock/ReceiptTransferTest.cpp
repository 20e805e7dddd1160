/*
 * Runs the receipt and transfer paths of the stock program end to end against a real database,
 * once for each configured backend. A test opens a document under a user's temporary number, adds
 * lines through the datasets of TDMsklad, queues the answers the prompt will give and then calls
 * the fix. The outcome is read back with plain SQL, so it shows what was stored and not what a
 * dataset holds in memory. A successful fix moves the document from its temporary number to the
 * next one in Param.CisSkladDokl, which stands at 500 when a test begins. The fixtures share one
 * module, prompt, clock and listing per test, so questions and log lines add up until they are
 * cleared.
 */
#include "StockDatabase.h"
#include "StockRows.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMsklad.h"
#include "stock/CostSplit.h"
#include "stock/IssueDocument.h"
#include "stock/ReceiptCsvImport.h"
#include "stock/ReceiptCurrency.h"
#include "stock/ReceiptFix.h"
#include "stock/ReceiptFromOrder.h"
#include "stock/ScannerInput.h"
#include "stock/StockPosting.h"
#include "stock/TemporaryNumber.h"
#include "stock/TransferFix.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QFile>
#include <QThread>
#include <QTemporaryDir>

#include <atomic>
#include <stdexcept>
#include <thread>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;

namespace {

// NOVAK's receipt into "01" (temporary number 1000000004) and the order 7 of
// series 3 (his) from supplier 40: LOZ 5 + 3 still to receive on two rows,
// SRB received whole.
class ReceiptTransferTest : public stocktest::StockDatabaseTest
{
protected:
    // Builds the starting state that the expected numbers in the tests are worked out from;
    // changing a quantity here changes the sums below.
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A return here leaves only this function, so the check has to be repeated after the base
        // class. GoogleTest then passes over the test body but still runs TearDown.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"ObjH"_s, u"ObjR"_s, u"MatDod"_s, u"Kurzy"_s, u"UisRadyObj"_s});
        makeModules();
        // The module can be fetched only after makeModules(); the pointer does not own it.
        sklad = &modules->get<core::modules::TDMsklad>();
        insertRow(u"UisRadyObj"_s, {{u"IDradyObj"_s, 3}, {u"Uzivatel"_s, 5}});
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, 7},
                   {u"PCisObj"_s, u"O-7"_s},
                   {u"Partner"_s, 40},
                   {u"IDradyObj"_s, 3},
                   {u"JeSchvaleno"_s, true},
                   {u"JeZamitnuto"_s, false},
                   {u"JeStorno"_s, false},
                   {u"JeKon"_s, false}});
        // Still to come: 10 - 5 = 5 on row 1, 4 - 4 = 0 on row 2 and 3 - 0 = 3 on row 3. LOZ is on
        // two rows on purpose, so that taking the order has something to merge.
        orderRow(1, u"LOZ"_s, 10, 5, 20);
        orderRow(2, u"SRB"_s, 4, 4, 2);
        orderRow(3, u"LOZ"_s, 3, 0, 20);
        // Values that booking a receipt moves on: PocPri goes from 2 to 3, ObjMnoz from 13 down to
        // 5 when 8 pieces arrive, and PoslPrijPC from 4 to 5 for the next batch.
        insertRow(u"MatDod"_s, {{u"KodMat"_s, u"LOZ"_s}, {u"Partner"_s, 40}, {u"PocPri"_s, 2}});
        db().exec(u"UPDATE MatCis SET ObjMnoz = 13, PoslPrijPC = 4 WHERE KodMat = 'LOZ'"_s);
    }

    // The document was built on the module, the prompt and the clock, so it goes before the base
    // class takes its own set-up down.
    void TearDown() override
    {
        document.reset();
        StockDatabaseTest::TearDown();
    }

    // The foreign price is a quarter of the price in whole units, by integer division: 20 gives 5,
    // and 2 gives 0.
    void orderRow(int por, const QString &code, double quantity, double received, qint64 price)
    {
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, 7},
                   {u"Por"_s, por},
                   {u"KodMat"_s, code},
                   {u"Mnozstvi"_s, quantity},
                   {u"MnozPrij"_s, received},
                   {u"NabCenaKc"_s, Money::fromWhole(price).toSqlValue()},
                   {u"NabCenaCM"_s, Money::fromWhole(price / 4).toSqlValue()}});
    }

    // The receipt form's document.
    void startReceipt()
    {
        // Replaces any document left from an earlier round, so a loop can call this again under
        // the same temporary number.
        document = std::make_unique<stock::IssueDocument>(*sklad, prompt, clock);
        document->start(u"01"_s, 5, {}, u"P"_s);
    }
    // Enters a line as the form would, through the dataset. Without post() the line would not be
    // in the table for the fix and the SQL checks to find.
    void addLine(const QString &code, double quantity, qint64 price)
    {
        core::data::TableDataset &lines = sklad->fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = code;
        lines[u"Prijem"_s] = quantity;
        lines[u"FakCena"_s].setValue(Money::fromWhole(price));
        lines.post();
    }

    // Presses the fix button for user 5 with a fresh posting. The caller queues the answers
    // beforehand, as the fix normally asks for confirmation. failAt is called with the number of
    // each posting step, and an exception thrown from it stands for a database failure at that
    // step; left empty, nothing is injected. fromOrder also books the receipt on the order it was
    // taken from.
    bool fixReceipt(bool fromOrder = false, std::function<void(int)> failAt = {})
    {
        stock::StockPosting posting(db(), clock);
        posting.setStepHook(std::move(failAt));
        stock::ReceiptFix fix(db(), prompt, *sklad, &listing, posting, {});
        return fix.BitBtn5Click(receipt, 5, u"NOVAK"_s, fromOrder);
    }

    // A NULL reads as 0 here, so an expected 0 would not tell it from a stored zero; checks for
    // NULL use value() with isNull().
    double number(const QString &sql) { return value(sql).toDouble(); }
    // The number the next fixed document will get: 500 means that nothing was fixed, 501 that one
    // document was.
    int counter() { return value(u"SELECT CisSkladDokl FROM Param"_s).toInt(); }

    // The key of the user's unfixed document. After a successful fix the rows are found under the
    // final number, 500 for the first one.
    const qint64 receipt = stock::temporaryNumberOf(5);
    core::modules::TDMsklad *sklad = nullptr;
    std::unique_ptr<stock::IssueDocument> document;
};

TEST_P(ReceiptTransferTest, AReceiptAveragesThePriceCreatesMissingRowsAndNumbersTheBatch)
{
    setParam(u"JeFIFO"_s, true);
    // Resets the store to 10 pieces worth 1000, so the old price is 100 and the new average comes
    // out round. MatCis keeps its own total of 50, which is why it ends at 60 and not at 20.
    db().exec(u"UPDATE SkladStav SET Mnozstvi = 10, PocStav = 10, PocStavKc = ?, Prijem = 0, "
              "PrijemKc = 0 WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s,
              {Money::fromWhole(1000).toSqlValue()});
    startReceipt();
    addLine(u"LOZ"_s, 10, 200);
    addLine(u"SRB"_s, 4, 3);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(fixReceipt()) << prompt.texts().join(u'\n').toStdString();

    EXPECT_EQ(counter(), 501);
    // (1000 + 10 * 200) / (10 + 10) = 150.
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s),
              Money::fromWhole(150));
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '01'"_s),
                     20);
    // SRB had no stock row in this store, so the new row simply takes the price of the receipt.
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'SRB' AND CisSklad = '01'"_s),
              Money::fromWhole(3));
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 60);
    // The last batch of LOZ was 4, so this one is 5, on the line as well as in MatCis.
    EXPECT_EQ(value(u"SELECT PrijPC FROM SklDokR WHERE CDokl = 500 AND KodPol = 'LOZ'"_s).toInt(),
              5);
    EXPECT_EQ(value(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = 'LOZ'"_s).toInt(), 5);
    // A material without batches opens its first and takes the receipt's date
    // as its first receipt.
    EXPECT_EQ(value(u"SELECT PrijPC FROM SklDokR WHERE CDokl = 500 AND KodPol = 'SRB'"_s).toInt(),
              1);
    EXPECT_EQ(value(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = 'SRB'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT DatPocPrij FROM MatCis WHERE KodMat = 'SRB'"_s).toDateTime(),
              value(u"SELECT DatumPoh FROM SklDokH WHERE CDokl = 500"_s).toDateTime());
    // The line keeps its own price of 200; only the stock row carries the average.
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 500 AND KodPol = 'LOZ'"_s),
              Money::fromWhole(200));
    // 10 * 200 + 4 * 3 = 2012.
    EXPECT_EQ(money(u"SELECT SumFakCena FROM SklDokH WHERE CDokl = 500"_s), Money::fromWhole(2012));
}

TEST_P(ReceiptTransferTest, WithoutQuestionsAReceiptIsFixedUnaskedAndNotOfferedForPrint)
{
    // Printing is switched on for the user, so the empty list of prompts at the end proves that
    // the print offer was left out too, not just the confirmation.
    db().exec(u"UPDATE UisParam SET TiskSklDokl = ? WHERE KodUIS = 5"_s, {true});
    // Held in a local so that the mode lasts until the end of the test; no answer is queued
    // because none may be asked for.
    const auto unattended = sklad->fixWithoutQuestions();
    startReceipt();
    addLine(u"LOZ"_s, 1, 10);
    EXPECT_TRUE(fixReceipt()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(counter(), 501);
    EXPECT_EQ(prompt.texts(), QStringList());
}

// One setting of the two user switches, with the answers given and the outcome. shown is a text
// that must be among the prompts; it need not be the only one.
struct ZeroPriceCase
{
    const char *name;
    bool allowed;
    bool warned;
    QList<Prompt::Answer> answers; // to "Přesto zafixovat?", then "Chcete opravdu zafixovat?"
    bool fixed;
    const char *shown;
};

TEST_P(ReceiptTransferTest, ZeroPricesAreRefusedOrAskedAsTheUserIsSet)
{
    // With the warning on, a Yes to the zero price is followed by the ordinary confirmation, hence
    // two answers. With zero prices allowed and no warning only the confirmation is left, and a No
    // to the first question ends the fix at once.
    const ZeroPriceCase cases[] = {
        {"not allowed", false, false, {}, false, "Nulová cena! Nelze zafixovat?"},
        {"asked, yes",
         true,
         true,
         {Prompt::Answer::Yes, Prompt::Answer::Yes},
         true,
         "Nulová cena! Přesto zafixovat?"},
        {"asked, no", true, true, {Prompt::Answer::No}, false, "Nulová cena! Přesto zafixovat?"},
        {"allowed", true, false, {Prompt::Answer::Yes}, true, "Chcete opravdu zafixovat?"},
    };
    for (const ZeroPriceCase &c : cases) {
        SCOPED_TRACE(c.name);
        db().exec(u"UPDATE UisParam SET LzeNulCenyPrij = ?, JeUpozorNulCenyPrij = ? WHERE "
                  "KodUIS = 5"_s,
                  {c.allowed, c.warned});
        startReceipt();
        addLine(u"SRB"_s, 1, 0);
        // Drops what earlier rounds left behind, so that a text from the previous case cannot
        // satisfy this one.
        prompt.clear();
        listing.clear();
        QStringList logged;
        QObject::connect(&listing, &core::log::VypisLog::lineAppended, &listing,
                         [&logged](const QString &line) { logged.append(line); });
        for (const Prompt::Answer answer : c.answers)
            prompt.queueAnswer(answer);
        EXPECT_EQ(fixReceipt(), c.fixed);
        EXPECT_TRUE(prompt.texts().contains(QString::fromUtf8(c.shown)))
            << prompt.texts().join(u'\n').toStdString();
        // The material is listed whenever the zero price is refused or asked about, even if the
        // user then agrees to it. The silent case is not checked for log lines.
        if (c.warned || !c.allowed) {
            EXPECT_EQ(logged, QStringList{u"SRB - nulová cena!"_s});
        }
        // The lambda holds a reference to logged, which ends with this round. Left connected, it
        // would write into a destroyed list at the next line of the listing.
        QObject::disconnect(&listing, nullptr, &listing, nullptr);
    }
}

// The quantities differ, so it is the repeated code alone that gets the receipt refused. No answer
// is queued: the refusal does not depend on one, and the counter stays at 500.
TEST_P(ReceiptTransferTest, UnderFifoAMaterialOnTwoLinesIsRefused)
{
    setParam(u"JeFIFO"_s, true);
    startReceipt();
    addLine(u"LOZ"_s, 1, 10);
    addLine(u"LOZ"_s, 2, 10);
    EXPECT_FALSE(fixReceipt());
    EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"duplicitní položka na příjemce."_s));
    EXPECT_EQ(counter(), 500);
}

// Follows an order in a foreign currency all the way: which orders are offered, how the lines are
// built from it, and what the fix writes back to the order, the material and the supplier.
TEST_P(ReceiptTransferTest, AReceiptFromAnOrderMergesItsRowsAndBooksTheOrder)
{
    // The rate is valid for March 2024, which covers the 26 March that the fix later writes as the
    // date of receipt.
    insertRow(u"Kurzy"_s,
              {{u"Mena"_s, u"EUR"_s},
               {u"Od"_s, QDate(2024, 3, 1)},
               {u"Do"_s, QDate(2024, 3, 31)},
               {u"Kurz"_s, 25.0}});
    db().exec(u"UPDATE ObjH SET Mena = 'EUR' WHERE CisObj = 7"_s);
    // Another series' order and a finished one are not offered.
    insertRow(
        u"ObjH"_s,
        {{u"CisObj"_s, 8}, {u"Partner"_s, 40}, {u"IDradyObj"_s, 9}, {u"JeSchvaleno"_s, true}});
    // Same series and approved like order 7, so only JeKon keeps it off the list.
    insertRow(u"ObjH"_s,
              {{u"CisObj"_s, 9},
               {u"Partner"_s, 40},
               {u"IDradyObj"_s, 3},
               {u"JeSchvaleno"_s, true},
               {u"JeKon"_s, true}});
    core::data::QueryDataset offered(db(), u"qObjednavky"_s);
    // The statement takes its true and false as the parameters Ano and Ne, so both have to be set,
    // along with the user, before open().
    offered.setSql(stock::ReceiptFromOrder::ordersSql());
    offered.setParam(u"Uzivatel"_s, 5);
    offered.setParam(u"Ano"_s, true);
    offered.setParam(u"Ne"_s, false);
    offered.open();
    EXPECT_EQ(offered.recordCount(), 1);

    startReceipt();
    stock::ReceiptFromOrder take(*sklad, prompt, &listing);
    ASSERT_TRUE(take.mayTake(5));
    QStringList logged;
    QObject::connect(&listing, &core::log::VypisLog::lineAppended, &listing,
                     [&logged](const QString &line) { logged.append(line); });
    // Rows 1 and 3 become one line of 5 + 3 = 8 pieces. Row 2 has nothing left to receive, so it
    // yields a log line instead of a line of zero.
    ASSERT_TRUE(take.take(7));
    EXPECT_EQ(logged,
              QStringList{u"Kód materiálu : SRB - nulové množství pro zbývající příjem!"_s});
    ASSERT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {receipt}).toInt(), 1);
    EXPECT_DOUBLE_EQ(number(u"SELECT Prijem FROM SklDokR WHERE KodPol = 'LOZ'"_s), 8);
    // 5 EUR at 25.
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'LOZ'"_s), Money::fromWhole(125));
    EXPECT_EQ(money(u"SELECT FakCenaCM FROM SklDokR WHERE KodPol = 'LOZ'"_s), Money::fromWhole(5));
    EXPECT_DOUBLE_EQ(number(u"SELECT NabKurz FROM ObjH WHERE CisObj = 7"_s), 25);
    EXPECT_EQ(value(u"SELECT Partner FROM SklDokH WHERE CDokl = ?"_s, {receipt}).toInt(), 40);

    // Answers the confirmation of the fix, which from here on also books the order.
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(fixReceipt(true)) << prompt.texts().join(u'\n').toStdString();
    // The merged line is booked whole on the first row: 5 + 8 = 13, more than the 10 ordered
    // there.
    EXPECT_DOUBLE_EQ(number(u"SELECT MnozPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s), 13);
    // 8 * 125 = 1000 in the program's currency, and below 8 * 5 = 40 in the foreign one.
    EXPECT_EQ(money(u"SELECT KcPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s),
              Money::fromWhole(1000));
    EXPECT_EQ(money(u"SELECT CMPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s),
              Money::fromWhole(40));
    // The order refers to the final number, not to the temporary one the receipt had when it was
    // taken.
    EXPECT_EQ(value(u"SELECT CDokl FROM ObjR WHERE CisObj = 7 AND Por = 1"_s).toInt(), 500);
    EXPECT_EQ(value(u"SELECT SklDokH FROM ObjH WHERE CisObj = 7"_s).toInt(), 500);
    EXPECT_EQ(value(u"SELECT DatumPrij FROM ObjH WHERE CisObj = 7"_s).toDate(), QDate(2024, 3, 26));
    // 13 on order less the 8 received leaves 5.
    EXPECT_DOUBLE_EQ(number(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'LOZ'"_s), 5);
    EXPECT_EQ(value(u"SELECT CisObj FROM MatCis WHERE KodMat = 'LOZ'"_s).toInt(), 7);
    EXPECT_EQ(value(u"SELECT PocPri FROM MatDod WHERE KodMat = 'LOZ'"_s).toInt(), 3);
    EXPECT_DOUBLE_EQ(number(u"SELECT MnozPrij FROM MatDod WHERE KodMat = 'LOZ'"_s), 8);
}

// SetUp gives the user series 3, so the row is removed first. mayTake() both refuses and tells the
// user why, with exactly one message.
TEST_P(ReceiptTransferTest, WithoutASeriesNoOrderIsOffered)
{
    db().exec(u"DELETE FROM UisRadyObj"_s);
    startReceipt();
    EXPECT_FALSE(stock::ReceiptFromOrder(*sklad, prompt, &listing).mayTake(5));
    EXPECT_EQ(prompt.texts(), QStringList{u"Nemáte přiděleno právo do žádné řady objednávek!"_s});
}

// Lets the posting fail at each of its steps in turn and checks that all of it was rolled back.
// The same receipt serves for every round, so a round that left something behind would also upset
// the ones after it.
TEST_P(ReceiptTransferTest, AFailureAtAnyStepOfAReceiptFromAnOrderLeavesEverythingAsItWas)
{
    setParam(u"JeFIFO"_s, true);
    startReceipt();
    stock::ReceiptFromOrder take(*sklad, prompt, &listing);
    ASSERT_TRUE(take.take(7));
    int reached = 0;
    // The 21 here and the one after the loop stand for the number of posting steps. A step added
    // to the posting needs both raised, because no round goes past 21.
    for (int failing = 1; failing <= 21; ++failing) {
        SCOPED_TRACE(failing);
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        // reached keeps the highest step seen over all the rounds. It is captured by reference
        // because it outlives the fix, while failing is copied.
        EXPECT_FALSE(fixReceipt(true, [failing, &reached](int step) {
            reached = std::max(reached, step);
            if (step == failing)
                throw std::runtime_error("injected");
        }));
        // The number in brackets is the step that failed, so this also proves that the posting
        // reports the right one, together with the text of the exception.
        EXPECT_TRUE(prompt.texts().join(u'\n').contains(
            u"Chyba při fixaci! Zkuste znovu. ["_s + QString::number(failing) + u"]\r\ninjected"_s))
            << prompt.texts().join(u'\n').toStdString();
        EXPECT_EQ(counter(), 500);
        // The starting values again: 30 in the store, 50 in MatCis, 13 on order, batch 4, 5
        // received on the order row and 2 receipts from the supplier.
        EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                                "CisSklad = '01'"_s),
                         30);
        EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 50);
        EXPECT_DOUBLE_EQ(number(u"SELECT ObjMnoz FROM MatCis WHERE KodMat = 'LOZ'"_s), 13);
        EXPECT_EQ(value(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = 'LOZ'"_s).toInt(), 4);
        EXPECT_DOUBLE_EQ(number(u"SELECT MnozPrij FROM ObjR WHERE CisObj = 7 AND Por = 1"_s), 5);
        EXPECT_TRUE(value(u"SELECT SklDokH FROM ObjH WHERE CisObj = 7"_s).isNull());
        EXPECT_EQ(value(u"SELECT PocPri FROM MatDod WHERE KodMat = 'LOZ'"_s).toInt(), 2);
        // The receipt must still be there under its temporary number and unsigned, so that the
        // user can try again.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {receipt}).toInt(), 1);
        EXPECT_TRUE(value(u"SELECT Zapsal FROM SklDokH WHERE CDokl = ?"_s, {receipt}).isNull());
    }
    EXPECT_EQ(reached, 21);
}

// Covers four kinds of row in one file: good ones, an unknown material that is passed over, a
// surplus separator, and a quantity that is no number and ends the import.
TEST_P(ReceiptTransferTest, TheCsvFileGivesLinesByItsColumnsAndStopsAtABadNumber)
{
    QTemporaryDir folder;
    const QString path = stock::ReceiptCsvImport::fileBeside(folder.filePath(u"ctecka.txt"_s));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // NIC is logged and the import goes on to SRB. The x stops it, so the LOZ row after it is not
    // read although it is good.
    file.write("Kod;Mnozstvi;Cena;Umisteni\r\nLOZ;2,5;100;A-01\r\nNIC;1;1;\r\nSRB;1,5;2;;\r\n"
               "SRB;x;1;\r\nLOZ;1;1;\r\n");
    // Closes the file so that the buffered bytes are on disk before the import opens it.
    file.close();
    startReceipt();
    stock::ReceiptCsvImport import(*sklad, prompt, &listing);
    QStringList logged;
    QObject::connect(&listing, &core::log::VypisLog::lineAppended, &listing,
                     [&logged](const QString &line) { logged.append(line); });
    // The Czech locale makes 2,5 read as 2.5. The result counts the lines taken over, and those
    // before the bad row stay in the receipt.
    EXPECT_EQ(import.run(path, QLocale(QLocale::Czech)), 2);
    EXPECT_EQ(logged, QStringList{u"Kód materiálu : NIC nenalezen!"_s});
    EXPECT_TRUE(prompt.texts().contains(u"Import neproběhl v pořádku!"_s));
    QSqlQuery lines = db().exec(
        u"SELECT KodPol, Prijem, FakCena, Umisteni, Por FROM SklDokR WHERE CDokl = ? ORDER BY Por"_s,
        {receipt});
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), u"LOZ"_s);
    EXPECT_DOUBLE_EQ(lines.value(1).toDouble(), 2.5);
    EXPECT_EQ(Money::fromSqlValue(lines.value(2)), Money::fromWhole(100));
    EXPECT_EQ(lines.value(3).toString(), u"A-01"_s);
    // Por is the row of the file, with the heading as 1: LOZ stands on 2 and SRB on 4, because the
    // unknown NIC used up 3.
    EXPECT_EQ(lines.value(4).toInt(), 2);
    ASSERT_TRUE(lines.next());
    EXPECT_EQ(lines.value(0).toString(), u"SRB"_s);
    // The last column takes the rest of the row, so the second separator at the end becomes the
    // location.
    EXPECT_EQ(lines.value(3).toString(), u";"_s);
    EXPECT_EQ(lines.value(4).toInt(), 4);
    EXPECT_FALSE(lines.next());
}

TEST_P(ReceiptTransferTest, ThreeScansOfOneCodeGiveOneLineOfThree)
{
    startReceipt();
    stock::ScannerInput scanner(sklad->fftSklDokR, u"Prijem"_s);
    // An incomplete code is no material, so it adds no line; the count of 1 below confirms it.
    EXPECT_FALSE(scanner.scan(u"LO"_s));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(scanner.scan(u"LOZ\r\n"_s));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ?"_s, {receipt}).toInt(), 1);
    EXPECT_DOUBLE_EQ(number(u"SELECT Prijem FROM SklDokR WHERE KodPol = 'LOZ'"_s), 3);
}

TEST_P(ReceiptTransferTest, TheCostSplitSharesTheCostsByTheInvoiceCopy)
{
    startReceipt();
    core::data::TableDataset &lines = sklad->fftSklDokR;
    // Each line has a quantity of 1, so the price of a piece and the value of the line are the
    // same.
    for (const auto &[code, price] : {std::pair{u"LOZ"_s, 600}, std::pair{u"SRB"_s, 300}}) {
        lines.append();
        lines[u"KodPol"_s] = code;
        lines[u"Prijem"_s] = 1.0;
        lines[u"CenaNakup"_s].setValue(Money::fromWhole(price));
        lines.post();
    }
    core::data::TableDataset &head = sklad->fftSklDokH;
    head.edit();
    head[u"OpisCenaF"_s].setValue(Money());
    head[u"OstNakl"_s].setValue(Money::fromWhole(100));
    head.post();
    // The costs are divided by the invoice copy. With that at zero there is nothing to divide by,
    // so the split refuses with one message.
    EXPECT_FALSE(stock::CostSplit(*sklad, prompt).run());
    EXPECT_EQ(prompt.texts().size(), 1);
    head.edit();
    head[u"OpisCenaF"_s].setValue(Money::fromWhole(1000));
    head.post();
    EXPECT_TRUE(stock::CostSplit(*sklad, prompt).run());
    // 100 * 600 / 1000 = 60 and 100 * 300 / 1000 = 30. The base is the 1000 of the copy and not
    // the 900 the lines add up to, so 10 of the costs stay unshared. The share is then added to
    // the purchase price: 600 + 60 = 660.
    EXPECT_EQ(money(u"SELECT OstNakl FROM SklDokR WHERE KodPol = 'LOZ'"_s), Money::fromWhole(60));
    EXPECT_EQ(money(u"SELECT OstNakl FROM SklDokR WHERE KodPol = 'SRB'"_s), Money::fromWhole(30));
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'LOZ'"_s), Money::fromWhole(660));
}

// Proves that the second fix waits for the first transaction to end and only then takes its
// number, so two workstations cannot both get 500.
TEST_P(ReceiptTransferTest, TwoWorkstationsFixingReceiptsAtOnceGetDifferentNumbers)
{
    // NOVAK's receipt and the administrator's, each of 1 LOZ.
    for (const int kodUis : {5, 1}) {
        const qint64 number = stock::temporaryNumberOf(kodUis);
        // The rows are written directly, without the form, because two users' documents are needed
        // at once.
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"P"_s},
                   {u"DrP"_s, u"P1"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 26), QTime())}});
        insertRow(u"SklDokR"_s,
                  {{u"CDokl"_s, number},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"KodPol"_s, u"LOZ"_s},
                   {u"Prijem"_s, 1.0},
                   {u"FakCena"_s, Money::fromWhole(12).toSqlValue()},
                   {u"Por"_s, 1}});
    }
    // Atomic because the main thread reads it while the other still runs. theirError needs no such
    // care: it is read only after join().
    std::atomic<qint64> theirs = 0;
    std::string theirError;
    {
        core::db::Transaction holding(db());
        stock::StockPosting posting(db(), clock);
        // The posting does not commit by itself. Number 500 is taken here but stays uncommitted
        // until holding.commit().
        EXPECT_EQ(posting.fix(receipt, u"NOVAK"_s).number, 500);
        std::thread other([&] {
            // Opened, used and closed inside the thread, since a Qt SQL connection may be used
            // only from the thread that created it.
            core::db::Connection connection(u"other-workstation"_s);
            core::db::ConnectionParams params = testDatabase().params();
            // Long enough to outlast the pause below, so that the second fix waits for the lock
            // instead of giving up.
            params.busyTimeoutMs = 20000;
            connection.open(params);
            try {
                core::db::Transaction own(connection);
                stock::StockPosting their(connection, clock);
                theirs = their.fix(stock::temporaryNumberOf(1), u"SPRAVCE"_s).number;
                own.commit();
            } catch (const std::exception &error) {
                // An exception leaving the thread function would end the whole test program, so
                // its text is carried out and compared after the join.
                theirError = error.what();
            }
            connection.close();
        });
        // Gives the other thread time to reach the lock. A result other than 0 now would mean that
        // it got past the open transaction.
        QThread::msleep(300);
        EXPECT_EQ(theirs, 0) << "the second fix did not wait";
        // The commit must come before join(): the other thread is waiting for this transaction,
        // and this one would be waiting for the thread.
        holding.commit();
        other.join();
    }
    EXPECT_EQ(theirError, "");
    EXPECT_EQ(theirs, 501);
    EXPECT_EQ(counter(), 502);
    // 30 + 1 + 1 = 32, so neither receipt overwrote the other's stock.
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '01'"_s),
                     32);
}

TEST_P(ReceiptTransferTest, TheRateTurnsTheForeignPricesIntoTheProgramsCurrency)
{
    // The flag turns the calculation round: 100 * 25 = 2500 without it, 100 / 25 = 4 with it.
    for (const auto &[toEuro, expected] : {std::pair{false, 2500}, std::pair{true, 4}}) {
        SCOPED_TRACE(toEuro);
        startReceipt();
        core::data::TableDataset &lines = sklad->fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = u"LOZ"_s;
        lines[u"Prijem"_s] = 1.0;
        lines[u"FakCenaCM"_s].setValue(Money::fromWhole(100));
        lines[u"CenaNakupCM"_s].setValue(Money::fromWhole(100));
        lines.post();
        // Without a rate the conversion refuses. In the second round this also relies on the new
        // document not keeping the 25 of the first.
        EXPECT_FALSE(stock::convertReceiptLines(*sklad, toEuro)) << "no rate yet";
        core::data::TableDataset &head = sklad->fftSklDokH;
        head.edit();
        head[u"Kurz"_s] = 25.0;
        head.post();
        EXPECT_TRUE(stock::convertReceiptLines(*sklad, toEuro));
        EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE KodPol = 'LOZ'"_s),
                  Money::fromWhole(expected));
        EXPECT_EQ(money(u"SELECT CenaNakup FROM SklDokR WHERE KodPol = 'LOZ'"_s),
                  Money::fromWhole(expected));
    }
}

// Adds transfers between two stores to the same starting state. GoogleTest does not repeat the
// base fixture's tests for a derived one, so only the tests written for this class run under it.
class TransferTest : public ReceiptTransferTest
{
protected:
    // The same number as receipt, since it depends on the user alone.
    const qint64 transfer = stock::temporaryNumberOf(5);

    // Opens a document of kind M with a target store. It inserts the M1 row each time it is
    // called, so call it once in a test.
    void startTransfer(const QString &from, const QString &to)
    {
        document = std::make_unique<stock::IssueDocument>(*sklad, prompt, clock);
        insertRow(u"DruhyPoh"_s, {{u"Zn"_s, u"M"_s}, {u"DrP"_s, u"M1"_s}});
        document->start(from, 5, {}, u"M"_s, to);
    }
    // Fills Prevod instead of Prijem and gives no price, because a transfer takes its price from
    // the source store.
    void addTransferLine(const QString &code, double quantity)
    {
        core::data::TableDataset &lines = sklad->fftSklDokR;
        lines.append();
        lines[u"KodPol"_s] = code;
        lines[u"Prevod"_s] = quantity;
        lines.post();
    }
    // Needs a Yes queued for the confirmation, like fixReceipt(), but has neither a listing nor a
    // step hook.
    bool fixTransfer()
    {
        stock::StockPosting posting(db(), clock);
        stock::TransferFix fix(db(), prompt, *sklad, posting, {});
        return fix.BitBtn5Click(transfer, 5, u"NOVAK"_s);
    }
};

TEST_P(TransferTest, ATransferIntoAStoreWithoutARowCreatesItAtTheSourceAverage)
{
    // The store itself exists, but it has no stock row for LOZ.
    insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"05"_s}, {u"Nazev"_s, u"Sklad 5"_s}});
    startTransfer(u"01"_s, u"05"_s);
    addTransferLine(u"LOZ"_s, 4);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(fixTransfer()) << prompt.texts().join(u'\n').toStdString();
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '05'"_s),
                     4);
    // The new row takes over the source's average of 12.
    EXPECT_EQ(money(u"SELECT Cena FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '05'"_s),
              Money::fromWhole(12));
    EXPECT_DOUBLE_EQ(number(u"SELECT PrevodPrij FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '05'"_s),
                     4);
    // 30 - 4 = 26.
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '01'"_s),
                     26);
    EXPECT_DOUBLE_EQ(number(u"SELECT PrevodVyd FROM SkladStav WHERE KodMat = 'LOZ' AND "
                            "CisSklad = '01'"_s),
                     4);
    // A transfer only moves goods between stores, so the total and the price of the material stay
    // as they were.
    EXPECT_DOUBLE_EQ(number(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = 'LOZ'"_s), 50);
    EXPECT_EQ(money(u"SELECT Cena FROM MatCis WHERE KodMat = 'LOZ'"_s), Money::fromWhole(12));
    // The stock in the target store after the move: 0 + 4. The document's value below is 4 * 12 =
    // 48.
    EXPECT_DOUBLE_EQ(number(u"SELECT StavPoKam FROM SklDokR WHERE CDokl = 500"_s), 4);
    EXPECT_EQ(money(u"SELECT SumCenaMJ FROM SklDokH WHERE CDokl = 500"_s), Money::fromWhole(48));
}

TEST_P(TransferTest, ShortageOfTwoLinesReportsTheSumAndAMissingMaterialIsRefused)
{
    setParam(u"PovolMinusStav"_s, true);
    startTransfer(u"01"_s, u"03"_s);
    // Either line alone would fit into the 30 in stock; together they need 35, and the message has
    // to show the -5.
    addTransferLine(u"LOZ"_s, 20);
    addTransferLine(u"LOZ"_s, 15);
    prompt.queueAnswer(Prompt::Answer::Yes); // fix?
    prompt.queueAnswer(Prompt::Answer::No);  // with negative stock?
    EXPECT_FALSE(fixTransfer());
    EXPECT_TRUE(prompt.texts().contains(u"LOZ  -5"_s)) << prompt.texts().join(u'\n').toStdString();
    EXPECT_EQ(counter(), 500);

    // Never held in the source: refused though negative stock is allowed.
    db().exec(u"DELETE FROM SklDokR"_s);
    // The rows were deleted behind the dataset's back, so it has to read the table again before a
    // new line is added.
    sklad->fftSklDokR.refresh();
    addTransferLine(u"SRB"_s, 1);
    prompt.clear();
    // The confirmation is answered with Yes, so a false result comes from the missing stock row
    // and not from the user.
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(fixTransfer());
    EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"není na tomto skladu!"_s));
    EXPECT_EQ(counter(), 500);
}

// Tests written with TEST_P run only through an instantiation, and that belongs to one fixture
// name, so the derived fixture needs its own.
VELMARIS_INSTANTIATE_BACKENDS(ReceiptTransferTest);
VELMARIS_INSTANTIATE_BACKENDS(TransferTest);

} // namespace
