/*
 * Runs a stock-taking from start to end against a real database, once per backend, and reads the
 * results back by SQL. A test starts a stock-taking, which writes book rows into InvRd, changes
 * the counts there, and ends it, which stores the differences and may issue documents that move
 * the stock. The fixture's database, prompt and clock are shared by the objects under test, so
 * answers must be queued before the call that asks for them. An end with documents also needs the
 * lock row. Failure tests throw from hooks and then check that counts, documents and flags are as
 * before.
 */
#include "../StockDatabase.h"
#include "../StockRows.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "core/modules/TDMsklad.h"
#include "stock/TemporaryNumber.h"
#include "stock/taking/AutomaticSnapshot.h"
#include "stock/taking/ConnectedClients.h"
#include "stock/taking/CountImport.h"
#include "stock/taking/CountingProcedures.h"
#include "stock/taking/StockTakingEnd.h"
#include "stock/taking/StockTakingRevaluation.h"
#include "stock/taking/StockTakingStart.h"

#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::Prompt;
using core::services::Money;
using stocktest::materialRow;
using stocktest::stockRow;

namespace {

// The fixture's stores 01 and 03 with LOZ (30 at 12 in 01, 20 at 11 in 03),
// and KLN: 10 at 5 in 01 and 4 at 5 in 05, a store that will have no
// differences; an inactive card of SRB in 03. Surplus kind P9, shortage V9.
class StockTakingTest : public stocktest::StockDatabaseTest
{
protected:
    // Fills the tables on top of the base fixture. The book value of the active cards is 30 × 12 +
    // 20 × 11 + 10 × 5 + 4 × 5 = 650, a total several tests compare with, so a change of quantity
    // or price here changes their expected figures.
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so this one
        // has to check for it before it touches the database.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"InvHl"_s, u"InvRd"_s, u"InvRdUmist"_s, u"InvDokl"_s, u"InvSklUcet"_s,
                      u"ZamekG"_s, u"SkladStavUco"_s, u"MatDod"_s});
        insertRow(u"CisSklad"_s, {{u"Cislo"_s, u"05"_s}, {u"Nazev"_s, u"Sklep"_s}});
        insertRow(u"MatCis"_s, materialRow(u"KLN"_s, u"Klín"_s, 14, 5));
        insertRow(u"SkladStav"_s, stockRow(u"KLN"_s, u"01"_s, 10, 5));
        insertRow(u"SkladStav"_s, stockRow(u"KLN"_s, u"05"_s, 4, 5));
        // The card has stock, 7 pieces, so only its inactive flag can keep it out of the
        // stock-taking.
        QVariantMap inactive = stockRow(u"SRB"_s, u"03"_s, 7, 2);
        inactive.insert(u"JeNeaktivni"_s, true);
        insertRow(u"SkladStav"_s, inactive);
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"P"_s}, {u"DrP"_s, u"P9"_s}, {u"NazevDrP"_s, u"Přebytek"_s}});
        insertRow(u"DruhyPoh"_s,
                  {{u"Zn"_s, u"V"_s}, {u"DrP"_s, u"V9"_s}, {u"NazevDrP"_s, u"Manko"_s}});
        // The end books surpluses and shortages under the kinds named by these two parameters. It
        // refuses to run when the shortage kind is a receipt kind, so each must agree with the
        // sign stored in DruhyPoh.
        setParam(u"DrPprebytek"_s, u"P9"_s);
        setParam(u"DrPmanko"_s, u"V9"_s);
    }

    // Gives a new object on each call, bound to the fixture's prompt and clock and with no hooks
    // set. A test that needs a hook must keep the returned object and call the start on that same
    // one.
    stock::taking::StockTakingStart starter()
    {
        return stock::taking::StockTakingStart(db(), prompt, clock, {});
    }
    // With the default a surplus counted without a price is refused, which the test of the ordered
    // refusals relies on.
    stock::taking::StockTakingEnd ender(bool zeroPrices = false)
    {
        stock::taking::StockTakingEnd::Hooks hooks;
        hooks.zeroPricesAllowed = zeroPrices;
        return stock::taking::StockTakingEnd(db(), prompt, clock, hooks);
    }

    // START answering Yes, and the counts equal to the book when asked so.
    int start(bool countedAsBook)
    {
        // Answers are used up in the order of the questions: first the confirmation of the start,
        // then whether the counts are to be filled from the book.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(countedAsBook ? Prompt::Answer::Yes : Prompt::Answer::No);
        auto s = starter();
        // A function that returns a value cannot use ASSERT, so a failed start is recorded here
        // and the test still goes on with whatever number comes back.
        EXPECT_TRUE(s.btnStartClick(u"NOVAK"_s)) << prompt.texts().join(u" | "_s).toStdString();
        return s.startedNumber();
    }

    // Writes the count straight into the table, past the dataset, so the row gets no stamp and its
    // Manko is not worked out until the end runs. The price is overwritten too: leaving it out
    // sets InvCena to zero, which is fine for a shortage, valued at the store's price, but not for
    // a surplus.
    void count(int porInv, const QString &store, const QString &material, double quantity,
               qint64 price = 0)
    {
        db().exec(u"UPDATE InvRd SET InvStav = ?, InvCena = ? WHERE PorInv = ? AND Sklad = ? "
                  "AND KodMat = ?"_s,
                  {quantity, Money::fromWhole(price).toSqlValue(), porInv, store, material});
    }

    // The field name is put into the SQL text because a placeholder can stand only for a value,
    // not for a column. The three key values are bound as usual.
    QVariant row(int porInv, const QString &store, const QString &material, const QString &field)
    {
        return value(u"SELECT %1 FROM InvRd WHERE PorInv = ? AND Sklad = ? AND KodMat = ?"_s.arg(
                         column(field)),
                     {porInv, store, material});
    }

    int count(const QString &sql, const QVariantList &values = {})
    {
        return value(sql, values).toInt();
    }

    // Without this row an end with documents is refused. An end without documents does not need
    // it, so the tests of that path leave it out.
    void lock() { insertRow(u"ZamekG"_s, {{u"KdoZamkKod"_s, 1}}); }
};

TEST_P(StockTakingTest, StartWritesOneRowPerActiveCard)
{
    const int porInv = start(false);
    EXPECT_TRUE(prompt.texts().contains(u"Inventura odstartována!"_s));
    // The four rows are LOZ in 01 and 03 and KLN in 01 and 05.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvRd WHERE PorInv = ?"_s, {porInv}), 4);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvRd WHERE KodMat = 'SRB'"_s), 0);
    // Null means not counted yet and is kept apart from a count of zero: an end with documents
    // refuses a null, while a zero is a valid count.
    EXPECT_TRUE(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).isNull());
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"UcStav"_s).toDouble(), 30);
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"03"_s, u"LOZ"_s, u"UcStavKc"_s)),
              Money::fromWhole(220));
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"NazevMat"_s).toString(), u"Ložisko"_s);
    // The next document number is 500, so the start remembers 499 as the last one before the
    // stock-taking.
    EXPECT_EQ(value(u"SELECT StartDokl FROM InvHl WHERE PorInv = ?"_s, {porInv}).toInt(), 499);
    // JeInventura stays set for as long as the stock-taking is open, while JeInventuraSK is
    // already down again when the start returns.
    EXPECT_TRUE(value(u"SELECT JeInventura FROM Param"_s).toBool());
    EXPECT_FALSE(value(u"SELECT JeInventuraSK FROM Param"_s).toBool());
}

TEST_P(StockTakingTest, StartWithCountsAsBookHasNoDifferences)
{
    const int porInv = start(true);
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 30);
    // A row without a difference holds null in Manko, not zero.
    EXPECT_TRUE(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).isNull());
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"LOZ"_s, u"InvStavKc"_s)),
              Money::fromWhole(360));
}

// Each refusal of START writes nothing.
TEST_P(StockTakingTest, StartRefusalsWriteNothing)
{
    struct Case
    {
        const char *name;
        std::function<void()> arrange;
        QString message;
    };
    const std::vector<Case> cases{
        {"a user enters a document",
         [this] {
             // A document head under a temporary number stands for one that is still being
             // entered.
             insertRow(u"SklDokH"_s,
                       {{u"CDokl"_s, stock::temporaryNumberOf(5)},
                        {u"Zn"_s, u"V"_s},
                        {u"Sklad"_s, u"01"_s}});
         },
         u"Nelze spustit, uživatel (NOVAK) právě pořizuje skl.doklad!"_s},
        {"period mismatch",
         [this] {
             // With accounting periods switched on, the two period parameters must be equal. Here
             // they are one month apart, 202402 against 202403.
             setParam(u"JeUcoSkl"_s, true);
             setParam(u"AktUcoSkl"_s, u"202402"_s);
             setParam(u"AktUcoSklDokl"_s, u"202403"_s);
         },
         u"Obratová uzávěrka (202403) je jiná než účetní (202402).\n\rNelze odstartovat inventuru!"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        prompt.clear();
        // Both questions would be answered Yes, so the refusal cannot come from a declined
        // question.
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_FALSE(starter().btnStartClick(u"NOVAK"_s));
        EXPECT_TRUE(prompt.texts().contains(c.message))
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvHl"_s), 0);
        EXPECT_FALSE(value(u"SELECT JeInventura FROM Param"_s).toBool());
        // The cases share one database, so what either of them arranged is taken back here.
        // Otherwise the document left by the first would also block the start in the second.
        db().exec(u"DELETE FROM SklDokH"_s);
        setParam(u"JeUcoSkl"_s, false);
    }
}

// A start or an automatic snapshot must be a transaction of its own: while
// the caller's runs both refuse before any question, and write nothing.
TEST_P(StockTakingTest, WhileATransactionRunsStartAndSnapshotRefuseBeforeAsking)
{
    const std::vector<std::pair<const char *, std::function<bool()>>> actions{
        {"start", [this] { return starter().btnStartClick(u"NOVAK"_s); }},
        {"automatic snapshot",
         [this] {
             return stock::taking::AutomaticSnapshot(db(), prompt, clock).btnAutoClick(u"NOVAK"_s);
         }},
    };
    for (const auto &[name, run] : actions) {
        SCOPED_TRACE(name);
        // Declared inside the loop, so each action meets a caller's transaction of its own.
        core::db::Transaction caller(db());
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_FALSE(run());
        // The whole list is compared, not just searched, so a question put before the refusal
        // would show up as an extra text.
        EXPECT_EQ(prompt.texts(),
                  QStringList{u"Transakce je již jednou spuštěna! Zkuste znovu."_s});
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvHl"_s), 0);
        EXPECT_FALSE(value(u"SELECT JeInventura FROM Param"_s).toBool());
    }
}

TEST_P(StockTakingTest, StartFailingLeavesNothing)
{
    auto s = starter();
    // The exception is thrown from within the writing. The start has to turn it into a false
    // result and show its text to the user, not let it out to the caller.
    s.setWriteHook([] { throw std::runtime_error("disk full"); });
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(s.btnStartClick(u"NOVAK"_s));
    EXPECT_TRUE(prompt.texts().contains(u"disk full"_s));
    // Counts cannot be negative, so the sum is zero only when both tables are empty.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvHl"_s) + count(u"SELECT COUNT(*) FROM InvRd"_s), 0);
    EXPECT_FALSE(value(u"SELECT JeInventura FROM Param"_s).toBool());
    EXPECT_FALSE(value(u"SELECT JeInventuraSK FROM Param"_s).toBool());
}

// Edits the count through the dataset, the way that stamps a row, in contrast to the direct SQL of
// the count helper.
TEST_P(StockTakingTest, RowEditIsStamped)
{
    const int porInv = start(false);
    makeModules();
    auto &dm = modules->get<core::modules::TDMsklad>();
    dm.nxInvHl.open();
    dm.nxInvHl.last();
    dm.nxInvRd.open();
    // The test stops here if the row is not found, since the edit would otherwise go to whichever
    // row the dataset stands on.
    ASSERT_TRUE(dm.nxInvRd.locate(u"Sklad;KodMat"_s, {u"01"_s, u"LOZ"_s}));
    dm.nxInvRd.edit();
    dm.nxInvRd[u"InvStav"_s].setValue(28.0);
    dm.nxInvRd.post();
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"ZmenaKdo"_s).toString(), u"NOVAK"_s);
    // The module and the test read the same fixture clock, so the time can be compared exactly.
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"ZmenaKdy"_s).toDateTime(), clock.now());
    // Posting also works out the difference: 30 booked less 28 counted is a shortage of 2, without
    // waiting for the end.
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).toDouble(), 2);
}

// The refusals of the end come in their order, and each writes nothing.
TEST_P(StockTakingTest, EndRefusalsInOrder)
{
    // All the faults are put in at once, and each step then mends only the one just reported. The
    // next pass can therefore reach the next message only if the checks run in this order; adding
    // a check means adding its fault here and its step at the right place.
    const int porInv = start(true);
    count(porInv, u"01"_s, u"LOZ"_s, -1);
    count(porInv, u"03"_s, u"LOZ"_s, 25); // a surplus without price
    // Makes the row uncounted again, although the start filled it from the book.
    db().exec(u"UPDATE InvRd SET InvStav = NULL WHERE KodMat = 'KLN' AND Sklad = '05'"_s);
    setParam(u"DrPmanko"_s, u"P1"_s); // a receipt kind
    const QString notLocked =
        u"Nelze ukončit inventuru!\n\rPřed ukončením inventury zamkněte velmaris a odhlašte ostatní uživatele."_s;
    struct Step
    {
        QString message;
        std::function<void()> mend;
    };
    const std::vector<Step> steps{
        {notLocked, [this] { lock(); }},
        {u"V PARAM není zadán Druh pohybu manko a přebytek! Zadejte."_s,
         [this] { setParam(u"DrPmanko"_s, u"V9"_s); }},
        {u"Nulová inv.cena. Nelze!"_s, [&] { count(porInv, u"03"_s, u"LOZ"_s, 25, 11); }},
        {u"Nelze! Není všude vyplněn inventurní stav."_s,
         [&] { count(porInv, u"05"_s, u"KLN"_s, 4); }},
        {u"LOZ inv.stav -1 !!!"_s, [] {}},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.message.toStdString());
        prompt.clear();
        prompt.queueAnswer(Prompt::Answer::Yes);
        EXPECT_FALSE(ender().withDocuments(5, u"NOVAK"_s));
        // Only the last text is compared, as others may come before it. If there were no text at
        // all, value() would give an empty string for the index -1, so the check fails without
        // reading outside the list.
        EXPECT_EQ(prompt.texts().value(prompt.texts().size() - 1), step.message)
            << prompt.texts().join(u" | "_s).toStdString();
        EXPECT_TRUE(value(u"SELECT DatumKonce FROM InvHl"_s).isNull());
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokH"_s), 0);
        // LOZ in 03 has a surplus of 5, 25 against 20, so a refused end that had already stored
        // its differences would be noticed here.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvRd WHERE Prebytek IS NOT NULL"_s), 0);
        step.mend();
    }
}

// Another workstation on the shared server keeps the end from issuing
// documents; the embedded file knows only its own connection.
TEST_P(StockTakingTest, AnotherConnectionRefusesTheEnd)
{
    // The lock is set first so that the refusal further down can come only from the second
    // connection.
    lock();
    start(true);
    EXPECT_EQ(stock::taking::connectedClients(db()), 1);
    if (GetParam() == core::db::Backend::Sqlite)
        return;
    // The variable is not read again, but it keeps the second connection open until the end has
    // been tried.
    const auto other = openSecond();
    EXPECT_EQ(stock::taking::connectedClients(db()), 2);
    prompt.clear();
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_FALSE(ender().withDocuments(5, u"NOVAK"_s));
    EXPECT_TRUE(prompt.texts().value(0).startsWith(u"Nelze ukončit inventuru!"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(value(u"SELECT DatumKonce FROM InvHl"_s).isNull());
}

TEST_P(StockTakingTest, EndWritesOneReceiptAndOneIssuePerStore)
{
    lock();
    const int porInv = start(true);
    insertRow(u"MatCis"_s, materialRow(u"NOV"_s, u"Nový"_s, 0, 0));
    // NOV has no stock card in 01, so the row is added by hand with a book quantity of 0. It
    // covers a material found in a store that did not have it, and its whole count of 3 is a
    // surplus.
    insertRow(u"InvRd"_s,
              {{u"PorInv"_s, porInv},
               {u"Sklad"_s, u"01"_s},
               {u"KodMat"_s, u"NOV"_s},
               {u"UcStav"_s, 0.0}});
    count(porInv, u"01"_s, u"LOZ"_s, 28);     // shortage 2 at 12
    count(porInv, u"01"_s, u"KLN"_s, 12, 6);  // surplus 2 at 6
    count(porInv, u"01"_s, u"NOV"_s, 3, 7);   // surplus 3 at 7
    count(porInv, u"03"_s, u"LOZ"_s, 21, 11); // surplus 1 at 11
    // Under FIFO every surplus line opens its material's next batch.
    setParam(u"JeFIFO"_s, true);
    // The last batch of LOZ becomes 6, so its surplus in 03 must open batch 7, while KLN and NOV
    // get their first one. The new number has to be stored both on the document line and on the
    // material.
    db().exec(u"UPDATE MatCis SET PoslPrijPC = 6 WHERE KodMat = 'LOZ'"_s);
    prompt.queueAnswer(Prompt::Answer::Yes);
    auto end = ender();
    ASSERT_TRUE(end.withDocuments(5, u"NOVAK"_s)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.texts().contains(u"Inventura ukončena!"_s));
    for (const auto &[material, batch] :
         {std::pair{u"KLN"_s, 1}, std::pair{u"NOV"_s, 1}, std::pair{u"LOZ"_s, 7}}) {
        SCOPED_TRACE(material.toStdString());
        EXPECT_EQ(value(u"SELECT PrijPC FROM SklDokR WHERE Zn = 'P' AND KodPol = ?"_s, {material})
                      .toInt(),
                  batch);
        EXPECT_EQ(value(u"SELECT PoslPrijPC FROM MatCis WHERE KodMat = ?"_s, {material}).toInt(),
                  batch);
    }
    // 01: a receipt of two lines and an issue; 03: a receipt; 05: nothing.
    EXPECT_EQ(end.documents(), (QList<qint64>{500, 501, 502}));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokH WHERE Sklad = '05'"_s), 0);
    EXPECT_EQ(value(u"SELECT Zn FROM SklDokH WHERE CDokl = 500"_s).toString(), u"P"_s);
    EXPECT_EQ(value(u"SELECT DrP FROM SklDokH WHERE CDokl = 501"_s).toString(), u"V9"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = 500"_s), 2);
    EXPECT_EQ(value(u"SELECT Por FROM SklDokR WHERE CDokl = 500 AND KodPol = 'NOV'"_s).toInt(), 2);
    EXPECT_EQ(value(u"SELECT Vydej FROM SklDokR WHERE CDokl = 501"_s).toDouble(), 2);
    // The shortage was counted without a price, so the issue takes the store's price of 12.
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 501"_s), Money::fromWhole(12));
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s)
                  .toDouble(),
              28);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'KLN' AND CisSklad = '01'"_s)
                  .toDouble(),
              12);
    // Book 360 + 50 + 0 + 220 + 20; counted 336 + 62 + 21 + 231 + 20.
    EXPECT_EQ(money(u"SELECT UcStavKc FROM InvHl"_s), Money::fromWhole(650));
    // A surplus is valued at its own price and the booked part at the book price. KLN is therefore
    // 10 × 5 + 2 × 6 = 62, not 12 × 6 = 72.
    EXPECT_EQ(money(u"SELECT InvStavKc FROM InvHl"_s), Money::fromWhole(670));
    EXPECT_FALSE(value(u"SELECT DatumKonce FROM InvHl"_s).isNull());
    // The last of the three documents issued above, so the range from StartDokl to this number
    // covers them.
    EXPECT_EQ(value(u"SELECT DoklPredKoncInv FROM InvHl"_s).toInt(), 502);
    EXPECT_FALSE(value(u"SELECT JeInventura FROM Param"_s).toBool());
}

// With locations every location's difference is a line of its own: per
// store a receipt and an issue, lines by material and location, a location
// counted as booked left out.
TEST_P(StockTakingTest, EndWithLocationsWritesALineForEachLocationsDifference)
{
    lock();
    // Must be set before the start, which then writes the location rows into InvRdUmist as well.
    setParam(u"SledSkladLokace"_s, true);
    // The quantities of the locations add up to the cards of the fixture, such as 10 + 20 = 30 for
    // LOZ in 01. LOZ is inserted before KLN, so the expected order of lines by material cannot
    // come from the order of insertion.
    for (const auto &[material, store, location, quantity] :
         {std::tuple{u"LOZ"_s, u"01"_s, u"A2"_s, 10.0},
          std::tuple{u"LOZ"_s, u"01"_s, u"A1"_s, 20.0}, std::tuple{u"KLN"_s, u"01"_s, u"B1"_s, 6.0},
          std::tuple{u"KLN"_s, u"01"_s, u"B2"_s, 4.0}, std::tuple{u"LOZ"_s, u"03"_s, u"C1"_s, 20.0},
          std::tuple{u"KLN"_s, u"05"_s, u"D1"_s, 4.0}})
        insertRow(u"SkladStavUmist"_s,
                  {{u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"Umisteni"_s, location},
                   {u"Mnozstvi"_s, quantity}});
    const int porInv = start(true);
    // Finds the row by location alone, which works only because no location name is used twice in
    // this test.
    const auto countAt = [&](const QString &location, double quantity, qint64 price) {
        db().exec(u"UPDATE InvRdUmist SET InvStav = ?, InvCena = ? WHERE PorInv = ? "
                  "AND Umisteni = ?"_s,
                  {quantity, Money::fromWhole(price).toSqlValue(), porInv, location});
    };
    // In 01 LOZ is 2 over in A1 and 3 short in A2. The store as a whole is only 1 short, but the
    // two differences must not be set off against each other: they go to separate documents.
    countAt(u"A1"_s, 22, 13); // surplus 2 at 13
    countAt(u"A2"_s, 7, 0);   // shortage 3 at the store's price
    countAt(u"B2"_s, 5, 6);   // surplus 1 at 6; B1 as booked
    countAt(u"C1"_s, 18, 0);  // shortage 2 at 11; 05 as booked
    prompt.queueAnswer(Prompt::Answer::Yes);
    auto end = ender();
    ASSERT_TRUE(end.withDocuments(5, u"NOVAK"_s)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(end.documents(), (QList<qint64>{500, 501, 502}));
    struct Line
    {
        qint64 document;
        QString zn, store, material, location;
        int por;
        double quantity;
        Money price;
    };
    QList<Line> lines;
    // A line has its quantity in Prijem or in Vydej, so the sum gives it for both kinds. The price
    // is read from FakCena for receipts and from CenaMJ for issues.
    const auto stored =
        db().exec(u"SELECT CDokl, Zn, Sklad, KodPol, Umisteni, Por, Prijem + Vydej, "
                  "CASE WHEN Zn = 'P' THEN FakCena ELSE CenaMJ END FROM SklDokR "
                  "ORDER BY CDokl, Por"_s);
    // Stepping through a query changes it, so the loop works on a copy of the constant result.
    for (QSqlQuery q = stored; q.next();)
        lines.append({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                      q.value(3).toString(), q.value(4).toString(), q.value(5).toInt(),
                      q.value(6).toDouble(), Money::fromSqlValue(q.value(7))});
    // The receipt is posted before the issue and moves the average price: (360 + 26) / 32 =
    // 12.0625. Issuing first would give 12, so this price also checks the order of the two
    // documents.
    const QList<Line> expected{
        {500, u"P"_s, u"01"_s, u"KLN"_s, u"B2"_s, 1, 1, Money::fromWhole(6)},
        {500, u"P"_s, u"01"_s, u"LOZ"_s, u"A1"_s, 2, 2, Money::fromWhole(13)},
        // At the store's price as the receipt before it left it.
        {501, u"V"_s, u"01"_s, u"LOZ"_s, u"A2"_s, 1, 3,
         Money::fromDouble((30 * 12 + 2 * 13) / 32.0)},
        {502, u"V"_s, u"03"_s, u"LOZ"_s, u"C1"_s, 1, 2, Money::fromWhole(11)}};
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(lines.size(), expected.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i].document, expected[i].document);
        EXPECT_EQ(lines[i].zn, expected[i].zn);
        EXPECT_EQ(lines[i].store, expected[i].store);
        EXPECT_EQ(lines[i].material, expected[i].material);
        EXPECT_EQ(lines[i].location, expected[i].location);
        EXPECT_EQ(lines[i].por, expected[i].por);
        EXPECT_EQ(lines[i].quantity, expected[i].quantity);
        EXPECT_EQ(lines[i].price, expected[i].price);
    }
    // Every line carries its head's kind and date as stored.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokR r JOIN SklDokH h ON h.CDokl = r.CDokl "
                    "WHERE r.DrP = h.DrP AND r.DatumPoh = h.DatumPoh"_s),
              4);
    // The stock of each location ends at its count, and those without a difference, B1 and D1,
    // keep their quantity.
    for (const auto &[location, quantity] :
         {std::pair{u"A1"_s, 22.0}, std::pair{u"A2"_s, 7.0}, std::pair{u"B1"_s, 6.0},
          std::pair{u"B2"_s, 5.0}, std::pair{u"C1"_s, 18.0}, std::pair{u"D1"_s, 4.0}}) {
        SCOPED_TRACE(location.toStdString());
        EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStavUmist WHERE Umisteni = ?"_s, {location})
                      .toDouble(),
                  quantity);
    }
}

TEST_P(StockTakingTest, EndFailingAtTheSecondStoreLeavesNoDocument)
{
    lock();
    const int porInv = start(true);
    count(porInv, u"01"_s, u"LOZ"_s, 28);
    count(porInv, u"03"_s, u"LOZ"_s, 18);
    prompt.queueAnswer(Prompt::Answer::Yes);
    auto end = ender();
    // Stores are handled in order, so the exception comes after 01 with its shortage of 2 has had
    // its turn. All of that work has to be undone too, which shows that the stores share one
    // transaction.
    end.setStoreHook([](const QString &store) {
        if (store == u"03")
            throw std::runtime_error("network lost");
    });
    EXPECT_FALSE(end.withDocuments(5, u"NOVAK"_s));
    EXPECT_TRUE(prompt.texts().contains(u"network lost"_s));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokH"_s), 0);
    // The number counter goes back with the documents, so the failed run leaves no gap in the
    // numbering.
    EXPECT_EQ(value(u"SELECT CisSkladDokl FROM Param"_s).toInt(), 500);
    EXPECT_EQ(value(u"SELECT Mnozstvi FROM SkladStav WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s)
                  .toDouble(),
              30);
    EXPECT_TRUE(value(u"SELECT DatumKonce FROM InvHl"_s).isNull());
    EXPECT_TRUE(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).isNull());
    // The stock-taking remains open and can be ended again, while JeInventuraSK must not stay set
    // after the failure.
    EXPECT_TRUE(value(u"SELECT JeInventura FROM Param"_s).toBool());
    EXPECT_FALSE(value(u"SELECT JeInventuraSK FROM Param"_s).toBool());
}

TEST_P(StockTakingTest, ClearedCountIsAFullShortageAtTheEnd)
{
    const int porInv = start(true);
    makeModules();
    auto &dm = modules->get<core::modules::TDMsklad>();
    dm.nxInvHl.open();
    dm.nxInvHl.last();
    dm.nxInvRd.open();
    // Clearing follows the dataset's filter, so only the rows of 01 are set to zero and those of
    // 03 keep their counts.
    dm.nxInvRd.setFilterText(u"[Sklad] = '01'"_s);
    dm.nxInvRd.setFiltered(true);
    // Clearing the counts asks twice, so it needs two answers; the end further down takes its own.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(stock::taking::CountingProcedures(dm, prompt).clearCounts(dm.nxInvRd));
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 0);
    EXPECT_EQ(row(porInv, u"03"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 20);
    // Not stamped: a bulk command.
    EXPECT_TRUE(row(porInv, u"01"_s, u"LOZ"_s, u"ZmenaKdo"_s).isNull());
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(ender().withoutDocuments(u"NOVAK"_s));
    // A count of zero against 30 booked makes the whole stock missing: 30 pieces at 12 are 360.
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).toDouble(), 30);
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"LOZ"_s, u"MankoKc"_s)),
              Money::fromWhole(360));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM SklDokH"_s), 0);
}

TEST_P(StockTakingTest, EndWithoutDocumentsTakesUncountedAsShortage)
{
    // No row is counted here. An end with documents would refuse that, but without documents each
    // null is taken as nothing found, so the counted value is zero against the full book value of
    // 650.
    const int porInv = start(false);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ASSERT_TRUE(ender().withoutDocuments(u"NOVAK"_s));
    EXPECT_EQ(row(porInv, u"03"_s, u"LOZ"_s, u"Manko"_s).toDouble(), 20);
    EXPECT_EQ(money(u"SELECT InvStavKc FROM InvHl"_s), Money());
    EXPECT_EQ(money(u"SELECT UcStavKc FROM InvHl"_s), Money::fromWhole(650));
}

// Adds a file and the import call to the same stock data. Tests declared for the base fixture are
// not run again for this one.
class CountImportTest : public StockTakingTest
{
protected:
    // Each call replaces the same file, since opening for writing empties it. The file object is
    // destroyed on return, which closes it and flushes the content before the import reads it.
    QString writeFile(const QByteArray &content)
    {
        const QString path = dir.filePath(u"reader.csv"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    // Runs the given import object, or a plain one of its own when none is passed. Passing one in
    // is how a test gets its step hook into the run. The store is always 01.
    bool import(const QString &path, int porInv, stock::taking::CountImport *with = nullptr)
    {
        stock::taking::CountImport own(db(), prompt, &listing);
        stock::taking::CountImport &run = with ? *with : own;
        stock::taking::CountImport::Settings settings;
        settings.path = path;
        settings.porInv = porInv;
        settings.login = u"NOVAK"_s;
        settings.now = clock.now();
        return run.btnCteckaClick(settings, [] { return u"01"_s; });
    }
    QTemporaryDir dir;
};

TEST_P(CountImportTest, SumsDuplicatesLogsUnknownCodesAndKeepsTheFile)
{
    const int porInv = start(true);
    // The earlier count of 99 shows that the import replaces a count: the result below is 2 + 3,5
    // = 5.5, not 104.5.
    count(porInv, u"01"_s, u"LOZ"_s, 99);
    const QString path = writeFile("kod;mnozstvi\r\nLOZ;2\r\nXYZ;1\r\nLOZ;3,5\r\n");
    // An unknown code does not fail the import. It is logged and skipped, and the other lines are
    // taken.
    ASSERT_TRUE(import(path, porInv));
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 5.5);
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).toDouble(), 24.5);
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"ZmenaKdo"_s).toString(), u"NOVAK"_s);
    // A row the file does not name keeps its count.
    EXPECT_EQ(row(porInv, u"01"_s, u"KLN"_s, u"InvStav"_s).toDouble(), 10);
    EXPECT_EQ(
        listing.lines(),
        QStringList{u"NENAIMPORTOVÁNO! - Kód materiálu : \"XYZ\" nenalezen na skladu : \"01\""_s});
    EXPECT_TRUE(QFile::exists(path));
}

TEST_P(CountImportTest, FailureOrBadQuantityLeavesTheCounts)
{
    const int porInv = start(true);
    // The second content is well formed, so only the exception thrown at the Add step can stop it.
    for (const QByteArray &content : {QByteArray("kod;mnozstvi\nLOZ;2\nKLN;1;3\n"),
                                      QByteArray("kod;mnozstvi\nLOZ;2\nKLN;1\n")}) {
        stock::taking::CountImport failing(db(), prompt, &listing);
        failing.setStepHook([](stock::taking::CountImport::Step step) {
            if (step == stock::taking::CountImport::Add)
                throw std::runtime_error("disk full");
        });
        prompt.clear();
        EXPECT_FALSE(import(writeFile(content), porInv, &failing));
        EXPECT_TRUE(prompt.texts().contains(u"Import neproběhl v pořádku!"_s));
        EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 30);
        EXPECT_EQ(row(porInv, u"01"_s, u"KLN"_s, u"InvStav"_s).toDouble(), 10);
    }
}

// A failure at any step of the import leaves every count as it was.
TEST_P(CountImportTest, AFailureAtAnyStepLeavesTheCounts)
{
    using Step = stock::taking::CountImport::Step;
    const int porInv = start(true);
    const QString path = writeFile("kod;mnozstvi\nLOZ;2\nKLN;4\n");
    // Failing at each step in turn covers the stretch between Zero and Write, where the old counts
    // could already be gone and the new ones not yet in place.
    for (const Step step : {Step::Parse, Step::Rows, Step::Zero, Step::Add, Step::Write}) {
        SCOPED_TRACE(int(step));
        stock::taking::CountImport failing(db(), prompt, &listing);
        failing.setStepHook([step](Step current) {
            if (current == step)
                throw std::runtime_error("injected");
        });
        prompt.clear();
        EXPECT_FALSE(import(path, porInv, &failing));
        EXPECT_EQ(prompt.lastText(), u"injected"_s);
        EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 30);
        EXPECT_EQ(row(porInv, u"01"_s, u"KLN"_s, u"InvStav"_s).toDouble(), 10);
    }
    // The same file goes through after five failed runs, so none of them left anything behind that
    // blocks the next import.
    ASSERT_TRUE(import(path, porInv));
    EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 2);
    EXPECT_EQ(row(porInv, u"01"_s, u"KLN"_s, u"InvStav"_s).toDouble(), 4);
}

TEST_P(StockTakingTest, RollUpTwiceGivesTheSameFigures)
{
    setParam(u"SledSkladLokace"_s, true);
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A1"_s},
               {u"Mnozstvi"_s, 20.0}});
    insertRow(u"SkladStavUmist"_s,
              {{u"KodMat"_s, u"LOZ"_s},
               {u"CisSklad"_s, u"01"_s},
               {u"Umisteni"_s, u"A2"_s},
               {u"Mnozstvi"_s, 10.0}});
    const int porInv = start(true);
    // Only LOZ in 01 has locations, so the other three cards get no location rows.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvRdUmist WHERE PorInv = ?"_s, {porInv}), 2);
    db().exec(u"UPDATE InvRdUmist SET InvStav = 8 WHERE Umisteni = 'A2'"_s);
    makeModules();
    auto &dm = modules->get<core::modules::TDMsklad>();
    // The second run must set the totals afresh from the locations, 20 + 8 = 28. Adding to the
    // stored figure would give 56.
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(stock::taking::CountingProcedures(dm, prompt).rollUp(porInv));
        EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"UcStav"_s).toDouble(), 30);
        EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"InvStav"_s).toDouble(), 28);
        EXPECT_EQ(row(porInv, u"01"_s, u"LOZ"_s, u"Manko"_s).toDouble(), 2);
        // InvStavCelk holds the total of the material in the store, so A1 shows 28 although its
        // own count is 20.
        EXPECT_EQ(value(u"SELECT InvStavCelk FROM InvRdUmist WHERE Umisteni = 'A1'"_s).toDouble(),
                  28);
    }
}

TEST_P(StockTakingTest, AutomaticSnapshotIsEndedWithBookValuesOnly)
{
    ASSERT_TRUE(stock::taking::AutomaticSnapshot(db(), prompt, clock).btnAutoClick(u"NOVAK"_s));
    EXPECT_EQ(value(u"SELECT Pozn FROM InvHl"_s).toString(), u"Automatické spuštění inv.stavu"_s);
    EXPECT_FALSE(value(u"SELECT DatumKonce FROM InvHl"_s).isNull());
    EXPECT_EQ(money(u"SELECT InvStavKc FROM InvHl"_s), Money());
    EXPECT_EQ(money(u"SELECT UcStavKc FROM InvHl"_s), Money::fromWhole(650));
    // The snapshot leaves the counts null, and its counted value of zero does not turn into
    // shortages or documents.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvRd WHERE InvStav IS NOT NULL"_s), 0);
    EXPECT_FALSE(value(u"SELECT JeInventura FROM Param"_s).toBool());

    // Not while a stock-taking is open.
    start(false);
    EXPECT_FALSE(stock::taking::AutomaticSnapshot(db(), prompt, clock).btnAutoClick(u"NOVAK"_s));
    // The two heads are the ended snapshot and the open stock-taking; the refused snapshot added
    // none.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvHl"_s), 2);
}

// With accounting periods: the end values the differences by its documents,
// and the closing's re-valuation rolls the book value back from the period's
// closing value.
TEST_P(StockTakingTest, RevaluationFillsTheClosingColumns)
{
    setParam(u"JeUcoSkl"_s, true);
    // Both periods are the same, as the start refuses when they differ.
    setParam(u"AktUcoSkl"_s, u"202403"_s);
    setParam(u"AktUcoSklDokl"_s, u"202403"_s);
    // Closing values: LOZ in 01 30 × 12, in 03 20 × 11; KLN in 01 10 × 5.
    for (const auto &[material, store, quantity, price] :
         {std::tuple{u"LOZ"_s, u"01"_s, 30.0, 12}, std::tuple{u"LOZ"_s, u"03"_s, 20.0, 11},
          std::tuple{u"KLN"_s, u"01"_s, 10.0, 5}})
        insertRow(u"SkladStavUco"_s,
                  {{u"UcO"_s, u"202403"_s},
                   {u"KodMat"_s, material},
                   {u"CisSklad"_s, store},
                   {u"PocStav"_s, quantity},
                   {u"PrumCena"_s, Money::fromWhole(price).toSqlValue()}});
    lock();
    prompt.queueAnswer(Prompt::Answer::Yes);
    // The hook stands in for the preliminary closing and reports success, so the closing values
    // inserted above are the ones used.
    stock::taking::StockTakingStart s(db(), prompt, clock,
                                      {.preliminaryClosing = [] { return true; }});
    ASSERT_TRUE(s.btnStartClick(u"NOVAK"_s)) << prompt.texts().join(u" | "_s).toStdString();
    const int porInv = s.startedNumber();
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"LOZ"_s, u"InvCena"_s)),
              Money::fromWhole(12));
    count(porInv, u"01"_s, u"LOZ"_s, 27, 12); // shortage 3
    count(porInv, u"01"_s, u"KLN"_s, 11, 6);  // surplus 1 at 6
    prompt.queueAnswer(Prompt::Answer::Yes);
    stock::taking::StockTakingEnd::Hooks hooks;
    hooks.preliminaryClosing = [] { return true; };
    stock::taking::StockTakingEnd end(db(), prompt, clock, hooks);
    ASSERT_TRUE(end.withDocuments(5, u"NOVAK"_s)) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM InvDokl WHERE PorInv = ?"_s, {porInv}), 1);
    // The differences at the prices of the stock-taking: 3 × 12 = 36 short and 1 × 6 = 6 over.
    EXPECT_EQ(money(u"SELECT MankoKcInv FROM InvHl"_s), Money::fromWhole(36));
    EXPECT_EQ(money(u"SELECT PrebytekKcInv FROM InvHl"_s), Money::fromWhole(6));

    // The accounting closing later finds the period's closing values moved:
    // the documents of the stock-taking are rolled back from them.
    db().exec(u"UPDATE SkladStavUco SET Vydej = 3 WHERE KodMat = 'LOZ' AND CisSklad = '01'"_s);
    db().exec(u"UPDATE SkladStavUco SET Prijem = 1, PrijemKc = 60000 WHERE KodMat = 'KLN'"_s);
    // The issue is re-priced from 12 to 13 after the end, so the re-valuation must read the
    // document line again and cannot reuse the stored 36.
    db().exec(u"UPDATE SklDokR SET CenaMJ = ? WHERE KodPol = 'LOZ'"_s,
              {Money::fromWhole(13).toSqlValue()});
    stock::taking::StockTakingRevaluation revaluation(db());
    revaluation.PrepocetInventury(u"202403"_s);
    EXPECT_EQ(revaluation.notes().size(), 1);
    // LOZ 01: closing 27 × 12 = 324, plus the shortage issue 3 × 13 back.
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"LOZ"_s, u"UcStavKcUcUz"_s)),
              Money::fromWhole(363));
    // The re-valued shortage, 3 × 13 = 39, goes into a column of its own beside the 36 found at
    // the end.
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"LOZ"_s, u"MankoKcUcUz"_s)),
              Money::fromWhole(39));
    // KLN 01: closing 11 × 5 = 55 less the surplus receipt 1 × 6.
    EXPECT_EQ(Money::fromSqlValue(row(porInv, u"01"_s, u"KLN"_s, u"UcStavKcUcUz"_s)),
              Money::fromWhole(49));
    EXPECT_EQ(money(u"SELECT MankoKcUcUz FROM InvHl"_s), Money::fromWhole(39));
    // LOZ in 03 had no difference and stays at 20 × 11 = 220. KLN in 05 has no closing value for
    // the period and adds nothing to the sum.
    EXPECT_EQ(money(u"SELECT UcStavKcUcUz FROM InvHl"_s), Money::fromWhole(363 + 49 + 220));
    // The shortage is in 01 alone, so the row of that store equals the total of the head.
    EXPECT_EQ(money(u"SELECT MankoKcUcUz FROM InvSklUcet WHERE Sklad = '01'"_s),
              Money::fromWhole(39));
}

// A parameterized suite runs only once it is instantiated, and the derived fixture counts as a
// suite of its own, so each needs its line here.
VELMARIS_INSTANTIATE_BACKENDS(StockTakingTest);
VELMARIS_INSTANTIATE_BACKENDS(CountImportTest);

} // namespace
