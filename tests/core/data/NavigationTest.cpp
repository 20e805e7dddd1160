/*
 * Checks moving, searching, filtering and paged reading on a single TableDataset over numbered
 * machines. NavigationTest leaves its cursor closed, so a test can set an index or a filter before
 * opening it, while FarJumpTest opens one on a larger table where a jump starts reading afresh at
 * its target. Keys are padded numbers, so in key order position 700 is K0700 and expected values
 * follow from the row number. Many cases also check the cost: fetchedCount and CountedReads tell
 * whether a result was reached without reading the rows on the way.
 */
#include "CountedReads.h"
#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/app/Clock.h"
#include "core/data/DatasetError.h"
#include "core/data/DatasetFilter.h"
#include "core/data/FilterCheck.h"
#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"
#include "core/filter/FilterError.h"

#include <QSet>
#include <QSqlQuery>

#include <utility>

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

// Far more than the first page holds, so that paging takes place. The number is even, which makes
// exactly half of the machines, 500, active.
constexpr int rowCount = 1000;

// Machines K0000, K0001, ... named "Stroj <n>", every other one active.
void fillMachines(core::db::Connection &db, int count)
{
    datatest::createTables(db, {&datatest::strojTable()});
    core::db::Transaction transaction(db);
    // The number is padded to four digits, so keys sort as text in the order of their numbers: 7
    // gives K0007, before K0010. Names are not padded, so by name "Stroj 10" comes before "Stroj
    // 7". Odd numbers are inactive, as 7 is.
    for (int i = 0; i < count; ++i)
        db.exec(u"INSERT INTO Stroj (Kod, Nazev, Aktivni) VALUES (?, ?, ?)"_s,
                {u"K%1"_s.arg(i, 4, 10, QChar(u'0')), u"Stroj %1"_s.arg(i), i % 2 == 0});
    transaction.commit();
}

class NavigationTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        fillMachines(db(), rowCount);
        // One name stands apart from the "Stroj n" pattern: it begins with an accented letter, for
        // the Czech comparison, and sorts before the others. K0500 is even, so the machine is also
        // active.
        db().exec(u"UPDATE Stroj SET Nazev = 'Čerpadlo' WHERE Kod = 'K0500'"_s);
        table = std::make_unique<TableDataset>(db(), datatest::strojTable());
    }
    void TearDown() override
    {
        // The dataset works on the fixture's connection, so it is destroyed before the base class
        // tears down. After a skipped SetUp the pointer is null and reset does nothing.
        table.reset();
        DatabaseTest::TearDown();
    }

    // Filter compilers take a clock. A fixed one keeps their results from depending on the day the
    // tests run.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(10, 0))};
    std::unique_ptr<TableDataset> table;
};

TEST_P(NavigationTest, OpensOnAScreenfulAndReadsOnAsItMoves)
{
    table->open();
    EXPECT_LT(table->fetchedCount(), rowCount);
    EXPECT_EQ(table->recordCount(), rowCount);
    EXPECT_LT(table->fetchedCount(), rowCount) << "counting does not read every row";
    EXPECT_TRUE(table->bof());
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0000"_s);

    // Counting starts at 1 because opening already stands on the first record. The loop adds 999
    // moves, and the move after the last record sets eof without leaving it.
    int seen = 1;
    for (table->next(); !table->eof(); table->next())
        ++seen;
    EXPECT_EQ(seen, rowCount);
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0999"_s);
    // At eof the cursor still stands on K0999, so one step back gives K0998 and not the last
    // record again.
    table->prior();
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0998"_s);
    table->first();
    table->prior();
    EXPECT_TRUE(table->bof());
    table->last();
    EXPECT_TRUE(table->eof());
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0999"_s);
}

TEST_P(NavigationTest, LocateFindKeyAndRange)
{
    table->open();
    // Without options the search compares case, so the lower-case name does not match the stored
    // "Čerpadlo". The next search ignores case and accepts the beginning "čerp".
    EXPECT_FALSE(table->locate(u"Nazev"_s, {u"čerpadlo"_s}));
    EXPECT_TRUE(
        table->locate(u"Nazev"_s, {u"čerp"_s}, {.caseInsensitive = true, .partialKey = true}));
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0500"_s);
    // Both fields must match in full: "Stroj 7" does not stop at "Stroj 70", and machine 7 is
    // inactive because it is odd. Positions count from zero, so K0007 is record 7.
    EXPECT_TRUE(table->locate(u"Aktivni;Nazev"_s, {false, u"Stroj 7"_s}));
    EXPECT_EQ(table->recNo(), 7);

    table->setIndexName(u"byNazev"_s);
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0007"_s) << "a new order keeps the record";
    // The index compares Czech without case.
    EXPECT_TRUE(table->findKey({u"ČERPADLO"_s}));
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0500"_s);
    EXPECT_FALSE(table->findKey({u"Neexistuje"_s}));
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0500"_s) << "a failed search stays";

    // The bounds of a range are values of the current index, so the order goes back to the primary
    // key first. Both ends belong to the range: K0100 to K0199 are 100 records.
    table->setIndexName(u"FF$PRIMARY"_s);
    table->setRange({u"K0100"_s}, {u"K0199"_s});
    EXPECT_EQ(table->recordCount(), 100);
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0100"_s);
    table->cancelRange();
    EXPECT_EQ(table->recordCount(), rowCount);
}

TEST_P(NavigationTest, BookmarksSurviveRefreshAndDeletion)
{
    table->open();
    table->moveTo(700);
    const Bookmark mark = table->bookmark();
    table->first();
    // The deletion moves the later records up by one, so K0700 is now at position 699. A bookmark
    // that kept a position would land on K0701.
    db().exec(u"DELETE FROM Stroj WHERE Kod = 'K0001'"_s);
    table->refresh();
    EXPECT_EQ(table->recNo(), 0);
    EXPECT_TRUE(table->gotoBookmark(mark));
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0700"_s);
    table->refresh();
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0700"_s);
    // With its record gone, the bookmark reports failure instead of settling on a neighbour.
    db().exec(u"DELETE FROM Stroj WHERE Kod = 'K0700'"_s);
    table->refresh();
    EXPECT_FALSE(table->gotoBookmark(mark));
}

TEST_P(NavigationTest, FilterTextAndRecordFilterNarrowTheCount)
{
    table->setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
    table->setFilterText(u"Kod >= 'K0990'"_s);
    table->open();
    EXPECT_EQ(table->recordCount(), rowCount) << "a filter acts only while filtered";
    table->setFiltered(true);
    EXPECT_EQ(table->recordCount(), 10);
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0990"_s);

    // The rule is a function run on records, so it cannot be part of the statement. Of the ten
    // machines the text lets through, the even ones remain: 990, 992, 994, 996 and 998.
    table->events.onFilterRecord += [](const Dataset &d) { return d[u"Aktivni"_s].asBool(); };
    table->refresh();
    EXPECT_EQ(table->recordCount(), 5);
    // Clearing the text leaves the record filter at work, so the count is the 500 active machines.
    table->setFilterText({});
    EXPECT_EQ(table->recordCount(), rowCount / 2);
    table->setFiltered(false);
    EXPECT_EQ(table->recordCount(), rowCount);
}

// Told from the current record as reading filtered would decide it: the
// filter text, then a record filter; the filter stays off, the cursor stays.
TEST_P(NavigationTest, CurrentRecordIsToldWhetherTheFilterWouldShowIt)
{
    table->setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
    table->setFilterText(u"Kod >= 'K0990'"_s);
    table->open();
    struct Case
    {
        QString kod;
        bool withRecordFilter;
        bool shown;
    };
    // K0100 fails the text. K0990 and K0991 both pass it, and the record filter then separates
    // them, as 991 is odd and so inactive.
    for (const Case &c : {Case{u"K0100"_s, false, false}, Case{u"K0990"_s, false, true},
                          Case{u"K0991"_s, false, true}, Case{u"K0990"_s, true, true},
                          Case{u"K0991"_s, true, false}}) {
        SCOPED_TRACE(c.kod.toStdString() + (c.withRecordFilter ? " record filter" : ""));
        // Rules are added with += and would pile up from case to case, so each case starts by
        // clearing them.
        table->events.onFilterRecord.clearRules();
        if (c.withRecordFilter)
            table->events.onFilterRecord +=
                [](const Dataset &d) { return d[u"Aktivni"_s].asBool(); };
        ASSERT_TRUE(table->locate(u"Kod"_s, {c.kod}));
        EXPECT_EQ(core::data::currentPassesFilter(*table), c.shown);
        EXPECT_FALSE(table->isFiltered());
        EXPECT_EQ(table->field(u"Kod"_s).asString(), c.kod) << "the cursor stays";
    }
}

// A walk reads every row the cursor shows by one statement: the rows its
// filter shows, in its order, or the same rows in any order where the walk
// needs none; nothing while a record filter decides in memory.
TEST_P(NavigationTest, ShownRowsAreTheRowsTheCursorShows)
{
    // "Alfa" sorts before the names beginning with "Stroj", so K0998 comes first by name though it
    // is last by key among the rows shown. Without it both orders would agree and the test could
    // not tell them apart.
    db().exec(u"UPDATE Stroj SET Nazev = 'Alfa' WHERE Kod = 'K0998'"_s);
    table->setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
    table->setIndexName(u"byNazev"_s);
    table->setFilterText(u"Aktivni = True AND Kod >= 'K0990'"_s);
    table->setFiltered(true);
    table->open();
    QStringList walked;
    for (table->first(); !table->eof(); table->next())
        walked.append(table->field(u"Kod"_s).asString());
    ASSERT_EQ(walked.size(), 5);
    ASSERT_EQ(walked.front(), u"K0998"_s) << "the list's order, not the key's";

    using Order = TableDataset::RowOrder;
    for (const Order order : {Order::Listed, Order::Any}) {
        SCOPED_TRACE(order == Order::Listed ? "listed" : "any");
        const std::optional<QList<QVariantList>> rows = table->shownRows(u"Kod;Nazev"_s, order);
        ASSERT_TRUE(rows);
        QStringList read;
        for (const QVariantList &row : *rows) {
            ASSERT_EQ(row.size(), 3) << "the fields and the row's identity";
            read.append(row[0].toString());
            // The last value is the row's identity. Looking the name up by it proves that the
            // identity belongs to the same row as the values before it.
            QSqlQuery stored = db().exec(u"SELECT Nazev FROM Stroj WHERE row_seq = ?"_s, {row[2]});
            ASSERT_TRUE(stored.next());
            EXPECT_EQ(stored.value(0).toString(), row[1].toString());
        }
        // With any order allowed, only the set of rows is fixed, so both lists are sorted before
        // they are compared.
        if (order == Order::Any) {
            read.sort();
            QStringList sorted = walked;
            sorted.sort();
            EXPECT_EQ(read, sorted);
        } else {
            EXPECT_EQ(read, walked);
        }
    }

    // This rule leaves four rows showing. The result is an empty optional, which means no answer
    // by a statement, and must not be taken for an empty list of rows.
    table->events.onFilterRecord +=
        [](const Dataset &d) { return d[u"Kod"_s].asString() != u"K0990"_s; };
    table->refresh();
    EXPECT_FALSE(table->shownRows(u"Kod"_s, TableDataset::RowOrder::Any));
}

TEST_P(NavigationTest, AFilterValueOutsideItsColumnsRangeIsRefusedOnEveryBackend)
{
    table->setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
    table->open();
    table->setFilterText(u"Pocet = 40000"_s); // Pocet holds -32768..32767
    // The text alone raised nothing while the filter was off; the value is refused when filtering
    // is switched on.
    EXPECT_THROW(table->setFiltered(true), core::filter::FilterError);
    // The upper bound itself is accepted. No machine holds it, so the filter gives zero records
    // and not an error.
    table->setFilterText(u"Pocet = 32767"_s);
    table->setFiltered(true);
    EXPECT_EQ(table->recordCount(), 0);
}

TEST_P(NavigationTest, InsertedRowIsNotReadTwice)
{
    table->open(); // the first page only
    table->insert();
    table->field(u"Kod"_s).setValue(u"K9999"_s);
    table->post();
    // The first new key, K9999, sorts behind the pages still to be read, and this one, A0000,
    // sorts before the first record. Reading on to the end must not add either a second time.
    table->insert();
    table->field(u"Kod"_s).setValue(u"A0000"_s);
    table->post();
    EXPECT_EQ(table->recordCount(), rowCount + 2);
    table->last();
    // The rows held equal the rows counted, 1002. A row met again while paging would make this
    // number larger.
    EXPECT_EQ(table->fetchedCount(), rowCount + 2);
    table->first();
    table->remove();
    table->moveTo(150);
    table->edit();
    table->field(u"Kod"_s).setValue(u"Z0150"_s); // now sorts after every row read
    table->post();
    table->last();
    // 1000 machines, two inserted and one removed leave 1001. The record renamed to Z0150 lies
    // ahead of the reading, which must recognise it as already held.
    EXPECT_EQ(table->fetchedCount(), rowCount + 1);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Stroj"_s).toInt(), rowCount + 1);
}

// A table large enough that a jump to its far end starts reading again there.
class FarJumpTest : public testsupport::DatabaseTest
{
protected:
    static constexpr int machines = 3000;
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        fillMachines(db(), machines);
        table = std::make_unique<TableDataset>(db(), datatest::strojTable());
        table->open();
    }
    void TearDown() override
    {
        table.reset();
        DatabaseTest::TearDown();
    }
    // A const unique_ptr still gives a non-const dataset, so as_const is needed to pick the
    // operator[] that only reads.
    QString kod() const { return std::as_const(*table)[u"Kod"_s].asString(); }

    std::unique_ptr<TableDataset> table;
};

TEST_P(FarJumpTest, KeysBookmarksAndTheLastRecordAreFoundWithoutReadingTheWayThere)
{
    table->moveTo(5);
    const Bookmark mark = table->bookmark();
    table->last();
    EXPECT_EQ(kod(), u"K2999"_s);
    EXPECT_LT(table->fetchedCount(), 200) << "only the end was read";
    EXPECT_TRUE(table->eof());
    table->prior();
    EXPECT_EQ(kod(), u"K2998"_s);

    // The jump to the end dropped the run of rows read from the start, so the bookmark has to find
    // its record in the table again and read around it.
    ASSERT_TRUE(table->gotoBookmark(mark));
    EXPECT_EQ(kod(), u"K0005"_s);
    table->prior();
    EXPECT_EQ(kod(), u"K0004"_s) << "records before the target are read on the way back";
    EXPECT_FALSE(table->bof());

    ASSERT_TRUE(table->findKey({u"K2500"_s}));
    EXPECT_EQ(kod(), u"K2500"_s);
    table->next();
    EXPECT_EQ(kod(), u"K2501"_s);
    // The key field alone would identify the machine; the second field must hold as well, and it
    // does because 1800 is even.
    EXPECT_TRUE(table->locate(u"Kod;Aktivni"_s, {u"K1800"_s, true}));
    EXPECT_EQ(kod(), u"K1800"_s);
    table->first();
    EXPECT_TRUE(table->bof());
    EXPECT_EQ(kod(), u"K0000"_s);
    EXPECT_EQ(table->recordCount(), machines);
}

TEST_P(FarJumpTest, APostedRecordIsFoundAgainByItsKeyAndNeverReadTwice)
{
    table->append(); // nothing beyond the first page is read for it
    // The key falls between K1500 and K1501, far from the rows read so far. After the post the
    // neighbours must be those of the key's order, not the rows the cursor held when append was
    // called.
    table->field(u"Kod"_s).setValue(u"K1500A"_s);
    table->post();
    EXPECT_EQ(kod(), u"K1500A"_s);
    table->prior();
    EXPECT_EQ(kod(), u"K1500"_s);
    // The first step returns to K1500A and the second reaches K1501. Had the new record been read
    // twice, the second step would show it again.
    table->next();
    table->next();
    EXPECT_EQ(kod(), u"K1501"_s);

    const Bookmark mark = table->bookmark();
    table->first();
    // Position 20 is K0020. Its new key belongs at the end, but the list already read is not
    // sorted again by the post, so K0021 still follows it.
    table->moveTo(20);
    table->edit();
    table->field(u"Kod"_s).setValue(u"K2999A"_s); // now sorts last
    table->post();
    EXPECT_EQ(kod(), u"K2999A"_s) << "an edited record stays where it was";
    table->next();
    EXPECT_EQ(kod(), u"K0021"_s);
    table->prior();
    table->refresh();
    EXPECT_EQ(kod(), u"K2999A"_s) << "a refresh finds it by its key";
    table->prior();
    EXPECT_EQ(kod(), u"K2999"_s);
    EXPECT_TRUE(table->gotoBookmark(mark));
    EXPECT_EQ(kod(), u"K1501"_s);

    // Counting from 0 suits a loop that also visits the first record. The append adds one to the
    // 3000 machines, while the edit changes a key and not the number of rows.
    int seen = 0;
    for (table->first(); !table->eof(); table->next())
        ++seen;
    EXPECT_EQ(seen, machines + 1);
}

TEST_P(FarJumpTest, NullsAndEqualKeysAreReadOnceEitherWay)
{
    // The updates overlap and the later one wins: row 35 is divided by 7 and by 5 and ends as
    // "stejný". This leaves long runs of nulls and equal names, where a page boundary cannot be
    // told by the index value alone.
    db().exec(u"UPDATE Stroj SET Nazev = NULL WHERE row_seq % 7 = 0"_s);
    db().exec(u"UPDATE Stroj SET Nazev = 'stejný' WHERE row_seq % 5 = 0"_s);
    db().exec(
        u"UPDATE Stroj SET Nazev = 'STEJNÝ' WHERE row_seq % 11 = 0"_s); // equal in the index's order
    db().exec(u"UPDATE Stroj SET Datum = ? WHERE row_seq % 3 = 0"_s, {QDate(2024, 1, 1)});
    // Rows with remainder 2 get no date, so the descending index has just two dates and a run of
    // nulls to page through.
    db().exec(u"UPDATE Stroj SET Datum = ? WHERE row_seq % 3 = 1"_s, {QDate(2023, 1, 1)});
    for (const QString &index : {u"byNazev"_s, u"byDatumDesc"_s}) {
        SCOPED_TRACE(index.toStdString());
        table->setIndexName(index);
        QStringList forwards;
        for (table->first(); !table->eof(); table->next())
            forwards.append(kod());
        EXPECT_EQ(forwards.size(), machines);
        // The count alone would miss a row read twice in place of one left out. The set of keys
        // must have the same size as well.
        EXPECT_EQ(QSet<QString>(forwards.begin(), forwards.end()).size(), machines);

        QStringList backwards;
        // last() stands on a record, so the loop takes it before the first step back. Prepending
        // turns the backward walk into forward order, and records with equal keys must come in
        // exactly the reverse order for the lists to agree.
        table->last();
        for (; !table->bof(); table->prior())
            backwards.prepend(kod());
        EXPECT_EQ(backwards, forwards)
            << "reading backwards meets the same records in the same order";
    }
    // The index left by the loop is byDatumDesc: the newest date comes first and records without a
    // date come last.
    table->first();
    EXPECT_EQ(table->field(u"Datum"_s).asDate(), QDate(2024, 1, 1));
    table->last();
    EXPECT_TRUE(table->field(u"Datum"_s).isNull());
}

// A cursor reading a few columns reads by its order as a whole one does (the
// order's fields are read with them), leaves the others empty and writes
// nothing.
TEST_P(NavigationTest, ACursorOnSomeFieldsReadsItsOrderWholeAndWritesNothing)
{
    table->setIndexName(u"byNazev"_s);
    table->setReadFields(u"Aktivni"_s);
    table->setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
    table->setFilterText(u"Aktivni = True"_s);
    table->setFiltered(true);
    table->open();
    QStringList names;
    for (table->first(); !table->eof(); table->next()) {
        names.append(table->field(u"Nazev"_s).asString());
        // Kod is neither asked for nor part of the order, so it stays empty. Nazev was not asked
        // for either, but the order needs it, so it holds its value.
        EXPECT_TRUE(table->field(u"Kod"_s).isNull());
        EXPECT_TRUE(table->field(u"Aktivni"_s).asBool());
    }
    EXPECT_EQ(names.size(), rowCount / 2);
    EXPECT_EQ(names.front(), u"Čerpadlo"_s);
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
    table->first();
    EXPECT_THROW(table->edit(), DatasetError);
    EXPECT_FALSE(table->isEditing());
}

// Opening on a record stands there as an open and a locate would, the
// records on either side in their order, without reading the first page:
// under a filter no index holds, that page may lie far into the table. A key
// not found opens on the first record.
TEST_P(NavigationTest, OpeningOnARecordReadsOnlyAroundIt)
{
    struct Case
    {
        const char *what;
        bool filtered; // the active machines only
        bool inMemory; // a record filter decides
        QString kod;
        bool found;
        QString standsOn;
        // 0 means the rows were read around the record; 1 means one read from the beginning,
        // because the key was not found or a rule in memory had to decide.
        int readsFromStart;
    };
    const Case cases[] = {
        {"a record in the middle", false, false, u"K0500"_s, true, u"K0500"_s, 0},
        {"the first record", false, false, u"K0000"_s, true, u"K0000"_s, 0},
        {"the last record", false, false, u"K0999"_s, true, u"K0999"_s, 0},
        {"under a filter", true, false, u"K0500"_s, true, u"K0500"_s, 0},
        {"a key the filter leaves out", true, false, u"K0501"_s, false, u"K0000"_s, 1},
        {"an absent key", false, false, u"X0000"_s, false, u"K0000"_s, 1},
        {"a record filter deciding in memory", false, true, u"K0500"_s, true, u"K0500"_s, 1},
    };
    // Both cursors of a case are set up by the same function, so their walks can be compared
    // record by record.
    const auto filter = [this](TableDataset &machines, const Case &c) {
        machines.setFilterCompiler(DatasetFilter::compiler(db().dialect(), clock));
        if (c.filtered)
            machines.setFilterText(u"Aktivni = True"_s);
        // The rule accepts any record. Its presence alone is what takes the decision out of the
        // statement and brings the read from the start.
        if (c.inMemory)
            machines.events.onFilterRecord += [](const Dataset &) { return true; };
        machines.setFiltered(c.filtered || c.inMemory);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TableDataset all(db(), datatest::strojTable());
        filter(all, c);
        all.open();
        QStringList expected;
        for (; !all.eof(); all.next())
            expected.append(all[u"Kod"_s].asString());

        datatest::CountedReads machines(db(), datatest::strojTable());
        filter(machines, c);
        int resets = 0;
        // Connected before openAt, so its own reset is counted. Falling back to the first page
        // must not reset the views a second time.
        QObject::connect(&machines, &Dataset::aboutToReset, [&resets] { ++resets; });
        EXPECT_EQ(machines.openAt(u"Kod"_s, {c.kod}), c.found);
        EXPECT_EQ(machines[u"Kod"_s].asString(), c.standsOn);
        EXPECT_EQ(machines.readsFromStart, c.readsFromStart);
        EXPECT_EQ(resets, 1) << "views are reset once";
        // Even on K0000 bof is false when the key was found, since the cursor learns that nothing
        // precedes it only by trying prior().
        EXPECT_EQ(machines.bof(), !c.found) << "records before it are not known yet";

        const Bookmark opened = machines.bookmark();
        QStringList walked{machines[u"Kod"_s].asString()};
        for (machines.prior(); !machines.bof(); machines.prior())
            walked.prepend(machines[u"Kod"_s].asString());
        // The walk back ended at the first record. Returning to the bookmark lets the walk forward
        // start just after the opened one, so that no record is listed twice.
        ASSERT_TRUE(machines.gotoBookmark(opened));
        for (machines.next(); !machines.eof(); machines.next())
            walked.append(machines[u"Kod"_s].asString());
        EXPECT_EQ(walked, expected);
    }
}

TEST_P(NavigationTest, OpeningOnARecordOfAnEmptyTableOpensItEmpty)
{
    // With no rows there is no first record to fall back on: the cursor must still become active,
    // with bof and eof both true.
    db().exec(u"DELETE FROM Stroj"_s);
    EXPECT_FALSE(table->openAt(u"Kod"_s, {u"K0500"_s}));
    EXPECT_TRUE(table->isActive());
    EXPECT_TRUE(table->isEmpty());
    EXPECT_TRUE(table->bof());
    EXPECT_TRUE(table->eof());
}

// Tests written with TEST_P run only for the parameters of an instantiation, so each of the two
// fixtures needs its own line.
VELMARIS_INSTANTIATE_BACKENDS(NavigationTest);
VELMARIS_INSTANTIATE_BACKENDS(FarJumpTest);

} // namespace
