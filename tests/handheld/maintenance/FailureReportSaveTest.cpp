/*
 * Saves failure reports through the device's client to a test server and reads the database back
 * to see what was kept. A save first checks the entries, then asks the user, then queues a write
 * of the report, its photos and voice note, the EWO row and the machine's flags as one
 * transaction; mails are queued after it is committed. The tests break this path at different
 * points and expect either everything or nothing in the tables. Answers for the prompt must be
 * queued before the question comes, and its texts pile up until they are cleared.
 */
#include "../RawHttps.h"
#include "ReportSaveFixture.h"

#include "handheld/maintenance/ReportNotification.h"
#include "handheld/remote/RecordWriter.h"
#include "handheld/remote/RemoteError.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using handheld::maintenance::FailureReportSave;
using handheld::maintenance::NewReport;
using Answer = core::Prompt::Answer;

namespace {

// The tests fill in the number the save returned, so a message naming another report would not
// match.
const QString saved = u"Hlášení č.%1 v pořádku uloženo."_s;

// Turns the queued save into a blocking call for the tests. The prompt, the clock, the database
// and the save object belong to the base fixture and live through a whole test, so a second save
// meets the rows and texts of the first.
class FailureReportSaveTest : public maintenancetest::ReportSaveFixture
{
protected:
    // ULOŽIT answered Yes, the queued write awaited.
    FailureReportSave::Result saveReport(const NewReport &entries)
    {
        // The question is asked inside start(), so its answer has to be waiting beforehand.
        prompt.queueAnswer(Answer::Yes);
        FailureReportSave::Result result;
        QEventLoop loop;
        // Connected before start() so the signal can't be missed. The loop is the context object:
        // when it goes out of scope the connection ends, and a late signal can't write into the
        // locals captured by reference.
        QObject::connect(save.get(), &FailureReportSave::finished, &loop,
                         [&](const FailureReportSave::Result &r) {
                             result = r;
                             loop.quit();
                         });
        const auto start = save->start(entries, novak, false);
        EXPECT_EQ(start, FailureReportSave::Start::Queued) << prompt.lastText().toStdString();
        // Without a queued write there is no finish to wait for, so the default result goes back
        // at once instead of after the time limit.
        if (start != FailureReportSave::Start::Queued)
            return result;
        // The panel must be up as soon as the write is queued and gone once the finish has been
        // reported.
        EXPECT_TRUE(save->frame().waitPanelShown());
        EXPECT_EQ(save->frame().waitPanelText(), u"\r   probíhá ukládání nového hlášení"_s);
        // Ends the wait after 60 seconds, so a write that never finishes can't hang the run. The
        // result then stays as it was first made.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        loop.exec();
        EXPECT_FALSE(save->frame().waitPanelShown());
        return result;
    }
    // A file that can't be opened marks the test as failed but doesn't stop it; the bytes are then
    // empty.
    QByteArray bytesOf(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

TEST_P(FailureReportSaveTest, AReportWithPhotosAndAVoiceNoteIsOneTransaction)
{
    NewReport entries = report();
    // The long last group of this name is shortened on the way to the document folder, as the
    // expected rows further down show.
    entries.photo1 = picture(u"IMG_20261218_130507_123456.png"_s);
    entries.photo2 = picture(u"druha.png"_s, 60);
    entries.voiceFile = voiceNote(4000);
    entries.rozbTyp1 = u"R1"_s;
    entries.odstavenOdDate = QDate(2026, 12, 18);
    entries.odstavenOdTime = QTime(12, 30);

    const auto result = saveReport(entries);
    ASSERT_TRUE(result.saved) << prompt.texts().join(u'|').toStdString();
    // The highest number is the new report because the table was empty before; the count of 1
    // below confirms it.
    const int number = value(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    EXPECT_EQ(result.porHlas, number);
    EXPECT_TRUE(prompt.texts().contains(saved.arg(number)));
    EXPECT_EQ(count(u"Hlaseni"_s), 1);

    QSqlQuery row = db().exec(
        u"SELECT EvidCislo, Nazev, TypHlas, Kdo, Kdy, ProstojOd, ZkratkaHlas, BodOdstavky, "
        "NaklStredisko, Umisteni, ZodOsobaStroj, ZodOsobaSafety, Typ1, JeDok, RozbTyp1, TypRes, "
        "JeStop, Popis FROM Hlaseni WHERE PorHlas = ?"_s,
        {number});
    ASSERT_TRUE(row.next());
    EXPECT_EQ(row.value(0).toString(), u"A1"_s);
    EXPECT_EQ(row.value(1).toString(), u"Stroj A1"_s);
    EXPECT_EQ(row.value(2).toString(), u"POR"_s);
    EXPECT_EQ(row.value(3).toString(), u"Novak"_s);
    // The report's time comes from the injected clock, which is why it can be compared exactly.
    EXPECT_EQ(row.value(4).toDateTime(), clock.now());
    // The date and the time are entered separately and stored as one moment.
    EXPECT_EQ(row.value(5).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(12, 30)));
    // The abbreviation is the first line of the description, which goes on after a line break.
    EXPECT_EQ(row.value(6).toString(), u"Ložisko hučí"_s);
    EXPECT_EQ(row.value(7).toString(), u"BO1"_s);
    EXPECT_EQ(row.value(8).toString(), u"NS10"_s);
    EXPECT_EQ(row.value(9).toString(), u"Hala 1"_s);
    // With no person chosen on the screen, the machine's own responsible person 11 is stored.
    EXPECT_EQ(row.value(10).toInt(), 11);
    EXPECT_EQ(row.value(11).toInt(), 12);
    EXPECT_EQ(row.value(12).toString(), u"LIS"_s);
    // JeDok marks that the report has items attached.
    EXPECT_TRUE(row.value(13).toBool());
    EXPECT_EQ(row.value(14).toString(), u"R1"_s);
    EXPECT_TRUE(row.value(15).isNull());
    EXPECT_FALSE(row.value(16).toBool());

    // One document row and one blob per item, the blob the file itself.
    const QString folder = u"\\\\srv\\docs\\HLAS\\HLAS_%1\\"_s.arg(number);
    QSqlQuery documents = db().exec(
        u"SELECT FileName, FilePath, FilePopis FROM DokumentyHla WHERE PorHlas = ? ORDER BY FilePopis"_s,
        {number});
    // The picture name ending in 123456 is stored with just its first digit, while druha.png stays
    // as it is. FilePopis begins with the item's kind, so ordering by it gives first photo, second
    // photo, voice note.
    const QList<QStringList> expected{
        {u"IMG_20261218_130507_1.png"_s, folder + u"IMG_20261218_130507_1.png"_s, u"1_Pocketa"_s},
        {u"druha.png"_s, folder + u"druha.png"_s, u"2_Pocketa"_s},
        {u"Pocketa_Voice_Hlas.wav"_s, folder + u"Pocketa_Voice_Hlas.wav"_s, u"3_Pocketa"_s}};
    for (const QStringList &document : expected) {
        ASSERT_TRUE(documents.next());
        EXPECT_EQ((QStringList{documents.value(0).toString(), documents.value(1).toString(),
                               documents.value(2).toString()}),
                  document);
    }
    EXPECT_FALSE(documents.next());
    QSqlQuery blobs =
        db().exec(u"SELECT ProfPC, IDstroje, Foto FROM Pocketa WHERE PorHlas = ? ORDER BY ProfPC"_s,
                  {number});
    // ProfPC 1 and 2 are the photos and 3 is the voice note, so kind - 1 is the index here. The
    // voice note alone has a text in IDstroje; for the photos it is empty.
    const QList<std::pair<QString, QString>> items{
        {{}, entries.photo1}, {{}, entries.photo2}, {u"Voice.wav"_s, entries.voiceFile}};
    for (int kind = 1; kind <= 3; ++kind) {
        ASSERT_TRUE(blobs.next());
        EXPECT_EQ(blobs.value(0).toInt(), kind);
        EXPECT_EQ(blobs.value(1).toString(), items.at(kind - 1).first);
        EXPECT_EQ(blobs.value(2).toByteArray(), bytesOf(items.at(kind - 1).second));
    }
    EXPECT_FALSE(blobs.next());
    // A type without flags leaves the machine as it was.
    EXPECT_FALSE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
    EXPECT_TRUE(value(u"SELECT JeVystraha FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
}

TEST_P(FailureReportSaveTest, AFailureAfterTheFirstInsertLeavesNothingAndASecondSaveWritesAll)
{
    NewReport entries = report();
    entries.photo1 = picture(u"jedna.png"_s);
    entries.voiceFile = voiceNote(100);
    // The report row goes in before its documents, so when this insert fails a report already
    // exists inside the transaction and has to be rolled back with it.
    failInserts(u"DokumentyHla"_s);
    const auto failed = saveReport(entries);
    EXPECT_FALSE(failed.saved);
    EXPECT_TRUE(failed.failure.startsWith(u"Hlášení se nepodařilo uložit!\r\n"_s))
        << failed.failure.toStdString();
    // The user reads the same text that the result carries.
    EXPECT_EQ(prompt.lastText(), failed.failure);
    for (const QString &table : {u"Hlaseni"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"Mail"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    // The screen's files are still there for the second save.
    EXPECT_TRUE(QFile::exists(entries.photo1));
    EXPECT_TRUE(QFile::exists(entries.voiceFile));

    allowInserts(u"DokumentyHla"_s);
    // The same entries are saved again unchanged. One photo and one voice note make two documents
    // and two blobs, with nothing left over from the failed attempt.
    const auto second = saveReport(entries);
    ASSERT_TRUE(second.saved) << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_EQ(count(u"DokumentyHla"_s), 2);
    EXPECT_EQ(count(u"Pocketa"_s), 2);
}

// A failure at any step of the write leaves no report, item, EWO row or
// mail and the machine's flags as they were; the screen keeps its entries.
TEST_P(FailureReportSaveTest, AFailureAtAnyStepOfTheWriteLeavesNothing)
{
    using Step = FailureReportSave::Step;
    // Switches the EWO row on; otherwise that step would have nothing to write, and the last check
    // would find no row.
    installations.ewoForm = u"MAIN"_s;
    // Starts A2 with the flag off, so a stop flag that survived a rollback would be seen.
    db().exec(u"UPDATE Stroje SET JeStop = ? WHERE EvidCislo = 'A2'"_s, {false});
    NewReport entries = report();
    entries.machine.evidCislo = u"A2"_s;
    // This type sets the machine's stop flag, which gives the last step of the write something to
    // do.
    entries.typHlas = u"STOP"_s;
    entries.photo1 = picture(u"jedna.png"_s);
    entries.ewo = handheld::maintenance::EwoEntries{u"analýza"_s, {}, {}, {}, {}, {}};
    for (const Step step : {Step::Report, Step::Items, Step::Ewo, Step::MachineFlags}) {
        SCOPED_TRACE(int(step));
        // The hook stays in place until the next one replaces it, and it holds its own copy of the
        // step. It throws the same error type as a failed remote call, so the save handles it like
        // a real one.
        save->setStepHook([step](Step current) {
            if (current == step)
                throw handheld::remote::RemoteError(u"injected"_s);
        });
        const auto failed = saveReport(entries);
        EXPECT_FALSE(failed.saved);
        // Looking for the injected text proves that the chosen step was reached. A save that
        // failed earlier for another reason would leave empty tables too.
        EXPECT_TRUE(failed.failure.contains(u"injected"_s)) << failed.failure.toStdString();
        for (const QString &table :
             {u"Hlaseni"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"EWOhlas"_s, u"Mail"_s})
            EXPECT_EQ(count(table), 0) << table.toStdString();
        EXPECT_FALSE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A2'"_s).toBool());
        EXPECT_TRUE(QFile::exists(entries.photo1));
    }
    // An empty hook removes the failure. The same entries must now go through, which shows that
    // the empty tables before came from the rollback and not from entries that write nothing.
    save->setStepHook({});
    ASSERT_TRUE(saveReport(entries).saved) << prompt.lastText().toStdString();
    for (const QString &table : {u"Hlaseni"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"EWOhlas"_s})
        EXPECT_EQ(count(table), 1) << table.toStdString();
    EXPECT_TRUE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A2'"_s).toBool());
}

TEST_P(FailureReportSaveTest, AStopTypeSetsOnlyTheStopFlag)
{
    // The warning is cleared first, so a save that set both flags would be noticed.
    db().exec(u"UPDATE Stroje SET JeVystraha = ? WHERE EvidCislo = 'A2'"_s, {false});
    NewReport entries = report();
    entries.machine.evidCislo = u"A2"_s;
    entries.typHlas = u"STOP"_s;
    ASSERT_TRUE(saveReport(entries).saved) << prompt.lastText().toStdString();
    EXPECT_TRUE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A2'"_s).toBool());
    EXPECT_FALSE(value(u"SELECT JeVystraha FROM Stroje WHERE EvidCislo = 'A2'"_s).toBool());
    // No WHERE is needed while there is a single report; the next save adds a second one.
    EXPECT_TRUE(value(u"SELECT JeStop FROM Hlaseni"_s).toBool());
    // A warned machine keeps its warning.
    entries.machine.evidCislo = u"A1"_s;
    // A1 already carries a warning. Setting its stop flag must leave that warning alone, so
    // afterwards both are on.
    ASSERT_TRUE(saveReport(entries).saved);
    EXPECT_TRUE(value(u"SELECT JeVystraha FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
    EXPECT_TRUE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'A1'"_s).toBool());
}

TEST_P(FailureReportSaveTest, AbbreviationAndDowntimeStartAsWritten)
{
    struct Case
    {
        QString popis;
        std::optional<QDate> date;
        std::optional<QTime> time;
        QString zkratka;
        QVariant prostojOd;
    };
    const QDate day(2026, 12, 17);
    // The abbreviation ends at 30 characters or at the first line break, whichever comes first: 40
    // digits are cut to 30, and "krátce" ends where the second line begins. The downtime start
    // needs both a date and a time; with one of them missing, null is stored rather than a guess
    // such as midnight.
    const QList<Case> cases{
        {u"0123456789012345678901234567890123456789"_s, day, QTime(6, 0),
         u"012345678901234567890123456789"_s, QDateTime(day, QTime(6, 0))},
        {u"krátce\nvíc"_s, day, std::nullopt, u"krátce"_s, QVariant()},
        {u"jen čas"_s, std::nullopt, QTime(6, 0), u"jen čas"_s, QVariant()},
    };
    for (const Case &c : cases) {
        NewReport entries = report();
        entries.popis = c.popis;
        entries.odstavenOdDate = c.date;
        entries.odstavenOdTime = c.time;
        const auto result = saveReport(entries);
        ASSERT_TRUE(result.saved);
        QSqlQuery row = db().exec(u"SELECT ZkratkaHlas, ProstojOd FROM Hlaseni WHERE PorHlas = ?"_s,
                                  {result.porHlas});
        ASSERT_TRUE(row.next());
        EXPECT_EQ(row.value(0).toString(), c.zkratka);
        // Whether the value is null is compared first, so a missing start can't pass as some
        // default time.
        EXPECT_EQ(row.value(1).isNull(), c.prostojOd.isNull()) << c.popis.toStdString();
        if (!c.prostojOd.isNull()) {
            EXPECT_EQ(row.value(1).toDateTime(), c.prostojOd.toDateTime());
        }
    }
}

TEST_P(FailureReportSaveTest, TheEwoRowOnlyInItsInstallation)
{
    NewReport entries = report();
    entries.ewo = handheld::maintenance::EwoEntries{u"analýza"_s, u"B"_s, {}, {}, u"5"_s, u"6"_s};
    entries.odstavenOdDate = QDate(2026, 12, 18);
    entries.odstavenOdTime = QTime(11, 0);
    // The analysis is filled in, yet without the installation setting the report is saved and the
    // analysis is left out with no error.
    ASSERT_TRUE(saveReport(entries).saved);
    EXPECT_EQ(count(u"EWOhlas"_s), 0);

    // The setting is read again at each save, so the same save object now writes the row.
    installations.ewoForm = u"MAIN"_s;
    const auto result = saveReport(entries);
    ASSERT_TRUE(result.saved) << prompt.lastText().toStdString();
    QSqlQuery ewo = db().exec(
        u"SELECT PorHlas, EvidCisloStroje, NazevStroje, Ana1, Ana2, Ana3, Ana4, Ana5, Ana6, Datum, "
        "BodOdstavky, Operace, Zacatek, ZavolaniCas, PopisPoruchy, TypPoruchy FROM EWOhlas"_s);
    ASSERT_TRUE(ewo.next());
    // A single row exists and it carries the second report's number, so the first save left none
    // behind.
    EXPECT_EQ(ewo.value(0).toInt(), result.porHlas);
    EXPECT_EQ(ewo.value(1).toString(), u"A1"_s);
    EXPECT_EQ(ewo.value(2).toString(), u"Stroj A1"_s);
    EXPECT_EQ(ewo.value(3).toString(), u"analýza"_s);
    EXPECT_EQ(ewo.value(4).toString(), u"B"_s);
    // Empty entries take the machine and the user's full name.
    EXPECT_EQ(ewo.value(5).toString(), u"A1"_s);
    EXPECT_EQ(ewo.value(6).toString(), u"Jan Novák"_s);
    EXPECT_EQ(ewo.value(7).toString(), u"5"_s);
    EXPECT_EQ(ewo.value(8).toString(), u"6"_s);
    // Datum keeps the day alone, at midnight. Zacatek is the entered start of the downtime, and
    // ZavolaniCas is the time of the save.
    EXPECT_EQ(ewo.value(9).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(0, 0)));
    // In this table BodOdstavky takes the machine's place, which the report keeps in Umisteni, and
    // not the BO1 of the report's own column.
    EXPECT_EQ(ewo.value(10).toString(), u"Hala 1"_s);
    EXPECT_EQ(ewo.value(11).toString(), u"Lisování"_s);
    EXPECT_EQ(ewo.value(12).toDateTime(), QDateTime(QDate(2026, 12, 18), QTime(11, 0)));
    EXPECT_EQ(ewo.value(13).toDateTime(), clock.now());
    EXPECT_EQ(ewo.value(14).toString(), entries.popis);
    EXPECT_EQ(ewo.value(15).toString(), u"POR"_s);
    EXPECT_FALSE(ewo.next());
}

TEST_P(FailureReportSaveTest, TwoReportsOfOneSecondKeepTheirOwnNumbers)
{
    // The clock shows the same second for both saves, so time, user and machine are equal and just
    // the number can tell the reports apart.
    NewReport first = report();
    first.photo1 = picture(u"prvni.png"_s);
    NewReport second = report();
    second.popis = u"Druhé hlášení"_s;
    // A different picture, so its bytes show which report a blob was filed under.
    second.photo1 = picture(u"druhe.png"_s, 80);
    const auto one = saveReport(first);
    const auto two = saveReport(second);
    ASSERT_TRUE(one.saved && two.saved);
    EXPECT_NE(one.porHlas, two.porHlas);
    // If the items were attached by looking up the latest or a matching report, the wrong photo
    // could turn up here.
    EXPECT_EQ(value(u"SELECT Foto FROM Pocketa WHERE PorHlas = ?"_s, {two.porHlas}).toByteArray(),
              bytesOf(second.photo1));
    EXPECT_EQ(value(u"SELECT ZkratkaHlas FROM Hlaseni WHERE PorHlas = ?"_s, {two.porHlas}),
              u"Druhé hlášení"_s);
}

TEST_P(FailureReportSaveTest, ChecksBeforeTheQuestion)
{
    // The recorder first, before any other check.
    NewReport empty;
    // The last argument says that the recorder is still running. The report is empty as well, but
    // no field is marked as missing, so the save stopped before it looked at the entries.
    EXPECT_EQ(save->start(empty, novak, true), FailureReportSave::Start::Refused);
    EXPECT_EQ(prompt.lastText(), u"Hlasová zpráva se stále nahrává, vypněte nahrávání."_s);
    EXPECT_FALSE(save->missing().any());

    struct Case
    {
        // The first five members are the input; the last three are the marks expected on the
        // screen for the machine, the type and the text.
        QString machine, type, popis, typ1;
        bool installation;
        bool evidCislo, typHlas, text;
    };
    // Each case lacks one thing, so exactly one mark may be set. A text of blanks counts as empty,
    // and the type and the IT mark are recognised in lower case as well.
    const QList<Case> cases{
        {{}, u"POR"_s, u"x"_s, u"LIS"_s, false, true, false, false},
        {u"A1"_s, {}, u"x"_s, u"LIS"_s, false, false, true, false},
        {u"A1"_s, u"POR"_s, u"  "_s, u"LIS"_s, false, false, false, true},
        // The one installation takes a plain failure without a text, but not on IT machines.
        {u"A1"_s, u"porucha"_s, {}, u"it"_s, true, false, false, true},
    };
    for (const Case &c : cases) {
        // No answer is queued here, because a refused save must not get as far as the question.
        prompt.clear();
        installations.emptyFailureText = c.installation ? u"MAIN"_s : QString();
        NewReport entries = report();
        entries.machine.evidCislo = c.machine;
        entries.typHlas = c.type;
        entries.popis = c.popis;
        entries.machine.typ1 = c.typ1;
        EXPECT_EQ(save->start(entries, novak, false), FailureReportSave::Start::Refused);
        EXPECT_EQ(prompt.lastText(), u"Nejsou vyplněné všechny požadované údaje!"_s);
        EXPECT_EQ(save->missing().evidCislo, c.evidCislo);
        EXPECT_EQ(save->missing().typHlas, c.typHlas);
        EXPECT_EQ(save->missing().popis, c.text);
    }
    // The setting is a list separated by commas, and a blank after the comma doesn't matter: MAIN
    // is still found as the second name.
    installations.emptyFailureText = u"X, MAIN"_s;
    NewReport plain = report();
    plain.typHlas = u"PORUCHA"_s;
    // Here the empty text is accepted, so the save reaches the question. Answering No ends it as
    // Declined, not Refused, and nothing is written.
    plain.popis.clear();
    prompt.queueAnswer(Answer::No);
    EXPECT_EQ(save->start(plain, novak, false), FailureReportSave::Start::Declined);
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
}

TEST_P(FailureReportSaveTest, NotConnectedOrLockedWritesNothing)
{
    // This client has not logged in. The question still comes first, and only after a Yes does the
    // save find that it can't run, so no wait panel appears.
    auto offline = client();
    FailureReportSave offlineSave(*offline, prompt, clock, installations);
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(offlineSave.start(report(), novak, false), FailureReportSave::Start::NotRun);
    EXPECT_EQ(prompt.lastText(), u"Chcete opravdu uložit?"_s);
    EXPECT_FALSE(offlineSave.frame().waitPanelShown());

    // A row in this table locks the system for the devices. It names the holder and the time, and
    // the refusal passes the holder's code and name on to the user.
    insertRow(u"ZamekG"_s,
              {{u"KdoZamkKod"_s, 4},
               {u"KdoZamkCeleJmeno"_s, u"Správce"_s},
               {u"KdyZamknuto"_s, QDateTime(QDate(2026, 12, 18), QTime(12, 0))},
               {u"DoKdy"_s, u"14:00"_s}});
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    EXPECT_EQ(save->start(report(), novak, false), FailureReportSave::Start::NotRun);
    // The question and then the refusal: the lock is looked up after the user has answered, not
    // before.
    ASSERT_EQ(prompt.texts().size(), 2);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Nelze!\r\n"_s));
    EXPECT_TRUE(prompt.lastText().contains(u"4 Správce"_s));
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
}

TEST_P(FailureReportSaveTest, MachinesOutsideTheRightsAreRefused)
{
    NewReport entries = report();
    // B1 is outside Novak's rights. The screen's checks let it through, so the refusal comes back
    // from the write itself.
    entries.machine.evidCislo = u"B1"_s;
    entries.typHlas = u"STOP"_s;
    entries.photo1 = picture(u"b1.png"_s);
    const auto result = saveReport(entries);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.failure, u"Hlášení se nepodařilo uložit!\r\nNemáte právo na stroj B1"_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_EQ(count(u"Pocketa"_s), 0);

    // A flag, a document, a blob or the machine's photo straight from a device.
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"B1"_s}, {u"Kdo"_s, u"Admin"_s}});
    const int theirs = value(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    handheld::remote::RecordWriter writer;
    using Kind = handheld::remote::RemoteField::Kind;
    // The calls go round the save and its checks, one for each way of touching a machine. The
    // server has to refuse them all with the same text.
    const QList<std::function<void()>> writes{
        [&] {
            writer.updateTableName = u"Stroje"_s;
            writer.primaryKey = u"EvidCislo"_s;
            writer.postUpdate(*device,
                              {{u"EvidCislo"_s, Kind::Text, u"B1"_s, u"B1"_s, false},
                               {u"JeStop"_s, Kind::Boolean, true, {}, true}});
        },
        [&] {
            // From here on, three of the writes name just the report's number. The server must
            // find the report's machine first and check the rights on that.
            writer.updateTableName = u"DokumentyHla"_s;
            writer.primaryKey = u"PorHlas"_s;
            writer.postInsert(*device,
                              {{u"PorHlas"_s, Kind::Number, theirs, {}, true},
                               {u"FileName"_s, Kind::Text, u"x.png"_s, {}, true}});
        },
        [&] {
            device->query(u"tblQVXfoto"_s,
                          {{u"PorHlas"_s, theirs},
                           {u"image"_s, u"AAAA"_s},
                           {u"ProfPC"_s, 1},
                           {u"IDstroje"_s, QString()}});
        },
        [&] {
            device->call(u"reportItem"_s,
                         {{u"PorHlas"_s, theirs},
                          {u"kind"_s, 1},
                          {u"FileName"_s, u"x.png"_s},
                          {u"FilePath"_s, u"x.png"_s}},
                         "AAAA");
        },
        [&] {
            // This one names the machine itself, as the flag update does.
            device->query(u"tblStrojeFotoEdit"_s,
                          {{u"vFoto"_s, u"AAAA"_s}, {u"vEvidCislo"_s, u"B1"_s}});
        },
    };
    for (const auto &write : writes)
        EXPECT_EQ(handheldtest::errorOf(write), u"Nemáte právo na stroj B1"_s);
    // The refusals are not enough: the rows are read back to see that nothing was written before
    // the error was raised.
    EXPECT_FALSE(value(u"SELECT JeStop FROM Stroje WHERE EvidCislo = 'B1'"_s).toBool());
    EXPECT_TRUE(value(u"SELECT Foto FROM Stroje WHERE EvidCislo = 'B1'"_s).isNull());
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);
    EXPECT_EQ(count(u"Pocketa"_s), 0);
}

// An item's request is checked whole before anything of it is written: one
// in the older form (Base64 in the JSON) gets a text asking for the update.
TEST_P(FailureReportSaveTest, AReportItemIsKeptOnlyWholeAndInItsPresentForm)
{
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"A1"_s}, {u"Kdo"_s, u"Novak"_s}});
    const int number = value(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    const QByteArray photo = bytesOf(picture(u"foto.png"_s));
    // The one path the server accepts for this item: the report's own folder and the item's file
    // name.
    const QString path = u"\\\\srv\\docs\\HLAS\\HLAS_%1\\foto.png"_s.arg(number);
    const QJsonObject item{{u"PorHlas"_s, number},
                           {u"kind"_s, 1},
                           {u"FileName"_s, u"foto.png"_s},
                           {u"FilePath"_s, path}};
    // Changes one value in a copy of a valid request, so a case can fail for no other reason than
    // the one it names.
    const auto with = [&](const QString &name, const QJsonValue &value) {
        QJsonObject changed = item;
        changed.insert(name, value);
        return changed;
    };
    // An image inside the JSON with no bytes after it is the older form. A photo sent as kind 3
    // shows that the voice note is judged by its content. Number 0 in the path belongs to no
    // report, and the refusal tells the path that was expected.
    const struct
    {
        const char *name;
        QJsonObject body;
        QByteArray bytes;
        QString refusal;
    } cases[] = {
        {"the older form",
         with(u"image"_s, QString::fromLatin1(photo.toBase64())),
         {},
         u"Aplikace Pocketa posílá přílohy hlášení ve starém tvaru, který server již nepřijímá. "
         "Aktualizujte ji."_s},
        {"a kind no report has", with(u"kind"_s, 4), photo, u"Neznámý druh přílohy hlášení."_s},
        {"no report", with(u"PorHlas"_s, u"x"_s), photo, u"Příloha nenáleží žádnému hlášení."_s},
        {"no bytes", item, {}, u"Příloha hlášení je prázdná."_s},
        {"a picture as the voice note", with(u"kind"_s, 3), photo,
         u"Hlasová poznámka není zvukový soubor WAVE."_s},
        {"a folder of another report",
         with(u"FilePath"_s, u"\\\\srv\\docs\\HLAS\\HLAS_0\\foto.png"_s), photo,
         u"Dokument hlášení leží jen ve složce hlášení: %1"_s.arg(path)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The request goes out without an open transaction, so a row written before the check
        // would stay in the tables and be counted below.
        EXPECT_EQ(handheldtest::errorOf([&] { device->call(u"reportItem"_s, c.body, c.bytes); }),
                  c.refusal);
    }
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);
    EXPECT_EQ(count(u"Pocketa"_s), 0);

    // Half of the photo, then the device is gone: even a commit after it
    // finds nothing of the item.
    using handheldtest::RawHttps;
    const QByteArray token = RawHttps::loginToken(server->port(), u"Novak"_s, u"Heslo1"_s);
    ASSERT_FALSE(token.isEmpty());
    RawHttps session;
    ASSERT_TRUE(session.open(server->port()));
    // Opens a transaction under this token. The broken upload uses the same token on a second
    // connection, so anything it wrote would become permanent with the commit.
    session.post(u"begin"_s, {}, token);
    ASSERT_EQ(session.answer().status, 200);
    {
        const QByteArray json = QJsonDocument(item).toJson(QJsonDocument::Compact);
        RawHttps torn;
        ASSERT_TRUE(torn.open(server->port()));
        // The head announces the full length of JSON and photo together, and also where the JSON
        // ends and the bytes begin.
        torn.sendHead(u"reportItem"_s, json.size() + photo.size(), token, json.size());
        // The JSON arrives whole and the photo by half, so the server knows everything about the
        // item except the rest of its bytes.
        torn.sendBody(json + photo.left(photo.size() / 2));
        // Gives the server time to take in what was sent before the connection breaks.
        QTest::qWait(200);
        // abort() closes at once and drops what is still waiting to be sent, like a device that
        // disappears.
        torn.socket().abort();
    }
    session.post(u"commit"_s, {}, token);
    // The commit itself succeeds. It has nothing to write, because a cut-off request never became
    // an item.
    ASSERT_EQ(session.answer().status, 200);
    EXPECT_EQ(count(u"DokumentyHla"_s), 0);
    EXPECT_EQ(count(u"Pocketa"_s), 0);

    // The same item sent whole is accepted, so the refusals above were not caused by the item
    // itself. The request carries no FilePopis; the server makes 1_Pocketa from the kind.
    device->call(u"reportItem"_s, item, photo);
    EXPECT_EQ(value(u"SELECT FilePopis FROM DokumentyHla WHERE PorHlas = ?"_s, {number}).toString(),
              u"1_Pocketa"_s);
    EXPECT_EQ(value(u"SELECT Foto FROM Pocketa WHERE PorHlas = ?"_s, {number}).toByteArray(),
              photo);
}

// The server refuses the last item: the report goes with it, and the screen
// keeps everything for a second save.
TEST_P(FailureReportSaveTest, AnItemTheServerRefusesLeavesNoReport)
{
    NewReport entries = report();
    entries.photo1 = picture(u"jedna.png"_s);
    entries.photo2 = picture(u"dva.png"_s);
    // The file has the name of a voice note but not its content, so the name can't be what
    // decides.
    entries.voiceFile = files.filePath(u"Pocketa_Voice_Hlas.wav"_s);
    QFile voice(entries.voiceFile);
    ASSERT_TRUE(voice.open(QIODevice::WriteOnly));
    voice.write(QByteArray(4000, 'v')); // no WAVE file
    voice.close();
    const auto result = saveReport(entries);
    // Both photos are in order and come before the voice note, so their rows must disappear
    // together with the report.
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(result.failure,
              u"Hlášení se nepodařilo uložit!\r\nHlasová poznámka není zvukový soubor WAVE."_s);
    for (const QString &table : {u"Hlaseni"_s, u"DokumentyHla"_s, u"Pocketa"_s, u"Mail"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    EXPECT_TRUE(QFile::exists(entries.voiceFile));

    // A proper voice note replaces the bad one and the other entries stay. Two photos and the note
    // make three documents and three blobs.
    entries.voiceFile = voiceNote(4000);
    ASSERT_TRUE(saveReport(entries).saved) << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"DokumentyHla"_s), 3);
    EXPECT_EQ(count(u"Pocketa"_s), 3);
}

TEST_P(FailureReportSaveTest, AReportUnderAnotherNameIsRefused)
{
    handheld::remote::RecordWriter writer;
    writer.updateTableName = u"Hlaseni"_s;
    writer.primaryKey = u"PorHlas"_s;
    using Kind = handheld::remote::RemoteField::Kind;
    // The device is logged in as Novak, so Admin as the reporter is turned down even though A1 is
    // within his rights.
    EXPECT_EQ(handheldtest::errorOf([&] {
                  writer.postInsert(*device,
                                    {{u"EvidCislo"_s, Kind::Text, u"A1"_s, {}, true},
                                     {u"Kdo"_s, Kind::Text, u"Admin"_s, {}, true}});
              }),
              u"Zapsat lze jen pod vlastním přihlašovacím jménem."_s);
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    // The login name is compared without regard to letter case: novak passes for Novak.
    writer.postInsert(*device,
                      {{u"EvidCislo"_s, Kind::Text, u"A1"_s, {}, true},
                       {u"Kdo"_s, Kind::Text, u"novak"_s, {}, true}});
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
}

TEST_P(FailureReportSaveTest, UnreadablePicturesAreRefusedBeforeAnythingIsWritten)
{
    NewReport entries = report();
    // Puts a sound file where the first photo belongs. The error names the file without its
    // folder, so the user can tell which item is meant.
    entries.photo1 = voiceNote(50); // no picture
    const auto result = saveReport(entries);
    EXPECT_FALSE(result.saved);
    EXPECT_EQ(
        result.failure,
        u"Hlášení se nepodařilo uložit!\r\nSoubor Pocketa_Voice_Hlas.wav není čitelný obrázek."_s);
    // The report row is missing too, so the picture was examined before the write had left
    // anything behind.
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    EXPECT_TRUE(QFile::exists(entries.photo1));
}

// The first rule matches its type by a "*" pattern and names the chosen
// person, the second matches the machine, the third another machine.
TEST_P(FailureReportSaveTest, MatchingRulesQueueOneMailEach)
{
    // This rule holds no address of its own. It takes the one of the person responsible for the
    // report, who is 13 here.
    addRule(u"TypHlas = 'PO*'"_s, {{u"TypAdr"_s, u"StrojZodpos"_s}});
    // With JeNazevPorHlas off, the subject leaves out the report's number and puts the machine
    // first, as the second mail shows.
    addRule(u"EvidCislo = 'A1'"_s,
            {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"udrzba-a1@example.com"_s}},
            {{u"JeNazevPorHlas"_s, false}});
    addRule(u"EvidCislo = 'A2'"_s,
            {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"jiny@example.com"_s}});
    // Its type matches, but the rule belongs to another event than a new report, so it must stay
    // silent.
    addRule(u"TypHlas = 'POR'"_s,
            {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"prevzeti@example.com"_s}}, {},
            u"PrevzetiHlas"_s);
    NewReport entries = report();
    entries.zodOsoba = 13; // chosen instead of the machine's 11
    const auto result = saveReport(entries);
    ASSERT_TRUE(result.saved);
    const QString number = QString::number(result.porHlas);

    EXPECT_EQ(value(u"SELECT ZodOsobaStroj FROM Hlaseni"_s).toInt(), 13);
    // Ordered by ID, the mails come in the order they were queued, which is the order of the
    // rules.
    QSqlQuery mails =
        db().exec(u"SELECT Sender, Recipients, Subject, Body FROM Mail ORDER BY ID"_s);
    ASSERT_TRUE(mails.next());
    EXPECT_EQ(mails.value(0).toString(), u"udrzba@example.com"_s);
    EXPECT_EQ(mails.value(1).toString(), u"vybrany@example.com"_s);
    EXPECT_EQ(mails.value(2).toString(), u"QVX č.hlášení "_s + number + u" (Ložisko hučí)"_s);
    // The lines put together for the mail end in \n\r, while the description keeps the \r\n it was
    // typed with. The comparison is exact, so both have to stay as they are.
    EXPECT_EQ(mails.value(3).toString(),
              u"QVX č.hlášení "_s + number
                  + u" (Ložisko hučí) \n\rStroj č. : A1 - Stroj A1\n\rTypHlášení : POR\n\r"
                    "Umístění : Hala 1\n\rNahlásil : Novak (18.12.2026 13:05:07) \n\r\n\r"
                    "Ložisko hučí\r\nPři rozběhu víc"_s);
    ASSERT_TRUE(mails.next());
    EXPECT_EQ(mails.value(1).toString(), u"udrzba-a1@example.com"_s);
    EXPECT_EQ(mails.value(2).toString(), u"A1 (Ložisko hučí) POR"_s);
    EXPECT_FALSE(mails.next());

    // The user sees one text for each queued mail, and the last text belongs to the last rule that
    // matched.
    EXPECT_TRUE(prompt.texts().contains(u"Mail:vybrany@example.com"_s));
    EXPECT_EQ(prompt.lastText(), u"Mail:udrzba-a1@example.com"_s);
    // Each mail also leaves a line at the end of the stored description, after a blank line. The
    // entries on the screen are not changed by it.
    EXPECT_EQ(value(u"SELECT Popis FROM Hlaseni"_s).toString(),
              entries.popis
                  + u"\n\nPosláno na Mail : vybrany@example.com"
                    "\n\nPosláno na Mail : udrzba-a1@example.com"_s);
}

TEST_P(FailureReportSaveTest, NotificationVariants)
{
    // The pattern fits A1, so a missing mail below is due to the type of the report and not to the
    // rule.
    addRule(u"EvidCislo = 'A*'"_s, {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"a@example.com"_s}});
    // A type that sends no mail queues nothing.
    NewReport quiet = report();
    quiet.typHlas = u"TICHY"_s;
    ASSERT_TRUE(saveReport(quiet).saved);
    EXPECT_EQ(count(u"Mail"_s), 0);

    // The cost-centre subject and no lines in the report's text.
    installations.costCentreSubject = u"MAIN"_s;
    // This setting is a comma-separated list as well, and MAIN is found in second place.
    installations.noMailNote = u"JINY,MAIN"_s;
    const auto result = saveReport(report());
    ASSERT_TRUE(result.saved);
    // The quiet report queued nothing, so this is the single mail in the table. Its subject has
    // the machine and the cost centre between the number and the abbreviation.
    EXPECT_EQ(value(u"SELECT Subject FROM Mail"_s).toString(),
              u"QVX č.hlášení %1 - A1 - NS10 (Ložisko hučí)"_s.arg(result.porHlas));
    // The mail went out, but the description stays exactly as it was entered.
    EXPECT_EQ(value(u"SELECT Popis FROM Hlaseni WHERE PorHlas = ?"_s, {result.porHlas}).toString(),
              report().popis);
}

TEST_P(FailureReportSaveTest, ANotificationErrorLeavesTheReportCommitted)
{
    addRule(u"EvidCislo = 'A1'"_s, {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"a@example.com"_s}});
    // Blocks the mail table alone, so the report is written as usual and the trouble starts with
    // the notification.
    failInserts(u"Mail"_s);
    const auto result = saveReport(report());
    // The save counts as done because the report was committed before the mail was tried. The user
    // gets the success text first and the mail error after it.
    EXPECT_TRUE(result.saved);
    EXPECT_EQ(count(u"Hlaseni"_s), 1);
    EXPECT_TRUE(prompt.texts().contains(saved.arg(result.porHlas)));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Mail sending error:\r\n\r\n"_s))
        << prompt.lastText().toStdString();
    // Asking again for the same report is refused: it was notified once.
    allowInserts(u"Mail"_s);
    // Mail inserts work again at this point, so the table stays empty because of the refusal and
    // not because of the block.
    handheld::maintenance::ReportNotification(*device, prompt)
        .notify({u"NoveHlas"_s, result.porHlas, u"b"_s, u"s"_s, u"s"_s}, true);
    EXPECT_EQ(prompt.lastText(),
              u"Mail sending error:\r\n\r\nHlášení č. %1 nebylo uloženo tímto "
              "zařízením"_s.arg(result.porHlas));
    EXPECT_EQ(count(u"Mail"_s), 0);
}

TEST_P(FailureReportSaveTest, TheFilterCheckNamesTheRulesTheServerCannotUse)
{
    addRule(u"EvidCislo = 'A1'"_s, {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"a@example.com"_s}});
    // The filter names a column that doesn't exist. The rule's number is kept, since the message
    // has to point to this rule and not to the good one.
    const int broken =
        addRule(u"Neznamy = 'x'"_s, {{u"TypAdr"_s, u"Mail"_s}, {u"Adresa"_s, u"b@example.com"_s}});
    // The rules are the administrator's: another user learns nothing of them.
    handheld::maintenance::ReportNotification(*device, prompt).testFilters();
    ASSERT_EQ(prompt.texts().size(), 1);
    EXPECT_FALSE(prompt.lastText().contains(u"PorFP"_s)) << prompt.lastText().toStdString();
    prompt.clear();
    const auto admin = loggedIn(u"Admin"_s, u"Heslo4"_s);
    handheld::maintenance::ReportNotification check(*admin, prompt);
    check.testFilters();
    ASSERT_EQ(prompt.texts().size(), 1);
    // The message names both the rule and its filter. The filter's number is read from the table
    // because addRule returns just the rule's.
    EXPECT_TRUE(
        prompt.lastText().startsWith(u"Chyba PorFP: %1 - filtr č. %2\r\n\r\n"_s.arg(broken).arg(
            value(u"SELECT FiltrHlas FROM FiltrPager WHERE PorFP = ?"_s, {broken}).toInt())))
        << prompt.lastText().toStdString();
    // The broken rule stays in the table but is no longer active. Inactive rules are left out of
    // the check, so the result is now OK.
    db().exec(u"UPDATE FiltrPager SET JeAkt = ? WHERE PorFP = ?"_s, {false, broken});
    prompt.clear();
    check.testFilters();
    EXPECT_EQ(prompt.lastText(), u"Kontrola OK!"_s);
}

// TEST_P bodies run only once their fixture is instantiated, so the second fixture below needs a
// line of its own.
VELMARIS_INSTANTIATE_BACKENDS(FailureReportSaveTest);

// A small item limit on the server: the device refuses larger items before
// anything is written, and the server refuses one sent past the device.
class ReportItemLimitTest : public maintenancetest::ReportSaveFixture
{
protected:
    // Both limits are in bytes and small enough for the tests to pass them with tiny files.
    QVariantMap serviceSettings() const override
    {
        return {{u"MaxPhotoBytes"_s, 2000}, {u"MaxVoiceBytes"_s, 3000}};
    }
};

TEST_P(ReportItemLimitTest, LargerItemsAreRefusedBeforeAnythingIsWritten)
{
    NewReport entries = report();
    // One byte above the limit for a voice note.
    entries.voiceFile = voiceNote(3001);
    prompt.queueAnswer(Answer::Yes);
    // Calls write() directly, so the result is returned at once and no event loop is needed.
    const auto result = save->write(entries, novak);
    EXPECT_FALSE(result.saved);
    // Sizes are shown in MiB with one decimal, so 3001 and 3000 bytes both read as 0.0 here.
    EXPECT_EQ(result.failure,
              u"Hlášení se nepodařilo uložit!\r\nHlasová zpráva má 0.0 MiB, "
              "server přijme nejvýše 0.0 MiB."_s);
    // 3000 bytes are exactly the limit and allowed. The refusal that follows is about the photo
    // and no longer about the voice note.
    entries.voiceFile = voiceNote(3000);
    entries.photo1 = picture(u"velka.png"_s, 40);
    EXPECT_FALSE(save->write(entries, novak).saved);
    EXPECT_TRUE(prompt.lastText().contains(u"Fotografie má"_s));
    EXPECT_EQ(count(u"Hlaseni"_s), 0);

    // The upload below needs an existing report, and the refused saves left none.
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"A1"_s}});
    const int number = value(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    EXPECT_TRUE(handheldtest::errorOf([&] {
                    device->query(
                        u"tblQVXfoto"_s,
                        {{u"PorHlas"_s, number},
                         {u"image"_s, QString::fromLatin1(QByteArray(2001, 'x').toBase64())},
                         {u"ProfPC"_s, 1},
                         {u"IDstroje"_s, QString()}});
                }).startsWith(u"Fotografie má"_s));
    EXPECT_EQ(count(u"Pocketa"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(ReportItemLimitTest);

} // namespace
