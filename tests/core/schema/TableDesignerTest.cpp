/*
 * Creates, verifies and restructures tables through TableDesigner on each backend and checks what
 * happens to the rows, indices, counter and log. The usual path is to fill the Udrzby table, put a
 * changed definition into m_schema[1], call upgradeTable and compare. After an upgrade
 * verifyStructure has to agree with the new definition. Failures are tested as well: a restructure
 * that throws or finds the table in use has to leave the stored rows in place.
 */
#include "SchemaTestBase.h"

#include "SampleTables.h"

#include "core/db/DbError.h"
#include "core/db/Transaction.h"
#include "core/schema/IndexOrder.h"
#include "core/schema/SchemaError.h"
#include "core/schema/SqlNames.h"

#include <QSqlRecord>

using namespace core::schema;
using namespace Qt::StringLiterals;
using sampletables::field;
using sampletables::key;

namespace {

// Starts each test with five sample tables, Udrzby together with its detail tables. Tests alter
// the definition in m_schema first and ask for a designer afterwards, so both the table and the
// schema given to it are the changed ones.
class TableDesignerTest : public SchemaTestBase
{
protected:
    void SetUp() override
    {
        SchemaTestBase::SetUp();
        if (!IsSkipped())
            createAll({sampletables::param(), sampletables::udrzby(), sampletables::udrzbyProfs(),
                       sampletables::udrzbyPrac(), sampletables::udrzbyMat()});
    }
    // Relies on the order in createAll, where Udrzby is second. It returns a reference into
    // m_schema, so a test has to copy it before changing fields if the stored definition is to
    // stay as it was.
    TableDef &udrzby() { return m_schema[1]; }
    // Three rows with the row numbers 1 to 3. They are chosen for the restructure tests: money is
    // given as an integer with four implied decimals (123456 is 12.3456), the third amount is
    // null, and "Revize" and "revize" differ in case alone.
    void addRecords()
    {
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"Naklady"_s},
               {u"L12"_s, u"Mazání"_s, 7, qlonglong(123456)});
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"Naklady"_s},
               {u"A1"_s, u"Revize"_s, 1, qlonglong(5)});
        insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"Naklady"_s},
               {u"B2"_s, u"revize"_s, 2, QVariant()});
    }
    QStringList machines()
    {
        QStringList result;
        for (const QVariant &v : column(u"Udrzby"_s, u"EvidCisloStroje"_s))
            result.append(v.toString());
        return result;
    }
    // Everything a failed restructure must leave as it was.
    QString snapshot()
    {
        // Joins the rows in stored order, the definition and DDL of each catalogue entry, and the
        // row counter of Udrzby into one text, so that a single comparison covers all of them.
        QString text;
        QSqlQuery rows = db().exec(u"SELECT * FROM Udrzby ORDER BY row_seq"_s);
        while (rows.next()) {
            // The separators keep neighbouring values apart; without them "1" and "23" would read
            // the same as "12" and "3".
            for (int i = 0; i < rows.record().count(); ++i)
                text += rows.value(i).toString() + u'|';
            text += u'\n';
        }
        QSqlQuery cat =
            db().exec(u"SELECT table_name, definition, ddl FROM %1 ORDER BY table_name"_s.arg(
                sqlnames::catalogue));
        while (cat.next())
            text += cat.value(0).toString() + cat.value(1).toString() + cat.value(2).toString();
        text +=
            value(u"SELECT counter FROM %1 WHERE table_name = 'udrzby'"_s.arg(sqlnames::counters))
                .toString();
        return text;
    }
};

TEST_P(TableDesignerTest, CreatedTableMatchesItsDefinitionAndNoOther)
{
    EXPECT_TRUE(designer(udrzby()).tableExists());
    EXPECT_TRUE(designer(udrzby()).verifyStructure());

    struct Change
    {
        const char *what;
        std::function<void(TableDef &)> apply;
    };
    // Each entry changes one property alone, so a false result can be put down to it. Properties
    // that hold no data, such as the description and the default mode, count as structure too.
    const Change changes[] = {
        {"field size", [](TableDef &t) { t.fields[1].size = 30; }},
        {"field type", [](TableDef &t) { t.fields[2].type = FieldType::Integer; }},
        {"required", [](TableDef &t) { t.fields[1].required = true; }},
        {"default", [](TableDef &t) { t.fields[1].defaultValue = u"x"_s; }},
        {"default mode", [](TableDef &t) { t.fields[1].defaultMode = DefaultMode::NotApplied; }},
        {"description", [](TableDef &t) { t.fields[1].description = u"Druh"_s; }},
        {"field order", [](TableDef &t) { std::swap(t.fields[1], t.fields[2]); }},
        {"new field", [](TableDef &t) { t.fields.push_back(field(u"Nove"_s, FieldType::Memo)); }},
        {"index direction", [](TableDef &t) { t.indices[0].fields[0].descending = true; }},
        {"index collation",
         [](TableDef &t) { t.indices[0].fields[0].collation = core::db::Collation::Binary; }},
        {"cascade", [](TableDef &t) { t.cascades.pop_back(); }},
    };
    for (const Change &change : changes) {
        SCOPED_TRACE(change.what);
        // A fresh copy each time; otherwise the changes would add up and a later one could pass
        // because of an earlier one.
        TableDef changed = udrzby();
        change.apply(changed);
        EXPECT_FALSE(TableDesigner(db(), changed, m_schema, m_log).verifyStructure());
    }
}

TEST_P(TableDesignerTest, TableMadeOutsideTheProgramDiffers)
{
    // Made with plain SQL, past the designer. Its column has the name and length of the definition
    // below, yet it must not verify: matching columns are not enough.
    db().exec(u"CREATE TABLE Ciziny (Nazev VARCHAR(10))"_s);
    const TableDef ciziny{.name = u"Ciziny"_s,
                          .fields = {field(u"Nazev"_s, FieldType::String, 10)},
                          .indices = {},
                          .cascades = {},
                          .blockSize = 4096,
                          .description = {}};
    EXPECT_FALSE(designer(ciziny).verifyStructure());
}

TEST_P(TableDesignerTest, MissingTableIsAnError)
{
    const TableDef nothing{.name = u"Nic"_s,
                           .fields = {},
                           .indices = {},
                           .cascades = {},
                           .blockSize = 4096,
                           .description = {}};
    EXPECT_FALSE(designer(nothing).tableExists());
    // A false result means a table that differs, so a missing one is told apart by the exception.
    EXPECT_THROW(designer(nothing).verifyStructure(), SchemaError);
    EXPECT_THROW(designer(nothing).verifyStructureParam(), SchemaError);
}

TEST_P(TableDesignerTest, RefusedCreationSaysSo)
{
    TableDef broken = udrzby();
    broken.name = u"Rozbita"_s;
    // The cascade points to a detail table that is not in the schema, which makes the creation
    // fail.
    broken.cascades = {{.detailTable = u"Neni"_s,
                        .detailIndex = u"byDefault"_s,
                        .ownerFields = {u"ProfPC"_s},
                        .cascadeUpdate = true}};
    try {
        designer(broken).makeTable();
        FAIL() << "created";
    } catch (const SchemaError &e) {
        EXPECT_EQ(e.text(), u"Chyba při vytváření tabulky."_s);
    }
    // The refusal must not leave a half-made table behind.
    EXPECT_FALSE(db().tableExists(u"Rozbita"_s));
}

TEST_P(TableDesignerTest, ParamWithMoreStoredFieldsThanKnownIsNewer)
{
    const TableDef known = sampletables::param();
    EXPECT_TRUE(designer(known).verifyStructureParam());
    TableDef newer = known;
    newer.fields.push_back(field(u"NovePole"_s, FieldType::Boolean));
    // makeTable replaces the Param table that SetUp created, so the database now holds one field
    // more than the known definition.
    designer(newer).makeTable();
    EXPECT_FALSE(designer(known).verifyStructureParam());
    TableDef older = known;
    older.fields.pop_back();
    designer(older).makeTable();
    // With a field fewer stored the answer is true again, although the structures differ: this
    // check looks for a newer database, not for an exact match.
    EXPECT_TRUE(designer(known).verifyStructureParam());
}

TEST_P(TableDesignerTest, RestructureKeepsRowsOrderAndCounter)
{
    addRecords();
    TableDef changed = udrzby();
    changed.fields[1].size = 40;                 // longer kind
    changed.fields[2].type = FieldType::Integer; // number type change
    // Inserting at position 1 moves the later fields up by one, so Naklady goes from 4 to 5, the
    // position erased in the next step. The two steps cannot change places without new positions.
    changed.fields.insert(changed.fields.begin() + 1, field(u"Poznamka"_s, FieldType::Memo));
    changed.fields.erase(changed.fields.begin() + 5); // Naklady dropped
    m_schema[1] = changed;

    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_TRUE(designer(udrzby()).verifyStructure());
    EXPECT_EQ(machines(), (QStringList{u"L12"_s, u"A1"_s, u"B2"_s}));
    // The automatic numbers have to be copied, not given anew, as other tables may refer to them.
    EXPECT_EQ(column(u"Udrzby"_s, u"ID"_s), (QVariantList{1, 2, 3}));
    EXPECT_EQ(column(u"Udrzby"_s, u"DruhUdrzby"_s).value(0).toString(), u"Mazání"_s);

    // The dropped money values are in the log, each with its row; a null is not.
    const QString log = m_log.text();
    EXPECT_TRUE(log.contains(u"pole Naklady v nové struktuře není"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"věta 1: hodnota „123456“ pole Naklady"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"věta 2: hodnota „5“ pole Naklady"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"věta 3"_s)) << log.toStdString();

    // The counter has to come over with the rows: after 1 to 3 the next number is 4.
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s}, {u"C3"_s});
    EXPECT_EQ(column(u"Udrzby"_s, u"ID"_s).constLast().toLongLong(), 4);
}

// Several names over the same keys (one per list that sorts by them) are one
// B-tree on disk; every name still sorts by its keys, and a database holding
// the copies from before loses them through its restructure.
TEST_P(TableDesignerTest, IndicesOfTheSameKeysAreMadeOnce)
{
    using core::db::Collation;
    // Reads the index names from the database's own lists, not from the catalogue. The prefix
    // keeps indices that the backend makes for itself out of the comparison, and the names are
    // stored in lower case.
    const auto storedIndices = [this] {
        QStringList names;
        QSqlQuery rows =
            db().exec(GetParam() == core::db::Backend::Postgres
                          ? u"SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() "
                            "AND tablename = 'udrzby' ORDER BY indexname"_s
                          : u"SELECT name FROM sqlite_master WHERE type = 'index' "
                            "AND lower(tbl_name) = 'udrzby' ORDER BY name"_s);
        while (rows.next())
            if (const QString name = rows.value(0).toString(); name.startsWith(u"udrzby__"_s))
                names.append(name);
        return names;
    };
    auto descending = [](IndexKeyField k) {
        k.descending = true;
        return k;
    };
    const auto plain = [](const char16_t *name, std::vector<IndexKeyField> keys) {
        return IndexDef{.name = QString::fromUtf16(name), .unique = false, .fields = keys};
    };
    addRecords();
    TableDef changed = udrzby();
    changed.indices.push_back(plain(u"byDatum", {key(u"Datum"_s)}));
    changed.indices.push_back(plain(u"byDatumAsc", {key(u"Datum"_s)}));
    changed.indices.push_back(plain(u"byDatumDes", {descending(key(u"Datum"_s))}));
    // The same three keys in the same order as the unique byDefault, so that index serves this
    // name too.
    changed.indices.push_back(
        plain(u"byKlic",
              {key(u"EvidCisloStroje"_s, Collation::CzechStringSort),
               key(u"DruhUdrzby"_s, Collation::CzechStringSort), key(u"ProfPC"_s)}));
    // The first key of byDefault alone. It still gets an index of its own, since names share one
    // just when their whole key lists agree.
    changed.indices.push_back(
        plain(u"byStrojSs", {key(u"EvidCisloStroje"_s, Collation::CzechStringSort)}));
    changed.indices.push_back(plain(u"byStrojBin", {key(u"EvidCisloStroje"_s, Collation::Binary)}));
    m_schema[1] = changed;
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_TRUE(designer(udrzby()).verifyStructure());

    // The copy of byDatum and the plain twin of the unique key are not made;
    // another direction or collation is another index.
    const QStringList made{u"udrzby__bydatum"_s, u"udrzby__bydatumdes"_s, u"udrzby__bydefault"_s,
                           u"udrzby__bystrojbin"_s, u"udrzby__bystrojss"_s};
    EXPECT_EQ(storedIndices(), made);

    // The names without an index of their own still sort by their keys.
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"Datum"_s},
           {u"D4"_s, QDateTime(QDate(2024, 1, 1), QTime(8, 0))});
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"Datum"_s},
           {u"E5"_s, QDateTime(QDate(2023, 1, 1), QTime(8, 0))});
    // L12 and B2 keep a null date; A1 gets the latest one.
    db().exec(
        u"UPDATE Udrzby SET Datum = '2025-01-01T00:00:00.000' WHERE EvidCisloStroje = 'A1'"_s);
    // Builds the ORDER BY from the definition of the named index, so it works for a name that has
    // no index in the database.
    const auto machinesBy = [&](const QString &index) {
        QStringList result;
        QSqlQuery rows = db().exec(u"SELECT EvidCisloStroje FROM Udrzby ORDER BY "_s
                                   + orderByClause(changed, *changed.index(index), GetParam()));
        while (rows.next())
            result.append(rows.value(0).toString());
        return result;
    };
    // Nulls come first on both backends, though PostgreSQL by itself puts them last in an
    // ascending sort. L12 and B2 tie on null and follow their row order; then come 2023, 2024 and
    // 2025.
    EXPECT_EQ(machinesBy(u"byDatumAsc"_s),
              (QStringList{u"L12"_s, u"B2"_s, u"E5"_s, u"D4"_s, u"A1"_s}));
    EXPECT_EQ(machinesBy(u"byKlic"_s), (QStringList{u"A1"_s, u"B2"_s, u"D4"_s, u"E5"_s, u"L12"_s}));

    // A table stored with the copy (as made before) differs from its
    // definition and is restructured without it, its rows kept.
    db().exec(u"CREATE INDEX udrzby__bydatumasc ON Udrzby (Datum)"_s);
    // The catalogue has to record the extra index as well, so that the stored DDL describes the
    // table as it then is.
    db().exec(u"UPDATE %1 SET ddl = ddl || ';\nCREATE INDEX udrzby__bydatumasc ON Udrzby (Datum)' "
              "WHERE table_name = 'udrzby'"_s.arg(sqlnames::catalogue));
    EXPECT_FALSE(designer(udrzby()).verifyStructure());
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_TRUE(designer(udrzby()).verifyStructure());
    EXPECT_EQ(storedIndices(), made);
    // Three rows from addRecords and the two inserted above.
    EXPECT_EQ(count(u"Udrzby"_s), 5);
}

TEST_P(TableDesignerTest, RestructureCarriesTheCounterPastDeletedRows)
{
    addRecords();
    // Deletes row 3, the last one. A counter rebuilt from the highest remaining number would give
    // 3 out again; carried over, it gives 4.
    db().exec(u"DELETE FROM Udrzby WHERE ProfPC = 2"_s);
    TableDef changed = udrzby();
    changed.fields.push_back(field(u"Nove"_s, FieldType::Boolean));
    m_schema[1] = changed;
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s}, {u"C3"_s});
    EXPECT_EQ(column(u"Udrzby"_s, u"ID"_s).constLast().toLongLong(), 4);
}

TEST_P(TableDesignerTest, ValuesThatNoLongerFitAreLogged)
{
    addRecords();
    TableDef changed = udrzby();
    // "Mazání", "Revize" and "revize" have six characters each, one too many for 5. The longest
    // machine, "L12", has exactly three. So each of the three rows loses its kind and keeps its
    // machine.
    changed.fields[1].size = 5; // no kind fits any more
    changed.fields[0].size = 3; // every machine still fits
    m_schema[1] = changed;
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_EQ(column(u"Udrzby"_s, u"EvidCisloStroje"_s).size(), 3);
    // A value that does not fit becomes null; it is not cut to "Mazán", and its row stays.
    EXPECT_TRUE(column(u"Udrzby"_s, u"DruhUdrzby"_s, u"ProfPC = 7"_s).value(0).isNull());
    const QString log = m_log.text();
    EXPECT_TRUE(
        log.contains(u"Tabulka Udrzby, věta 1: hodnotu „Mazání“ pole DruhUdrzby nelze převést"_s))
        << log.toStdString();
    // One line per lost value, and none for the machines.
    EXPECT_EQ(m_log.lines().size(), 3);
}

TEST_P(TableDesignerTest, MoneyConvertsBothWaysExactly)
{
    addRecords();
    TableDef toFloat = udrzby();
    // Money is stored as an integer count of ten-thousandths, so the copy has to scale and not
    // just change the type: 123456 becomes 12.3456 as a float and must come back as 123456,
    // without a rounding error.
    toFloat.fields[4].type = FieldType::Float;
    m_schema[1] = toFloat;
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_DOUBLE_EQ(column(u"Udrzby"_s, u"Naklady"_s).value(0).toDouble(), 12.3456);
    m_schema[1] = sampletables::udrzby();
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_EQ(column(u"Udrzby"_s, u"Naklady"_s).value(0).toLongLong(), 123456);
}

TEST_P(TableDesignerTest, FailedRestructureLeavesEverythingAsItWas)
{
    addRecords();
    const QString before = snapshot();
    // "Revize" and "revize" become one key once the kind is compared without case.
    TableDef changed = udrzby();
    // Takes the place of the old key, so the unique index over the copied rows is what fails.
    changed.indices[0] = {.name = u"byDruh"_s, .unique = true, .fields = {key(u"DruhUdrzby"_s)}};
    m_schema[1] = changed;
    EXPECT_THROW(designer(udrzby()).upgradeTable(m_prompt), core::db::DbError);
    // The exception must not leave a transaction open, or the next work on this connection would
    // run inside it.
    EXPECT_FALSE(db().inTransaction());
    EXPECT_EQ(snapshot(), before);
    // m_schema still holds the changed definition here, which the untouched table does not match.
    // With the sample definition put back it verifies again.
    EXPECT_FALSE(designer(udrzby()).verifyStructure());
    m_schema[1] = sampletables::udrzby();
    EXPECT_TRUE(designer(udrzby()).verifyStructure());
    EXPECT_FALSE(db().tableExists(u"Udrzby__old"_s));
}

TEST_P(TableDesignerTest, TableInUseIsNotRestructured)
{
    addRecords();
    auto other = openSecond();
    core::db::Transaction holding(*other);
    // SQLite allows one writer for the whole database, so an uncommitted insert into another table
    // is enough to block the restructure. PostgreSQL locks by table, so there Udrzby itself has to
    // be held; a SHARE lock conflicts with writing to it and altering it.
    other->exec(GetParam() == core::db::Backend::Sqlite
                    ? u"INSERT INTO UdrzbyMat (KodMat) VALUES ('x')"_s
                    : u"LOCK TABLE Udrzby IN SHARE MODE"_s);
    TableDef changed = udrzby();
    changed.fields.push_back(field(u"Nove"_s, FieldType::Boolean));
    m_schema[1] = changed;
    // A table in use is an expected case: it gives false and a message with the table's name, not
    // an exception.
    EXPECT_FALSE(designer(udrzby()).upgradeTable(m_prompt));
    EXPECT_EQ(
        m_prompt.lastText(),
        u"Nepodařilo se opravit strukturu tabulky, pravděpodobně je nyní používána.[Udrzby]"_s);
    holding.rollback();
    EXPECT_EQ(machines().size(), 3);
}

TEST_P(TableDesignerTest, HandTypedWorkOrderIsComposedFromTheKey)
{
    TableDef old = udrzby();
    old.fields[5].size = 30;
    m_schema[1] = old;
    // Replaces the table from SetUp with one whose CisPracPri has another length, so that the
    // upgrade below finds a difference. The row has to be inserted after this, into the new table.
    designer(udrzby()).makeTable();
    insert(u"Udrzby"_s, {u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"ProfPC"_s, u"CisPracPri"_s},
           {u"L12"_s, u"Mazani"_s, 7, u"ručně"_s});
    m_schema[1] = sampletables::udrzby();
    ASSERT_TRUE(designer(udrzby()).upgradeTable(m_prompt));
    // The text typed by hand is replaced by the three key values joined with slashes: machine L12,
    // kind Mazani, number 7.
    EXPECT_EQ(column(u"Udrzby"_s, u"CisPracPri"_s).value(0).toString(), u"L12/Mazani/7"_s);
}

TEST_P(TableDesignerTest, TableMadeOutsideIsTakenOverWithItsRows)
{
    // A table without a recorded definition is still upgraded: its columns are matched to the
    // definition by name, and both rows come over.
    db().exec(u"CREATE TABLE Ciziny (Nazev VARCHAR(10), Pocet INTEGER)"_s);
    db().exec(u"INSERT INTO Ciziny VALUES ('a', 1), ('b', 2)"_s);
    const TableDef ciziny{
        .name = u"Ciziny"_s,
        .fields = {field(u"Nazev"_s, FieldType::String, 10), field(u"Pocet"_s, FieldType::Word16)},
        .indices = {},
        .cascades = {},
        .blockSize = 4096,
        .description = {}};
    ASSERT_TRUE(designer(ciziny).upgradeTable(m_prompt));
    EXPECT_TRUE(designer(ciziny).verifyStructure());
    EXPECT_EQ(count(u"Ciziny"_s), 2);
}

TEST_P(TableDesignerTest, ForeignColumnNamesAreQuotedWhenTheRowsAreCopied)
{
    // A doubled quote inside a quoted name stands for one, so the column is called Pozn"x. Put
    // into the copying SQL without quoting, it would break the statement.
    db().exec(u"CREATE TABLE Ciziny (Nazev VARCHAR(10), \"Pozn\"\"x\" TEXT)"_s);
    db().exec(u"INSERT INTO Ciziny VALUES ('a', 'b')"_s);
    const TableDef ciziny{.name = u"Ciziny"_s,
                          .fields = {field(u"Nazev"_s, FieldType::String, 10)},
                          .indices = {},
                          .cascades = {},
                          .blockSize = 4096,
                          .description = {}};
    ASSERT_TRUE(designer(ciziny).upgradeTable(m_prompt));
    EXPECT_EQ(column(u"Ciziny"_s, u"Nazev"_s), QVariantList{u"a"_s});
    // Qt's SQLite driver drops the quotes from the names it reports, so only
    // PostgreSQL names this column as stored.
    if (GetParam() == core::db::Backend::Postgres) {
        EXPECT_TRUE(m_log.text().contains(u"věta 1: hodnota „b“ pole Pozn\"x se nepřenesla"_s))
            << m_log.text().toStdString();
    }
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(TableDesignerTest);
