// What a device that sends maintenance entries of its own making can get the
// service to write: one number per record whatever the number of servers
// and devices, bounded work per request, and the desktop's rules on every
// value.
#include "HandheldServiceFixture.h"
#include "ReportListsSeed.h"

#include "handheld/maintenance/entry/EntryState.h"
#include "handheld/maintenance/save/SaveRequest.h"
#include "handheld/remote/RemoteDatabase.h"
#include "handheld/remote/RemoteError.h"

#include "core/services/Money.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QImage>
#include <QJsonArray>
#include <QMutex>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QThread>

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using handheld::maintenance::EntryState;
namespace SaveRequest = handheld::maintenance::SaveRequest;

namespace {

const QString repairCall = QString::fromLatin1(SaveRequest::repairCall);
const QString preventionCall = QString::fromLatin1(SaveRequest::preventionCall);

// Novak's own repair kind OSOBNI; a prevention kind M1 with one plan row on
// A1 whose rights list only Admin; a failure downtime type.
void seedEntries(core::db::Connection &c)
{
    // The seeding must come first: the UPDATEs below change rows that already exist, and on an
    // empty table they would succeed and change nothing.
    handheldtest::seedReportLists(c);
    handheldtest::makeTables(
        c,
        {u"StrojeOpr"_s,    u"StupneUdrzby"_s, u"UkonyDrUdr"_s,  u"DrUdrRights"_s, u"CisProstoj"_s,
         u"Plan"_s,         u"PlanPrac"_s,     u"PlanMat"_s,     u"PlanProfs"_s,   u"Udrzby"_s,
         u"UdrzbyMat"_s,    u"UdrzbyProfs"_s,  u"UkonyUdrzby"_s, u"DokProvUdr"_s,  u"StrSledPro"_s,
         u"DokumentyUdr"_s, u"MatCis"_s,       u"StrojeProf"_s,  u"Zarazky"_s,     u"DruhyPoh"_s});
    // PA is a real kind with another Zn than VU, so an issue sent under it is refused for what the
    // kind is and not because the code is unknown.
    c.exec(u"INSERT INTO DruhyPoh (Zn, DrP, NazevDrP) VALUES ('V', 'VU', 'Do údržby'), "
           "('P', 'PA', 'Nákup')"_s);
    c.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, TypUdr) VALUES ('OSOBNI', 1, 'Oprava'), "
           "('M1', 30, 'Stupnovita')"_s);
    c.exec(u"INSERT INTO DrUdrRights (IDprof, KODUIS) VALUES ('M1', 4)"_s);
    // The downtime cases send "[P2] Závada", so the type has to exist for them to get as far as
    // the date checks.
    c.exec(u"INSERT INTO CisProstoj (Typ, Nazev, JePorucha) VALUES ('P2', 'Závada', ?)"_s, {true});
    c.exec(u"UPDATE UisParam SET ImplOsOpr = 'OSOBNI' WHERE KodUIS = 1"_s);
    c.exec(u"INSERT INTO UisParam (KodUIS, ImplOsOpr) VALUES (4, 'OSOBNI')"_s);
    c.exec(u"UPDATE Pracovnici SET HodSazba = ?, KodProfs = 'U1' WHERE OsobniCislo IN (101, 102)"_s,
           {core::services::Money::fromString(u"300").toSqlValue()});
    // The row matches the M1 prevention with planPC 1 that a test sends later. With the plan
    // present, the refusal there comes from the rights and not from a missing plan.
    c.exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, PC, DruhUdrzby, DatumP, JeVynech, TypUdr) "
           "VALUES ('A1', 'Stroj A1', 1, 'M1', ?, ?, 'Stupnovita')"_s,
           {QDateTime(QDate::currentDate(), QTime(0, 0)), false});
    // 120.50 is the price a saved record must carry when the device claims 999999.
    c.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena, Jednotka, JeNeaktivni) VALUES "
           "('LOZ', 'Ložisko', ?, 'ks', ?)"_s,
           {core::services::Money::fromString(u"120.50").toSqlValue(), false});
}

// A repair of A1 yesterday from 8:00 to 9:00 by Novak.
EntryState repair()
{
    // This is the valid baseline. Tests change one thing in it, so a refusal can be put down to
    // that change. Yesterday lies well inside the accepted dates, and the end is an hour after the
    // start.
    EntryState entry;
    entry.evidCislo = u"A1"_s;
    entry.odDate = entry.doDate = QDate::currentDate().addDays(-1);
    entry.odTime = QTime(8, 0);
    entry.doTime = QTime(9, 0);
    // The number in brackets is what identifies the worker; the refusals quote it the same way, as
    // in [105].
    entry.workers[0].item = u"[101] Novák Jan"_s;
    return entry;
}

// A photo of about the given size that a picture reader takes.
QByteArray photo(int side)
{
    // Random pixels hardly compress, so the PNG stays near three bytes a pixel: 820 x 820 x 3 is
    // about 2.02 million bytes. A plain colour would shrink to almost nothing and miss the day's
    // cap. The fixed seed gives the same picture on each run.
    QImage picture(side, side, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            picture.setPixel(x, y, noise.generate());
    QByteArray png;
    // The buffer writes straight into png, so the bytes are there once save returns.
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

// Each test starts with the seeded entries in the database and a running server with the limits
// set below. The class is parameterised, so its tests run for each backend named at the end.
class HostileEntryTest : public handheldtest::HandheldServiceFixture
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base SetUp returns from that function alone and this one
        // goes on, so it has to be checked before the database is touched.
        HandheldServiceFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        seedEntries(db());
    }
    // The concurrent test passes the same ten seconds to its second server, so both wait equally
    // long when saves get in each other's way.
    int lockWaitMs() const override { return 10000; }
    QVariantMap serviceSettings() const override
    {
        // Six devices log in as Novak at the same time, so the session limit has to leave room for
        // them. The byte cap of 5,242,880 takes two photos of about 2.02 million bytes and not a
        // third.
        return {{u"MaxSessionsPerUser"_s, 20},
                {u"MaxMaintenanceBytesPerUserDay"_s, 5 * 1024 * 1024}};
    }
    int count(const QString &table)
    {
        // A table name cannot be bound as a parameter, so it is joined into the statement; callers
        // pass names written in this file.
        return db().scalar(u"SELECT COUNT(*) FROM "_s + table).toInt();
    }
    // Rows of every table a save writes, one text.
    QString written()
    {
        // One text makes a failed comparison show at once which table got a row. The order here
        // has to match the text expected in the bounds test.
        QStringList counts;
        for (const QString &table :
             {u"Udrzby"_s, u"UdrzbyPrac"_s, u"UdrzbyProfs"_s, u"UdrzbyMat"_s, u"UkonyUdrzby"_s,
              u"DokProvUdr"_s, u"Pocketa"_s, u"StrSledPro"_s})
            counts << table + u'=' + QString::number(count(table));
        return counts.join(u' ');
    }
};

// Six devices save twelve repairs each on one machine through two servers
// at once: every record its own number, no save refused, and the rows of
// each record its own.
TEST_P(HostileEntryTest, TwoServersAndSixDevicesGiveEveryRepairItsOwnNumber)
{
    // The second server works on the same database as the fixture's own, so unique numbers cannot
    // come from a counter kept inside one server process.
    handheldtest::HandheldServer second(testDatabase().params(), 30000, lockWaitMs(), 300000,
                                        serviceSettings());
    ASSERT_TRUE(second.start()) << second.log().toStdString();
    // Devices 0, 2 and 4 go to the first server and 1, 3 and 5 to the second, by device % 2.
    const QString addresses[] = {server->address(), second.address()};
    // The entry is turned into bytes once and each call parses its own object from them, so the
    // threads share nothing they change except the error list.
    const QByteArray body = QJsonDocument(SaveRequest::toJson(repair())).toJson();
    // Guards errors, which the device threads append to. The main thread reads the list without
    // the lock, after it has waited for them all.
    QMutex guard;
    QStringList errors;
    std::vector<QThread *> devices;
    for (int device = 0; device < 6; ++device) {
        // The device number is captured by value because the loop goes on changing it while
        // threads start. The rest is captured by reference and outlives the threads, which are
        // waited for below. Each thread has a connection of its own.
        devices.push_back(QThread::create([&, device] {
            handheld::remote::RemoteDatabase database;
            database.setAddress(addresses[device % 2]);
            database.setCaFile(handheldtest::certificate().certificateFile);
            // An exception leaving the thread's function would end the whole program, so a remote
            // error is caught here and kept as text. The first error ends that device's remaining
            // saves, which the row counts then show as well.
            try {
                database.connectService();
                const auto login = database.login(u"Novak"_s, u"Heslo1"_s, {});
                // A refused login comes back as a text in the result, so it is thrown to land in
                // the same list as the other errors.
                if (!login.refused.isEmpty())
                    throw handheld::remote::RemoteError(login.refused);
                for (int save = 0; save < 12; ++save)
                    database.call(repairCall, QJsonDocument::fromJson(body).object());
            } catch (const handheld::remote::RemoteError &error) {
                const QMutexLocker locked(&guard);
                errors << error.text();
            }
        }));
        devices.back()->start();
    }
    // Waiting comes before the delete, since destroying a running QThread is fatal, and before the
    // checks, which need all saves finished.
    for (QThread *device : devices) {
        device->wait();
        delete device;
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'|').toStdString();
    // Six devices times twelve saves make 72. With 72 rows, 72 distinct numbers and 72 as the
    // highest, the numbers run from 1 without a repeat or a gap.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(DISTINCT ProfPC) FROM Udrzby"_s).toInt(), 72);
    EXPECT_EQ(count(u"Udrzby"_s), 72);
    EXPECT_EQ(db().scalar(u"SELECT MAX(ProfPC) FROM Udrzby"_s).toInt(), 72);
    // One worker row and one profession row per record.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM (SELECT ProfPC FROM UdrzbyPrac GROUP BY ProfPC "
                          "HAVING COUNT(*) > 1) t"_s)
                  .toInt(),
              0);
    EXPECT_EQ(count(u"UdrzbyPrac"_s), 72);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 72);
}

// Each value out of range is refused with a text that names it, and the
// refused save leaves no row in any table.
TEST_P(HostileEntryTest, AnEntryBeyondTheBoundsIsRefusedBeforeAnythingIsWritten)
{
    // The worker filter is on (his own worker 101 passes it, 102 is his).
    ASSERT_TRUE(db().scalar(u"SELECT JeFiltrPrac FROM Param"_s).toBool());
    // An open report on A2, while the entries are for A1. Its number is used in the last case,
    // where the report exists and the missing right is the reason for the refusal.
    db().exec(u"INSERT INTO Hlaseni (EvidCislo, Nazev, TypHlas, Kdo, Kdy, Popis, Vyrizeno) "
              "VALUES ('A2', 'Stroj A2', 'EL', 'Admin', ?, 'Jiný stroj', ?)"_s,
              {QDateTime::currentDateTime().addDays(-2), false});
    // The highest number belongs to the row just inserted. It is kept as text because porHlas in
    // the entry is text.
    const QString otherMachinesReport =
        db().scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toString();
    // The right is taken away before Novak logs in, so the last case holds whether rights are read
    // at login or at each save.
    db().exec(u"UPDATE Rights SET HlasZapOpr = ? WHERE TYPUIS = 2"_s, {false});
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const QDate today = QDate::currentDate();
    // The two ends of the accepted range as the refusals print them, without leading zeros: five
    // years back and 366 days ahead.
    const QString first = today.addYears(-5).toString(u"d.M.yyyy"_s);
    const QString last = today.addDays(366).toString(u"d.M.yyyy"_s);
    // A case is one change to a valid repair and the exact refusal it must bring. Some changes
    // break two rules: a start in 1726 also makes the work far too long, and the expected text
    // shows that the range is reported first.
    const struct
    {
        const char *name;
        std::function<void(EntryState &)> change;
        QString refusal;
    } cases[] = {
        {"a work start three centuries back", [](EntryState &e) { e.odDate = QDate(1726, 1, 1); },
         u"Začátek údržby 1.1.1726 leží mimo dovolený rozsah %1 až %2."_s.arg(first, last)},
        {"a work end far ahead", [](EntryState &e) { e.doDate = QDate(2099, 1, 1); },
         u"Konec údržby 1.1.2099 leží mimo dovolený rozsah %1 až %2."_s.arg(first, last)},
        {"work longer than a save writes",
         [today](EntryState &e) {
             // Both dates lie inside the accepted range, so the length of 40 days against the
             // allowed 31 is what gets refused.
             e.odDate = today.addDays(-40);
             e.doDate = today;
         },
         u"Údržba trvá déle než 31 dní."_s},
        {"work that ends before it starts", [](EntryState &e) { e.doTime = QTime(7, 0); },
         u"Údržba končí dřív, než začíná."_s},
        {"a downtime from 1970",
         [today](EntryState &e) {
             // The end is today and valid. The downtime is also longer than 366 days, yet the
             // refusal expected is the one about its start.
             e.typProstoje = u"[P2] Závada"_s;
             e.prostojOd = QDate(1970, 1, 1);
             e.prostojCasOd = QTime(0, 0);
             e.prostojDo = today;
             e.prostojCasDo = QTime(1, 0);
         },
         u"Začátek prostoje 1.1.1970 leží mimo dovolený rozsah %1 až %2."_s.arg(first, last)},
        {"a downtime of two years",
         [today](EntryState &e) {
             e.typProstoje = u"[P2] Závada"_s;
             // Two years back is still within the five accepted, so here the length is refused and
             // not the start.
             e.prostojOd = today.addYears(-2);
             e.prostojCasOd = QTime(0, 0);
             e.prostojDo = today;
             e.prostojCasDo = QTime(1, 0);
         },
         u"Prostoj trvá déle než 366 dní."_s},
        {"a note past the column", [](EntryState &e) { e.note = QString(32001, u'x'); },
         u"Poznámka má víc než 32000 znaků."_s},
        {"a task text past the column",
         [](EntryState &e) {
             handheld::maintenance::EntryTask task;
             task.kodUkon = u"U1"_s;
             task.format = u"Memo"_s;
             // One character more than the 32000 allowed, as with the note above.
             task.hMemo = QString(32001, u'x');
             e.tasks.append(task);
         },
         u"Text úkonu U1 má víc než 32000 znaků."_s},
        {"an inactive worker", [](EntryState &e) { e.workers[1].item = u"[105] Starý Jan"_s; },
         u"Pracovník [105] není aktivní."_s},
        {"a worker outside his rights",
         [](EntryState &e) { e.workers[1].item = u"[103] Malý Jan"_s; },
         u"Nemáte přiděleno právo na tohoto pracovníka! [103]"_s},
        {"a report that does not exist", [](EntryState &e) { e.porHlas = u"999999"_s; },
         u"Hlášení 999999 neexistuje."_s},
        {"an issue under a receipt's movement kind",
         [](EntryState &e) {
             // The material and its quantity are ordinary; the refusal has to come from the
             // movement kind PA, which is seeded as something other than an issue.
             handheld::maintenance::EntryMaterialRow row;
             row.kodMat = u"LOZ"_s;
             row.mnozstvi = 1;
             e.material.append(row);
             e.sklad = u"S1"_s;
             e.druhPohybuVydej = u"PA"_s;
         },
         u"Druh pohybu PA není druhem výdeje."_s},
        {"another machine's report without the right to repair reports",
         [&](EntryState &e) { e.porHlas = otherMachinesReport; },
         u"Nemáte přiděleno právo : HlasZapOpr"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new entry for each case, so that one case's change does not carry over into the next.
        EntryState entry = repair();
        c.change(entry);
        const QString error =
            handheldtest::errorOf([&] { novak->call(repairCall, SaveRequest::toJson(entry)); });
        EXPECT_EQ(error, c.refusal);
        // The tables are not emptied between cases, so a row left by one refused save would also
        // fail the cases after it.
        EXPECT_EQ(written(),
                  u"Udrzby=0 UdrzbyPrac=0 UdrzbyProfs=0 UdrzbyMat=0 UkonyUdrzby=0 "
                  "DokProvUdr=0 Pocketa=0 StrSledPro=0"_s);
    }
    // Within the bounds the same entry is saved.
    EXPECT_EQ(
        handheldtest::errorOf([&] { novak->call(repairCall, SaveRequest::toJson(repair())); }),
        QString());
    // The one row shows that the session and the baseline entry were good, so the refusals above
    // came from the changes.
    EXPECT_EQ(count(u"Udrzby"_s), 1);
}

// The server takes what the desktop computes from its own tables: no price
// of the device's, no signer without a signature; a prevention of a kind
// whose rights leave him out is refused.
TEST_P(HostileEntryTest, PricesSignersAndKindsAreTheServersOwn)
{
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    EntryState entry = repair();
    handheld::maintenance::EntryMaterialRow material;
    material.kodMat = u"LOZ"_s;
    material.mnozstvi = 2;
    // Far from the catalogue's 120.50, so a price taken from the device could not be mistaken for
    // the right one.
    material.cenaMJ = core::services::Money::fromString(u"999999");
    entry.material.append(material);
    // A signer is named while no signature is sent with the entry.
    entry.podpisUIS = u"Admin"_s;
    const QJsonObject answer = novak->call(repairCall, SaveRequest::toJson(entry));
    const int pc = answer.value(u"ProfPC"_s).toInt();
    // The material row is tied to its record by machine, kind and number together, and the number
    // from the answer picks the record just saved.
    QSqlQuery record = db().exec(
        u"SELECT u.SprazenoS, m.CenaMJ FROM Udrzby u JOIN UdrzbyMat m ON "
        "m.IDstroje = u.EvidCisloStroje AND m.IDprof = u.DruhUdrzby AND m.ProfPC = u.ProfPC "
        "WHERE u.ProfPC = ?"_s,
        {pc});
    // next() has to move onto the row before its values can be read, so a missing row ends the
    // test here.
    ASSERT_TRUE(record.next());
    EXPECT_TRUE(record.value(0).toString().isEmpty()) << "no signature, no signer";
    EXPECT_EQ(core::services::Money::fromSqlValue(record.value(1)),
              core::services::Money::fromString(u"120.50"))
        << "the catalogue's price, not the device's";

    EntryState prevention = repair();
    prevention.mode = EntryState::Mode::Prevention;
    prevention.planDruhUdrzby = u"M1"_s;
    prevention.planPC = 1;
    EXPECT_EQ(handheldtest::errorOf(
                  [&] { novak->call(preventionCall, SaveRequest::toJson(prevention)); }),
              u"Nemáte přiděleno právo na tento druh údržby!"_s);
    // Counted by kind because the repair saved above is still in the table.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Udrzby WHERE DruhUdrzby = 'M1'"_s).toInt(), 0);
}

// The photos on one user's maintenance records of a day have a cap, as the
// items of his reports have: the item past it is refused as it arrives.
TEST_P(HostileEntryTest, PhotosOfADaysMaintenanceStopAtTheUsersCap)
{
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const QByteArray picture = photo(820); // about 2 MB
    // The cap test rests on this size: three photos over 2,000,000 bytes pass 5,242,880, whatever
    // the encoder makes of the noise.
    ASSERT_GT(picture.size(), 2000 * 1000);
    // Sends one picture ahead of the record that will use it and returns the refusal, or an empty
    // text when it was taken.
    const auto stage = [&](int kind) {
        return handheldtest::errorOf([&] {
            novak->call(QString::fromLatin1(SaveRequest::itemCall),
                        {{u"kind"_s, kind}, {u"name"_s, u"Foto.png"_s}}, picture);
        });
    };
    // The photos are sent first and the entry saved after them. The paths are the device's own;
    // the picture bytes travel with the item calls.
    EntryState entry = repair();
    entry.photos = {u"/sd/Foto1.png"_s, u"/sd/Foto2.png"_s};
    ASSERT_EQ(stage(SaveRequest::photo1Item), QString());
    ASSERT_EQ(stage(SaveRequest::photo2Item), QString());
    ASSERT_EQ(handheldtest::errorOf([&] { novak->call(repairCall, SaveRequest::toJson(entry)); }),
              QString());
    EXPECT_EQ(count(u"Pocketa"_s), 2);
    // A third photo would pass the day's 5 MiB with the two stored.
    EXPECT_EQ(stage(SaveRequest::photo1Item),
              u"Přílohy vašich dnešních zápisů údržby by měly víc než 5 MiB."_s);
    // Still the two stored photos: the refused one added no row.
    EXPECT_EQ(count(u"Pocketa"_s), 2);
}

// A diagnostic reading dated far off is refused, its row and the machine's
// state unwritten; one of today is taken.
TEST_P(HostileEntryTest, AReadingDatedFarOffIsRefused)
{
    // The other tests do without these tables, so they are made here and not in the shared
    // seeding.
    handheldtest::makeTables(db(), {u"DenikDg"_s, u"DGoStavy"_s, u"DGoOdecty"_s});
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    const QDate today = QDate::currentDate();
    const auto reading = [&](const QDate &day) {
        const auto field = [](const QString &name, const QJsonValue &value) {
            return QJsonObject{{u"name"_s, name}, {u"value"_s, value}};
        };
        // The insert as a device would send it: the table, its key columns and the fields as name
        // and value pairs. The day of the reading is the one thing that varies between calls.
        return QJsonObject{
            {u"op"_s, u"insert"_s},
            {u"table"_s, u"DenikDg"_s},
            {u"key"_s, u"EvidCislo;PorOdectu;CisDavky"_s},
            {u"fields"_s,
             QJsonArray{field(u"EvidCislo"_s, u"A1"_s), field(u"TypOdectu"_s, u"Stav"_s),
                        field(u"StavDg"_s, 120), field(u"DavkaDg"_s, 0),
                        field(u"DatOdectu"_s, day.toString(Qt::ISODate)),
                        field(u"CasOdectu"_s, u"08:00:00"_s), field(u"Kdo"_s, u"Novak"_s),
                        field(u"Kdy"_s, QDateTime::currentDateTime().toString(Qt::ISODate))}}};
    };
    const QString first = today.addYears(-5).toString(u"d.M.yyyy"_s);
    const QString last = today.addDays(366).toString(u"d.M.yyyy"_s);
    for (const QDate &far : {QDate(1970, 1, 1), QDate(2999, 12, 31)}) {
        SCOPED_TRACE(far.toString(Qt::ISODate).toStdString());
        // The refused insert leaves the transaction open, so each pass rolls it back before the
        // next one begins another.
        novak->begin();
        EXPECT_EQ(handheldtest::errorOf([&] { novak->insert(reading(far)); }),
                  u"DatOdectu %1 leží mimo dovolený rozsah %2 až %3."_s.arg(
                      far.toString(u"d.M.yyyy"_s), first, last));
        novak->rollback();
    }
    EXPECT_EQ(count(u"DenikDg"_s), 0);
    // The same fields with today's date go through, which shows that the date alone was the reason
    // for the refusals.
    novak->begin();
    novak->insert(reading(today));
    novak->commit();
    EXPECT_EQ(count(u"DenikDg"_s), 1);
}

// A photo's name from the device is stored as one the desktop can write into
// the record's folder and shows as it reads.
TEST_P(HostileEntryTest, APhotosNameIsOneTheRecordsFolderTakes)
{
    auto novak = loggedIn(u"Novak"_s, u"Heslo1"_s);
    // Eight pixels a side are enough, since the name is what is tested, and so small a picture
    // stays far below the day's cap.
    const QByteArray picture = photo(8);
    // Windows drops dots and spaces at the end of a name and reserves CON and LPT1 even with an
    // extension, hence the underscore. U+202E reverses the text after it, so that name would read
    // as Fotoexe.png. Of a path the last part is kept, and "../.." leaves nothing, so a default
    // name steps in.
    const struct
    {
        QString sent;
        QString stored;
    } cases[] = {
        {u"Foto.jpg."_s, u"Foto.jpg"_s},
        {u"Foto.jpg . ."_s, u"Foto.jpg"_s},
        {u"CON"_s, u"_CON"_s},
        {u"lpt1.png"_s, u"_lpt1.png"_s},
        {u"Foto\u202Egnp.exe"_s, u"Fotognp.exe"_s},
        {u"../.."_s, u"Foto1.jpg"_s},
        {u"C:\\Dokumenty\\Stroj 1.png"_s, u"Stroj 1.png"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sent.toStdString());
        // The photo is sent again on each pass, under the name being tested, and the save that
        // follows attaches it to a new record.
        novak->call(QString::fromLatin1(SaveRequest::itemCall),
                    {{u"kind"_s, SaveRequest::photo1Item}, {u"name"_s, c.sent}}, picture);
        EntryState entry = repair();
        entry.photos[0] = u"/sd/Foto1.png"_s;
        const int pc =
            novak->call(repairCall, SaveRequest::toJson(entry)).value(u"ProfPC"_s).toInt();
        // Records of earlier passes remain, so the name is looked up by the number this save
        // returned.
        EXPECT_EQ(
            db().scalar(u"SELECT FileName FROM DokProvUdr WHERE ProfPC = ?"_s, {pc}).toString(),
            c.stored);
    }
}

// The server says at its start which of its files with secrets everyone on
// the machine may read.
TEST_P(HostileEntryTest, TheServerWarnsOfSecretsEveryoneMayRead)
{
    // Both ways are run, as a warning that always appeared would pass the first and tell nobody
    // anything.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "readable by all" : "his own");
        handheldtest::HandheldServer started(testDatabase().params());
        QFile config(started.configFile());
        // The permissions are set before the start because the warning is written while the server
        // starts.
        ASSERT_TRUE(config.setPermissions(open ? QFile::ReadOwner | QFile::WriteOwner
                                                  | QFile::ReadGroup | QFile::ReadOther
                                               : QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(started.start()) << started.log().toStdString();
        const QString warning = QFileInfo(started.configFile()).absoluteFilePath()
            + u" holds secrets and every user of this machine may read it"_s;
        // Compared with open, so the warning must be there for the readable file and absent for
        // the owner's own.
        EXPECT_EQ(started.log().contains(warning), open) << started.log().toStdString();
    }
}

// Supplies the parameter for the TEST_P tests above, which would otherwise have no backend to run
// on.
VELMARIS_INSTANTIATE_BACKENDS(HostileEntryTest);

} // namespace
