/*
 * Exercises the kinds of dataset through one common cursor interface: rows held in memory, a
 * stored table and an SQL query with an update table. The plain tests cover ordering, field names
 * and conversions in memory; the database tests run on each backend with a few machines and
 * repairs. Look-up and calculated fields are filled when they are read and their answers are kept,
 * so many tests count searches, calculations or reads to show when work is repeated. Writing
 * through a cursor makes other datasets forget kept answers, which plain SQL does not.
 */
#include "DefaultLocale.h"
#include "CountedReads.h"
#include "DatasetTest.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/DatasetError.h"
#include "core/data/MemDataset.h"
#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/db/SaveScope.h"
#include "core/db/Transaction.h"

using namespace core::data;
using namespace Qt::StringLiterals;
using datatest::column;
using datatest::CountedReads;

namespace {

TEST(MemDataset, OrdersInCzechAndFindsByKey)
{
    MemDataset mem(u"memMat"_s);
    mem.declareField(u"Nazev"_s, FieldType::String, 20);
    mem.declareField(u"Mnozstvi"_s, FieldType::Float);
    mem.setIndexFieldNames(u"Nazev"_s);
    mem.open();
    // Czech order puts ch after h, so chladič follows hřídel, and č after c, so cibule precedes
    // Čára. Upper and lower case do not separate words, neither here nor in the key search below.
    for (const QString &name :
         {u"čep"_s, u"Auto"_s, u"Čára"_s, u"cibule"_s, u"hřídel"_s, u"chladič"_s}) {
        mem.append();
        mem[u"Nazev"_s] = name;
        mem.post();
    }
    mem.refresh();
    EXPECT_EQ(
        column(mem, u"Nazev"_s),
        (QStringList{u"Auto"_s, u"cibule"_s, u"Čára"_s, u"čep"_s, u"hřídel"_s, u"chladič"_s}));
    EXPECT_TRUE(mem.findKey({u"ČEP"_s}));
    EXPECT_EQ(mem[u"Nazev"_s].asString(), u"čep"_s);
    EXPECT_FALSE(mem.findKey({u"kolo"_s}));

    mem.close();
    mem.open();
    EXPECT_EQ(mem.recordCount(), 6) << "rows outlive a close";
    mem.emptyTable();
    EXPECT_TRUE(mem.isEmpty());
}

TEST(MemDataset, RowsReplacedInOneStepOrderByEveryKeyKeepingTiesAsGiven)
{
    MemDataset mem(u"memMat"_s);
    mem.declareField(u"Nazev"_s, FieldType::String, 20);
    mem.declareField(u"Poradi"_s, FieldType::Integer);
    mem.setIndexFieldNames(u"Nazev;Poradi"_s);
    mem.open();
    mem.append();
    mem[u"Nazev"_s] = u"staré"_s;
    mem.post();
    const auto row = [](QVariant name, int order) {
        return std::vector<QVariant>{std::move(name), order};
    };
    // The nine rows take the place of the earlier one, staré. The long name is cut to the declared
    // 20 characters, which leaves a space at its end. Among the three equal names, the keys 2, 1,
    // 1 become 1, 1, 2, and ČEP stays before čep because it was given first.
    mem.replaceRows({row(u"čep"_s, 2), row(u"Auto"_s, 1), row(QVariant(), 5), row(u"ČEP"_s, 1),
                     row(u"cibule"_s, 3), row(u"čep"_s, 1), row(u"chladič"_s, 0),
                     row(u"hřídel"_s, 0), row(u"Čára a mnohem delší název"_s, 4)});
    // Record numbers start at 0, and the cursor stands on the first row in order, the one without
    // a name.
    EXPECT_EQ(mem.recNo(), 0);
    EXPECT_TRUE(mem[u"Nazev"_s].value().isNull());
    // No text before any text; texts equal to the collation (čep, ČEP) by
    // the second key, and as given where that is equal too.
    EXPECT_EQ(column(mem, u"Nazev"_s),
              (QStringList{u""_s, u"Auto"_s, u"cibule"_s, u"Čára a mnohem delší "_s, u"ČEP"_s,
                           u"čep"_s, u"čep"_s, u"hřídel"_s, u"chladič"_s}));
    EXPECT_EQ(
        column(mem, u"Poradi"_s),
        (QStringList{u"5"_s, u"1"_s, u"3"_s, u"4"_s, u"1"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s}));
    EXPECT_TRUE(mem.findKey({u"CHLADIČ"_s}));
    EXPECT_EQ(mem[u"Poradi"_s].asInt(), 0);
    // A later write finds its place among the rows replaced.
    mem.append();
    mem[u"Nazev"_s] = u"Brzda"_s;
    mem.post();
    mem.refresh();
    // Position 0 is still the row without a name, so the new record is looked for among the next
    // three.
    EXPECT_EQ(column(mem, u"Nazev"_s).mid(1, 3), (QStringList{u"Auto"_s, u"Brzda"_s, u"cibule"_s}));
    // Three values do not fit two fields. The refusal comes before anything is replaced: the nine
    // rows and Brzda remain, 10 in all.
    EXPECT_THROW(mem.replaceRows({{u"a"_s, 1, 2}}), DatasetError) << "more values than fields";
    EXPECT_EQ(mem.recordCount(), 10);
}

// The cursor hands out the stored rows in its order as they are fetched; a
// write while rows are still to be fetched must leave those rows as they
// were when the cursor opened, whether it changes the store or moves rows.
TEST(MemDataset, RowsNotYetFetchedOutliveAWriteToTheStore)
{
    enum class Write { Update, Delete };
    for (const Write write : {Write::Update, Write::Delete}) {
        SCOPED_TRACE(write == Write::Update ? "update" : "delete");
        MemDataset mem(u"memMany"_s);
        mem.declareField(u"Poradi"_s, FieldType::Integer);
        mem.setIndexFieldNames(u"Poradi"_s);
        mem.open();
        // More than a page; the first row shown is the first stored, so that
        // a delete moves every row behind it in the store.
        constexpr int count = 500;
        std::vector<std::vector<QVariant>> rows;
        for (int i = 1; i <= count; ++i)
            rows.push_back({i});
        mem.replaceRows(std::move(rows));
        // If a page ever held all 500 rows, nothing would be left to fetch and the test would pass
        // without testing anything.
        ASSERT_LT(mem.fetchedCount(), count) << "some rows are still to be fetched";
        QStringList expected;
        if (write == Write::Update) {
            // The cursor stands on row 1 after the replacement. Once changed to 1000 it would sort
            // last, but without a refresh it keeps its place, so the expected list begins with
            // 1000 and goes on from 2.
            mem.edit();
            mem[u"Poradi"_s] = 1000;
            mem.post();
            expected.append(u"1000"_s);
        } else {
            mem.remove();
        }
        for (int i = 2; i <= count; ++i)
            expected.append(QString::number(i));
        EXPECT_EQ(column(mem, u"Poradi"_s), expected);
    }
}

TEST(Field, NamesCompareWithoutRegardToCase)
{
    MemDataset mem(u"memNames"_s);
    mem.declareField(u"Hodiny"_s, FieldType::Float);
    mem.declareField(u"pocet"_s, FieldType::Integer);
    // The addresses are compared, so each spelling must give the very same field object and not
    // merely one with equal contents.
    for (const QString &name : {u"Hodiny"_s, u"hodiny"_s, u"HODINY"_s})
        EXPECT_EQ(mem.findField(name), &mem[u"Hodiny"_s]) << name.toStdString();
    for (const QString &name : {u"pocet"_s, u"Pocet"_s, u"POCET"_s})
        EXPECT_EQ(mem.findField(name), &mem[u"pocet"_s]) << name.toStdString();
    // The beginning of a name is not a match. Declaring a name again in another case is refused,
    // since a search could not tell the two fields apart.
    EXPECT_EQ(mem.findField(u"Hodin"_s), nullptr);
    EXPECT_THROW(mem.declareField(u"HODINY"_s, FieldType::Float), DatasetError);
    EXPECT_THROW(mem.declareField(u"Pocet"_s, FieldType::Float), DatasetError);
}

// A field found is remembered by the address of the name's text; a name
// written again in the same buffer must still find its own field.
TEST(Field, ANameRewrittenInPlaceFindsItsOwnField)
{
    MemDataset mem(u"memRewritten"_s);
    mem.declareField(u"Hodiny"_s, FieldType::Float);
    mem.declareField(u"pocet"_s, FieldType::Integer);
    const struct
    {
        QString spelling;
        const Field *expected;
    } cases[] = {
        {u"Hodiny"_s, &mem[u"Hodiny"_s]}, {u"HODINY"_s, &mem[u"Hodiny"_s]},
        {u"pocet"_s, &mem[u"pocet"_s]},   {u"Hodin"_s, nullptr},
        {u"hodiny"_s, &mem[u"Hodiny"_s]}, {u"Pocet"_s, &mem[u"pocet"_s]},
    };
    QString name;
    // The longest spelling has 6 characters, so with room for 16 no append needs a new buffer.
    // Emptying with resize(0) keeps that buffer, where clear() would give it up.
    name.reserve(16);
    const QChar *buffer = name.constData();
    for (const auto &c : cases) {
        name.resize(0);
        name.append(c.spelling);
        ASSERT_EQ(name.constData(), buffer) << "the name is written in the same buffer";
        EXPECT_EQ(mem.findField(name), c.expected) << c.spelling.toStdString();
    }
}

TEST(MemDataset, DetailOfAMemoryMaster)
{
    MemDataset master(u"memH"_s);
    master.declareField(u"Id"_s, FieldType::Integer);
    master.setIndexFieldNames(u"Id"_s);
    MemDataset detail(u"memR"_s);
    detail.declareField(u"IdH"_s, FieldType::Integer);
    detail.declareField(u"Text"_s, FieldType::String, 10);
    detail.setIndexFieldNames(u"IdH"_s);
    // The detail shows the rows whose IdH, its index field, equals the master's Id.
    detail.setMaster(&master, u"Id"_s);
    master.open();
    detail.open();
    for (int id : {1, 2}) {
        master.append();
        master[u"Id"_s] = id;
        master.post();
        for (int i = 0; i < id; ++i) {
            detail.append();
            // The link value is filled in by the append itself; the test never assigns it. Master
            // 1 gets one row and master 2 gets two.
            EXPECT_EQ(detail[u"IdH"_s].asInt(), id);
            detail[u"Text"_s] = u"r%1"_s.arg(i);
            detail.post();
        }
    }
    master.first();
    // Moving the master is enough for the detail to show other rows; it is not opened or refreshed
    // again.
    EXPECT_EQ(detail.recordCount(), 1);
    master.next();
    EXPECT_EQ(detail.recordCount(), 2);
}

TEST(Field, ConvertsChecksAndFormats)
{
    // The expected texts use the C locale's decimal point and thousands comma, so they must not
    // depend on the computer's settings.
    const testsupport::DefaultLocale c(QLocale::c());
    MemDataset mem(u"mem"_s);
    Field &byte = mem.declareField(u"B"_s, FieldType::Byte);
    Field &whole = mem.declareField(u"I"_s, FieldType::Integer);
    Field &text = mem.declareField(u"T"_s, FieldType::String, 5);
    Field &money = mem.declareField(u"M"_s, FieldType::Currency);
    Field &real = mem.declareField(u"F"_s, FieldType::Float);
    Field &stamp = mem.declareField(u"D"_s, FieldType::DateTime);
    mem.open();
    mem.insert();
    // 255 is the largest value of a byte, so 256 is refused and 255 accepted. The integers below
    // are tried the same way: 3000000000 is above 2147483647, while -2147483648 is the lowest
    // value that fits.
    EXPECT_THROW(byte.setValue(256), core::data::DatasetError);
    byte.setValue(255);
    // 2^32 + 1 would pass as 1 if it were cut to 32 bits before the check.
    EXPECT_THROW(whole.setValue(Q_INT64_C(4294967297)), core::data::DatasetError);
    EXPECT_THROW(whole.setValue(3000000000.0), core::data::DatasetError);
    whole.setValue(Q_INT64_C(-2147483648));
    EXPECT_EQ(whole.asLargeInt(), Q_INT64_C(-2147483648));
    text.setValue(u"abcdefgh"_s);
    EXPECT_EQ(text.asString(), u"abcde"_s) << "text is cut to the field size";
    text.setValue(QString());
    EXPECT_TRUE(text.isNull());
    // Text with a decimal comma is read even though the locale uses a point. Money counts in
    // ten-thousandths, so 12.5 is 125000 units.
    money.setValue(u"12,5"_s);
    EXPECT_EQ(money.asMoney(), core::services::Money::fromUnits(125000));
    real.setValue(1234.5);
    stamp.setValue(QDateTime(QDate(2024, 3, 26), QTime(14, 5)));

    // A comma at the start of a format turns on thousands groups: 1234.5 becomes 1,234.500. The
    // letters mm mean the month in a date and the minutes after hh, so one format uses them in
    // both senses.
    const struct
    {
        Field *field;
        QString format;
        QString expected;
    } cases[] = {
        {&real, u"0.00"_s, u"1234.50"_s}, {&real, u",0.000"_s, u"1,234.500"_s},
        {&money, u",#.00"_s, u"12.50"_s}, {&stamp, u"dd.mm.yy hh:mm"_s, u"26.03.24 14:05"_s},
        {&stamp, u"hh:mm"_s, u"14:05"_s}, {&byte, u"0.00"_s, u"255.00"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        c.field->setDisplayFormat(c.format);
        EXPECT_EQ(c.field->displayText(), c.expected);
    }
    // A # does not force a digit, so a value below one has no zero before the point; the format
    // 0.00 would give it.
    real.setValue(0.5);
    real.setDisplayFormat(u",#.00"_s);
    EXPECT_EQ(real.displayText(), u".50"_s);
}

class DatasetKindsTest : public testsupport::DatabaseTest
{
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped())
            return;
        datatest::createTables(db(), {&datatest::strojTable(), &datatest::opravaTable()});
        // Prices are stored as whole ten-thousandths: 1234500 is 123.45 and 10000 is 1. The repair
        // for NONE has no machine on purpose, which gives the look-ups a key that is not found.
        db().exec(
            u"INSERT INTO Stroj (Kod, Nazev, Cena) VALUES ('S1', 'Lis', 1234500), ('S2', 'Bruska', 10000)"_s);
        db().exec(u"INSERT INTO Oprava (Stroj, Por) VALUES ('S1', 1), ('NONE', 1), ('S2', 1)"_s);
    }
    // Names the first machine through a cursor of its own.
    void renameFirstMachine(const QString &name)
    {
        // A freshly opened cursor stands on the first record, S1. Posting through a cursor, unlike
        // plain SQL, tells the look-ups of other datasets that the table was written.
        TableDataset writer(db(), datatest::strojTable(), u"fftStrojEdit"_s);
        writer.open();
        writer.edit();
        writer[u"Nazev"_s] = name;
        writer.post();
    }
    core::ScriptedPrompt prompt;
};

TEST_P(DatasetKindsTest, LookupFieldsAreEmptyForMissingKeysWithoutAMessage)
{
    TableDataset stroje(db(), datatest::strojTable());
    TableDataset opravy(db(), datatest::opravaTable());
    opravy.addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 30, stroje, u"Stroj"_s,
                          u"Nazev"_s);
    // Por is 1 in all three repairs, so Stroj decides the order: NONE, S1, S2. That is why the
    // empty name comes first.
    opravy.setIndexFieldNames(u"Por;Stroj"_s);
    opravy.open();
    EXPECT_EQ(column(opravy, u"NazevStrojeLookUp"_s),
              (QStringList{QString(), u"Lis"_s, u"Bruska"_s}));
    EXPECT_TRUE(stroje.isActive()) << "the source opens on first use";

    MemDataset mem(u"memStroje"_s);
    mem.declareField(u"Stroj"_s, FieldType::String, 10);
    mem.addLookupField(u"NazevLookUp"_s, FieldType::String, 30, stroje, u"Stroj"_s, u"Nazev"_s);
    mem.open();
    // A key without a value gives an empty look-up just as an unknown key does.
    for (const QVariant &key : {QVariant(u"S2"_s), QVariant()}) {
        mem.append();
        mem[u"Stroj"_s] = key;
        mem.post();
    }
    EXPECT_EQ(column(mem, u"NazevLookUp"_s), (QStringList{u"Bruska"_s, QString()}));
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(DatasetKindsTest, LookupAnswersAreForgottenWhenAnotherCursorWritesTheSource)
{
    TableDataset stroje(db(), datatest::strojTable());
    stroje.open();
    // Off the first record, so that a look-up which moved the source to S1 or elsewhere would be
    // seen.
    stroje.next(); // S2
    TableDataset opravy(db(), datatest::opravaTable());
    opravy.addLookupField(u"NazevStrojeLookUp"_s, FieldType::String, 30, stroje, u"Stroj"_s,
                          u"Nazev"_s);
    opravy.open();
    EXPECT_EQ(column(opravy, u"NazevStrojeLookUp"_s),
              (QStringList{QString(), u"Lis"_s, u"Bruska"_s}));
    EXPECT_EQ(stroje[u"Kod"_s].asString(), u"S2"_s) << "looking up never moves the source";

    // A plain statement announces nothing: the kept answer stands.
    db().exec(u"UPDATE Stroj SET Nazev = 'Lis starý' WHERE Kod = 'S1'"_s);
    // The refresh renews the repairs but not the answers kept for their look-ups. The stored name
    // is already Lis starý, yet Lis is shown until a cursor writes the source.
    opravy.refresh();
    EXPECT_EQ(column(opravy, u"NazevStrojeLookUp"_s).value(1), u"Lis"_s);

    TableDataset writer(db(), datatest::strojTable(), u"fftStrojEdit"_s);
    writer.open();
    writer.edit();
    writer[u"Nazev"_s] = u"Lis nový"_s;
    writer.post();
    opravy.refresh();
    EXPECT_EQ(column(opravy, u"NazevStrojeLookUp"_s),
              (QStringList{QString(), u"Lis nový"_s, u"Bruska"_s}));
    EXPECT_EQ(stroje[u"Kod"_s].asString(), u"S2"_s);
}

// A machine table that counts the searches look-up fields make in it.
class CountedMachines : public TableDataset
{
public:
    using TableDataset::TableDataset;
    int searches = 0;

protected:
    // Look-ups get their row through this virtual method, so an answer served from the kept ones
    // does not raise the count.
    std::optional<Row> keyRow(const QVariantList &key) override
    {
        ++searches;
        return TableDataset::keyRow(key);
    }
};

TEST_P(DatasetKindsTest, ARegisterOfLookupsSearchesOncePerDistinctKey)
{
    CountedMachines stroje(db(), datatest::strojTable());
    MemDataset lines(u"memRadky"_s);
    lines.declareField(u"Stroj"_s, FieldType::String, 10);
    lines.addLookupField(u"NazevLookUp"_s, FieldType::String, 30, stroje, u"Stroj"_s, u"Nazev"_s);
    lines.open();
    // The keys repeat as S1, S2, S9, and S9 does not exist. A thousand lines thus need three
    // searches; if misses were not kept, each of the 333 lines with S9 would search again.
    for (int i = 0; i < 1000; ++i) {
        lines.append();
        lines[u"Stroj"_s] = QStringList{u"S1"_s, u"S2"_s, u"S9"_s}.at(i % 3);
        lines.post();
    }
    const QStringList names = column(lines, u"NazevLookUp"_s);
    EXPECT_EQ(names.mid(0, 3), (QStringList{u"Lis"_s, u"Bruska"_s, QString()}));
    EXPECT_EQ(stroje.searches, 3) << "a key not found is kept too";
}

// Each look-up is searched on its own first read for the record's values:
// onCalcFields reads the one it needs, a filter or a rule another, once the
// handler has run; in an edit, a look-up read after its key was set answers
// the new key.
TEST_P(DatasetKindsTest, LookupsAreSearchedOneAtATimeWhenRead)
{
    // Each repair's second key points to the other machine, so the two look-ups of one record give
    // different names and cannot be mistaken for each other. The repair for NONE gets no second
    // key.
    db().exec(
        u"UPDATE Oprava SET Popis = CASE Stroj WHEN 'S1' THEN 'S2' WHEN 'S2' THEN 'S1' END"_s);
    CountedMachines byFirst(db(), datatest::strojTable());
    CountedMachines bySecond(db(), datatest::strojTable(), u"fftStroj2"_s);
    TableDataset opravy(db(), datatest::opravaTable());
    opravy.addLookupField(u"NazevLookUp"_s, FieldType::String, 30, byFirst, u"Stroj"_s, u"Nazev"_s);
    opravy.addLookupField(u"Nazev2LookUp"_s, FieldType::String, 30, bySecond, u"Popis"_s,
                          u"Nazev"_s);
    opravy.addCalculatedField(u"PopisCalc"_s, FieldType::String, 40);
    int calculations = 0;
    QStringList seen;
    opravy.events.onCalcFields += [&](Dataset &d) {
        ++calculations;
        seen.append(d[u"NazevLookUp"_s].asString());
        d[u"PopisCalc"_s] = d[u"NazevLookUp"_s].asString() + u'!';
    };
    opravy.setIndexFieldNames(u"Por;Stroj"_s);
    opravy.open();
    opravy.next(); // S1
    EXPECT_EQ(opravy[u"PopisCalc"_s].asString(), u"Lis!"_s);
    // The cursor stood on NONE after opening, but nothing was read there, so the handler did not
    // run for it and only Lis was seen.
    EXPECT_EQ(seen, QStringList{u"Lis"_s}) << "the handler reads the look-up filled for it";
    EXPECT_EQ(bySecond.searches, 0) << "a look-up nobody read is not searched";
    EXPECT_EQ(opravy[u"Nazev2LookUp"_s].asString(), u"Bruska"_s);
    EXPECT_EQ(opravy[u"NazevLookUp"_s].asString(), u"Lis"_s);
    EXPECT_EQ(byFirst.searches, 1);
    EXPECT_EQ(calculations, 1) << "a record is calculated once";
    opravy.next(); // S2
    // Reading the second look-up first still runs the handler, which reads the other one; hence
    // Bruska is already in the list on the next line.
    EXPECT_EQ(opravy[u"Nazev2LookUp"_s].asString(), u"Lis"_s);
    EXPECT_EQ(seen, (QStringList{u"Lis"_s, u"Bruska"_s}))
        << "the handler runs first: it may set a look-up";
    EXPECT_EQ(opravy[u"PopisCalc"_s].asString(), u"Bruska!"_s);
    EXPECT_EQ(calculations, 2);

    opravy.edit();
    // The record is S2, whose stored second key S1 means Lis. The key now changes to S2 and then
    // to the unknown S9, and the look-up follows each time, while its old value keeps the answer
    // from before the edit.
    opravy[u"Popis"_s] = u"S2"_s;
    EXPECT_EQ(opravy[u"Nazev2LookUp"_s].asString(), u"Bruska"_s) << "the new key's answer";
    opravy[u"Popis"_s] = u"S9"_s;
    EXPECT_TRUE(opravy[u"Nazev2LookUp"_s].isNull());
    EXPECT_EQ(opravy[u"Nazev2LookUp"_s].oldValue().toString(), u"Lis"_s);
    EXPECT_EQ(opravy[u"PopisCalc"_s].asString(), u"Bruska!"_s);
    opravy.post();
    EXPECT_TRUE(opravy[u"Nazev2LookUp"_s].isNull());
    EXPECT_EQ(opravy[u"PopisCalc"_s].asString(), u"Bruska!"_s);

    // A filter reads a look-up of each record it passes.
    opravy.events.onFilterRecord += [](const Dataset &d) { return !d[u"Nazev2LookUp"_s].isNull(); };
    opravy.setFiltered(true);
    // NONE has no second key and S2 now points to the unknown S9, so both are filtered out; S1,
    // pointing to S2, is left.
    EXPECT_EQ(column(opravy, u"Stroj"_s), QStringList{u"S1"_s});
    EXPECT_EQ(column(opravy, u"PopisCalc"_s), QStringList{u"Lis!"_s});
}

// A refresh reads the table again whenever something may have changed it: a
// write of this connection however made (a cursor, plain SQL, the table
// emptied whole), a rollback to a savepoint, another connection's commit.
// Otherwise, on SQLite, it keeps the records read, on the same record, and
// calculates them again; PostgreSQL always reads again.
TEST_P(DatasetKindsTest, ARefreshReadsAgainWhateverMayHaveChangedTheTable)
{
    CountedReads stroje(db(), datatest::strojTable());
    stroje.addCalculatedField(u"NazevCalc"_s, FieldType::String, 40);
    int calculations = 0;
    stroje.events.onCalcFields += [&](Dataset &d) {
        ++calculations;
        d[u"NazevCalc"_s] = d[u"Nazev"_s].asString() + u'!';
    };
    stroje.open();
    stroje.next();
    EXPECT_EQ(stroje[u"NazevCalc"_s].asString(), u"Bruska!"_s);
    // Tells whether a refresh went to the store, by comparing the count of reads before and after
    // it. The refresh is really made, so each check also brings the cursor up to date for the next
    // one.
    const auto readAgain = [&stroje] {
        const int before = stroje.reads;
        stroje.refresh();
        return stroje.reads > before;
    };
    EXPECT_EQ(readAgain(), GetParam() != core::db::Backend::Sqlite) << "nothing changed";
    EXPECT_EQ(stroje[u"Kod"_s].asString(), u"S2"_s);
    EXPECT_FALSE(stroje.eof());
    EXPECT_EQ(stroje[u"NazevCalc"_s].asString(), u"Bruska!"_s);
    // Once when Bruska was first read and once after the refresh. The first record was passed over
    // without reading its calculated field, so it adds nothing.
    EXPECT_EQ(calculations, 2) << "calculated again as when read again";

    db().exec(u"UPDATE Stroj SET Nazev = 'Bruska 2' WHERE Kod = 'S2'"_s);
    EXPECT_TRUE(readAgain()) << "plain SQL";
    EXPECT_EQ(stroje[u"NazevCalc"_s].asString(), u"Bruska 2!"_s);
    renameFirstMachine(u"Lis 2"_s);
    EXPECT_TRUE(readAgain()) << "another cursor";
    EXPECT_EQ(column(stroje, u"Nazev"_s), (QStringList{u"Lis 2"_s, u"Bruska 2"_s}));

    {
        core::db::Transaction transaction(db());
        {
            // The scope ends without being accepted, so its end rolls back to the savepoint while
            // the outer transaction goes on. The refresh inside it makes the cursor hold Lis 3,
            // which the rollback then makes out of date.
            core::db::SaveScope scope(db());
            db().exec(u"UPDATE Stroj SET Nazev = 'Lis 3' WHERE Kod = 'S1'"_s);
            stroje.refresh();
            EXPECT_EQ(column(stroje, u"Nazev"_s).value(0), u"Lis 3"_s);
        }
        EXPECT_TRUE(readAgain()) << "rolled back to the savepoint";
        EXPECT_EQ(column(stroje, u"Nazev"_s).value(0), u"Lis 2"_s);
        transaction.commit();
    }
    // The cursor has read everything since the rollback, so the commit itself brings nothing new
    // and must not cause a read on SQLite.
    EXPECT_EQ(readAgain(), GetParam() != core::db::Backend::Sqlite) << "its own commit";

    const std::unique_ptr<core::db::Connection> second = openSecond();
    second->exec(u"UPDATE Stroj SET Nazev = 'Lis 4' WHERE Kod = 'S1'"_s);
    EXPECT_TRUE(readAgain()) << "another connection's commit";
    EXPECT_EQ(column(stroje, u"Nazev"_s).value(0), u"Lis 4"_s);

    // A DELETE without a condition is a case of its own, as SQLite can clear the whole table at
    // once instead of row by row.
    db().exec(u"DELETE FROM Stroj"_s);
    EXPECT_TRUE(readAgain()) << "emptied whole";
    EXPECT_TRUE(stroje.isEmpty());
}

// A record read is calculated from its values converted to the fields' types,
// whether its other values were used before or not, and keeps what was
// calculated when they are used after.
TEST_P(DatasetKindsTest, ARecordReadIsCalculatedFromItsTypedValues)
{
    TableDataset stroje(db(), datatest::strojTable());
    stroje.addCalculatedField(u"CenaCalc"_s, FieldType::Currency);
    int calculations = 0;
    stroje.events.onCalcFields += [&calculations](Dataset &d) {
        ++calculations;
        // The handler adds the price as money, so it must get the converted value and not the
        // stored whole number: 123.45 twice is 246.90, or 2469000 units.
        d[u"CenaCalc"_s].setValue(d[u"Cena"_s].asMoney() + d[u"Cena"_s].asMoney());
    };
    stroje.open();
    EXPECT_EQ(stroje[u"CenaCalc"_s].asMoney(), core::services::Money::fromUnits(2469000));
    EXPECT_EQ(stroje[u"Nazev"_s].asString(), u"Lis"_s);
    stroje.edit();
    EXPECT_EQ(stroje[u"CenaCalc"_s].asMoney(), core::services::Money::fromUnits(2469000));
    stroje.cancel();
    EXPECT_EQ(stroje[u"CenaCalc"_s].asMoney(), core::services::Money::fromUnits(2469000));
    // Counted from here because the edit and the cancel above may have calculated the first record
    // again. The two reads after the move must add one calculation between them.
    const int beforeMove = calculations;
    stroje.next();
    EXPECT_EQ(stroje[u"Cena"_s].asMoney(), core::services::Money::fromWhole(1));
    EXPECT_EQ(stroje[u"CenaCalc"_s].asMoney(), core::services::Money::fromWhole(2));
    EXPECT_EQ(stroje[u"CenaCalc"_s].asMoney(), core::services::Money::fromWhole(2));
    EXPECT_EQ(calculations, beforeMove + 1) << "a record is calculated once until it changes";
}

// The answer to the key asked for last is forgotten with the others when the
// source is written: a record calculated again with the same key sees it.
TEST_P(DatasetKindsTest, ALookupOfTheSameKeyAgainSeesTheSourceWritten)
{
    TableDataset stroje(db(), datatest::strojTable());
    MemDataset lines(u"memRadky"_s);
    lines.declareField(u"Stroj"_s, FieldType::String, 10);
    lines.declareField(u"Pocet"_s, FieldType::Integer);
    lines.addLookupField(u"NazevLookUp"_s, FieldType::String, 30, stroje, u"Stroj"_s, u"Nazev"_s);
    lines.open();
    // The record stays in its append to the end of the test, so no post or refresh can be what
    // renews the look-up.
    lines.append();
    lines[u"Stroj"_s] = u"S1"_s;
    EXPECT_EQ(lines[u"NazevLookUp"_s].asString(), u"Lis"_s);

    renameFirstMachine(u"Lis nový"_s);
    // Setting another field has the record calculated again with its key still S1. Were the answer
    // to the last key kept apart from the others, the old name Lis would return here.
    lines[u"Pocet"_s] = 2;
    EXPECT_EQ(lines[u"NazevLookUp"_s].asString(), u"Lis nový"_s);
    lines[u"Stroj"_s] = u"S2"_s;
    EXPECT_EQ(lines[u"NazevLookUp"_s].asString(), u"Bruska"_s);
}

TEST_P(DatasetKindsTest, MoneyIsExactBothWays)
{
    TableDataset stroje(db(), datatest::strojTable());
    stroje.open();
    EXPECT_EQ(stroje[u"Cena"_s].asMoney(), core::services::Money::fromUnits(1234500));
    stroje.edit();
    // 0.0001 is the smallest amount money can hold and is stored as the whole number 1, so any
    // rounding on the way would show.
    stroje[u"Cena"_s].setValue(core::services::Money::fromString(u"0.0001"));
    stroje.post();
    EXPECT_EQ(db().scalar(u"SELECT Cena FROM Stroj WHERE Kod = 'S1'"_s).toLongLong(), 1);
}

TEST_P(DatasetKindsTest, ParameterisedQueryEditsItsUpdateTable)
{
    QueryDataset query(db(), u"ffqStroje"_s);
    query.setSql(u"SELECT row_seq, Kod, Nazev, Cena FROM Stroj WHERE Kod >= ? ORDER BY Kod"_s);
    // The parameter takes the place of the question mark: from S2 on there is one machine, from S1
    // on there are two.
    query.setParams({u"S2"_s});
    query.setUpdateTable(datatest::strojTable());
    query.open();
    EXPECT_EQ(query.recordCount(), 1);
    EXPECT_EQ(query[u"Cena"_s].asMoney(), core::services::Money::fromWhole(1));
    query.edit();
    query[u"Nazev"_s] = u"Bruska 2"_s;
    // The result of a query has no table of its own to write to; the post changes the table set as
    // its update table.
    query.post();
    EXPECT_EQ(db().scalar(u"SELECT Nazev FROM Stroj WHERE Kod = 'S2'"_s).toString(), u"Bruska 2"_s);
    query.setParams({u"S1"_s});
    // New parameters take effect on the open query, without closing and opening it.
    EXPECT_EQ(query.recordCount(), 2);
}

VELMARIS_INSTANTIATE_BACKENDS(DatasetKindsTest);

} // namespace
