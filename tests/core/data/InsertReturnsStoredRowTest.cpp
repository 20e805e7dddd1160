#include "DatabaseTest.h"
#include "FixtureTables.h"

#include "core/data/TableDataset.h"
#include "core/data/TableWriter.h"
#include "core/db/ResultRows.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/SchemaCatalog.h"
#include "core/schema/SqlNames.h"

using namespace core::data;
using namespace core::schema;
using namespace Qt::StringLiterals;
using datatest::fieldOf;

namespace {

// A diary with an automatic number, defaults for an explicit NULL (Stav,
// Vaha) and a required field with a default (Pocet).
const TableDef &zapisTable()
{
    static const TableDef table = [] {
        TableDef t;
        t.name = u"Zapis"_s;
        t.fields = {fieldOf(u"Cislo"_s, FieldType::AutoInc), fieldOf(u"Popis"_s, FieldType::String),
                    fieldOf(u"Stav"_s, FieldType::String, false, u"N"_s),
                    fieldOf(u"Pocet"_s, FieldType::Int16, true, 7),
                    fieldOf(u"Vaha"_s, FieldType::Float, false, 1.5)};
        return t;
    }();
    return table;
}

// A new row comes back from its insert as the table stores it: the automatic
// number, the defaults filled in for an omitted column or an explicit NULL,
// and the counter moved on, though SQLite's triggers fill them in after the
// row is written.
class InsertReturnsStoredRowTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        SchemaCatalog catalog(db());
        catalog.ensure();
        for (const QString &statement :
             DdlWriter::create(db().backend())->createTable(zapisTable(), u"Zapis"_s, {}))
            db().exec(statement);
        catalog.setCounter(u"Zapis"_s, 41);
    }

    qint64 counter() { return SchemaCatalog(db()).counter(u"Zapis"_s).value_or(-1); }

    // Each case inserts one row through a writer made after the triggers
    // stand, as a cursor opened later would.
    void expectInsertsAsStored()
    {
        struct Case
        {
            const char *name;
            QStringList columns;
            QVariantList values;
            QVariantList expected; // Cislo, Popis, Stav, Pocet, Vaha as stored
            qint64 counterAfter;
        };
        const std::vector<Case> cases{
            {"defaults of omitted columns, the next number",
             {u"Popis"_s},
             {u"první"_s},
             {42, u"první"_s, u"N"_s, 7, 1.5},
             42},
            {"explicit NULLs take the defaults",
             {u"Popis"_s, u"Stav"_s, u"Pocet"_s, u"Vaha"_s},
             {u"druhý"_s, QVariant(), QVariant(), QVariant()},
             {43, u"druhý"_s, u"N"_s, 7, 1.5},
             43},
            {"given values stay",
             {u"Stav"_s, u"Pocet"_s, u"Vaha"_s},
             {u"A"_s, 3, 0.25},
             {44, QVariant(), u"A"_s, 3, 0.25},
             44},
            {"a number given moves the counter up",
             {u"Cislo"_s, u"Popis"_s},
             {100, u"vlastní"_s},
             {100, u"vlastní"_s, u"N"_s, 7, 1.5},
             100},
            {"a number given as NULL takes the next",
             {u"Cislo"_s},
             {QVariant()},
             {101, QVariant(), u"N"_s, 7, 1.5},
             101},
            {"a lower number given leaves the counter",
             {u"Cislo"_s},
             {5},
             {5, QVariant(), u"N"_s, 7, 1.5},
             101},
            {"no column at all", {}, {}, {102, QVariant(), u"N"_s, 7, 1.5}, 102},
        };
        for (const Case &c : cases) {
            const TableWriter writer(db(), zapisTable());
            const QVariantList returned = writer.insert(c.columns, c.values);
            ASSERT_FALSE(returned.isEmpty()) << c.name;
            const QVariantList stored = writer.read(returned.front());
            EXPECT_EQ(returned, stored) << c.name;
            ASSERT_EQ(stored.size(), c.expected.size() + 1) << c.name;
            for (qsizetype i = 0; i < c.expected.size(); ++i) {
                const QVariant &value = stored[i + 1];
                const QVariant &want = c.expected[i];
                const bool same = want.isNull()
                    ? value.isNull()
                    : !value.isNull() && value.toString() == want.toString();
                EXPECT_TRUE(same) << c.name << ": " << zapisTable().fields[i].name.toStdString()
                                  << " is " << value.toString().toStdString();
            }
            EXPECT_EQ(counter(), c.counterAfter) << c.name;
        }
    }
};

TEST_P(InsertReturnsStoredRowTest, ARowComesBackAsStored)
{
    expectInsertsAsStored();
}

// A trigger of the database's own that writes the new row again: the insert
// still hands back the row as the trigger left it.
TEST_P(InsertReturnsStoredRowTest, ARowRewrittenByAnotherTriggerComesBackAsStored)
{
    if (GetParam() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "an AFTER trigger's rewrite is what SQLite's RETURNING leaves out";
    db().exec(
        u"CREATE TRIGGER zapis_velke AFTER INSERT ON Zapis BEGIN "
        "UPDATE Zapis SET Popis = upper(Popis) WHERE %1 = NEW.%1; END"_s.arg(sqlnames::rowId));
    const TableWriter writer(db(), zapisTable());
    const QVariantList returned = writer.insert({u"Popis"_s}, {u"male"_s});
    EXPECT_EQ(returned, writer.read(returned.front()));
    EXPECT_EQ(returned.value(2).toString(), u"MALE"_s);
    EXPECT_EQ(returned.value(1).toInt(), 42);
}

// A table whose insert trigger is not the one the schema writes now (made by
// an earlier version, say): the row comes back as that trigger left it.
TEST_P(InsertReturnsStoredRowTest, ARowOfAnOlderInsertTriggerComesBackAsStored)
{
    if (GetParam() != core::db::Backend::Sqlite)
        GTEST_SKIP() << "the insert trigger is SQLite's";
    const std::unique_ptr<core::db::ResultRows> own = db().select(
        u"SELECT sql FROM sqlite_master WHERE type = 'trigger' AND name = 'zapis__ai'"_s);
    ASSERT_TRUE(own->next());
    const QString ownTrigger = own->value(0).toString();
    db().exec(u"DROP TRIGGER zapis__ai"_s);
    db().exec(QString(ownTrigger).replace(u"'N'"_s, u"'X'"_s));
    const TableWriter writer(db(), zapisTable());
    const QVariantList returned = writer.insert({u"Stav"_s}, {QVariant()});
    EXPECT_EQ(returned, writer.read(returned.front()));
    EXPECT_EQ(returned.value(3).toString(), u"X"_s);
}

// Rows appended and posted on a cursor show what the table stored, and the
// next row takes the next number.
TEST_P(InsertReturnsStoredRowTest, ACursorShowsItsNewRowsAsStored)
{
    TableDataset diary(db(), zapisTable());
    diary.open();
    for (const QString &text : {u"ráno"_s, u"večer"_s}) {
        diary.append();
        diary[u"Popis"_s] = text;
        diary.post();
    }
    EXPECT_EQ(diary[u"Cislo"_s].value().toInt(), 43);
    EXPECT_EQ(diary[u"Stav"_s].value().toString(), u"N"_s);
    EXPECT_EQ(diary[u"Pocet"_s].value().toInt(), 7);
    EXPECT_EQ(counter(), 43);
    diary.first();
    EXPECT_EQ(diary[u"Cislo"_s].value().toInt(), 42);
    EXPECT_EQ(diary[u"Popis"_s].value().toString(), u"ráno"_s);
}

// Numbers taken ahead for rows a writer numbers itself: the rows written
// with them leave the counter, the table's next own number follows them.
TEST_P(InsertReturnsStoredRowTest, NumbersTakenAheadAreSkippedByTheTablesOwnNumbering)
{
    SchemaCatalog catalog(db());
    EXPECT_EQ(catalog.takeNumbers(u"Zapis"_s, 3), 42);
    EXPECT_EQ(counter(), 44);
    db().exec(u"INSERT INTO Zapis (Cislo, Popis) VALUES (42, 'a'), (43, 'b'), (44, 'c')"_s);
    EXPECT_EQ(counter(), 44);
    const TableWriter writer(db(), zapisTable());
    EXPECT_EQ(writer.insert({u"Popis"_s}, {u"d"_s}).value(1).toInt(), 45);
    EXPECT_EQ(catalog.takeNumbers(u"Zapis"_s, 1), 46);
}

VELMARIS_INSTANTIATE_BACKENDS(InsertReturnsStoredRowTest);

} // namespace
