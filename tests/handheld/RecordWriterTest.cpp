/*
 * Checks how edited record fields become insert, update and delete requests, and how the server
 * turns those requests into SQL with bound values. The fixture tests run against a seeded
 * database: some send through a logged-in device and read the row back, others hand the JSON
 * straight to the server's builder and look at the statement without executing it. The last test
 * needs neither server nor database and covers number conversion for a locale with a decimal
 * comma.
 */
#include "HandheldServiceFixture.h"
#include "StockSeed.h"
#include "ToolSeed.h"

#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteError.h"
#include "handheld/remote/server/RemoteWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::remote::RecordWriter;
using handheld::remote::RemoteField;
using handheld::remote::RemoteRecord;
using Kind = handheld::remote::RemoteField::Kind;

namespace {

// A field the user edited. The old value stays null unless given, which matters for key fields: an
// update finds its row by the old value of a modified key.
RemoteField changed(const QString &name, Kind kind, QVariant value, QVariant old = {})
{
    return {name, kind, std::move(value), std::move(old), true};
}

// A field the user left alone: old and new value are the same and the modified flag is off, so it
// can serve as a key but is not assigned.
RemoteField kept(const QString &name, Kind kind, QVariant value)
{
    return {name, kind, value, value, false};
}

RecordWriter writer(const QString &table, const QString &key, QLocale locale = QLocale::c())
{
    RecordWriter w(std::move(locale));
    w.updateTableName = table;
    w.primaryKey = key;
    return w;
}

// The writer end to end: the tool connection's and the stock documents' tables,
// as a user whose role may write stock documents in store S1.
class RecordWriterTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        HandheldServiceFixture::SetUp();
        // The base SetUp may skip the test, and a skip does not stop this override by itself;
        // seeding and logging in would go on without a prepared database.
        if (IsSkipped())
            return;
        handheldtest::seedTools(db());
        handheldtest::seedStockDatabase(db());
        // Both grants come before the login: the role's right to write stock documents, and user
        // 4's right to store S1, which is the store the stock rows below use.
        db().exec(u"UPDATE Rights SET VystSklDokl = ? WHERE TYPUIS = 1"_s, {true});
        db().exec(u"INSERT INTO SkladRights (CisSklad, KodUIS) VALUES ('S1', 4)"_s);
        device = loggedIn(u"Admin"_s, u"Heslo4"_s);
    }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    std::unique_ptr<handheld::remote::RemoteDatabase> device;
};

const QString workKey = u"IDstroje;IDprof;ProfPC;KodProfs;OsobniCislo;Datum;CasOd"_s;
const QString rowKey = u"CDokl;Zn;Sklad;Por;KodPol"_s;

// The first seven fields follow the order of workKey and the eighth, Hodiny, is no part of the
// key. The apostrophe in IDstroje would break a statement that pasted its values into the text.
RemoteRecord workRow(const QVariant &datum, const QVariant &casOd, const QVariant &hours)
{
    return {changed(u"IDstroje"_s, Kind::Text, u"it's"_s), changed(u"IDprof"_s, Kind::Text, u"M1"_s),
            changed(u"ProfPC"_s, Kind::Number, 1), changed(u"KodProfs"_s, Kind::Text, u"EL"_s),
            changed(u"OsobniCislo"_s, Kind::Number, 7), changed(u"Datum"_s, Kind::DateTime, datum),
            changed(u"CasOd"_s, Kind::Time, casOd), changed(u"Hodiny"_s, Kind::Number, hours)};
}

TEST_P(RecordWriterTest, InsertsWriteTheModifiedFieldsByTheValueRules)
{
    // An apostrophe in a text, day 0 and a cleared time are no values, "2,5"
    // typed on a comma locale is 2.5, a field not modified is not sent.
    const auto insert = writer(u"PohNastr"_s, u"EvidCislo;PorPoh"_s, QLocale(QLocale::Czech))
                            .insertWrite({changed(u"EvidCislo"_s, Kind::Text, u"A1"_s),
                                          changed(u"KdoPoh"_s, Kind::Text, u"it's me"_s),
                                          changed(u"DatPoh"_s, Kind::Date, QDate(2024, 3, 1)),
                                          changed(u"MinDatCasPoh"_s, Kind::DateTime, 0),
                                          changed(u"CasPoh"_s, Kind::Time, QTime()),
                                          changed(u"Trvani"_s, Kind::Number, u"2,5"_s),
                                          changed(u"Stav"_s, Kind::Text, u"Vyroba"_s),
                                          kept(u"KodStav"_s, Kind::Text, u"V1"_s)});
    ASSERT_TRUE(insert);
    EXPECT_EQ(device->write(*insert), 1) << QJsonDocument(*insert).toJson().toStdString();
    QSqlQuery row =
        db().exec(u"SELECT KdoPoh, MinDatCasPoh, CasPoh, Trvani, KodStav, DatPoh FROM PohNastr "
                  "WHERE EvidCislo = 'A1'"_s);
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"it's me"_s);
    EXPECT_TRUE(row.value(1).isNull()) << row.value(1).toString().toStdString();
    EXPECT_TRUE(row.value(2).isNull());
    EXPECT_DOUBLE_EQ(row.value(3).toDouble(), 2.5);
    EXPECT_TRUE(row.value(4).isNull()); // not modified: not sent
    EXPECT_EQ(row.value(5).toDate(), QDate(2024, 3, 1));
}

TEST_P(RecordWriterTest, UpdatesFindTheRowByItsOldKeyAndSendNothingWithoutAChange)
{
    const RecordWriter rows = writer(u"SklDokR"_s, rowKey);
    const auto keyOf = [](const QVariant &number) {
        return RemoteRecord{kept(u"CDokl"_s, Kind::Number, number),
                            kept(u"Zn"_s, Kind::Text, u"P"_s),
                            kept(u"Sklad"_s, Kind::Text, u"S1"_s), kept(u"Por"_s, Kind::Number, 1),
                            kept(u"KodPol"_s, Kind::Text, u"it's"_s)};
    };
    // An insert sends modified fields alone, so the key fields, built as unmodified, are switched
    // to modified before the row is posted.
    RemoteRecord inserted = keyOf(1);
    for (RemoteField &f : inserted)
        f.modified = true;
    rows.postInsert(*device, inserted);
    struct Case
    {
        const char *what;
        RemoteRecord record;
        int number;
        double price;
    };
    RemoteRecord priced = keyOf(1);
    priced << changed(u"CenaMJ"_s, Kind::Number, 2.5);
    RemoteRecord renumbered = keyOf(1);
    // The new number is 2 and the old one 1. The row has to be looked up by 1 and then carry 2; a
    // lookup by the new value would match nothing.
    renumbered[0] = changed(u"CDokl"_s, Kind::Number, 2, 1);
    // The cases run in this order on one and the same row: the first keeps document number 1, the
    // second moves the row from 1 to 2.
    const QList<Case> cases{
        {"apostrophe in the key", priced, 1, 2.5},
        {"key changed", renumbered, 2, 2.5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rows.postUpdate(*device, c.record);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR WHERE CDokl = ? AND KodPol = ?"_s,
                        {c.number, u"it's"_s})
                      .toInt(),
                  1);
    }
    // One row in total shows that the renumbering changed the existing row and did not add a
    // second one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM SklDokR"_s).toInt(), 1);
    // No field assigned: nothing to send.
    EXPECT_FALSE(rows.updateWrite(keyOf(2)));
}

TEST_P(RecordWriterTest, DeletesFindTheRowByDateAndTimeKeys)
{
    // The statement the server builds for a delete keyed by a date and a time.
    const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
    // The fields come out of workRow as modified with a null old value. Clearing the flag makes
    // the current value the key, so the date and the time reach the DELETE.
    RemoteRecord morning = workRow(day, QTime(7, 30), 1.5);
    for (RemoteField &f : morning)
        f.modified = false;
    const auto statement = handheld::remote::RemoteWriter::build(
        writer(u"UdrzbyPrac"_s, workKey).deleteWrite(morning), db());
    EXPECT_TRUE(statement.sql.startsWith(u"DELETE FROM"_s)) << statement.sql.toStdString();
    // Seven values for the seven key columns; Hodiny is not among them. Datum is the sixth key
    // field and CasOd the seventh, hence positions 5 and 6.
    ASSERT_EQ(statement.values.size(), 7);
    EXPECT_EQ(statement.values.at(5).toDateTime(), day);
    EXPECT_EQ(statement.values.at(6).toTime(), QTime(7, 30));
}

TEST_P(RecordWriterTest, AMissingTableOrKeyIsSaidBeforeAnythingIsSent)
{
    // The first pair lacks the table name, the second the key. Both have to end in the same
    // message, before a request leaves the device.
    for (const auto &[table, key] : QList<std::pair<QString, QString>>{{{}, u"ID"_s}, {u"Mail"_s, {}}}) {
        try {
            writer(table, key).postInsert(*device, {changed(u"Subject"_s, Kind::Text, u"x"_s)});
            ADD_FAILURE() << "no error";
        } catch (const handheld::remote::RemoteError &error) {
            EXPECT_EQ(error.text(), u"Primary Key and UpdateTableName Required for Live Updates"_s);
        }
    }
    try {
        // Table and key are named here, but the record has no ID field to take the key's value
        // from.
        writer(u"Mail"_s, u"ID"_s).remove(*device, {kept(u"Subject"_s, Kind::Text, u"x"_s)});
        ADD_FAILURE() << "no error";
    } catch (const handheld::remote::RemoteError &error) {
        EXPECT_EQ(error.text(), u"Pole 'ID' nenalezeno"_s);
    }
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Mail"_s).toInt(), 0);
}

// The statement the server builds, by the value rules of each field type.
TEST_P(RecordWriterTest, TheServerBindsEveryValueByItsFieldType)
{
    using handheld::remote::RemoteWriter;
    // Builds the "fields" array in the form a write request carries it, so the server's builder
    // can be tested with input the device-side writer would not produce.
    const auto fields = [](std::initializer_list<std::pair<const char *, QJsonValue>> list) {
        QJsonArray array;
        for (const auto &[name, v] : list)
            array.append(QJsonObject{{u"name"_s, QString::fromLatin1(name)}, {u"value"_s, v}});
        return array;
    };
    struct Case
    {
        const char *what;
        QJsonObject write;
        QVariantList values;
    };
    // The expected lists are shorter than the fields sent. In the insert the key PorHlas with its
    // value 5 is not bound, leaving three of four; in the update of Mail the memo Body is dropped,
    // leaving Subject and then the key value 3.
    const QList<Case> cases{
        {"null Boolean is False, day 0 and null date-time are NULL, text as it is",
         {{u"op"_s, u"insert"_s}, {u"table"_s, u"Hlaseni"_s}, {u"key"_s, u"PorHlas"_s},
          {u"fields"_s, fields({{"Vyrizeno", QJsonValue()}, {"Dat1Reakce", 0}, {"Popis", u"it's"_s},
                                {"PorHlas", 5}})}},
         {false, QVariant(), u"it's"_s}},
        {"memo written by an update of Hlaseni.Popis only",
         {{u"op"_s, u"update"_s}, {u"table"_s, u"Mail"_s}, {u"key"_s, u"ID"_s},
          {u"fields"_s, fields({{"Body", u"x"_s}, {"Subject", u"y"_s}})},
          {u"keyValues"_s, QJsonObject{{u"ID"_s, 3}}}},
         {u"y"_s, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const auto statement = RemoteWriter::build(c.write, db());
        ASSERT_EQ(statement.values.size(), c.values.size()) << statement.sql.toStdString();
        for (qsizetype i = 0; i < c.values.size(); ++i) {
            // Null is compared before the text, because a null and an empty string both turn into
            // an empty text and would look equal.
            EXPECT_EQ(statement.values.at(i).isNull(), c.values.at(i).isNull()) << i;
            if (!c.values.at(i).isNull()) {
                EXPECT_EQ(statement.values.at(i).toString(), c.values.at(i).toString()) << i;
            }
        }
    }
    // 31 February does not exist, so the text cannot become a date; the builder has to throw and
    // not bind a null or a shifted day.
    QJsonObject badDate{{u"op"_s, u"insert"_s}, {u"table"_s, u"Hlaseni"_s}, {u"key"_s, u"PorHlas"_s},
                        {u"fields"_s, fields({{"Dat1Reakce", u"31.2.2024"_s}})}};
    EXPECT_THROW(RemoteWriter::build(badDate, db()), handheld::remote::RemoteError);
}

// The parameterised tests above run only through an instantiation; without this line their bodies
// would compile and not be executed.
VELMARIS_INSTANTIATE_BACKENDS(RecordWriterTest);

// On a device whose decimal separator is ",", a typed number is sent as a
// number both as a value and as a key.
TEST(RecordWriterNumbersTest, ACommaLocaleNumberIsSentAsANumber)
{
    const RecordWriter czech = writer(u"InvRd"_s, u"Sklad;KodMat"_s, QLocale(QLocale::Czech));
    EXPECT_EQ(czech.fixDecimalSeparator(u"2,5"_s), u"2.5"_s);
    // The writer helper defaults to the C locale, where the comma is no decimal separator, so the
    // text comes back unchanged.
    EXPECT_EQ(writer(u"InvRd"_s, u"Sklad"_s).fixDecimalSeparator(u"2,5"_s), u"2,5"_s);
    const auto write = czech.updateWrite({kept(u"Sklad"_s, Kind::Text, u"S1"_s),
                                          kept(u"KodMat"_s, Kind::Number, u"2,5"_s),
                                          changed(u"InvStav"_s, Kind::Number, u"1234,75"_s)});
    ASSERT_TRUE(write);
    // The key goes through the same conversion as an assigned value. Left as the text "2,5" it
    // would not match a numeric key of 2.5.
    EXPECT_EQ(write->value(u"keyValues"_s).toObject().value(u"KodMat"_s).toDouble(), 2.5);
    EXPECT_EQ(write->value(u"fields"_s).toArray().at(0).toObject().value(u"value"_s).toDouble(), 1234.75);
    // A text that is no number is refused while the request is being built, so nothing is sent
    // with a zero in its place.
    EXPECT_THROW(czech.updateWrite({kept(u"Sklad"_s, Kind::Text, u"S1"_s),
                                    kept(u"KodMat"_s, Kind::Text, u"M"_s),
                                    changed(u"InvStav"_s, Kind::Number, u"dva"_s)}),
                 handheld::remote::RemoteError);
    // The low byte is red in the input and moves to bits 16 to 23, with full alpha put on top:
    // 0x0000FF becomes 0xFFFF0000.
    EXPECT_EQ(RecordWriter::bgrToAlphaColor(0x0000FF), 0xFFFF0000u);
}

} // namespace
