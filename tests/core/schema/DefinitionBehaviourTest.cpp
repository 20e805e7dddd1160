/*
 * Checks that a table created from a TableDef behaves as its definition says: sizes and ranges,
 * required fields, defaults, counters, collations of unique indexes, sort order, money and stored
 * dates. casesTable describes one table with a column for each case, and SetUp creates it anew for
 * a test. Rows are then written by plain SQL, so what is refused or filled in comes from the
 * database and not from a dataset. Where backends could differ, the expected result is the same
 * for both, and GetParam selects the dialect for the generated ORDER BY.
 */
#include "SchemaTestBase.h"

#include "SampleTables.h"

#include "core/db/DbError.h"
#include "core/db/Dialect.h"
#include "core/schema/CounterBlock.h"
#include "core/schema/IndexOrder.h"
#include "core/schema/SchemaCatalog.h"

#include <QTime>

using namespace core::schema;
using namespace Qt::StringLiterals;
using core::db::Collation;
using core::db::DbError;
using sampletables::field;
using sampletables::key;

namespace {

// Takes the field by value and returns the changed copy, so it can wrap a call to field inside the
// table definition.
FieldDef withDefault(FieldDef f, QVariant value, DefaultMode mode = DefaultMode::OnInsert,
                     bool required = false)
{
    f.defaultValue = std::move(value);
    f.defaultMode = mode;
    f.required = required;
    return f;
}

// One table holding every kind of definition case.
TableDef casesTable()
{
    FieldDef name = field(u"Jmeno"_s, FieldType::String, 5);
    FieldDef must = field(u"Povinne"_s, FieldType::Integer);
    // The one field that is required and has no default, so every insert has to fill it. Several
    // tests also use its value to tell rows apart.
    must.required = true;
    // Each of the five unique indexes covers a single text field with a different collation, so a
    // duplicate in one field says nothing about another. Rows leave most of these fields null, and
    // many such rows may coexist. The index byDatum&Cas sorts by Datum and Realne; the Cas column
    // is not part of it.
    return {
        .name = u"Pripady"_s,
        .fields =
            {
                field(u"Kod"_s, FieldType::String, 10),
                name,
                must,
                field(u"Bajt"_s, FieldType::Byte),
                field(u"Int8"_s, FieldType::Int8),
                field(u"Int16"_s, FieldType::Int16),
                field(u"Slovo"_s, FieldType::Word16),
                field(u"Cele"_s, FieldType::Integer),
                field(u"Slovo32"_s, FieldType::Word32),
                field(u"Cislo"_s, FieldType::AutoInc),
                field(u"Realne"_s, FieldType::Float),
                field(u"Cena"_s, FieldType::Currency),
                field(u"Datum"_s, FieldType::Date),
                field(u"Cas"_s, FieldType::Time),
                field(u"Kdy"_s, FieldType::DateTime),
                field(u"Text"_s, FieldType::Memo),
                field(u"Data"_s, FieldType::Blob),
                field(u"Siroky"_s, FieldType::WideString, 3),
                withDefault(field(u"JeAkt"_s, FieldType::Boolean), true),
                withDefault(field(u"Stav"_s, FieldType::String, 10), u"Nový"_s),
                withDefault(field(u"Zmena"_s, FieldType::String, 10), u"Vždy"_s,
                            DefaultMode::AlsoOnChange),
                withDefault(field(u"Nikdy"_s, FieldType::String, 10), u"Ne"_s,
                            DefaultMode::NotApplied),
                withDefault(field(u"PovDef"_s, FieldType::Word16), 7, DefaultMode::OnInsert, true),
                withDefault(field(u"Sazba"_s, FieldType::Currency), u"12.5000"_s),
                withDefault(field(u"Poledne"_s, FieldType::Time), QTime(12, 0)),
                field(u"Prijmeni"_s, FieldType::String, 20),
                field(u"Velke"_s, FieldType::String, 20),
                field(u"Bin"_s, FieldType::String, 20),
                field(u"Nl"_s, FieldType::String, 20),
            },
        .indices =
            {
                {.name = u"byKod"_s, .unique = true, .fields = {key(u"Kod"_s)}},
                {.name = u"byPrijmeni"_s,
                 .unique = true,
                 .fields = {key(u"Prijmeni"_s, Collation::CzechStringSort)}},
                {.name = u"byVelke"_s,
                 .unique = true,
                 .fields = {key(u"Velke"_s, Collation::CzechCaseSensitive)}},
                {.name = u"byBin"_s, .unique = true, .fields = {key(u"Bin"_s, Collation::Binary)}},
                {.name = u"byNl"_s, .unique = true, .fields = {key(u"Nl"_s, Collation::NoLocale)}},
                {.name = u"byDatum&Cas"_s,
                 .unique = false,
                 .fields =
                     {{.field = u"Datum"_s, .descending = true, .nullsLast = true, .collation = {}},
                      {.field = u"Realne"_s,
                       .descending = false,
                       .nullsLast = false,
                       .collation = {}}}},
            },
        .cascades = {},
        .blockSize = 4096,
        .description = {},
    };
}

// Gives each test an empty Pripady table and two ways to insert into it: insertWith lets an error
// through, accepted turns it into a bool.
class DefinitionBehaviourTest : public SchemaTestBase
{
protected:
    void SetUp() override
    {
        SchemaTestBase::SetUp();
        if (!IsSkipped())
            createAll({casesTable()});
    }
    // Inserts a row with the required field filled and `field` set to `v`.
    void insertWith(const QString &name, const QVariant &v)
    {
        // Povinne is always 1 here, so rows made this way cannot be told apart by it, and the name
        // passed in must be another column.
        insert(u"Pripady"_s, {u"Povinne"_s, name}, {1, v});
    }
    // Any DbError counts as a refusal, whatever its kind. An accepted row stays in the table,
    // which matters for fields with a unique index.
    bool accepted(const QString &name, const QVariant &v)
    {
        try {
            insertWith(name, v);
            return true;
        } catch (const DbError &) {
            return false;
        }
    }
    QVariant last(const QString &name) { return column(u"Pripady"_s, name).constLast(); }
};

TEST_P(DefinitionBehaviourTest, SizesAndRangesAreEnforced)
{
    struct Case
    {
        const char *field;
        QVariant value;
        bool accepted;
    };
    // Limits are tested in pairs, the last value that fits and the first that does not: 255 and
    // 256 for a byte, 65535 and 65536 for a 16-bit word. Unsigned types must also refuse -1. Text
    // sizes count characters, not bytes: three times ž fits a size of 3 although it takes 6 bytes
    // in UTF-8. Values beyond the range of int are written as qlonglong so that they reach the
    // database whole.
    const Case cases[] = {
        {"Jmeno", u"12345"_s, true},
        {"Jmeno", u"123456"_s, false},
        {"Siroky", u"žžž"_s, true},
        {"Siroky", u"žžžž"_s, false},
        {"Bajt", 255, true},
        {"Bajt", 256, false},
        {"Bajt", -1, false},
        {"Int8", -128, true},
        {"Int8", 128, false},
        {"Int16", -32768, true},
        {"Int16", 32768, false},
        {"Slovo", 65535, true},
        {"Slovo", 65536, false},
        {"Slovo", -1, false},
        {"Cele", qlonglong(2147483647), true},
        {"Cele", qlonglong(2147483648LL), false},
        {"Slovo32", qlonglong(4294967295LL), true},
        {"Slovo32", qlonglong(4294967296LL), false},
        {"Slovo32", -1, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.toString().toStdString());
        EXPECT_EQ(accepted(QString::fromLatin1(c.field), c.value), c.accepted);
    }
}

TEST_P(DefinitionBehaviourTest, RequiredFieldRefusesEmpty)
{
    try {
        // The field is named and given NULL, so the refusal concerns an empty value and not only
        // an omitted column.
        insert(u"Pripady"_s, {u"Povinne"_s}, {QVariant()});
        FAIL() << "empty required field accepted";
    } catch (const DbError &e) {
        // The kind is checked too, since any other database error would land in the same catch.
        EXPECT_EQ(e.kind(), DbError::Kind::RequiredMissing) << e.serverText().toStdString();
    }
}

TEST_P(DefinitionBehaviourTest, DefaultsFollowTheirModes)
{
    // An explicit NULL is "empty" as much as an omitted field.
    insert(u"Pripady"_s, {u"Povinne"_s, u"Stav"_s, u"Zmena"_s, u"Nikdy"_s, u"PovDef"_s, u"JeAkt"_s},
           {1, QVariant(), QVariant(), QVariant(), QVariant(), QVariant()});
    // The second row leaves the columns out altogether; both rows must then read the same.
    insert(u"Pripady"_s, {u"Povinne"_s}, {2});
    for (const QString &where : {u"Povinne = 1"_s, u"Povinne = 2"_s}) {
        SCOPED_TRACE(where.toStdString());
        EXPECT_EQ(column(u"Pripady"_s, u"Stav"_s, where).value(0).toString(), u"Nový"_s);
        EXPECT_EQ(column(u"Pripady"_s, u"Zmena"_s, where).value(0).toString(), u"Vždy"_s);
        // A default with the mode NotApplied stays in the definition only, and the column remains
        // null.
        EXPECT_TRUE(column(u"Pripady"_s, u"Nikdy"_s, where).value(0).isNull());
        // PovDef is required as well, so the default has to be filled in before the check for
        // empty values, otherwise the first insert would fail.
        EXPECT_EQ(column(u"Pripady"_s, u"PovDef"_s, where).value(0).toInt(), 7);
        EXPECT_TRUE(column(u"Pripady"_s, u"JeAkt"_s, where).value(0).toBool());
        // Money is stored in ten-thousandths, so the default text 12.5000 becomes 12.5 * 10000 =
        // 125000.
        EXPECT_EQ(column(u"Pripady"_s, u"Sazba"_s, where).value(0).toLongLong(), 125000);
        EXPECT_EQ(QTime::fromString(column(u"Pripady"_s, u"Poledne"_s, where).value(0).toString(),
                                    Qt::ISODateWithMs),
                  QTime(12, 0));
    }

    // On change only the "also on change" default comes back.
    db().exec(u"UPDATE Pripady SET Stav = NULL, Zmena = NULL WHERE Povinne = 1"_s);
    // Stav has the mode OnInsert, so a later NULL is kept, while Zmena is filled again by the same
    // statement.
    EXPECT_TRUE(column(u"Pripady"_s, u"Stav"_s, u"Povinne = 1"_s).value(0).isNull());
    EXPECT_EQ(column(u"Pripady"_s, u"Zmena"_s, u"Povinne = 1"_s).value(0).toString(), u"Vždy"_s);
}

TEST_P(DefinitionBehaviourTest, AutoIncrementCountsAndAcceptsGivenValues)
{
    insertWith(u"Kod"_s, u"a"_s);
    insertWith(u"Kod"_s, u"b"_s);
    // A given number above the counter moves it: after 10 the next row gets 11.
    insert(u"Pripady"_s, {u"Povinne"_s, u"Cislo"_s}, {1, 10});
    insertWith(u"Kod"_s, u"c"_s);
    // A given number below the counter is stored but does not pull it back, so the next row gets
    // 12 and not 6.
    insert(u"Pripady"_s, {u"Povinne"_s, u"Cislo"_s}, {1, 5});
    insertWith(u"Kod"_s, u"d"_s);
    QList<qlonglong> numbers;
    for (const QVariant &v : column(u"Pripady"_s, u"Cislo"_s))
        numbers.append(v.toLongLong());
    EXPECT_EQ(numbers, (QList<qlonglong>{1, 2, 10, 11, 5, 12}));
}

// Numbers taken a block at a time are those the table gives one by one:
// the block grows, its rest goes back at the commit, a number the table gave
// meanwhile is stepped over, and a rolled-back block is taken again.
TEST_P(DefinitionBehaviourTest, NumbersTakenInBlocksFollowTheCounter)
{
    // This row takes number 1, so the first block starts at 2.
    insertWith(u"Kod"_s, u"a"_s);
    CounterBlock numbers(db(), u"Pripady"_s);
    db().beginTransaction();
    // take returns the first number of the run asked for: this call hands out 2 to 4, the next one
    // 5 and 6.
    EXPECT_EQ(numbers.take(3), 2);
    EXPECT_EQ(numbers.take(2), 5) << "the block grows after its numbers";
    EXPECT_EQ(numbers.take(1), 7);
    // The table gives this row 11, not 8, so the numbers up to 10 already belonged to the block.
    insertWith(u"Kod"_s, u"b"_s);
    // Numbering goes on behind the row's 11, and 8 to 10 are not handed out afterwards.
    EXPECT_EQ(numbers.take(1), 12) << "after the number the table gave beyond the block";
    db().commit();
    // The counter ends at the last number really used, so nothing held in reserve is lost at the
    // commit and the next row gets 13.
    EXPECT_EQ(SchemaCatalog(db()).counter(u"Pripady"_s), 12);

    insertWith(u"Kod"_s, u"c"_s);
    db().beginTransaction();
    // Hands out 14 to 18, but the rollback returns the counter to 13 and the object must forget
    // its block with it.
    EXPECT_EQ(numbers.take(5), 14);
    db().rollback();
    // Uses 14 and 15. The row inserted next gets 16, which shows that no reserve was taken.
    EXPECT_EQ(numbers.take(2), 14) << "outside a transaction, exactly the numbers asked";
    insertWith(u"Kod"_s, u"d"_s);
    QList<qlonglong> given;
    for (const QVariant &v : column(u"Pripady"_s, u"Cislo"_s))
        given.append(v.toLongLong());
    // The gaps are the numbers that went through the block: 2 to 10, then 12, then 14 and 15.
    EXPECT_EQ(given, (QList<qlonglong>{1, 11, 13, 16}));
}

TEST_P(DefinitionBehaviourTest, IndexCollationsDecideWhatIsADuplicate)
{
    struct Case
    {
        const char *field;
        const char16_t *first;
        const char16_t *second;
        bool bothAccepted;
    };
    const Case cases[] = {
        {"Prijmeni", u"NOVAK", u"novak", false}, // ss: case does not count
        {"Prijmeni", u"Novak", u"Novák", true},  // ss: accents count
        {"Kod", u"Novak", u"NOVÁK", false},      // no mark: neither case nor accents
        {"Velke", u"Novak", u"novak", true},     // cs: case counts
        {"Bin", u"abc", u"ABC", true},           // bin: byte by byte
        {"Nl", u"abc", u"ABC", false},           // nl: case-insensitive
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // Without this the second case would fail at its first value, as Novak collides with the
        // NOVAK left by the first case.
        db().exec(u"DELETE FROM Pripady"_s);
        const QString name = QString::fromLatin1(c.field);
        // Asserted, because a refused second value proves a duplicate only if the first one is in
        // the table.
        ASSERT_TRUE(accepted(name, QString::fromUtf16(c.first)));
        EXPECT_EQ(accepted(name, QString::fromUtf16(c.second)), c.bothAccepted);
    }
}

TEST_P(DefinitionBehaviourTest, IndexOrderSortsAlikeOnBothBackends)
{
    const TableDef table = casesTable();
    // The clause is built from the index definition and then run as it stands, so both its syntax
    // and its effect are tested on the current backend.
    const QString order = orderByClause(table, *table.index(u"byDatum&Cas"_s), GetParam());
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Realne"_s}, {1, QDate(2024, 1, 1), 2.0});
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Realne"_s}, {2, QVariant(), QVariant()});
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Realne"_s},
           {3, QDate(2024, 5, 1), QVariant()});
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Realne"_s}, {4, QDate(2024, 1, 1), 1.0});
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Realne"_s},
           {5, QDate(2024, 1, 1), QVariant()});
    QSqlQuery q = db().exec(u"SELECT Povinne FROM Pripady ORDER BY "_s + order);
    QList<int> seen;
    while (q.next())
        seen.append(q.value(0).toInt());
    // Date descending with nulls last, then the number ascending with nulls first.
    EXPECT_EQ(seen, (QList<int>{3, 5, 4, 1, 2}));

    // An index passed by itself is enough for orderByClause; the table needs only the field that
    // the key names.
    const TableDef names{.name = {},
                         .fields = {field(u"Prijmeni"_s, FieldType::String, 20)},
                         .indices = {},
                         .cascades = {},
                         .blockSize = 4096,
                         .description = {}};
    // Here the text itself is compared. A plain key sorts ascending with nulls first, the
    // collation is spelled out, and row_seq closes the clause so that rows with equal keys still
    // have a fixed order.
    EXPECT_EQ(orderByClause(names,
                            {.name = {},
                             .unique = false,
                             .fields = {key(u"Prijmeni"_s, Collation::CzechStringSort)}},
                            GetParam()),
              core::db::Dialect::of(GetParam()).identifier(u"Prijmeni"_s)
                  + u" COLLATE cz_ci ASC NULLS FIRST, row_seq"_s);
}

TEST_P(DefinitionBehaviourTest, MoneyIsExactAndSumsAlikeOnBothBackends)
{
    // Ten-thousandths: 0.1 + 0.2 is exactly 0.3, and a sum stays an integer.
    insertWith(u"Cena"_s, qlonglong(1000));
    // Stands for 0.2; with the 0.1 before it the sum is 1000 + 2000 = 3000, that is 0.3.
    insertWith(u"Cena"_s, qlonglong(2000));
    insertWith(u"Cena"_s, qlonglong(922337203685477LL));
    // The condition keeps the large amount out of the sum; it is checked separately through MAX,
    // where each digit has to survive.
    const QVariant sum = value(u"SELECT SUM(Cena) FROM Pripady WHERE Cena < 10000"_s);
    EXPECT_EQ(sum.toLongLong(), 3000);
    EXPECT_EQ(value(u"SELECT MAX(Cena) FROM Pripady"_s).toLongLong(), 922337203685477LL);
    // A decimal text is not silently taken as whole units.
    EXPECT_FALSE(accepted(u"Cena"_s, u"12.3400"_s));
}

TEST_P(DefinitionBehaviourTest, DatesTimesMemosAndBlobsRoundTrip)
{
    const QDate date(2024, 3, 26);
    const QTime time(23, 59, 59, 999);
    const QDateTime when(date, QTime(8, 30, 15, 250));
    // The length is given because the first byte is zero, which would end the data at once if it
    // were taken as a C string.
    const QByteArray bytes("\x00\x01\xff", 3);
    // Long enough to show a memo being cut, and ř takes two bytes in UTF-8, so 5000 characters
    // make 10000 bytes.
    const QString memo = QString(5000, u'ř');
    insert(u"Pripady"_s, {u"Povinne"_s, u"Datum"_s, u"Cas"_s, u"Kdy"_s, u"Text"_s, u"Data"_s},
           {1, date, time, when, memo, bytes});
    QSqlQuery q = db().exec(u"SELECT Datum, Cas, Kdy, Text, Data FROM Pripady"_s);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toDate(), date);
    // The time is read as text and parsed with milliseconds; a format without them would not match
    // the 999 stored.
    EXPECT_EQ(QTime::fromString(q.value(1).toString(), Qt::ISODateWithMs), time);
    EXPECT_EQ(q.value(3).toString(), memo);
    EXPECT_EQ(q.value(4).toByteArray(), bytes);
    // Only the date part is compared here; DateTimeKeepsTheWallClockTime checks the time of day.
    EXPECT_EQ(q.value(2).toDateTime().date(), date);
    // Ordering by date and time compares as dates and times on both backends.
    insert(u"Pripady"_s, {u"Povinne"_s, u"Kdy"_s}, {2, QDateTime(date, QTime(10, 0))});
    // Both rows fall on the same day, so the time decides: 10:00 in row 2 is later than
    // 8:30:15.250 in row 1.
    EXPECT_EQ(value(u"SELECT Povinne FROM Pripady ORDER BY Kdy DESC"_s).toInt(), 2);
}

TEST_P(DefinitionBehaviourTest, DateTimeKeepsTheWallClockTime)
{
    // The value is in local time. A conversion to UTC on the way in or out that is not undone
    // would shift the hour wherever the local offset is not zero.
    const QDateTime when(QDate(2024, 3, 26), QTime(8, 30, 15, 250));
    insert(u"Pripady"_s, {u"Povinne"_s, u"Kdy"_s}, {1, when});
    const QVariant stored = value(u"SELECT Kdy FROM Pripady"_s);
    // The stored text is printed on failure, as it shows whether the hour moved or the
    // milliseconds were lost.
    EXPECT_EQ(stored.toDateTime().time(), when.time()) << stored.toString().toStdString();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(DefinitionBehaviourTest);
