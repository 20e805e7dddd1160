/*
 * Exercises what the stock document register opens with and the operations that change recorded
 * documents. The first two tests need no database: they check the period list and the filters and
 * captions. The others run on a fixture whose SetUp first lets the base class prepare the
 * database, then seeds receipt 600 or a temporary folder. Each of them calls one operation on db()
 * and reads the tables back with plain SQL, so return values, document rows and journal rows are
 * checked apart from each other. The expected sums and counts rest on the quantities, prices and
 * dates seeded in SetUp, so a change there moves them too.
 */
#include "StockDatabase.h"

#include "core/db/Connection.h"
#include "stock/TemporaryNumber.h"
#include "stock/registers/DocumentCorrections.h"
#include "stock/registers/DocumentFolderMove.h"
#include "stock/registers/DocumentRegisterOpening.h"
#include "stock/registers/MovementBackfill.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using core::services::Money;
using stock::registers::DocumentCorrections;
using stock::registers::DocumentKey;
using stock::registers::DocumentRegisterOpening;

namespace {

// The list starts with the given month and runs to December of the following year. From 202411
// that is 2 months of 2024 and 12 of 2025, hence 14 entries ending in 202512.
TEST(DocumentRegisterOpeningTest, PeriodsRunFourteenMonthsOverTheYearEnd)
{
    const QStringList periods = stock::registers::periodsFrom(u"202411"_s);
    ASSERT_EQ(periods.size(), 14);
    EXPECT_EQ(periods.mid(0, 3), (QStringList{u"202411"_s, u"202412"_s, u"202501"_s}));
    EXPECT_EQ(periods.last(), u"202512"_s);
    // Bad input gives an empty list instead of an error: empty text, a year without a month, month
    // 13, and letters in place of the year.
    for (const QString &bad : {u""_s, u"2024"_s, u"202413"_s, u"abcd01"_s})
        EXPECT_TRUE(stock::registers::periodsFrom(bad).isEmpty()) << bad.toStdString();
}

// The filter is SQL text, so an apostrophe in the store must be doubled: 0'1 becomes '0''1'.
// Without that the literal would end early.
TEST(DocumentRegisterOpeningTest, StockMenuFiltersQuoteTheStore)
{
    struct Case
    {
        QString zn, store, filter, caption;
    };
    // An empty store drops only the store condition. An empty Zn drops the whole filter, even with
    // store 01 given, and the caption falls back to the general one.
    const Case cases[] = {
        {u"P"_s, u"01"_s, u"[Zn] = 'P' AND [Sklad] = '01'"_s, u"Evidence Příjemek"_s},
        {u"V"_s, {}, u"[Zn] = 'V'"_s, u"Evidence Výdejek"_s},
        {u"M"_s, u"0'1"_s, u"[Zn] = 'M' AND [Sklad] = '0''1'"_s, u"Evidence Převodek"_s},
        {{}, u"01"_s, {}, u"Evidence skladových dokladů"_s},
    };
    for (const Case &c : cases) {
        const DocumentRegisterOpening o = DocumentRegisterOpening::stockMenu(c.zn, c.store);
        EXPECT_EQ(o.filter, c.filter);
        EXPECT_EQ(o.caption, c.caption);
    }
    // The caption turns the period round: 202403 is shown as 03/2024.
    EXPECT_EQ(DocumentRegisterOpening::periodChanges(u"202403"_s).caption,
              u"Změny účetních období 03/2024"_s);
}

// Receipt 600 of "01" in period 202403 with LOZ 2 at 10 and SRB 3 at 5
// (both rows moved on 5 April 2024), the catalogue planning LOZ at 12.
class DocumentCorrectionsTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so it has
        // to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"SklDokRjou"_s});
        // The head is dated 30 March and its rows 5 April, while both carry period 202403. This
        // gap lets a test tell whether a new period came from the head or from the rows.
        insertRow(u"SklDokH"_s,
                  {{u"CDokl"_s, 600},
                   {u"Zn"_s, u"P"_s},
                   {u"Sklad"_s, u"01"_s},
                   {u"Uco"_s, u"202403"_s},
                   {u"DatumPoh"_s, QDateTime(QDate(2024, 3, 30), QTime())}});
        // LOZ gets Por 1 and SRB Por 2. The price tests address the rows by these numbers.
        int por = 1;
        for (const auto &[code, quantity, price] :
             {std::tuple{u"LOZ"_s, 2.0, 10}, std::tuple{u"SRB"_s, 3.0, 5}}) {
            insertRow(u"SklDokR"_s,
                      {{u"CDokl"_s, 600},
                       {u"Zn"_s, u"P"_s},
                       {u"Sklad"_s, u"01"_s},
                       {u"Por"_s, por++},
                       {u"KodPol"_s, code},
                       {u"Prijem"_s, quantity},
                       {u"FakCena"_s, Money::fromWhole(price).toSqlValue()},
                       {u"CenaMJ"_s, Money::fromWhole(price).toSqlValue()},
                       {u"Uco"_s, u"202403"_s},
                       {u"DatumPoh"_s, QDateTime(QDate(2024, 4, 5), QTime())}});
        }
        // LOZ is planned above its receipt price of 10, so filling in planned prices has something
        // to change. SRB is planned at zero, which has to count as no planned price.
        db().exec(u"UPDATE MatCis SET CenaPlan = ? WHERE KodMat = 'LOZ'"_s,
                  {Money::fromWhole(12).toSqlValue()});
        db().exec(u"UPDATE MatCis SET CenaPlan = 0 WHERE KodMat = 'SRB'"_s);
    }

    const DocumentKey receipt{600, u"P"_s, u"01"_s};
    // The time is fixed, so the journal's Kdy can be compared for equality with the value passed
    // in.
    stock::registers::Changer changer{5, u"NOVAK"_s, QDateTime(QDate(2024, 4, 2), QTime(10, 0))};

    int journalRows() { return value(u"SELECT COUNT(*) FROM SklDokRjou"_s).toInt(); }
};

// A move writes two journal rows for each document row, one with the old period and one with the
// new, so two rows give four entries.
TEST_P(DocumentCorrectionsTest, APeriodMoveTakesTheHeadAndEveryRowWithTheirJournal)
{
    DocumentCorrections corrections(db());
    // Moving to the period the document already has returns false and must leave no journal entry.
    EXPECT_FALSE(corrections.movePeriod(receipt, u"202403"_s, changer));
    EXPECT_EQ(journalRows(), 0);

    EXPECT_TRUE(corrections.movePeriod(receipt, u"202405"_s, changer));
    EXPECT_EQ(value(u"SELECT Uco FROM SklDokH WHERE CDokl = 600"_s).toString(), u"202405"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE Uco = '202405'"_s).toInt(), 2);
    // Sorting by Stav puts New before Old, as the alphabet does, whatever order the entries were
    // written in.
    QSqlQuery journal =
        db().exec(u"SELECT Stav, Uco, KodPol, Kdo, Kdy FROM SklDokRjou ORDER BY Stav, KodPol"_s);
    QStringList seen;
    while (journal.next()) {
        seen << journal.value(0).toString() + u":"_s + journal.value(1).toString() + u":"_s
                + journal.value(2).toString();
        EXPECT_EQ(journal.value(3).toString(), u"NOVAK"_s);
        EXPECT_EQ(journal.value(4).toDateTime(), changer.when);
    }
    EXPECT_EQ(seen,
              (QStringList{u"New:202405:LOZ"_s, u"New:202405:SRB"_s, u"Old:202403:LOZ"_s,
                           u"Old:202403:SRB"_s}));
}

// The new period comes from the rows' movement date, 5 April, and not from the head's 30 March, so
// 600 goes to 202404. Document 601 has no rows and thus no date to go by: it keeps 202402 and is
// left out of the returned count of 1.
TEST_P(DocumentCorrectionsTest, MovementDatesSetThePeriodsAndEmptyDocumentsStay)
{
    insertRow(
        u"SklDokH"_s,
        {{u"CDokl"_s, 601}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s}, {u"Uco"_s, u"202402"_s}});
    DocumentCorrections corrections(db());
    EXPECT_EQ(corrections.periodsByMovementDate({receipt, {601, u"V"_s, u"01"_s}}, changer), 1);
    EXPECT_EQ(value(u"SELECT Uco FROM SklDokH WHERE CDokl = 600"_s).toString(), u"202404"_s);
    EXPECT_EQ(value(u"SELECT Uco FROM SklDokH WHERE CDokl = 601"_s).toString(), u"202402"_s);
}

TEST_P(DocumentCorrectionsTest, APriceChangeJournalsOldAndNewAtOneTimeAndSumsTheHead)
{
    DocumentCorrections corrections(db());
    // The row is named by both its Por and its material code.
    corrections.setPrice(receipt, 1, u"LOZ"_s, Money::fromString(u"10.5"), changer);
    EXPECT_EQ(money(u"SELECT CenaMJ FROM SklDokR WHERE CDokl = 600 AND Por = 1"_s),
              Money::fromString(u"10.5"));
    // 2 × 10.5 + 3 × 5
    for (const QString &sum : {u"SumFakCena"_s, u"SumCenaMJ"_s})
        EXPECT_EQ(money(u"SELECT "_s + sum + u" FROM SklDokH WHERE CDokl = 600"_s),
                  Money::fromWhole(36));
    // Ordering by ID gives the order of writing, so the old state must have been journalled before
    // the new one.
    QSqlQuery journal = db().exec(u"SELECT Stav, CenaMJ, Kdy, Por FROM SklDokRjou ORDER BY ID"_s);
    ASSERT_TRUE(journal.next());
    EXPECT_EQ(journal.value(0).toString(), u"Old"_s);
    EXPECT_EQ(Money::fromSqlValue(journal.value(1)), Money::fromWhole(10));
    // Old and New must carry the same time, which is what ties the two entries of one change
    // together.
    const QDateTime when = journal.value(2).toDateTime();
    ASSERT_TRUE(journal.next());
    EXPECT_EQ(journal.value(0).toString(), u"New"_s);
    EXPECT_EQ(Money::fromSqlValue(journal.value(1)), Money::fromString(u"10.5"));
    EXPECT_EQ(journal.value(2).toDateTime(), when);
    EXPECT_FALSE(journal.next());
}

// Of three rows only Por 1 changes, from 10 to 12. Por 2 has a planned price of zero and Por 3
// already stands at 12, so the call returns 1.
TEST_P(DocumentCorrectionsTest, PlannedPricesSkipZeroAndEqualPrices)
{
    // A third row already at the planned price.
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 600},
               {u"Zn"_s, u"P"_s},
               {u"Sklad"_s, u"01"_s},
               {u"Por"_s, 3},
               {u"KodPol"_s, u"LOZ"_s},
               {u"Prijem"_s, 1.0},
               {u"FakCena"_s, Money::fromWhole(12).toSqlValue()}});
    DocumentCorrections corrections(db());
    EXPECT_EQ(corrections.fillPlannedPrices({receipt}, changer), 1);
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE CDokl = 600 AND Por = 1"_s),
              Money::fromWhole(12));
    EXPECT_EQ(money(u"SELECT FakCena FROM SklDokR WHERE CDokl = 600 AND Por = 2"_s),
              Money::fromWhole(5));
    // One changed row makes one Old and one New entry. The skipped rows leave no trace in the
    // journal.
    EXPECT_EQ(journalRows(), 2);
    // 2 × 12 + 3 × 5 + 1 × 12
    EXPECT_EQ(money(u"SELECT SumFakCena FROM SklDokH WHERE CDokl = 600"_s), Money::fromWhole(51));
}

TEST_P(DocumentCorrectionsTest, AFailedBulkMoveLeavesEveryDocumentAsItWas)
{
    insertRow(u"SklDokH"_s, {{u"CDokl"_s, 601}, {u"Zn"_s, u"V"_s}, {u"Sklad"_s, u"01"_s}});
    insertRow(u"SklDokR"_s,
              {{u"CDokl"_s, 601},
               {u"Zn"_s, u"V"_s},
               {u"Sklad"_s, u"01"_s},
               {u"KodPol"_s, u"LOZ"_s},
               {u"Vydej"_s, 1.0},
               {u"DatumPoh"_s, QDateTime(QDate(2024, 6, 1), QTime())}});
    // The journal refuses the second document's rows: its user name is too long.
    stock::registers::Changer longName = changer;
    longName.login = QString(200, u'X');
    DocumentCorrections corrections(db());
    // The error reaches the caller, and the call leaves nothing half done: 600 keeps period 202403
    // although its rows are dated April, and the journal stays empty.
    EXPECT_ANY_THROW(
        corrections.periodsByMovementDate({receipt, {601, u"V"_s, u"01"_s}}, longName));
    EXPECT_EQ(value(u"SELECT Uco FROM SklDokH WHERE CDokl = 600"_s).toString(), u"202403"_s);
    EXPECT_EQ(journalRows(), 0);
}

// Rows of receipt 600: LOZ on machine M1's record K3/7 (cost centre "R"),
// SRB on machine M2 without a record; the machines' centres "S1" and "S2",
// the materials' stock accounts "112" and "113".
TEST_P(DocumentCorrectionsTest, TheBackFillTakesAccountsAndCentresOfTheListedRows)
{
    createTables({u"Udrzby"_s});
    // Each machine's own centre differs from the record's "R" added below, so the result shows
    // which of the two sources was used.
    for (const auto &[machine, centre] : {std::pair{u"M1"_s, u"S1"_s}, std::pair{u"M2"_s, u"S2"_s}})
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, machine}, {u"Nazev"_s, machine}, {u"NaklStredisko"_s, centre}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"K3"_s},
               {u"ProfPC"_s, 7},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"NaklStredisko"_s, u"R"_s}});
    // The machine, IDprof and ProfPC together match the record inserted above. The centre 'X'
    // stands for an earlier value that a run may or may not overwrite.
    db().exec(u"UPDATE SklDokR SET IDstroje = 'M1', IDprof = 'K3', ProfPC = 7, NaklStred = 'X' "
              "WHERE KodPol = 'LOZ'"_s);
    // This row has a machine but no record, so only the machine can supply its centre.
    db().exec(u"UPDATE SklDokR SET IDstroje = 'M2', NaklStred = 'X' WHERE KodPol = 'SRB'"_s);
    db().exec(u"UPDATE MatCis SET SklUcet = CASE WHEN KodMat = 'LOZ' THEN '112' ELSE '113' END"_s);
    using Choice = stock::registers::MovementBackfill::Choice;
    struct Case
    {
        Choice choice;
        QString loz, srb; // "SklUcet/NaklStred" after
    };
    // With costCentre the record's centre comes first and the machine's is the fallback: LOZ gets
    // R, SRB gets S2. With costCentreByMachine the record is passed over, so LOZ gets S1, and this
    // choice wins when both are set. An option left off keeps its column: X stays in the first
    // case, and the account stays empty in the others.
    const Case cases[] = {
        {{.stockAccount = true}, u"112/X"_s, u"113/X"_s},
        {{.costCentre = true}, u"/R"_s, u"/S2"_s},
        {{.costCentreByMachine = true}, u"/S1"_s, u"/S2"_s},
        {{.costCentre = true, .costCentreByMachine = true}, u"/S1"_s, u"/S2"_s},
    };
    // A NULL account is shown as empty text before the slash. Looking up by KodPol alone is enough
    // because each code occurs in one row here.
    const auto shown = [this](const QString &code) -> QString {
        return value(u"SELECT COALESCE(SklUcet, '') FROM SklDokR WHERE KodPol = ?"_s, {code})
                   .toString()
            + u"/"_s
            + value(u"SELECT NaklStred FROM SklDokR WHERE KodPol = ?"_s, {code}).toString();
    };
    for (const Case &c : cases) {
        // Resetting both columns keeps one case's result from showing up in the next.
        db().exec(u"UPDATE SklDokR SET SklUcet = NULL, NaklStred = 'X'"_s);
        stock::registers::MovementBackfill(db()).run(c.choice, nullptr);
        EXPECT_EQ(shown(u"LOZ"_s), c.loz);
        EXPECT_EQ(shown(u"SRB"_s), c.srb);
    }
}

// A TEST_P body runs only when its fixture is instantiated, so a new parameterised fixture needs
// its own entry like this one.
VELMARIS_INSTANTIATE_BACKENDS(DocumentCorrectionsTest);

// The files of receipt 600, fixed from NOVAK's temporary number: one copied
// into the temporary folder, one whose copy is gone, one linked elsewhere,
// and a file of that name already in the final folder.
class DocumentFolderMoveTest : public stocktest::StockDatabaseTest
{
protected:
    void SetUp() override
    {
        StockDatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        createTables({u"DokumentySklDok"_s});
        // Without a usable temporary folder the paths built from it would be meaningless, so the
        // test stops here.
        ASSERT_TRUE(folder.isValid());
    }

    // The parent folders are created first because QFile does not create them when opening. A
    // failed ASSERT leaves only this helper, not the calling test.
    void file(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
    }
    // Only the table row is written, and the file need not exist. That is how a link to a lost
    // copy is set up. The path is stored with the platform's own separators.
    void link(const QString &path)
    {
        insertRow(u"DokumentySklDok"_s,
                  {{u"SklDok"_s, 600},
                   {u"FileName"_s, QFileInfo(path).fileName()},
                   {u"FilePath"_s, QDir::toNativeSeparators(path)}});
    }
    // Paths are turned back to forward slashes and sorted, so comparisons depend neither on the
    // platform nor on the order in which the database returns rows.
    QStringList paths()
    {
        QStringList all;
        QSqlQuery rows = db().exec(u"SELECT FilePath FROM DokumentySklDok"_s);
        while (rows.next())
            all << QDir::fromNativeSeparators(rows.value(0).toString());
        all.sort();
        return all;
    }

    // QTemporaryDir deletes the folder with its contents when the fixture is destroyed.
    QTemporaryDir folder;
    const qint64 temporary = stock::temporaryNumberOf(5);
};

TEST_P(DocumentFolderMoveTest, CopiedFilesMoveUnderAFreeNameAndTheRestStayWhereTheyPoint)
{
    const QString store = folder.path();
    // The folder name carries the document number, so fixing a document means going from the
    // temporary number's folder to SklDok_600.
    const QString from = store + u"/SklDok/SklDok_"_s + QString::number(temporary) + u'/';
    const QString to = store + u"/SklDok/SklDok_600/"_s;
    file(from + u"dl.pdf"_s, "new");
    // The name is already taken in the final folder, so the incoming dl.pdf has to become "dl
    // (2).pdf".
    file(to + u"dl.pdf"_s, "older");
    file(store + u"/elsewhere/foto.jpg"_s, "jpg");
    link(from + u"dl.pdf"_s);
    link(from + u"gone.pdf"_s);
    link(store + u"/elsewhere/foto.jpg"_s);

    const QStringList stayed =
        stock::registers::DocumentFolderMove(db()).run(store, temporary, 600);
    // Only the link whose copy is missing from the temporary folder is reported. The file linked
    // elsewhere also stays, but it was not due to move and is not in the list.
    EXPECT_EQ(stayed, QStringList{from + u"gone.pdf"_s});
    QStringList expected{to + u"dl (2).pdf"_s, from + u"gone.pdf"_s,
                         store + u"/elsewhere/foto.jpg"_s};
    expected.sort();
    EXPECT_EQ(paths(), expected);
    QFile moved(to + u"dl (2).pdf"_s);
    ASSERT_TRUE(moved.open(QIODevice::ReadOnly));
    // The content shows that the renamed file is the incoming one and not the older file under
    // another name.
    EXPECT_EQ(moved.readAll(), "new");
    EXPECT_FALSE(QFile::exists(from + u"dl.pdf"_s));
    // FileName has to follow the new name along with FilePath. The pattern matches only the end of
    // the path, as its beginning depends on the temporary folder and the platform's separators.
    EXPECT_EQ(value(u"SELECT FileName FROM DokumentySklDok WHERE FilePath LIKE '%dl (2).pdf'"_s)
                  .toString(),
              u"dl (2).pdf"_s);
}

// An empty store path ends the run with nothing reported and the link unchanged.
TEST_P(DocumentFolderMoveTest, WithoutADocumentStoreNothingMoves)
{
    link(folder.path() + u"/x.pdf"_s);
    EXPECT_TRUE(stock::registers::DocumentFolderMove(db()).run({}, temporary, 600).isEmpty());
    EXPECT_EQ(paths(), QStringList{folder.path() + u"/x.pdf"_s});
}

VELMARIS_INSTANTIATE_BACKENDS(DocumentFolderMoveTest);

} // namespace
