/*
 * Prepares the served database, a user and a logged-in device for the report tests, and supplies
 * what they feed in: entries, picture and voice files, notification rules and forced insert
 * failures. Derived fixtures call SetUp first and add to it, then release their own objects before
 * TearDown. Helpers that touch tables use the server's connection directly, past the device.
 */
#include "ReportSaveFixture.h"

#include "ReportSeed.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace maintenancetest {

void ReportSaveFixture::SetUp()
{
    HandheldServiceFixture::SetUp();
    if (IsSkipped())
        return;
    seedReportTables(db());

    // These values have to agree with the seeded row of user 1, because the device logs in by name
    // while the actions get this object.
    novak.loginName = u"Novak"_s;
    novak.fullName = u"Jan Novák"_s;
    novak.kodUis = 1;
    novak.typUis = 2;
    // The documents folder as the device read it at the login.
    const QString docPath = u"\\\\srv\\docs"_s;
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {docPath});
    novak.paramValues = {{u"adrkod"_s, u"MAIN"_s}, {u"docpath"_s, docPath}};
    device = loggedIn(u"Novak"_s, u"Heslo1"_s);
    save = std::make_unique<handheld::maintenance::FailureReportSave>(*device, prompt, clock,
                                                                      installations);
}

void ReportSaveFixture::TearDown()
{
    // save was constructed on the device, so it is released first. After a skipped SetUp both are
    // null and reset() does nothing.
    save.reset();
    device.reset();
    HandheldServiceFixture::TearDown();
}

// Mirrors what seedReportTables() writes for machine A1; a change to one needs the same change in
// the other.
handheld::maintenance::NewReport ReportSaveFixture::report() const
{
    handheld::maintenance::NewReport entries;
    entries.machine.evidCislo = u"A1"_s;
    entries.machine.nazev = u"Stroj A1"_s;
    entries.machine.bodOdstavky = u"BO1"_s;
    entries.machine.naklStredisko = u"NS10"_s;
    entries.machine.umisteni = u"Hala 1"_s;
    entries.machine.typ1 = u"LIS"_s;
    entries.machine.zodOsobaStroj = 11;
    entries.machine.zodOsobaSafety = 12;
    entries.typHlas = u"POR"_s;
    entries.popis = u"Ložisko hučí\r\nPři rozběhu víc"_s;
    return entries;
}

QString ReportSaveFixture::picture(const QString &name, int side) const
{
    const QString path = files.filePath(name);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(writeNoisePicture(path, side, side));
    return path;
}

QString ReportSaveFixture::voiceNote(qint64 bytes) const
{
    const QString path = files.filePath(u"Pocketa_Voice_Hlas.wav"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // A WAVE file's header, as the recorder writes it, then the samples.
    const QByteArray header = QByteArray("RIFF") + QByteArray(4, '\0') + "WAVE";
    // The header takes 12 bytes, so 1000 requested bytes give 988 of filler; a request below 12
    // still yields the 12.
    file.write(header + QByteArray(std::max<qint64>(0, bytes - header.size()), 'v'));
    return path;
}

int ReportSaveFixture::addRule(const QString &filter, const QVariantMap &recipient,
                               const QVariantMap &rule, const QString &event)
{
    // The rule's number ties the recipient row to it. A recipient is active unless the caller
    // passes its own JeAkt.
    const int number = addReportRule(event, filter, rule);
    QVariantMap row = recipient;
    row.insert(u"PorFP"_s, number);
    row.insert(u"CisPager"_s, u"%1"_s.arg(number));
    if (!row.contains(u"JeAkt"_s))
        row.insert(u"JeAkt"_s, true);
    insertRow(u"SznPager"_s, row);
    return number;
}

void ReportSaveFixture::failInserts(const QString &table)
{
    const QString name = db().dialect().identifier(table);
    // Both branches use one fixed trigger name. PostgreSQL needs a function behind the trigger,
    // and CREATE OR REPLACE lets the helper run again after allowInserts(), which leaves that
    // function in place.
    if (GetParam() == core::db::Backend::Sqlite) {
        db().exec(u"CREATE TRIGGER fail_insert BEFORE INSERT ON "_s + name
                  + u" BEGIN SELECT RAISE(ABORT, 'forced failure'); END"_s);
    } else {
        db().exec(u"CREATE OR REPLACE FUNCTION fail_insert() RETURNS trigger AS $$ BEGIN "
                  "RAISE EXCEPTION 'forced failure'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER fail_insert BEFORE INSERT ON "_s + name
                  + u" FOR EACH ROW EXECUTE FUNCTION fail_insert()"_s);
    }
}

void ReportSaveFixture::allowInserts(const QString &table)
{
    if (GetParam() == core::db::Backend::Sqlite)
        db().exec(u"DROP TRIGGER fail_insert"_s);
    else
        db().exec(u"DROP TRIGGER fail_insert ON "_s + db().dialect().identifier(table));
}

int ReportSaveFixture::count(const QString &table)
{
    return db().scalar(u"SELECT COUNT(*) FROM "_s + db().dialect().identifier(table)).toInt();
}

QVariant ReportSaveFixture::value(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}

} // namespace maintenancetest
