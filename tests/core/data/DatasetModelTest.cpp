/*
 * Checks that DatasetModel keeps Qt views in step with the dataset it wraps, over a database
 * table, an SQL query and an in-memory dataset. The fixture stores 500 rows whose keys follow the
 * row order, so a test can work out which key belongs in which row. Models are built before the
 * dataset is opened, so opening, paging, jumps and edits all pass through them. Several tests
 * attach QAbstractItemModelTester in Fatal mode, which aborts on the first inconsistent signal or
 * index, so some steps are checked without an expectation of their own.
 */
#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DatasetModel.h"
#include "core/data/DisplayFormat.h"
#include "core/data/Guards.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/Transaction.h"

#include <QAbstractItemModelTester>

using namespace core::data;
using namespace Qt::StringLiterals;

namespace {

class DatasetModelTest : public testsupport::DatabaseTest
{
protected:
    // Leaves table null when the base class skips the test, for instance with no backend to run
    // on; nothing below the check may touch db() in that case.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        datatest::createTables(db(), {&datatest::strojTable()});
        core::db::Transaction transaction(db());
        // Padding to four digits makes text order equal numeric order: i = 7 gives K0007 and
        // "Stroj 7". The tests rely on this to treat a row number as a key number.
        for (int i = 0; i < 500; ++i)
            db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES (?, ?)"_s,
                      {u"K%1"_s.arg(i, 4, 10, QChar(u'0')), u"Stroj %1"_s.arg(i)});
        transaction.commit();
        table = std::make_unique<TableDataset>(db(), datatest::strojTable());
        table->addCalculatedField(u"PopisCalc"_s, FieldType::String, 50);
        // Fills a field that the table does not store, from two that it does, so tests can tell
        // whether the calculation has run for a record the model shows.
        table->events.onCalcFields += [](Dataset &d) {
            d[u"PopisCalc"_s] = d[u"Kod"_s].asString() + u' ' + d[u"Nazev"_s].asString();
        };
        // A null value also converts to an empty string, so this rule refuses both null and empty
        // names set through the field. Plain SQL does not pass through it.
        table->field(u"Nazev"_s).onValidate += [this](Field &, const QVariant &v) {
            if (v.toString().isEmpty())
                refuse(prompt, u"Název je povinný!"_s);
        };
    }
    void TearDown() override
    {
        // The dataset works on db(), so it has to go before the base class tears the database
        // down. After a skipped test, or one that already reset it, this does nothing.
        table.reset();
        DatabaseTest::TearDown();
    }

    // Declared before table because the validation handler held by table reports through it;
    // members are destroyed in reverse order, so the prompt outlives the handler.
    core::ScriptedPrompt prompt;
    std::unique_ptr<TableDataset> table;
};

TEST_P(DatasetModelTest, PassesTheModelTesterWhileReadingEditingAndReopening)
{
    DatasetModel model(*table, &prompt);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table->open();
    // Opening must read just part of the 500 rows; the rest come in through the
    // canFetchMore/fetchMore loop, as they would for a scrolling view.
    EXPECT_LT(model.rowCount(), 500);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 500);
    EXPECT_EQ(model.data(model.index(3, table->field(u"PopisCalc"_s).index())).toString(),
              u"K0003 Stroj 3"_s);

    const QModelIndex nazev = model.index(10, table->field(u"Nazev"_s).index());
    EXPECT_FALSE(model.setData(nazev, QString())) << "the field rule refuses";
    EXPECT_EQ(prompt.lastText(), u"Název je povinný!"_s);
    // No edit() is called first: setData puts the record into edit by itself, and submit() then
    // posts it, which the query on the store confirms.
    EXPECT_TRUE(model.setData(nazev, u"Lis"_s));
    EXPECT_TRUE(model.submit());
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'K0010'"_s).toString(), u"Lis"_s);
    EXPECT_FALSE(model.flags(model.index(0, table->field(u"PopisCalc"_s).index()))
                 & Qt::ItemIsEditable);

    // These calls have no expectations in between. The model tester watches the row insertions,
    // removals and resets they cause, and aborts if the announced changes and the row count
    // disagree.
    table->insert();
    table->cancel();
    table->last();
    table->remove();
    table->refresh();
    table->close();
    EXPECT_EQ(model.rowCount(), 0);
}

// Records read for the window keep their values as stored until used: the
// cells a view asks for, a record moved to and an edit all see typed values.
TEST_P(DatasetModelTest, ValuesReadForTheWindowAreTypedWhereverTheyAreUsed)
{
    db().exec(u"UPDATE Stroj SET Cena = 123456, Datum = ?, Aktivni = ? WHERE Kod = 'K0007'"_s,
              {QDate(2024, 3, 1), true});
    DatasetModel model(*table, &prompt);
    table->open();
    // Row 7 is K0007, the record just updated. The column is looked up by field name, so the test
    // does not depend on the order of the fields.
    const auto cell = [&](const QString &name, int role) {
        return model.data(model.index(7, table->field(name).index()), role);
    };
    // The stored integer counts ten-thousandths: 123456 is 12.3456, which the display check below
    // expects rounded to 12,35. Editing must still get the unrounded amount.
    EXPECT_EQ(cell(u"Cena"_s, Qt::EditRole).value<core::services::Money>(),
              core::services::Money::fromUnits(123456));
    // An amount shows as money shows everywhere: the currency's decimals and sign.
    EXPECT_EQ(cell(u"Cena"_s, Qt::DisplayRole).toString(), u"12,35 Kč"_s);
    EXPECT_EQ(cell(u"Datum"_s, Qt::EditRole), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(cell(u"Datum"_s, Qt::DisplayRole).toString(), u"01.03.2024"_s);
    EXPECT_EQ(cell(u"Aktivni"_s, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    EXPECT_EQ(cell(u"PopisCalc"_s, Qt::DisplayRole).toString(), u"K0007 Stroj 7"_s);

    // Now the same values are read through the dataset's current record instead of the model's
    // cells, since the two may convert stored values at different moments.
    ASSERT_TRUE(table->locate(u"Kod"_s, {u"K0007"_s}));
    EXPECT_EQ(table->field(u"Cena"_s).asMoney(), core::services::Money::fromUnits(123456));
    EXPECT_EQ(table->field(u"Datum"_s).value(), QVariant(QDate(2024, 3, 1)));
    EXPECT_EQ(table->field(u"Pocet"_s).value(), QVariant(7));
    // A null stays a plain null, whatever type the store gave it.
    db().exec(u"UPDATE Stroj SET Pocet = NULL WHERE Kod = 'K0008'"_s);
    // The update went straight to the database, so the records already read still hold the old
    // value until they are read again.
    table->refresh();
    EXPECT_EQ(model.data(model.index(8, table->field(u"Pocet"_s).index())).toString(), QString());
    ASSERT_TRUE(table->locate(u"Kod"_s, {u"K0008"_s}));
    EXPECT_TRUE(table->field(u"Pocet"_s).value().isNull());
    EXPECT_EQ(table->field(u"Pocet"_s).value().toString(), QString());
    ASSERT_TRUE(table->locate(u"Kod"_s, {u"K0007"_s}));
    table->edit();
    table->field(u"Nazev"_s).setValue(u"Lis"_s);
    table->post();
    // Only the changed field was written; the others kept their stored values.
    EXPECT_EQ(db().scalar(u"SELECT Cena FROM Stroj WHERE Kod = 'K0007'"_s).toLongLong(), 123456);
    // Checked without a refresh: posting alone must bring the new name into the model's row.
    EXPECT_EQ(cell(u"Nazev"_s, Qt::DisplayRole).toString(), u"Lis"_s);
}

// A grid's cell of a record as read (shown straight from the store where it
// can) shows what the field's converted value shows, however it is stored.
TEST_P(DatasetModelTest, ACellShowsWhatItsConvertedValueShows)
{
    const bool sqlite = db().backend() == core::db::Backend::Sqlite;
    // Writes by SQL rather than through the fields, because the name rule would refuse the empty
    // and null names wanted here. The key is appended last to match the final placeholder in the
    // WHERE clause.
    const auto set = [&](const QString &kod, const QString &assignments,
                         const QVariantList &values) {
        QVariantList bound = values;
        bound.append(kod);
        db().exec(u"UPDATE Stroj SET %1 WHERE Kod = ?"_s.arg(assignments), bound);
    };
    set(u"K0001"_s, u"Nazev = ?, Cena = ?, Datum = ?"_s,
        {u"Žluťoučký kůň"_s, -5, QDate(1999, 12, 31)});
    set(u"K0002"_s, u"Nazev = ?, Cena = ?, Datum = ?"_s, {QString(u""_s), 0, QDate(2024, 2, 29)});
    set(u"K0003"_s, u"Nazev = NULL, Cena = NULL, Datum = NULL"_s, {});
    if (sqlite) {
        // SQLite keeps what it is given: text the field's type does not
        // parse, a number in a text column.
        set(u"K0004"_s, u"Datum = ?, Nazev = ?"_s, {u"2024-13-01"_s, 42});
        set(u"K0005"_s, u"Datum = ?, Nazev = ?"_s, {u"1.3.2024"_s, 2.5});
        set(u"K0006"_s, u"Datum = ?"_s, {u"2024-03-01T10:00:00"_s});
    }
    // Reopens the table under a new model each time, so the cells come from records freshly read
    // and not from ones converted earlier. Rows 0 to 7 take in the altered records K0001 to K0006
    // and an untouched one on either side.
    const auto compareCells = [&](const char *label) {
        SCOPED_TRACE(label);
        table->close();
        DatasetModel model(*table, &prompt);
        table->open();
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < model.columnCount(); ++column) {
                SCOPED_TRACE(u"row %1, column %2"_s.arg(row).arg(column).toStdString());
                const Field &f = table->fieldAt(column);
                const QString shown = model.data(model.index(row, column)).toString();
                // The edit role gives the converted value; formatting it with the field's own type
                // and format is the reference for the text shown. No literal texts are needed, so
                // the same loop serves odd stored values and changed formats.
                const QVariant value = model.data(model.index(row, column), Qt::EditRole);
                EXPECT_EQ(shown, formatValue(value, f.type(), f.displayFormat()));
            }
    };
    compareCells("plain fields");
    // A range may refuse a stored date, and a format changes every cell.
    table->field(u"Datum"_s).setValueRange(QDate(2000, 1, 1), QDate(2030, 1, 1));
    table->field(u"Cena"_s).setDisplayFormat(u"#,##0.00"_s);
    table->field(u"Nazev"_s).setDisplayFormat(u"#"_s);
    // K0001 holds 31.12.1999, a day before the range begins, while K0002's 29.2.2024 lies inside
    // it, so this pass meets both cases along with the new formats.
    compareCells("a range and formats");
}

TEST_P(DatasetModelTest, JumpsAndRecordsReadBackwardsKeepTheModelConsistent)
{
    DatasetModel model(*table, &prompt);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table->open();
    ASSERT_TRUE(table->findKey({u"K0400"_s})); // past the first page: reading starts again there
    // The jump drops the rows read so far and leaves just the record found, so K0400 is now row 0
    // although 400 records precede it in the table.
    EXPECT_EQ(model.rowCount(), 1);
    const int kod = table->field(u"Kod"_s).index();
    EXPECT_EQ(model.data(model.index(0, kod)).toString(), u"K0400"_s);
    table->prior(); // a page read backwards comes in at the top
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K0399"_s);
    // Rows inserted at the top shift those already there, so positions are taken from recNo() and
    // not assumed: K0400, row 0 until now, must sit directly after K0399.
    EXPECT_EQ(model.data(model.index(table->recNo(), kod)).toString(), u"K0399"_s);
    EXPECT_EQ(model.data(model.index(table->recNo() + 1, kod)).toString(), u"K0400"_s);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.data(model.index(model.rowCount() - 1, kod)).toString(), u"K0499"_s);
}

// A view that asks for more rows while a page is being announced (the model
// tester does, as a grid may) gets them after that page, never before it.
TEST_P(DatasetModelTest, RowsReadWhileAPageIsAnnouncedComeAfterIt)
{
    {
        // The inner scope ends the transaction before any reading starts. With keys K0500 to K2999
        // added to the fixture's 500, the table holds 3000 rows, enough for many pages.
        core::db::Transaction transaction(db());
        for (int i = 500; i < 3000; ++i)
            db().exec(u"INSERT INTO Stroj (Kod, Nazev) VALUES (?, ?)"_s,
                      {u"K%1"_s.arg(i, 4, 10, QChar(u'0')), u"Stroj %1"_s.arg(i)});
        transaction.commit();
    }
    const int kod = table->field(u"Kod"_s).index();
    // Expects row n to hold key number from + n, so a page placed too early, repeated or left out
    // shows up at the first wrong row. The assertion ends just this lambda, not the calling test.
    const auto expectInOrder = [&](const DatasetModel &model, int from) {
        for (int row = 0; row < model.rowCount(); ++row)
            ASSERT_EQ(model.data(model.index(row, kod)).toString(),
                      u"K%1"_s.arg(from + row, 4, 10, QChar(u'0')))
                << "row " << row;
    };
    DatasetModel model(*table, &prompt);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table->open();
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 3000);
    expectInOrder(model, 0);

    ASSERT_TRUE(table->findKey({u"K2000"_s})); // reading starts again there
    for (int i = 0; i < 300; ++i)
        table->prior(); // pages read backwards
    EXPECT_EQ(table->field(u"Kod"_s).asString(), u"K1700"_s);
    while (model.canFetchMore({}))
        model.fetchMore({});
    // The current record is K1700 at row recNo(), so row 0 holds key 1700 - recNo(). If recNo()
    // were 40, the rows would start at K1660 and number 3000 - 1660 = 1340 once read to the end.
    const int first = 2000 - table->recNo() - 300;
    expectInOrder(model, first);
    EXPECT_EQ(model.rowCount(), 3000 - first);

    // Goes back to the start after the jump and walks forward by record moves, without the test
    // calling fetchMore; the result must match the full read above.
    table->first();
    for (table->next(); !table->eof(); table->next()) { } // moves read the pages
    EXPECT_EQ(model.rowCount(), 3000);
    expectInOrder(model, 0);
}

TEST_P(DatasetModelTest, ADestroyedDatasetLeavesTheModelEmpty)
{
    DatasetModel model(*table, &prompt);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    table->open();
    ASSERT_GT(model.rowCount(), 0);
    // The model outlives its dataset here. It must let go of the pointer and announce the loss of
    // its rows, and the calls below must then work with no dataset at all.
    table.reset(); // the data modules go at a re-login
    EXPECT_EQ(model.dataset(), nullptr);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));
    EXPECT_FALSE(model.submit());
    model.revert();
}

// GoogleTest applies an instantiation to parameterised tests defined after it as well, so the next
// test needs none of its own.
VELMARIS_INSTANTIATE_BACKENDS(DatasetModelTest);

TEST_P(DatasetModelTest, AStoreThatCannotBeReadStillEndsTheViewsReset)
{
    QueryDataset query(db(), u"qStroj"_s);
    query.setSql(u"SELECT Kod, Nazev FROM Stroj ORDER BY Kod"_s);
    DatasetModel model(query, &prompt);
    int begun = 0;
    int ended = 0;
    // Counts both ends of a reset. A view told that a reset has begun waits for its end, so an
    // exception thrown in between must not leave the two numbers apart.
    QObject::connect(&model, &QAbstractItemModel::modelAboutToBeReset, [&] { ++begun; });
    QObject::connect(&model, &QAbstractItemModel::modelReset, [&] { ++ended; });
    query.open();
    EXPECT_GT(model.rowCount(), 0);

    // The query is open, so changing its text reads again at once and the missing table makes
    // setSql() itself throw.
    EXPECT_THROW(query.setSql(u"SELECT Kod FROM Chybi"_s), core::db::DbError);
    EXPECT_EQ(begun, ended);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));

    query.close();
    EXPECT_THROW(query.open(), core::db::DbError);
    EXPECT_EQ(begun, ended);
    EXPECT_FALSE(query.isActive());

    // With the query inactive, new SQL is accepted without reading, and the following open() shows
    // that the failures left query and model usable.
    query.setSql(u"SELECT Kod, Nazev FROM Stroj ORDER BY Kod"_s);
    query.open();
    EXPECT_EQ(begun, ended);
    EXPECT_GT(model.rowCount(), 0);
}

} // namespace

TEST(DatasetModelRolesTest, AnswersCheckStateAlignmentStyleAndTheTitlesShown)
{
    MemDataset rows(u"Rows"_s);
    rows.declareField(u"Hotovo"_s, FieldType::Boolean);
    rows.declareField(u"Pocet"_s, FieldType::Integer);
    rows.declareField(u"Nazev"_s, FieldType::String, 20).setDisplayLabel(u"NAZEV"_s);
    DatasetModel model(rows);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    rows.open();
    // Makes rows 0, 1 and 2 with true, false and null, the three states a check box has to tell
    // apart.
    for (const QVariant &done : {QVariant(true), QVariant(false), QVariant()}) {
        rows.append();
        rows.field(u"Hotovo"_s).setValue(done);
        rows.field(u"Pocet"_s) = 1;
        rows.post();
    }
    EXPECT_EQ(model.index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_EQ(model.index(1, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_EQ(model.index(2, 0).data(Qt::CheckStateRole).toInt(), Qt::PartiallyChecked) << "empty";
    EXPECT_FALSE(model.index(0, 1).data(Qt::CheckStateRole).isValid()) << "not a yes/no field";
    EXPECT_EQ(model.index(0, 1).data(Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_FALSE(model.index(0, 2).data(Qt::TextAlignmentRole).isValid());

    EXPECT_FALSE(model.index(1, 2).data(Qt::BackgroundRole).isValid());
    // The callback is asked per cell and role, and an invalid QVariant means no style. It answers
    // for the background of row 1 alone, so another row and another role must both stay unstyled.
    model.setCellStyle([](int row, int, int role) {
        return row == 1 && role == Qt::BackgroundRole ? QVariant(u"red"_s) : QVariant();
    });
    EXPECT_EQ(model.index(1, 2).data(Qt::BackgroundRole), u"red"_s);
    EXPECT_FALSE(model.index(0, 2).data(Qt::BackgroundRole).isValid());
    EXPECT_FALSE(model.index(1, 2).data(Qt::ForegroundRole).isValid());

    EXPECT_EQ(model.headerData(2, Qt::Horizontal), u"NAZEV"_s);
    // A title set on the model takes the place of the field's display label. Section 7 is refused
    // below because there are three columns.
    EXPECT_TRUE(model.setHeaderData(2, Qt::Horizontal, u"Název stroje"_s));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal), u"Název stroje"_s);
    EXPECT_FALSE(model.setHeaderData(7, Qt::Horizontal, u"x"_s));
}

TEST(DatasetModelRolesTest, AManualModelPostsOnlyWhenAsked)
{
    MemDataset rows(u"Rows"_s);
    rows.declareField(u"Nazev"_s, FieldType::String, 20);
    DatasetModel model(rows);
    model.setSubmitPolicy(DatasetModel::SubmitPolicy::Manual);
    rows.open();
    rows.append();
    rows.field(u"Nazev"_s) = u"a"_s;
    rows.post();
    EXPECT_TRUE(model.setData(model.index(0, 0), u"b"_s));
    // Qt's item views call submit() on their own, for example when Enter closes an editor. Under
    // the manual policy it must report success yet write nothing, leaving the record in edit until
    // post() is called.
    EXPECT_TRUE(model.submit());
    EXPECT_EQ(rows.state(), Dataset::State::Edit) << "a view's submit leaves the edit";
    EXPECT_TRUE(model.post());
    EXPECT_EQ(rows.state(), Dataset::State::Browse);
    EXPECT_EQ(rows.field(u"Nazev"_s).asString(), u"b"_s);
}
