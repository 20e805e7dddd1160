/*
 * Clicks through the service repairs as a user would and checks what they leave behind: table
 * rows, prompt texts and log lines. A test inserts its rows, queues the answers and inputs the
 * prompts will ask for, triggers a menu item and then reads the database back. The order matters,
 * because the click runs the whole repair and its dialogs before it returns, so answers and dialog
 * handlers must be in place first. Log lines reach the tests through a listing that the fixture
 * lends to the application's modules between SetUp and TearDown. The size arithmetic for photos
 * has a plain test that needs neither screen nor database.
 */
#include "ScreenFixture.h"

#include "admin/service/PhotoShrink.h"
#include "admin/service/forms/TfrmNahraditCestu.h"
#include "admin/service/forms/TfrmZmenaRozliseni.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/log/VypisLog.h"

#include <QAbstractButton>
#include <QAction>
#include <QScopeGuard>
#include <QApplication>
#include <QDir>
#include <QBuffer>
#include <QButtonGroup>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRandomGenerator>
#include <QtTest/QTest>

#include <gtest/gtest.h>
#include <xlsxwriter.h>

using namespace Qt::StringLiterals;

namespace {

// With VELMARIS_SCREENSHOTS set, the screen as the user sees it, to look at.
void saveScreenshot(QWidget &screen, const QString &name)
{
    const QString folder = qEnvironmentVariable("VELMARIS_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Pending layout and paint events are handled first, so the picture shows the latest state,
    // such as a radio button clicked a moment ago.
    QApplication::processEvents();
    // The folder has to exist already, since saving an image does not create it. A failed save
    // marks the test as failed but lets it run on.
    EXPECT_TRUE(screen.grab().save(QDir(folder).filePath(name + u".png"_s), "PNG"));
}

using Answer = core::Prompt::Answer;
using admin::service::PhotoShrink;

// The repairs of "Servis › Programátorský servis" and "Stroje › Refresh stavu
// strojů" as the administrator clicks them; the log window's lines are read
// as they are listed.
class ServiceRepairsScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it must be asked for here
        // before the context is used.
        if (IsSkipped())
            return;
        context->modules->context().listing = &listing;
        // Lines are copied as they arrive, so they outlast the clearing of the listing in the
        // handler below.
        QObject::connect(&listing, &core::log::VypisLog::lineAppended, &listing,
                         [this](const QString &line) { logged.append(line); });
        // Stands in for the log window: it counts the request and empties the listing, while the
        // copies in logged stay for the test to compare.
        QObject::connect(&listing, &core::log::VypisLog::showRequested, &listing, [this] {
            ++logShown;
            listing.clear();
        });
    }

    void TearDown() override
    {
        // TearDown also runs after a skipped SetUp, when there may be no context. The pointer is
        // taken back before the base tears down, because the listing is a member of this fixture
        // and dies with it.
        if (context && context->modules)
            context->modules->context().listing = nullptr;
        ScreenTest::TearDown();
    }

    // The item is looked up by its name, not by its visible text. A failed ASSERT leaves only this
    // function, so the calling test goes on and its later expectations fail as well.
    void click(const QString &item)
    {
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action) << item.toStdString();
        ASSERT_TRUE(action->isEnabled()) << item.toStdString();
        action->trigger();
    }

    // Clicks the item answering Yes to the service warning and its question.
    void run(const QString &item, int yes = 2)
    {
        // Earlier lines and prompts are dropped so that the expectations see this run only. The
        // counter logShown is not reset and adds up over the runs of one test.
        logged.clear();
        prompt.clear();
        for (int i = 0; i < yes; ++i)
            prompt.queueAnswer(Answer::Yes);
        click(item);
    }

    // Reads a single value; the bound values take the places of the question marks in the SQL.
    QVariant value(const QString &sql, const QVariantList &bound = {})
    {
        return db().scalar(sql, bound);
    }

    // The triggers that provoke a failure use SQLite's RAISE(ABORT), so the rollback checks are
    // limited to this backend.
    bool sqlite() const { return GetParam() == core::db::Backend::Sqlite; }

    core::log::VypisLog listing;
    QStringList logged;
    int logShown = 0;
};

TEST_P(ServiceRepairsScreenTest, TheKindCheckCopiesTheKindsValuesAndDeletesStrayAssignments)
{
    // The reference values are interval 45 and tolerances 3 and 2; the machine rows below are
    // measured against them.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize A"_s},
               {u"TypUdr"_s, u"Stupnovita"_s},
               {u"Interval"_s, 45},
               {u"Te"_s, 3},
               {u"To"_s, 2},
               {u"RidU"_s, u"KAL"_s}});
    // The type is written in lower case on purpose; the check is expected to store it as
    // "Nestupnovita".
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Mazání"_s},
               {u"TypUdr"_s, u"nestupnovita"_s},
               {u"Interval"_s, 10},
               {u"Te"_s, 1},
               {u"To"_s, 1},
               {u"RidU"_s, u"KAL"_s}});
    // The kind's name differs only in case and the tolerances already match, so only the interval,
    // 30 against 45, is worth a log line here. Interval2 has a value but its level has no kind
    // name, which makes it an empty level to be cleared.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M01"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"NazevUdrzba1"_s, u"revize a"_s},
               {u"Interval1"_s, 30},
               {u"T1e"_s, 3},
               {u"T1o"_s, 2},
               {u"Interval2"_s, 7}});
    // Repeats the kind already on the machine's own card, which brings the POZOR line. Its
    // tolerance of 2 has to become 3, and its interval starts at 30 too, so the change from 30 to
    // 45 is logged twice.
    insertRow(u"StrojeRadyStup"_s,
              {{u"EvidCislo"_s, u"M01"_s},
               {u"Rada"_s, 1},
               {u"NazevUdrzba1"_s, u"Revize A"_s},
               {u"Interval1"_s, 30},
               {u"T1e"_s, 2},
               {u"T1o"_s, 2}});
    // The first assignment's machine is gone; the one after it is still checked.
    insertRow(
        u"StrojeProf"_s,
        {{u"EvidCislostroje"_s, u"A09"_s}, {u"IDstupneU"_s, u"Mazání"_s}, {u"RidU"_s, u"KAL"_s}});
    // The values equal those of the kind, so only the spelling of the two keys is repaired: m01 to
    // M01 and mazání to Mazání.
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"m01"_s},
               {u"IDstupneU"_s, u"mazání"_s},
               {u"Interval"_s, 10},
               {u"Te"_s, 1},
               {u"To"_s, 1},
               {u"RidU"_s, u"KAL"_s}});

    run(u"Kontrolakonzistecedruhdreb1"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    // The whole list is compared, so a missing line, an extra one or a changed order fails the
    // test.
    EXPECT_EQ(logged,
              (QStringList{
                  u"Změna u stroje č. - M01: Lis [Revize A]  Pův. Interval 30 Nový Interval 45"_s,
                  u"U stroje : M01 změněn interval údržby stroje z:30 na:45"_s,
                  u"U stroje : M01 Tol.polePřed 2 -> 3"_s,
                  u"POZOR! U stroje : M01 je v další řadě tato stupňovitá údržba [Revize A] již "
                  u"na kartě tohoto stroje zadaná."_s,
                  u"Delete StrojeProf - A09 [Mazání]"_s,
                  u"Změna u stroje č. - m01 [mazání] StrojeProf -  Old EvidCisloStroje m01 New "
                  u"EvidCisloStroje M01"_s,
                  u"Změna u stroje č. - M01 [Mazání]  Old TypUdr  New TypUdr Nestupnovita"_s,
              }))
        << logged.join(u'\n').toStdString();
    EXPECT_EQ(logShown, 1);
    EXPECT_EQ(value(u"SELECT NazevUdrzba1 FROM Stroje"_s).toString(), u"Revize A"_s)
        << "a name differing only in case is fixed silently";
    EXPECT_EQ(value(u"SELECT Interval1 FROM Stroje"_s).toInt(), 45);
    EXPECT_TRUE(value(u"SELECT Interval2 FROM Stroje"_s).isNull()) << "an empty level is cleared";
    EXPECT_EQ(value(u"SELECT T1e FROM StrojeRadyStup"_s).toInt(), 3);
    // The assignment of the missing machine A09 is gone and the one of M01 is left.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM StrojeProf"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT EvidCislostroje || '/' || IDstupneU FROM StrojeProf"_s).toString(),
              u"M01/Mazání"_s);
    EXPECT_EQ(value(u"SELECT TypUdr FROM StupneUdrzby WHERE Nazev = 'Mazání'"_s).toString(),
              u"Nestupnovita"_s);

    // Only the repetition is found again, and nothing is changed.
    run(u"Kontrolakonzistecedruhdreb1"_s);
    // A repetition is only reported, not removed, so it turns up in each run. The absence of other
    // lines shows that the first run repaired the rest for good.
    EXPECT_EQ(logged,
              (QStringList{u"POZOR! U stroje : M01 je v další řadě tato stupňovitá údržba "
                           u"[Revize A] již na kartě tohoto stroje zadaná."_s}));

    // No to the question changes nothing.
    db().exec(u"UPDATE Stroje SET Interval1 = 1"_s);
    // The helper run() queues nothing but Yes, so the refusal is set up by hand: Yes to the
    // warning, then No to the question. The interval was just set to 1, which a run would turn
    // into 45, so finding 1 afterwards proves that nothing ran.
    logged.clear();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::No);
    click(u"Kontrolakonzistecedruhdreb1"_s);
    EXPECT_TRUE(logged.isEmpty());
    EXPECT_EQ(value(u"SELECT Interval1 FROM Stroje"_s).toInt(), 1);
}

TEST_P(ServiceRepairsScreenTest, TheRecordCheckRepairsWorkersAndProfessionsAndRollsBackWhole)
{
    // The worker's profession ELE is the source for the empty profession in the work row of the
    // same personal number.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"ELE"_s}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M01"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"Revize A"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, QDateTime(QDate(2025, 1, 2), QTime(0, 0))}});
    // A record with an empty machine number belongs to no machine and is to be deleted.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u""_s},
               {u"NazevStroje"_s, u"?"_s},
               {u"DruhUdrzby"_s, u"X"_s},
               {u"ProfPC"_s, 1}});
    // Matches the first record by machine, kind and ProfPC but not by date. The repair has to fill
    // in ELE, add the missing UdrzbyProfs row and take over the date 2025-01-02.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"M01"_s},
               {u"IDprof"_s, u"Revize A"_s},
               {u"ProfPC"_s, 1},
               {u"OsobniCislo"_s, 7},
               {u"KodProfs"_s, u""_s},
               {u"Datum"_s, QDateTime(QDate(1899, 12, 30), QTime(0, 0))}});
    // No record exists for M05, so this row is an orphan. Its deletion is the change that the
    // trigger below refuses.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"M05"_s},
               {u"IDprof"_s, u"Revize A"_s},
               {u"ProfPC"_s, 3},
               {u"OsobniCislo"_s, 8},
               {u"KodProfs"_s, u"MECH"_s},
               {u"Datum"_s, QDateTime(QDate(2024, 5, 6), QTime(0, 0))}});

    if (sqlite()) {
        // A failure in the last step undoes the whole run.
        db().exec(u"CREATE TRIGGER refuse BEFORE DELETE ON UdrzbyPrac "
                  u"BEGIN SELECT RAISE(ABORT, 'locked'); END"_s);
        run(u"Kontrolakonzistenceprovedenchdreb1"_s);
        EXPECT_EQ(logged.last(), u"Chyba: všechny změny výše byly vráceny zpět."_s);
        // Two records, no profession row and an empty profession are the starting state, so the
        // earlier steps of the run were undone together with the failed one.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 2);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyProfs"_s).toInt(), 0);
        EXPECT_EQ(value(u"SELECT KodProfs FROM UdrzbyPrac WHERE OsobniCislo = 7"_s).toString(),
                  u""_s);
        // The rollback left the starting rows in place, so with the trigger gone the run below
        // meets the same data on each backend.
        db().exec(u"DROP TRIGGER refuse"_s);
    }

    run(u"Kontrolakonzistenceprovedenchdreb1"_s);
    EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
    // The first ELE line still shows the old date and the next one the date of the matching
    // record.
    EXPECT_EQ(logged,
              (QStringList{
                  u"Delete Udrzby bez EvidCisloStroje : 1"_s,
                  u"Doplněna profese \"ELE\" do UdrzbyPrac [30.12.1899 M01 Revize A 1]"_s,
                  u"Doplněna věta UdrzbyProfs, pro kterou byla nalezena věta UdrzbyPrac : "
                  u"OsobniCislo 7 Profese ELE [02.01.2025 M01 Revize A 1]"_s,
                  u"Vymazána věta UdrzbyPrac, pro kterou se nenalezla věta Udrzby : OsobniCislo "
                  u"8 Profese MECH [06.05.2024 M05 Revize A 3]"_s,
              }));
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyPrac"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT KodProfs FROM UdrzbyProfs"_s).toString(), u"ELE"_s);
    EXPECT_EQ(value(u"SELECT Datum FROM UdrzbyPrac"_s).toDateTime().date(), QDate(2025, 1, 2));

    run(u"Kontrolakonzistenceprovedenchdreb1"_s);
    // A repaired database gives the check nothing to report.
    EXPECT_TRUE(logged.isEmpty()) << logged.join(u'\n').toStdString();
}

TEST_P(ServiceRepairsScreenTest, TheStateRefreshSetsTheFlagsByTheOpenReportsAndThePlan)
{
    const auto machine = [this](const QString &number, bool stop, bool warning) {
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, number},
                   {u"Nazev"_s, number},
                   {u"JeStop"_s, stop},
                   {u"JeVystraha"_s, warning}});
    };
    // The flags of a report count only while it is unresolved, which M2 and M3 show with otherwise
    // equal reports.
    const auto report = [this](const QString &number, bool stop, bool warning, bool resolved) {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, number},
                   {u"JeStop"_s, stop},
                   {u"JeVystraha"_s, warning},
                   {u"Vyrizeno"_s, resolved}});
    };
    machine(u"M1"_s, true, true);   // nothing open: both cleared
    machine(u"M2"_s, false, false); // an open report with both flags
    machine(u"M3"_s, false, false); // only a resolved report
    machine(u"M4"_s, false, false); // two warning rows of the plan
    report(u"M2"_s, true, true, false);
    report(u"M3"_s, true, true, true);
    // The later day is inserted first, so the expected 2025-02-01 cannot come from simply taking
    // the first row.
    for (const QDate &day : {QDate(2025, 3, 1), QDate(2025, 2, 1)})
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M4"_s},
                   {u"Nazev"_s, u"Revize"_s},
                   {u"JeVystraha"_s, true},
                   {u"DatumP"_s, QDateTime(day, QTime(0, 0))}});

    // Gives one text per machine: number, stop, warning and date. A missing date turns into an
    // empty text, which is why the expected values without a date end in a space.
    const auto flags = [this] {
        QStringList found;
        auto rows = db().select(
            u"SELECT EvidCislo, JeStop, JeVystraha, DatumOdstaveni FROM Stroje ORDER BY EvidCislo"_s);
        while (rows->next())
            found.append(u"%1 %2 %3 %4"_s.arg(rows->value(0).toString())
                             .arg(int(rows->value(1).toBool()))
                             .arg(int(rows->value(2).toBool()))
                             .arg(rows->value(3).toDate().toString(Qt::ISODate)));
        return found;
    };
    const QStringList before = flags();
    // The trigger refuses M4 alone, so changes to the other machines may already have been written
    // and must be taken back.
    if (sqlite()) {
        db().exec(u"CREATE TRIGGER refuse BEFORE UPDATE ON Stroje "
                  u"WHEN NEW.EvidCislo = 'M4' BEGIN SELECT RAISE(ABORT, 'locked'); END"_s);
        // This item asks one question only, hence a single Yes.
        run(u"Refreshstavustroj1"_s, 1);
        EXPECT_EQ(flags(), before) << "a failed write changes nothing";
        db().exec(u"DROP TRIGGER refuse"_s);
    }

    run(u"Refreshstavustroj1"_s, 1);
    // Only the start and the end of the message are compared; the figure between them is left
    // open.
    EXPECT_TRUE(prompt.lastText().startsWith(u"Refresh OK ("_s)) << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(u" s)"_s));
    // M1 loses both flags, M2 takes them from its open report, M3 stays clear, and M4 gets the
    // warning and the earlier day from its plan rows.
    const QStringList expected{u"M1 0 0 "_s, u"M2 1 1 "_s, u"M3 0 0 "_s, u"M4 0 1 2025-02-01"_s};
    EXPECT_EQ(flags(), expected);
    run(u"Refreshstavustroj1"_s, 1);
    EXPECT_EQ(flags(), expected) << "a second run gives the same flags";
}

TEST_P(ServiceRepairsScreenTest, TheClassificationInstallationMarksTheMachinesTheSheetMisses)
{
    // The UPDATE below changes existing rows only, so an empty table needs one first.
    if (count(u"Param"_s) == 0)
        db().exec(u"INSERT INTO Param (Nazev) VALUES ('Závod')"_s);
    db().exec(u"UPDATE Param SET AdrKod = 'KLAS'"_s);
    // The data modules read the test's settings.
    auto &settings = context->modules->context().registry;
    // The exchange installs the test's settings and hands back the previous ones. The guard puts
    // those back on leaving the scope, also when the ASSERT further down returns early.
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&] { settings = before; });
    // The same text as in AdrKod above; the test sets up both sides to agree.
    registry->setValue(u"MachineStateRefresh/ClassificationInstallation"_s, u"KLAS"_s);
    context->baseFolder = folder.path() + u"/"_s;
    for (const QString &number : {u"M1"_s, u"M2"_s})
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, number}});

    // Without the workbook nothing is marked.
    run(u"Refreshstavustroj1"_s, 1);
    // The message is the second prompt of the run. With fewer prompts value(1) gives an empty
    // text, so the test fails instead of reading past the end.
    EXPECT_EQ(prompt.texts().value(1),
              u"Klasifikace strojů nenaimportována, soubor nenalezen!\r\n"_s + folder.path()
                  + u"/Machine_classification.xlsx"_s);
    // Both counts are zero although two machines exist, so without a workbook they are not counted
    // as unclassified either.
    EXPECT_EQ(prompt.lastText(), u"Strojů klasifikováno : 0\r\nStrojů Bez klasifikace : 0"_s);

    lxw_workbook *book =
        workbook_new(folder.filePath(u"Machine_classification.xlsx"_s).toUtf8().constData());
    lxw_worksheet *page = workbook_add_worksheet(book, nullptr);
    const char *names[] = {"EvidCislo", "B", "C", "D", "Str02", "Str03"};
    // Rows and columns count from zero in this library, so the headings land in the sheet's row 7
    // and the data of M1 in row 8, with Str02 in column E and Str03 in column F.
    for (int c = 0; c < 6; ++c)
        worksheet_write_string(page, 6, lxw_col_t(c), names[c], nullptr);
    worksheet_write_string(page, 7, 0, "M1", nullptr);
    worksheet_write_string(page, 7, 4, "A", nullptr);
    worksheet_write_string(page, 7, 5, "Kritický", nullptr);
    // Closing is what writes the file to disk and frees the book, so it must come before the run
    // that reads it.
    ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);

    run(u"Refreshstavustroj1"_s, 1);
    // M1 is in the sheet and M2 is not, which gives one of each.
    EXPECT_EQ(prompt.lastText(), u"Strojů klasifikováno : 1\r\nStrojů Bez klasifikace : 1"_s);
    EXPECT_EQ(value(u"SELECT Str03 FROM Stroje WHERE EvidCislo = 'M1'"_s).toString(),
              u"Kritický"_s);
    EXPECT_EQ(value(u"SELECT Str02 FROM Stroje WHERE EvidCislo = 'M2'"_s).toString(),
              u"POZOR NENÍ KLASIFIKOVÁNO"_s);
}

// A photo of noise, which JPEG cannot squeeze much.
QByteArray photo(QSize size, const char *format = "JPG")
{
    QImage image(size, QImage::Format_RGB32);
    // A fixed seed gives the same pixels, and so the same picture, in each test run.
    QRandomGenerator random(7);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate());
    QByteArray bytes;
    // The buffer writes straight into bytes, which is declared first and so outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 95);
    return bytes;
}

TEST(PhotoShrinkSize, APortraitFitsByHeightAnyOtherByWidthAndNoneGrows)
{
    // The portrait goes by height: 480 / 3000 = 0.16 and 2000 * 0.16 = 320. The landscape goes by
    // width: 2000 * 640 / 3000 = 426.7, rounded to 427. A square also goes by width, so it may
    // stand higher than the box, here 640 against 480. The last image already fits and keeps its
    // size.
    const struct
    {
        QSize image, box, scaled;
    } cases[] = {
        {{2000, 3000}, {640, 480}, {320, 480}},
        {{3000, 2000}, {640, 480}, {640, 427}},
        {{1000, 1000}, {640, 480}, {640, 640}},
        {{400, 300}, {640, 480}, {400, 300}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(PhotoShrink::scaledSize(c.image, c.box), c.scaled);
}

TEST_P(ServiceRepairsScreenTest, OversizedPhotosAreListedAndShrunkToTheChosenBox)
{
    // With a limit of 1 kB, 1024 bytes is still allowed and the 1025 bytes of M2 are the first
    // size over it. M3 has no photo at all and must not be listed.
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"M1"_s}, {u"Foto"_s, QByteArray(1024, 'x')}});
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"M2"_s}, {u"Foto"_s, QByteArray(1025, 'x')}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M3"_s}, {u"Nazev"_s, u"M3"_s}});
    logged.clear();
    prompt.clear();
    // The input is the size limit in kB. The No after it declines the shrinking, so the photos are
    // only listed.
    prompt.queueInput(u"1"_s);
    prompt.queueAnswer(Answer::No);
    click(u"Vpisnadmrnchfotoustroj1"_s);
    // Numbers are formatted by the default locale, so the expected text follows its decimal sign.
    // 1025 / 1024 shows as 1.0 kB, and the same bytes in MB round to 0.00.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    EXPECT_EQ(
        logged,
        (QStringList{u"Stroje: M2 : foto velikosti "_s + locale.toString(1025 / 1024.0, 'f', 1)
                         + u" kB"_s,
                     QString(38, u'='), u"CELKEM : "_s + locale.toString(0.0, 'f', 2) + u" MB"_s}));

    // The rows of the listing part go away, so they do not enter the count of 4 below.
    db().exec(u"DELETE FROM Stroje"_s);
    const QByteArray portrait = photo({2000, 3000});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"P"_s}, {u"Nazev"_s, u"P"_s}, {u"Foto"_s, portrait}});
    // An uncompressed bitmap of 400 x 300 is far over the limit in bytes yet smaller than the box,
    // which separates the byte limit from the scaling.
    insertRow(
        u"Stroje"_s,
        {{u"EvidCislo"_s, u"S"_s}, {u"Nazev"_s, u"S"_s}, {u"Foto"_s, photo({400, 300}, "BMP")}});
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"L"_s}, {u"NazevMat"_s, u"L"_s}, {u"Foto"_s, photo({3000, 2000})}});
    // These bytes are no image, so the shrinking has to report an error for them and go on.
    insertRow(u"MatCis"_s,
              {{u"KodMat"_s, u"X"_s}, {u"NazevMat"_s, u"X"_s}, {u"Foto"_s, QByteArray(5000, 'x')}});
    logged.clear();
    prompt.clear();
    prompt.queueInput(u"1"_s);
    prompt.queueAnswer(Answer::Yes); // shrink them
    prompt.queueAnswer(Answer::Yes); // the service warning
    // The handler is registered before the click, because the click does not return until the
    // modal dialog is closed.
    whenModalShows([](QWidget &screen) {
        // A cast to a reference throws when another dialog opens, so the handler cannot go on with
        // the wrong one.
        auto &resolution = dynamic_cast<admin::service::TfrmZmenaRozliseni &>(screen);
        // The sizes expected below are those of a 640 x 480 box, so the button with id 1 has to
        // stand for it.
        resolution.rgResolution()->button(1)->click();
        saveScreenshot(screen, u"photo-resolution"_s);
        resolution.findChild<QPushButton *>(u"btnOK"_s)->click();
    });
    click(u"Vpisnadmrnchfotoustroj1"_s);
    // P, S, L and X are all over the limit; X is counted too, although it cannot be decoded.
    EXPECT_TRUE(prompt.texts().value(1).startsWith(u"Nadlimitních foto: 4."_s))
        << prompt.texts().join(u'|').toStdString();
    // Measures the photo as stored now. Bytes that do not decode leave a null image of size 0 x 0,
    // which matches none of the expected sizes.
    const auto stored = [this](const QString &sql) {
        QImage image;
        image.loadFromData(value(sql).toByteArray());
        return image.size();
    };
    EXPECT_EQ(stored(u"SELECT Foto FROM Stroje WHERE EvidCislo = 'P'"_s), QSize(320, 480));
    EXPECT_EQ(stored(u"SELECT Foto FROM Stroje WHERE EvidCislo = 'S'"_s), QSize(400, 300))
        << "never enlarged";
    EXPECT_EQ(stored(u"SELECT Foto FROM MatCis WHERE KodMat = 'L'"_s), QSize(640, 427));
    // A photo that fails keeps its bytes exactly.
    EXPECT_EQ(value(u"SELECT Foto FROM MatCis WHERE KodMat = 'X'"_s).toByteArray(),
              QByteArray(5000, 'x'));
    // One line for each of the four photos, then the closing lines with the total last. This is an
    // ASSERT because the indexes below rely on the size.
    ASSERT_EQ(logged.size(), 6);
    EXPECT_TRUE(logged[0].startsWith(u"Stroje: P : foto velikosti "_s)) << logged[0].toStdString();
    EXPECT_TRUE(logged[0].contains(u" kB -> new size : "_s));
    EXPECT_TRUE(logged[3].startsWith(u"!!!ERROR MatCis: X - "_s)) << logged[3].toStdString();
    EXPECT_TRUE(logged[5].startsWith(u"CELKEM : "_s));
}

TEST_P(ServiceRepairsScreenTest, APathPartIsReplacedWhateverItsCaseInEveryDocumentTable)
{
    const QStringList tables{u"Dokumenty"_s,     u"DokumentyUdr"_s,  u"DokProvUdr"_s,
                             u"DokumentyHla"_s,  u"DokumentyObj"_s,  u"DokumentyZak"_s,
                             u"DokumentyMat"_s,  u"DokumentyPar"_s,  u"DokProvUdrA"_s,
                             u"DokumentyHlaA"_s, u"DokumentyPopt"_s, u"DokumentyPozad"_s};
    // The stored folder is "Old" while the dialog is given "old", so each table proves that case
    // is ignored.
    for (const QString &table : tables)
        insertRow(
            table,
            {{u"FilePath"_s, u"\\\\SERVER\\Old\\plan.pdf"_s}, {u"FileName"_s, u"plan.pdf"_s}});
    // Here the match lies in the file's own name, so FileName has to change along with FilePath.
    // The row after it has no match and must be neither changed nor counted.
    insertRow(u"Dokumenty"_s,
              {{u"FilePath"_s, u"D:\\jine\\old.pdf"_s}, {u"FileName"_s, u"old.pdf"_s}});
    insertRow(u"Dokumenty"_s, {{u"FilePath"_s, u"D:\\jine\\x.pdf"_s}, {u"FileName"_s, u"x.pdf"_s}});

    logged.clear();
    prompt.clear();
    prompt.queueAnswer(Answer::Yes); // the dialog's question
    prompt.queueAnswer(Answer::Yes); // the service warning
    whenModalShows([](QWidget &screen) {
        auto &dialog = dynamic_cast<admin::service::TfrmNahraditCestu &>(screen);
        // The texts are typed as key presses, the way a user fills in the dialog.
        QTest::keyClicks(dialog.findEdit(), u"old"_s);
        QTest::keyClicks(dialog.replaceEdit(), u"New"_s);
        saveScreenshot(screen, u"document-paths"_s);
        dialog.replaceButton()->click();
    });
    click(u"Nahraditcestukdokumentm1"_s);
    EXPECT_EQ(prompt.texts().value(0),
              u"Chcete opravdu nahradit u všech dokumentů řetězec v cestě k dokumentu?\n\r"
              u"najít : old\n\rnahradit : New"_s);
    // Twelve tables with one plan.pdf each, plus old.pdf, make 13.
    EXPECT_EQ(prompt.lastText(),
              u"Hotovo!\n\rCelkem nahrazen řetězec cesty k souboru u 13 dokumentů"_s);
    for (const QString &table : tables) {
        // Names the table in the message when an expectation inside the loop fails.
        SCOPED_TRACE(table.toStdString());
        EXPECT_EQ(
            value(u"SELECT FilePath FROM %1 WHERE FileName = 'plan.pdf'"_s.arg(table)).toString(),
            u"\\\\SERVER\\New\\plan.pdf"_s);
    }
    // The row is found by its new path, so one query checks both columns.
    EXPECT_EQ(
        value(u"SELECT FileName FROM Dokumenty WHERE FilePath = ?"_s, {u"D:\\jine\\New.pdf"_s})
            .toString(),
        u"New.pdf"_s);
    EXPECT_EQ(logged.value(0),
              u"STROJE Old path: [\\\\SERVER\\Old\\plan.pdf] New path: "
              u"[\\\\SERVER\\New\\plan.pdf]"_s);
    // One line for each changed document, while the window is asked for once for the whole run.
    EXPECT_EQ(logged.size(), 13);
    EXPECT_EQ(logShown, 1);
}

TEST_P(ServiceRepairsScreenTest, TheDescribedBenchmarkRunsOnlyWithADescription)
{
    // An empty description and a cancelled input, the nullopt below, both have to end without a
    // record.
    prompt.queueInput(u""_s);
    click(u"Benchmark2"_s);
    prompt.queueInput(std::nullopt);
    click(u"Benchmark2"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TestZaznam"_s).toInt(), 0);

    // Each input is queued right before its own click, so this text belongs to the third one.
    prompt.queueInput(u"Po výměně serveru"_s);
    click(u"Benchmark2"_s);
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM TestZaznam"_s).toInt(), 1);
    EXPECT_EQ(value(u"SELECT PopisTestu FROM TestZaznam"_s).toString(), u"Po výměně serveru"_s);
}

// The TEST_P cases above run only through this instantiation, which supplies the backend that
// GetParam() returns. The plain TEST of the photo sizes does not depend on it.
VELMARIS_INSTANTIATE_BACKENDS(ServiceRepairsScreenTest);

} // namespace
