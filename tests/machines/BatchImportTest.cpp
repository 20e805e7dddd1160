/*
 * Drives the batch import of tool readings from text line to database. BatchRuns turns the text
 * files of a temporary batch folder into a work file; BatchImport::load() checks its records and
 * import() writes the readings, moves the tools' states and marks the records done. The first
 * tests call BatchSource directly, without a database; the others use the ScreenTest fixture and
 * go through these classes, the menu or the unattended run. Settings are read when an object is
 * built, so a test changes Param or the registry before that.
 */
#include "ScreenFixture.h"

#include "TestServers.h"
#include "core/data/RowLock.h"
#include "core/db/Connection.h"
#include "core/services/CurlSmtpSender.h"
#include "shell/jobs/GeneralMail.h"
#include "machines/diagnostics/BatchFile.h"
#include "machines/diagnostics/BatchImport.h"
#include "machines/diagnostics/BatchRuns.h"
#include "machines/diagnostics/BatchSource.h"
#include "machines/forms/TfrmDenikDgDav.h"
#include "machines/forms/TfrmPrehledDavek.h"
#include "ui/forms/DatasetGrid.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using machines::diagnostics::BatchFile;
using machines::diagnostics::BatchImport;
using machines::diagnostics::BatchRuns;
using machines::diagnostics::BatchSource;

namespace {

// Text after the last separator is dropped, so "5" without a closing semicolon is lost. From the
// seventh field on, the rest of the line stays in one piece with its separators, as in "P1;P2;",
// and the sixth field comes out empty: the "y" is not kept.
TEST(BatchSourceTest, AFieldCountsOnlyWhenASeparatorFollowsIt)
{
    struct Case
    {
        QString line;
        QStringList fields;
    };
    const Case cases[] = {
        {u"N1;x;02.01.2025;5;"_s, {u"N1"_s, u"x"_s, u"02.01.2025"_s, u"5"_s}},
        {u"N1;x;02.01.2025;5"_s, {u"N1"_s, u"x"_s, u"02.01.2025"_s}},
        {u"N1;x;02.01.2025;5;M7;y;P1;P2;"_s,
         {u"N1"_s, u"x"_s, u"02.01.2025"_s, u"5"_s, u"M7"_s, QString(), u"P1;P2;"_s}},
        {QString(), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(BatchSource::fields(c.line), c.fields);
    }
}

TEST(BatchSourceTest, EachVariantReadsItsOwnDatesAndValues)
{
    const BatchSource source(QLocale(QLocale::Czech));
    using V = BatchSource::Variant;
    // MultiFile takes a dotted date without leading zeros and a decimal comma. Hours and Strokes
    // take slashes and a decimal point although the locale is Czech, and hours above 24 are cut to
    // 24.
    EXPECT_EQ(source.record(u"N1;;1.12.2024;2,5;"_s, V::MultiFile, false).value(2).toDate(),
              QDate(2024, 12, 1));
    EXPECT_DOUBLE_EQ(source.record(u"N1;;24/12/2024;30.5;"_s, V::Hours, false).value(3).toDouble(),
                     24);
    EXPECT_DOUBLE_EQ(
        source.record(u"N1;;24/12/2024;1 234.5;"_s, V::Strokes, false).value(3).toDouble(), 1234.5);
    // A spreadsheet error text in place of the tool or the value gives an empty record, which is
    // no error; a date that does not exist throws.
    EXPECT_TRUE(source.record(u"#N/A;;24/12/2024;5;"_s, V::Hours, false).isEmpty());
    EXPECT_TRUE(source.record(u"N1;;24/12/2024;#DIV/0!;"_s, V::Strokes, false).isEmpty());
    EXPECT_ANY_THROW(source.record(u"N1;;32.13.2024;5;"_s, V::Standard, false));
    // Fields five and six are empty, so "P1;" is the rest of the line and lands in column 6 with
    // its semicolon. A new record starts as not done.
    const QVariantList product = source.record(u"N1;;02.01.2025;5;;;P1;"_s, V::Standard, true);
    EXPECT_EQ(product.value(6).toString(), u"P1;"_s);
    EXPECT_FALSE(product.value(BatchFile::doneColumn).toBool());
}

TEST(BatchSourceTest, OnlyPlainNamesInsideTheFolderAreRead)
{
    QTemporaryDir folder;
    // A name that leads out of the folder, by a parent step or an absolute path, gives an empty
    // string instead of a path.
    EXPECT_TRUE(BatchSource::inFolder(folder.path(), u"../secret.txt"_s).isEmpty());
    EXPECT_TRUE(BatchSource::inFolder(folder.path(), u"/etc/passwd"_s).isEmpty());
    EXPECT_EQ(BatchSource::inFolder(folder.path(), u"Qvxdgdav.txt"_s),
              QDir(folder.path()).absoluteFilePath(u"Qvxdgdav.txt"_s));
}

// The batch of the standard installation from its text file in the batch
// folder: tools N1 (counting) and N2 (state).
class BatchImportTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure in ScreenTest::SetUp() ends only the base method; without this
        // check the code below would go on without a ready database.
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // CestaDG points the import at the temporary folder. With DeleteDGtxt off the text file
        // outlives an import, so a test can prepare the same text twice. UPDATE changes nothing in
        // an empty table, hence the row inserted above.
        db().exec(u"UPDATE Param SET CestaDG = ?, JeDavkaTxt = ?, DeleteDGtxt = ?"_s,
                  {batchFolder.path(), true, false});
        if (count(u"Eparam"_s) == 0)
            db().exec(u"INSERT INTO Eparam (MailDiagErr) VALUES (?)"_s, {u"udrzba@example.com"_s});
        else
            db().exec(u"UPDATE Eparam SET MailDiagErr = ?"_s, {u"udrzba@example.com"_s});
        // N1 counts: a reading of 5 takes it from 100 to 105. N2 holds a state: a reading of 80
        // replaces its 50. The expected values in the tests start from these two numbers.
        for (const auto &[number, type, state] :
             {std::tuple{u"N1"_s, u"Napocet"_s, 100.0}, std::tuple{u"N2"_s, u"Stav"_s, 50.0}})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number},
                       {u"Nazev"_s, number},
                       {u"JeNastroj"_s, true},
                       {u"TypOdectu"_s, type},
                       {u"StavDg"_s, state}});
        BatchFile::create(path(BatchRuns::workFileName), BatchFile::standardColumns());
    }
    QString path(const QString &name) const { return QDir(batchFolder.path()).filePath(name); }
    // Replaces the whole text. The file is closed on return, so prepare() sees it complete; a
    // failed ASSERT leaves only this helper, not the test.
    void writeSource(const QByteArray &text)
    {
        QFile file(path(BatchRuns::textFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
    // Reads the settings anew on each call, so changes a test made to Param or the registry count.
    // A problem fails the test but does not stop it: the path is returned all the same.
    QString prepare()
    {
        const BatchRuns runs(db(), clock, BatchRuns::Settings::read(db(), *registry));
        const BatchRuns::Prepared prepared = runs.prepareAttended();
        EXPECT_TRUE(prepared.problem.isEmpty()) << prepared.problem.toStdString();
        return prepared.workFile;
    }
    QVariant value(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    // Takes its settings at this moment, so a test that needs other Param values sets them first.
    BatchImport batch() { return {db(), clock, u"admin"_s, BatchImport::Settings::read(db())}; }
    // The rows of a query, each row's values joined by "|".
    QStringList rows(const QString &sql)
    {
        QStringList lines;
        QSqlQuery query = db().exec(sql);
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            lines << values.join(u'|');
        }
        return lines;
    }

    QTemporaryDir batchFolder;
};

// One unknown tool blocks the whole batch: the good line of N1 is not left in the work table
// either. An unknown product only adds a line to the log.
TEST_P(BatchImportTest, AnUnknownToolBlocksTheBatchAndAWarningDoesNot)
{
    writeSource("N1;a;02.01.2025;5;\nN9;b;02.01.2025;7;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    BatchImport::Load load = import.load(file);
    EXPECT_TRUE(load.blocked);
    EXPECT_EQ(load.log, QStringList{u"Nástroj neexistuje - N9"_s});
    EXPECT_EQ(count(u"DenikDgDav"_s), 0);

    // The product takes the rest of the line as it is, so no closing semicolon is written here; it
    // would become part of the name.
    writeSource("N1;a;02.01.2025;5;;;P1\n");
    BatchFile again(prepare());
    load = import.load(again);
    EXPECT_FALSE(load.blocked) << "a missing product only warns";
    EXPECT_TRUE(load.log.value(0).startsWith(u"Výrobek neexistuje - P1"_s));
    EXPECT_EQ(load.rows, 1);
}

TEST_P(BatchImportTest, ImportingAFileTwiceSkipsTheCountingReadingsAlreadyThere)
{
    writeSource("N1;a;02.01.2025;5;\nN2;b;02.01.2025;80;\n");
    {
        // The inner braces end the first BatchFile before prepare() makes the work file again
        // below.
        BatchFile file(prepare());
        BatchImport import = batch();
        const BatchImport::Load load = import.load(file);
        EXPECT_FALSE(import.looksImported(file, load.sum));
        const BatchImport::Result result = import.import(file, load);
        EXPECT_TRUE(result.log.isEmpty()) << result.log.join(u'|').toStdString();
        EXPECT_EQ(result.written, 2);
        EXPECT_TRUE(file.isDone(0) && file.isDone(1)) << "the records are marked done";
    }
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(), 105);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N2'"_s).toDouble(), 80);
    EXPECT_TRUE(value(u"SELECT PustitPlan FROM Stroje WHERE EvidCislo = 'N1'"_s).toBool());
    EXPECT_EQ(value(u"SELECT PocV FROM DenikDgDavH"_s).toInt(), 2);

    // The same text read again: the repeat test notices it; imported anyway,
    // the counting reading is skipped and the state reading written again.
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    // The answer is advice only: import() does not refuse the file, it tests each counting reading
    // for a repeat by itself.
    EXPECT_TRUE(import.looksImported(file, load.sum));
    const BatchImport::Result result = import.import(file, load);
    EXPECT_EQ(result.log,
              QStringList{u"1. Neimportováno! Dávka již existuje - N1/"_s
                          + QLocale().toString(QDate(2025, 1, 2), QLocale::ShortFormat) + u"/5"_s});
    EXPECT_EQ(result.written, 1);
    EXPECT_TRUE(file.isDone(0) && file.isDone(1));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM DenikDg WHERE EvidCislo = 'N1'"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM DenikDg WHERE EvidCislo = 'N2'"_s).toInt(), 2);
    // The second import gets a head row of its own, although one of its two readings was skipped.
    EXPECT_EQ(count(u"DenikDgDavH"_s), 2);
}

TEST_P(BatchImportTest, TheAttendedImportRunsFromTheMenuAndTheBatchIsListed)
{
    writeSource("N1;a;02.01.2025;5;\n");
    prompt.clear();
    QAction *item = window->menuAction(u"Importdvky1"_s);
    ASSERT_TRUE(item && item->isEnabled());
    // Registered before trigger(), which opens the form modally and comes back only after it
    // closes; set up later, nobody would click the import button.
    whenModalShows([this](QWidget &modal) {
        auto *form = qobject_cast<machines::TfrmDenikDgDav *>(&modal);
        ASSERT_TRUE(form);
        EXPECT_EQ(form->loaded().rows, 1);
        ASSERT_TRUE(form->importButton()->isEnabled());
        form->importButton()->click();
    });
    item->trigger();
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(), 105);
    EXPECT_TRUE(QFile::exists(path(BatchRuns::textFileName))) << "the standard source stays";
    openFromMenu(u"Pehledimportovanchdvek1"_s, [](QWidget &modal) {
        auto *list = qobject_cast<machines::TfrmPrehledDavek *>(&modal);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->grid()->model()->rowCount(), 1);
    });
}

TEST_P(BatchImportTest, TheUnattendedRunAlwaysLeavesItsMessage)
{
    writeSource("N1;a;02.01.2025;5;\n");
    BatchRuns runs(db(), clock, BatchRuns::Settings::read(db(), *registry));
    QStringList mails;
    QStringList failures;
    // Notes the address before reporting failure, so mails shows that sending was tried even
    // though nothing was delivered.
    const auto mailDown = [&](const QString &to, const QString &, const QString &) {
        mails << to;
        return false;
    };
    const auto logged = [&](const QString &line) { failures << line; };
    EXPECT_TRUE(runs.runUnattended(u"admin"_s, 1, mailDown, logged).isEmpty());
    const QString day = QLocale().toString(clock.today(), QLocale::ShortFormat);
    EXPECT_EQ(value(u"SELECT MsgObject FROM Message"_s).toString(), day + u" OK"_s);
    EXPECT_TRUE(mails.isEmpty());

    // The next night the source is gone: an error, told although the mail
    // server does not answer.
    QFile::remove(path(BatchRuns::textFileName));
    // The missing source is reported three ways: in the returned list, as a stored message and by
    // mail to the address in MailDiagErr.
    EXPECT_EQ(runs.runUnattended(u"admin"_s, 1, mailDown, logged),
              QStringList{u"File Qvxdgdav.txt not found!"_s});
    // Two messages exist by now; the descending order puts this night's before the OK one, as
    // value() gives a single value.
    EXPECT_EQ(value(u"SELECT MsgObject FROM Message ORDER BY MsgID DESC"_s).toString(),
              day + u" Chyba!!!"_s);
    EXPECT_EQ(value(u"SELECT MsgText FROM Message ORDER BY MsgID DESC"_s).toString(),
              u"File Qvxdgdav.txt not found!"_s);
    EXPECT_EQ(value(u"SELECT MsgAut FROM MsgTarget ORDER BY MsgID DESC"_s).toString(),
              u"AUTO IMPORT DG"_s);
    EXPECT_EQ(mails, QStringList{u"udrzba@example.com"_s});
    EXPECT_EQ(failures.size(), 1);
}

// With ImpDiagPellar on, the fifth field names the machine the tool is connected to, by its
// JineEvidCislo. Left empty it blocks the batch. L-1 finds LIS1, and the reading stores both
// numbers and the -5 unchanged.
TEST_P(BatchImportTest, ConnectedNumbersAttachTheToolAndKeepTheSign)
{
    db().exec(u"UPDATE Param SET ImpDiagPellar = ?"_s, {true});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"LIS1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"JeNastroj"_s, false},
               {u"JineEvidCislo"_s, u"L-1"_s}});
    writeSource("N1;a;02.01.2025;-5;;\n");
    BatchFile blocked(prepare());
    BatchImport import = batch();
    EXPECT_EQ(import.load(blocked).log,
              QStringList{u"U Nástroje není zapsán k jakému stroji je připojen! - N1"_s});

    writeSource("N1;a;02.01.2025;-5;L-1;\n");
    BatchFile file(prepare());
    const BatchImport::Load load = import.load(file);
    ASSERT_FALSE(load.blocked) << load.log.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(load.sum, -5);
    EXPECT_TRUE(import.import(file, load).log.isEmpty());
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DenikDg"_s).toDouble(), -5) << "the sign is kept";
    EXPECT_EQ(value(u"SELECT PripojenK FROM DenikDg"_s).toString(), u"LIS1"_s);
    EXPECT_EQ(value(u"SELECT PripojenKjineCis FROM DenikDg"_s).toString(), u"L-1"_s);
    EXPECT_TRUE(file.isDone(0));
}

// With ImpDiagTilbern on, the first field is looked up in JineEvidCislo instead of EvidCislo. N1
// and N2 both get T-1, so one line becomes two readings: written is 2 though the file holds a
// single record, and that record is marked done.
TEST_P(BatchImportTest, OtherNumbersReachEveryMachineOfThatNumberAndOnlyThose)
{
    db().exec(u"UPDATE Param SET ImpDiagTilbern = ?"_s, {true});
    db().exec(u"UPDATE Stroje SET JineEvidCislo = 'T-1'"_s);
    writeSource("N1;a;02.01.2025;5;\n");
    BatchFile byOwnNumber(prepare());
    BatchImport import = batch();
    EXPECT_EQ(import.load(byOwnNumber).log, QStringList{u"Stroj neexistuje - N1"_s})
        << "the machine's own number is not looked for";

    writeSource("T-1;a;02.01.2025;5;\n");
    BatchFile file(prepare());
    const BatchImport::Load load = import.load(file);
    ASSERT_FALSE(load.blocked) << load.log.join(u'|').toStdString();
    const BatchImport::Result done = import.import(file, load);
    EXPECT_TRUE(done.log.isEmpty()) << done.log.join(u'|').toStdString();
    EXPECT_EQ(done.written, 2);
    EXPECT_EQ(value(u"SELECT EvidCislo FROM DenikDg ORDER BY EvidCislo"_s).toString(), u"N1"_s);
    EXPECT_EQ(count(u"DenikDg"_s), 2) << "a reading for each machine of the other number";
    EXPECT_TRUE(file.isDone(0));
}

// Without ImpDiagPellar the sign counts in the sum but not in the stored reading: -5 gives a sum
// of -5 and a DavkaDg of 5. The search for the file's record must allow for this, or the import
// would stop at the row.
TEST_P(BatchImportTest, ANegativeValueWithoutConnectedNumbersIsStoredAsItsSize)
{
    writeSource("N1;a;02.01.2025;-5;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    EXPECT_DOUBLE_EQ(load.sum, -5) << "the batch sum keeps the sign";
    EXPECT_TRUE(import.import(file, load).log.isEmpty()) << "the file's record is found";
    EXPECT_DOUBLE_EQ(value(u"SELECT DavkaDg FROM DenikDg"_s).toDouble(), 5);
    EXPECT_TRUE(file.isDone(0));
}

TEST_P(BatchImportTest, TheErrorMailOfTheUnattendedRunReachesTheMailServer)
{
    const std::optional<testsupport::SmtpServer> server = testsupport::smtpServer();
    if (!server)
        GTEST_SKIP() << "VELMARIS_TEST_SMTP not set";
    // A new address for each run, so mails that earlier runs left in the server's store are not
    // counted.
    const QString recipient =
        u"dg-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces) + u"@example.test"_s;
    // Written before Settings::read() below, so that the run mails this recipient and not the one
    // from SetUp().
    db().exec(u"UPDATE Eparam SET SMTPtype = 2, SMTPhost = ?, SMTPport = ?, SMTPuserID = ?, "
              "SMTPpassword = ?, SMTPmail = ?, MailDiagErr = ?"_s,
              {u"localhost"_s, server->port, server->user, server->password,
               u"udrzba@example.test"_s, recipient});
    core::services::CurlSmtpSender sender;
    shell::jobs::GeneralMail mail(db(), clock, sender, server->certificate);
    BatchRuns runs(db(), clock, BatchRuns::Settings::read(db(), *registry));
    // No source tonight: an error, mailed.
    runs.runUnattended(u"admin"_s, 1,
                       [&mail](const QString &to, const QString &subject, const QString &body) {
                           return mail.ZaslatMailSMTPobecny(to, subject, body);
                       });
    // Looks into the server's own store, so the test proves that the mail arrived and not only
    // that the sender reported success.
    const QStringList mails = testsupport::mailsTo(server->store, recipient, 1);
    ASSERT_EQ(mails.size(), 1);
    EXPECT_TRUE(mails.constFirst().contains(u"Chyba importu DG!!!"_s));
}

TEST_P(BatchImportTest, ASecondWorkstationImportingTheSameFileIsToldAndWritesNothing)
{
    writeSource("N1;a;02.01.2025;5;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    core::db::Connection other(u"otherWorkstation"_s);
    other.open(testDatabase().params());
    {
        // Lives in the inner braces so that the lock is given up before its connection closes and
        // before the second try.
        core::data::RowLock importing(other);
        // The key is the work file's name in upper case. It must equal the key import() asks for,
        // or the two would not meet.
        importing.acquire(u"DenikDgDavH"_s, {BatchRuns::workFileName.toUpper()});
        try {
            import.import(file, load);
            ADD_FAILURE() << "the import went on";
        } catch (const std::runtime_error &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      BatchImport::lockedText(BatchRuns::workFileName));
        }
        EXPECT_EQ(count(u"DenikDg"_s), 0);
        EXPECT_EQ(count(u"DenikDgDavH"_s), 0);
        EXPECT_FALSE(file.isDone(0)) << "the record waits for the next run";
    }
    other.close();
    // The refused import used nothing up: the same file and load go through once the lock is gone.
    EXPECT_TRUE(import.import(file, load).log.isEmpty());
    EXPECT_TRUE(file.isDone(0));
}

TEST_P(BatchImportTest, MultiFileSourcesArePutAsideAfterACleanImport)
{
    registry->setValue(u"Diagnostics/BatchMultiFile"_s, u"MF"_s);
    db().exec(u"UPDATE Param SET AdrKod = 'MF'"_s);
    // The first two names fit, whatever their case; jine.txt does not. It holds the unknown tool
    // N9, so reading it would block the batch and fail the test.
    for (const auto &[name, text] :
         {std::pair{u"QVXDGDAV_1.txt"_s, QByteArray("N1;;1.12.2024;2,5;\n")},
          std::pair{u"qvxdgdav2.txt"_s, QByteArray("N1;;2.12.2024;1;\n")},
          std::pair{u"jine.txt"_s, QByteArray("N9;;2.12.2024;1;\n")}}) {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    BatchRuns runs(db(), clock, BatchRuns::Settings::read(db(), *registry));
    ASSERT_EQ(runs.settings().installation, BatchRuns::Installation::MultiFile);
    EXPECT_TRUE(runs.runUnattended(u"admin"_s, 1, {}, {}).isEmpty());
    // Both files go into the one run: 100 + 2.5 + 1 = 103.5.
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(),
                     103.5);
    // The leading underscore puts a file aside: its name no longer fits, which is why the next run
    // finds nothing.
    EXPECT_TRUE(QFile::exists(path(u"_QVXDGDAV_1.txt"_s)));
    EXPECT_TRUE(QFile::exists(path(u"_qvxdgdav2.txt"_s)));
    EXPECT_TRUE(QFile::exists(path(u"jine.txt"_s)));
    // The next night nothing is left to read.
    EXPECT_EQ(runs.runUnattended(u"admin"_s, 1, {}, {}),
              QStringList{u"Žádný soubor Qvxdgdav.txt nenalezen!"_s});
}

TEST_P(BatchImportTest, TheSpreadsheetFilesSkipTheirTitleLine)
{
    registry->setValue(u"Diagnostics/BatchSpreadsheet"_s, u"XL"_s);
    db().exec(u"UPDATE Param SET AdrKod = 'XL'"_s);
    QFile hours(path(u"MOTOHODINY.csv"_s));
    ASSERT_TRUE(hours.open(QIODevice::WriteOnly));
    hours.write("Stroj;Text;Datum;Hodiny;\nN1;;02/01/2025;30.5;\n#N/A;;02/01/2025;3;\n");
    // Closed by hand because hours stays in scope; text still in its buffer would be missing when
    // prepareAttended() reads the file.
    hours.close();
    BatchRuns runs(db(), clock, BatchRuns::Settings::read(db(), *registry));
    const BatchRuns::Prepared prepared = runs.prepareAttended();
    ASSERT_TRUE(prepared.problem.isEmpty()) << prepared.problem.toStdString();
    BatchFile work(prepared.workFile);
    // One record remains of three lines: the title is skipped, and the #N/A line gives an empty
    // record that is left out.
    ASSERT_EQ(work.recordCount(), 1);
    EXPECT_EQ(work.record(0).value(0).toString(), u"N1"_s);
    EXPECT_DOUBLE_EQ(work.record(0).value(3).toDouble(), 24) << "hours are at most 24";
}

// Several readings of a tool in one batch: each starts where the one before
// ended, the numbers follow the work table's order (tool, then file order),
// the tool keeps its last reading's number and state, and the first reading
// of a tool out of production moves it there, the movement numbered and
// named after the batch.
TEST_P(BatchImportTest, EachToolsReadingsFollowOneAnotherAndTheFirstMovesItIntoProduction)
{
    // With these two set, a tool's first reading moves it from Sklad to Vyroba under the code V1.
    db().exec(u"UPDATE Param SET JePohNastrVSzDavky = ?, KodStavV = ?"_s, {true, u"V1"_s});
    db().exec(u"UPDATE Stroje SET Stav = 'Sklad', KodStav = 'S1'"_s);
    // A reading and a movement of a tool outside the batch, numbered by
    // their tables.
    const auto otherToolsRows = [this](const QString &number) {
        // PorOdectu and PorPoh are left out, so the database hands out the next number and shows
        // where its counter stands.
        insertRow(u"DenikDg"_s,
                  {{u"EvidCislo"_s, number},
                   {u"TypOdectu"_s, u"Napocet"_s},
                   {u"MinStavDg"_s, 0},
                   {u"DavkaDg"_s, 0},
                   {u"StavDg"_s, 0},
                   {u"DatOdectu"_s, QDate(2024, 1, 1)}});
        insertRow(
            u"PohNastr"_s,
            {{u"EvidCislo"_s, number}, {u"Stav"_s, u"Sklad"_s}, {u"DatPoh"_s, QDate(2024, 1, 1)}});
    };
    // The counters stand where earlier rows left them.
    otherToolsRows(u"X"_s);
    // N2 stands first and last in the file, while the readings are numbered N1, N1, N2, N2.
    writeSource("N2;a;02.01.2025;80;\nN1;b;02.01.2025;5;\nN1;c;03.01.2025;7;\n"
                "N2;d;03.01.2025;90;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    ASSERT_FALSE(load.blocked) << load.log.join(u'|').toStdString();
    EXPECT_DOUBLE_EQ(load.sum, 182);
    const BatchImport::Result result = import.import(file, load);
    EXPECT_TRUE(result.log.isEmpty()) << result.log.join(u'|').toStdString();
    EXPECT_EQ(result.written, 4);
    const QString batchNumber = QString::number(result.batch);
    // X took number 1, so the batch has 2 to 5. A row's MinStavDg is the StavDg of the tool's row
    // before. For the state tool N2, DavkaDg is the difference: 80 - 50 = 30, then 90 - 80 = 10.
    // VyvolStav and VyvolKodStav are filled only on the reading that moved the tool.
    EXPECT_EQ(
        rows(u"SELECT PorOdectu, EvidCislo, MinStavDg, DavkaDg, StavDg, CisDavky, Kdo, "
             "VyvolStav, VyvolKodStav FROM DenikDg WHERE EvidCislo <> 'X' ORDER BY PorOdectu"_s),
        (QStringList{u"2|N1|100|5|105|"_s + batchNumber + u"|admin|Vyroba|V1"_s,
                     u"3|N1|105|7|112|"_s + batchNumber + u"|admin||"_s,
                     u"4|N2|50|30|80|"_s + batchNumber + u"|admin|Vyroba|V1"_s,
                     u"5|N2|80|10|90|"_s + batchNumber + u"|admin||"_s}));
    // Each tool holds its last reading, 112 with number 3 and 90 with number 5, and the number of
    // its movement.
    EXPECT_EQ(rows(u"SELECT EvidCislo, StavDg, PorOdectu, Stav, KodStav, PorPohybu "
                   "FROM Stroje ORDER BY EvidCislo"_s),
              (QStringList{u"N1|112|3|Vyroba|V1|2"_s, u"N2|90|5|Vyroba|V1|3"_s}));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Stroje WHERE PustitPlan = ?"_s, {true}).toInt(), 2);
    // One movement for each tool, with the state after its first reading, 105 and 80, not the
    // final 112 and 90.
    EXPECT_EQ(rows(u"SELECT PorPoh, EvidCislo, Stav, KodStav, MinStav, StavDg, KdoPoh, Popis "
                   "FROM PohNastr WHERE EvidCislo <> 'X' ORDER BY PorPoh"_s),
              (QStringList{u"2|N1|Vyroba|V1|Sklad|105|admin|Navozen dávkou č."_s + batchNumber,
                           u"3|N2|Vyroba|V1|Sklad|80|admin|Navozen dávkou č."_s + batchNumber}));
    EXPECT_EQ(count(u"DenikDgDav"_s), 0) << "the work table is emptied";
    // The readings were written in another order than the file's, so each had to be matched back
    // to its own record.
    for (int record = 0; record < 4; ++record)
        EXPECT_TRUE(file.isDone(record)) << record;

    // The tables' counters went on from the batch's numbers.
    otherToolsRows(u"Y"_s);
    // 6 follows the readings 2 to 5, and 4 follows the movements 2 and 3; a counter left behind
    // would hand out a number already used.
    EXPECT_EQ(value(u"SELECT PorOdectu FROM DenikDg WHERE EvidCislo = 'Y'"_s).toInt(), 6);
    EXPECT_EQ(value(u"SELECT PorPoh FROM PohNastr WHERE EvidCislo = 'Y'"_s).toInt(), 4);
}

// A work row whose record the file no longer holds waiting stops the import
// at that row: the rows before it are kept and their records marked, the
// rest waits.
TEST_P(BatchImportTest, AWorkRowMissingFromTheFileStopsTheImportThereKeepingTheRowsBefore)
{
    writeSource("N1;a;02.01.2025;5;\nN1;b;03.01.2025;7;\nN2;c;02.01.2025;80;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    ASSERT_FALSE(load.blocked);
    // Marked after load(), so the work table still holds the row of 3 January while the file no
    // longer offers its record.
    file.markDone(1);
    const BatchImport::Result result = import.import(file, load);
    EXPECT_EQ(
        result.log,
        (QStringList{u"Věta v dbf souboru nenalezena!!! : N1, "_s
                         + QLocale().toString(QDate(2025, 1, 3), QLocale::ShortFormat) + u", 7"_s,
                     u"Vytiskněte si vážnou chybu při importu a předejte servisu"_s}));
    EXPECT_EQ(result.written, 1);
    EXPECT_EQ(rows(u"SELECT EvidCislo, StavDg FROM DenikDg ORDER BY PorOdectu"_s),
              QStringList{u"N1|105"_s});
    EXPECT_EQ(rows(u"SELECT EvidCislo, StavDg FROM Stroje ORDER BY EvidCislo"_s),
              (QStringList{u"N1|105"_s, u"N2|50"_s}));
    EXPECT_EQ(value(u"SELECT PorOdectu FROM Stroje WHERE EvidCislo = 'N1'"_s).toInt(), 1);
    // The batch head counts the 3 rows loaded, not the 1 written.
    EXPECT_EQ(value(u"SELECT PocV FROM DenikDgDavH"_s).toInt(), 3);
    EXPECT_TRUE(file.isDone(0));
    EXPECT_FALSE(file.isDone(2)) << "the record after the stop waits";
}

// The repeat test looks at other batches' readings only, the batch's own
// readings of the same day and value included; a skipped reading does not
// move the tool's state, the one after it starts from where it stood.
TEST_P(BatchImportTest, TheRepeatTestSkipsOnlyReadingsOfOtherBatches)
{
    // A reading of another batch, told apart by CisDavky 99. It has no head row in DenikDgDavH,
    // and the repeat test does not need one.
    insertRow(u"DenikDg"_s,
              {{u"EvidCislo"_s, u"N1"_s},
               {u"TypOdectu"_s, u"Napocet"_s},
               {u"DatOdectu"_s, QDate(2025, 1, 3)},
               {u"MinStavDg"_s, 0},
               {u"DavkaDg"_s, 7},
               {u"StavDg"_s, 7},
               {u"CisDavky"_s, 99}});
    // Both lines of 5 are written, as they belong to the same batch. Both lines of 7 meet the
    // reading of batch 99 and are skipped, whatever was written between them.
    writeSource("N1;a;02.01.2025;5;\nN1;b;02.01.2025;5;\nN1;c;03.01.2025;7;\n"
                "N1;d;03.01.2025;8;\nN1;e;03.01.2025;7;\n");
    BatchFile file(prepare());
    BatchImport import = batch();
    const BatchImport::Load load = import.load(file);
    ASSERT_FALSE(load.blocked);
    const BatchImport::Result result = import.import(file, load);
    const QString day = QLocale().toString(QDate(2025, 1, 3), QLocale::ShortFormat);
    // The leading number counts the skipped readings, not the lines of the file: the third and
    // fifth lines are numbered 1 and 2.
    EXPECT_EQ(result.log,
              (QStringList{u"1. Neimportováno! Dávka již existuje - N1/"_s + day + u"/7"_s,
                           u"2. Neimportováno! Dávka již existuje - N1/"_s + day + u"/7"_s}));
    EXPECT_EQ(result.written, 3);
    // A skip leaves no gap in the states: 100 + 5 + 5 = 110, and the 8 starts from there and ends
    // at 118.
    EXPECT_EQ(rows(u"SELECT MinStavDg, DavkaDg, StavDg FROM DenikDg WHERE CisDavky <> 99 "
                   "ORDER BY PorOdectu"_s),
              (QStringList{u"100|5|105"_s, u"105|5|110"_s, u"110|8|118"_s}));
    EXPECT_DOUBLE_EQ(value(u"SELECT StavDg FROM Stroje WHERE EvidCislo = 'N1'"_s).toDouble(), 118);
    for (int record = 0; record < 5; ++record)
        EXPECT_TRUE(file.isDone(record)) << "a skipped record is done too: " << record;
}

} // namespace

// TEST_P tests run only once their suite is instantiated. The fixture lies in the unnamed
// namespace above, so this has to happen in the same file.
VELMARIS_INSTANTIATE_BACKENDS(BatchImportTest);
