/*
 * Drives the four archiving forms from the main window's menu and checks by SQL which rows end up
 * in the live tables and which in the archive tables. A typical test inserts rows, opens a form by
 * its menu item, works on it inside a callback and counts rows after the form has closed.
 * Questions are answered from a queue, so the answers have to be queued before the click that asks
 * for them. Checks on messages, progress and the log window sit beside the clicks that cause them.
 */
#include "ScreenFixture.h"

#include "admin/archiving/forms/TfrmArchivH.h"
#include "admin/archiving/forms/TfrmArchivObj.h"
#include "admin/archiving/forms/TfrmArchivU.h"
#include "admin/archiving/forms/TfrmArchivZak.h"
#include "LogWindowSeen.h"
#include "ProgressSeen.h"
#include "shell/Shell.h"
#include "ui/forms/GridFindDialog.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/grid/GridColumns.h"
#include "ui/forms/GridColours.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// Adds builders for reports and maintenance records to the screen fixture. They all use the same
// machine, M1, so that a record is told apart by its kind and number alone, which is what rowsOf
// counts by.
class ArchivingFormsTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp ends only that function, so this one has to leave by itself
        // before it uses the database.
        if (IsSkipped())
            return;
        allowArchiving(true);
    }

    void allowArchiving(bool allowed)
    {
        db().exec(u"UPDATE Rights SET Archivace = ? WHERE TYPUIS = 1"_s, {allowed});
    }

    // One row in each of the four report tables, tied together by PorHlas. The file name carries
    // the number, so report 3 gets f3.pdf and a test can tell whose document has moved.
    void addReport(int number)
    {
        insertRow(
            u"Hlaseni"_s,
            {{u"PorHlas"_s, number}, {u"EvidCislo"_s, u"M1"_s}, {u"Popis"_s, u"Únik oleje"_s}});
        insertRow(u"EWOhlas"_s, {{u"PorHlas"_s, number}, {u"EvidCisloStroje"_s, u"M1"_s}});
        insertRow(u"DokumentyHla"_s,
                  {{u"PorHlas"_s, number}, {u"FileName"_s, u"f%1.pdf"_s.arg(number)}});
        insertRow(u"HlaseniMat"_s, {{u"PorHlas"_s, number}, {u"KodMat"_s, u"MAT"_s}});
    }

    // One entry for each row, sorted, so comparing the list reveals missing, extra and doubled
    // rows alike. The table name is put into the text because SQL takes no bound parameter there.
    QList<int> numbers(const QString &table)
    {
        QList<int> found;
        auto rows = db().select(u"SELECT PorHlas FROM %1 ORDER BY PorHlas"_s.arg(table));
        while (rows->next())
            found.append(rows->value(0).toInt());
        return found;
    }

    // Inserts the Udrzby row only. Its dependent rows come from addDetails, so that the two can be
    // given different dates.
    void addRecord(const QString &kind, int number, const QDateTime &when)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"Datum"_s, when}});
    }

    // One row in each of the detailTables and one in StrSledPro, for the record of this kind and
    // number. The tables name their key columns differently: most share the key map, while EWO and
    // StrSledPro spell theirs out. The Udrzby row itself is not touched.
    void addDetails(const QString &kind, int number, const QDateTime &rowsDated)
    {
        const QVariantMap key{{u"IDstroje"_s, u"M1"_s}, {u"IDprof"_s, kind}, {u"ProfPC"_s, number}};
        QVariantMap profession = key;
        profession.insert(u"KodProfs"_s, u"EL"_s);
        profession.insert(u"Datum"_s, rowsDated);
        insertRow(u"UdrzbyProfs"_s, profession);
        // Copied from the profession row, so the worker carries the same KodProfs and date.
        QVariantMap worker = profession;
        worker.insert(u"OsobniCislo"_s, 7);
        insertRow(u"UdrzbyPrac"_s, worker);
        QVariantMap material = key;
        material.insert(u"KodMat"_s, u"MAT"_s);
        material.insert(u"Datum"_s, rowsDated);
        insertRow(u"UdrzbyMat"_s, material);
        QVariantMap document = key;
        document.insert(u"FileName"_s, u"a.pdf"_s);
        insertRow(u"DokProvUdr"_s, document);
        QVariantMap task = key;
        task.insert(u"KodUkon"_s, u"U1"_s);
        task.insert(u"NazevUkon"_s, u"Tlak"_s);
        task.insert(u"Format"_s, u"Num"_s);
        insertRow(u"UkonyUdrzby"_s, task);
        insertRow(
            u"EWO"_s,
            {{u"EvidCisloStroje"_s, u"M1"_s}, {u"DruhUdrzby"_s, kind}, {u"ProfPC"_s, number}});
        // The number serves as the minute of the start time: records 1 and 2 start at 8:01 and
        // 8:02. It has to stay below 60, or the QTime is invalid.
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, u"M1"_s},
                   {u"IDprof"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"VyrDat"_s, rowsDated.date()},
                   {u"CasProstOd"_s, QTime(8, number)},
                   {u"CasProstDo"_s, QTime(9, 0)},
                   {u"TypProstoje"_s, u"P"_s}});
    }

    // Counts the rows of one record in a live or archive table. The caller need not know the key
    // columns: they are chosen from the table's name.
    int rowsOf(const QString &table, const QString &kind, int number)
    {
        // True for Udrzby and UdrzbyA, false for the detail tables that share the beginning of the
        // name, such as UdrzbyMatA.
        const bool record = table.startsWith(u"Udrzby"_s) && !table.contains(u"Profs"_s)
            && !table.contains(u"Prac"_s) && !table.contains(u"Mat"_s);
        // These tables have the key columns of the main record, unlike the other detail tables.
        const bool ewo = table.compare(u"EWO"_s, Qt::CaseInsensitive) == 0
            || table.compare(u"EwoA"_s, Qt::CaseInsensitive) == 0;
        const QString sql = record || ewo
            ? u"SELECT COUNT(*) FROM %1 WHERE DruhUdrzby = ? AND ProfPC = ?"_s
            : u"SELECT COUNT(*) FROM %1 WHERE IDprof = ? AND ProfPC = ?"_s;
        return db().scalar(sql.arg(table), {kind, number}).toInt();
    }

    // StrSledPro is left out on purpose of the shared checks: its rows stay live when a record is
    // archived but go when it is removed, so the tests count it separately.
    static inline const QStringList detailTables{u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                                                 u"UdrzbyMat"_s,   u"DokProvUdr"_s,
                                                 u"EWO"_s,         u"UkonyUdrzby"_s};
};

TEST_P(ArchivingFormsTest, WithoutTheRightNeitherFormOpens)
{
    allowArchiving(false);
    for (const QString &item : {u"ArchivaceHl83en91"_s, u"Archivace1"_s}) {
        prompt.clear();
        bool opened = false;
        // Queued before the trigger: a form opened modally would block the test in its own event
        // loop, where this callback then runs and closes it.
        QTimer::singleShot(0, [&] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                opened = true;
                modal->close();
            }
        });
        ASSERT_TRUE(window->menuAction(item));
        window->menuAction(item)->trigger();
        // With no form open, the callback runs here. It must run before the end of the pass, as it
        // writes to the local variable opened.
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened) << item.toStdString();
        EXPECT_EQ(prompt.lastText(),
                  u"Nemáte přiděleno právo Archivace\n\r"
                  "Požádejte správce programu o přidělení práva."_s);
    }
}

// Four reports, of which 2 and 3 are chosen, so rows on both sides of the range have to stay. A
// refused attempt comes first, then the confirmed one on the same selection.
TEST_P(ArchivingFormsTest, ARangeOfReportsMovesWithExactlyItsRows)
{
    for (int number : {1, 2, 3, 4})
        addReport(number);
    openFromMenu(u"ArchivaceHl83en91"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivH &>(screen);
        EXPECT_EQ(form.windowTitle(), u"Archivace Hlášení"_s);
        // The form opens with the lowest and highest report number as its range.
        EXPECT_EQ(form.fromEdit()->value(), 1);
        EXPECT_EQ(form.toEdit()->value(), 4);
        form.fromEdit()->setValue(2);
        form.toEdit()->setValue(3);
        form.okButton()->click();
        EXPECT_EQ(form.grid()->dataset().recordCount(), 2);

        // A single No is enough: the first question already ends the attempt.
        prompt.queueAnswer(Answer::No);
        form.archiveButton()->click();
        EXPECT_EQ(numbers(u"HlaseniA"_s), QList<int>{}) << "No moves nothing";

        // Created after the refused attempt, so that the values compared below come from the
        // confirmed run.
        archivingtest::ProgressSeen progress(window->shell().progress);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
        EXPECT_EQ(form.grid()->dataset().recordCount(), 0);
        // Eight steps of 12.5 each, with halves going to the even neighbour: 12.5 shows as 12,
        // 37.5 as 38, 62.5 as 62 and 87.5 as 88.
        EXPECT_EQ(progress.bar, (QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100}))
            << "the bar after each of the four copies and four deletions";
        EXPECT_FALSE(window->shell().progress.isShown()) << "hidden when the run ends";
    });
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu archivovat vybraná hlášení?\n\rpočet vět ve výběru : 2"_s));
    for (const QString &live : {u"Hlaseni"_s, u"EWOhlas"_s, u"DokumentyHla"_s, u"HlaseniMat"_s}) {
        EXPECT_EQ(numbers(live), (QList<int>{1, 4})) << live.toStdString();
        // An archive table has the name of its live table plus A, such as HlaseniA.
        EXPECT_EQ(numbers(live + u'A'), (QList<int>{2, 3})) << live.toStdString();
    }
    // Looks at a value as well as the keys: the document must arrive with its own file name.
    EXPECT_EQ(db().scalar(u"SELECT FileName FROM DokumentyHlaA WHERE PorHlas = 3"_s).toString(),
              u"f3.pdf"_s);
}

TEST_P(ArchivingFormsTest, AFailedReportArchivingMovesNothing)
{
    for (int number : {1, 2})
        addReport(number);
    // Report 2 is in the archive already: its copy fails on the key.
    insertRow(u"HlaseniA"_s, {{u"PorHlas"_s, 2}, {u"EvidCislo"_s, u"M1"_s}});
    // The range stays as the form presets it, which takes in both reports.
    openFromMenu(u"ArchivaceHl83en91"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivH &>(screen);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
    });
    EXPECT_TRUE(prompt.texts().contains(u"Chyba archivace! Zkuste znovu."_s));
    EXPECT_FALSE(prompt.texts().contains(u"Archivace proběhla úspěšně."_s));
    EXPECT_EQ(numbers(u"Hlaseni"_s), (QList<int>{1, 2}));
    EXPECT_EQ(numbers(u"EWOhlas"_s), (QList<int>{1, 2}));
    // Only the row inserted above is there. Report 1 has no clash of its own, yet it must not be
    // archived either, since the run succeeds or fails as a whole.
    EXPECT_EQ(numbers(u"HlaseniA"_s), QList<int>{2});
    EXPECT_EQ(numbers(u"EWOhlasA"_s), QList<int>{});
    // The failed run has to close its transaction, or later statements would still run inside it.
    EXPECT_FALSE(db().inTransaction());
}

TEST_P(ArchivingFormsTest, AFinishedRunShowsTheLogWindowOnlyWhenItHoldsLines)
{
    archivingtest::LogWindowSeen log(*context->modules, {});
    // "Archivace" of a menu item's form, both questions answered Yes.
    const auto archiveFrom = [&](const QString &item) {
        openFromMenu(item, [&](QWidget &screen) {
            prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(Answer::Yes);
            dynamic_cast<admin::archiving::ArchiveSelectionDialog &>(screen)
                .archiveButton()
                ->click();
        });
    };

    // A failed run leaves the lines of an earlier check for later.
    addReport(1);
    // The same number in the archive makes the coming run fail on the key.
    insertRow(u"HlaseniA"_s, {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"M1"_s}});
    log.listing.append(u"earlier check"_s);
    archiveFrom(u"ArchivaceHl83en91"_s);
    EXPECT_TRUE(prompt.texts().contains(u"Chyba archivace! Zkuste znovu."_s));
    EXPECT_TRUE(log.shown.isEmpty());

    // The next run that succeeds shows them once, after its message.
    db().exec(u"DELETE FROM HlaseniA"_s);
    // Report 1 is still live after the failed run, so the same steps archive it now that the clash
    // is gone.
    archiveFrom(u"ArchivaceHl83en91"_s);
    EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
    EXPECT_EQ(log.shown, QList<QStringList>{QStringList{u"earlier check"_s}});

    // An empty log window stays closed; one with lines opens after an order run too.
    addReport(2);
    archiveFrom(u"ArchivaceHl83en91"_s);
    EXPECT_EQ(numbers(u"HlaseniA"_s), (QList<int>{1, 2}));
    // Still the one showing from before: lines once shown must not come up again after the run for
    // report 2.
    EXPECT_EQ(log.shown.size(), 1);
    insertRow(u"ObjH"_s, {{u"CisObj"_s, 1}, {u"PCisObj"_s, u"P1"_s}, {u"Partner"_s, 1}});
    log.listing.append(u"order check"_s);
    archiveFrom(u"Archivace2"_s);
    EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
    EXPECT_EQ(log.shown,
              (QList<QStringList>{QStringList{u"earlier check"_s}, QStringList{u"order check"_s}}));
}

TEST_P(ArchivingFormsTest, RemovingAReportDeletesItsRowsOnly)
{
    for (int number : {1, 2})
        addReport(number);
    openFromMenu(u"ArchivaceHl83en91"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivH &>(screen);
        // Removal works on the current row of the grid, here report 2, and not on the whole
        // selection.
        form.grid()->dataset().last();
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.removeButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Odstranění proběhlo úspěšně."_s);
    });
    // The question names the report, which proves that the current row was taken.
    EXPECT_TRUE(prompt.texts().contains(u"Chcete opravdu odstranit hlášení poř. 2 ?"_s));
    for (const QString &live : {u"Hlaseni"_s, u"EWOhlas"_s, u"DokumentyHla"_s, u"HlaseniMat"_s})
        EXPECT_EQ(numbers(live), QList<int>{1}) << live.toStdString();
    // Removed rows are deleted outright; no copy goes to the archive.
    EXPECT_EQ(numbers(u"HlaseniA"_s), QList<int>{});
}

// Two records with their dates crossed: record 1 lies in the period while its detail rows do not,
// and record 2 is the reverse. Only the date of the Udrzby row may decide, and the detail rows
// have to follow it.
TEST_P(ArchivingFormsTest, APeriodMovesEachRecordWithAllItsRowsAndKeepsDowntime)
{
    const QDateTime inside(QDate(2024, 3, 10), QTime(14, 30));
    const QDateTime before(QDate(2024, 2, 1), QTime(8, 0));
    addRecord(u"Mazání"_s, 1, inside);
    // Rows dated outside the period belong to the record all the same.
    addDetails(u"Mazání"_s, 1, before);
    addRecord(u"Mazání"_s, 2, before);
    // Rows dated inside the period stay with their record outside it.
    addDetails(u"Mazání"_s, 2, inside);
    openFromMenu(u"Archivace1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivU &>(screen);
        // Nothing can be archived before a period has been applied with the OK button.
        EXPECT_FALSE(form.archiveButton()->isEnabled());
        form.fromEdit()->setDate(QDate(2024, 3, 1));
        // The last day of the period is the day of record 1, which is timed 14:30. An upper bound
        // taken at midnight would lose it.
        form.toEdit()->setDate(QDate(2024, 3, 10));
        form.okButton()->click();
        EXPECT_EQ(form.grid()->dataset().recordCount(), 1);
        ASSERT_TRUE(form.archiveButton()->isEnabled());
        bool findShown = false;
        // Set up before the click, because the find dialog is modal and the click does not return
        // until it is closed.
        whenModalShows([&](QWidget &shown) {
            findShown = qobject_cast<ui::forms::GridFindDialog *>(&shown) != nullptr;
            QMetaObject::invokeMethod(&shown, "reject");
        });
        form.findButton()->click();
        EXPECT_TRUE(findShown) << "Najít opens the grid's find";
        const ui::grid::GridColumns &columns = form.grid()->columns();
        ASSERT_GE(columns.indexOfField(u"TypOpr6"_s), 0);
        EXPECT_EQ(columns[columns.indexOfField(u"TypOpr6"_s)].title, u"Typ6 opravy"_s)
            << "its field label";

        // Says No at the first, second and third question in turn. With yeses at 2 the queue holds
        // Yes, Yes, No, and the archive must still be empty afterwards.
        for (int yeses = 0; yeses < 3; ++yeses) {
            for (int i = 0; i < yeses; ++i)
                prompt.queueAnswer(Answer::Yes);
            prompt.queueAnswer(Answer::No);
            form.archiveButton()->click();
            EXPECT_EQ(count(u"UdrzbyA"_s), 0) << "No at question " << yeses + 1;
        }
        archivingtest::ProgressSeen progress(window->shell().progress);
        for (int i = 0; i < 3; ++i)
            prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
        EXPECT_FALSE(form.archiveButton()->isEnabled());
        EXPECT_FALSE(form.findButton()->isEnabled()) << "until the period is applied again";
        // The "1/1" entries are left out of the comparison, which is about the order of the
        // remaining steps.
        progress.steps.removeIf([](const QString &step) { return step == u"1/1"_s; });
        EXPECT_EQ(progress.steps, (QStringList{u"Fix"_s, u"1/3"_s, u"2/3"_s, u"3/3"_s}));
    });
    EXPECT_EQ(rowsOf(u"Udrzby"_s, u"Mazání"_s, 1), 0);
    EXPECT_EQ(rowsOf(u"UdrzbyA"_s, u"Mazání"_s, 1), 1);
    EXPECT_EQ(rowsOf(u"Udrzby"_s, u"Mazání"_s, 2), 1);
    for (const QString &table : detailTables) {
        // The archive of EWO is written EwoA, which matters where table names are case-sensitive.
        const QString archive = table == u"EWO"_s ? u"EwoA"_s : table + u'A';
        // Four counts for each table: record 1 has left the live side and reached the archive, and
        // record 2 has done neither.
        EXPECT_EQ(rowsOf(table, u"Mazání"_s, 1), 0) << table.toStdString();
        EXPECT_EQ(rowsOf(archive, u"Mazání"_s, 1), 1) << table.toStdString();
        EXPECT_EQ(rowsOf(table, u"Mazání"_s, 2), 1) << table.toStdString();
        EXPECT_EQ(rowsOf(archive, u"Mazání"_s, 2), 0) << table.toStdString();
    }
    // Both downtime rows are still live, the one of the archived record included.
    EXPECT_EQ(count(u"StrSledPro"_s), 2);
}

// Record 5 is to be archived while the archive already holds another record 5 of the same machine
// and kind. The expected outcome is that the older one gives way and takes a new number, and the
// arriving one keeps 5.
TEST_P(ArchivingFormsTest, AClashWithTheArchiveIsRenumberedAndListed)
{
    const QDateTime when(QDate(2024, 3, 10), QTime(8, 0));
    addRecord(u"Mazání"_s, 5, when);
    addDetails(u"Mazání"_s, 5, when);
    insertRow(u"UdrzbyA"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Mazání"_s},
               {u"ProfPC"_s, 5},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"Datum"_s, when.addYears(-3)}});
    // The code OLD differs from the MAT that addDetails inserts, so the material shows later which
    // of the two records was renumbered.
    insertRow(u"UdrzbyMatA"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Mazání"_s},
               {u"ProfPC"_s, 5},
               {u"KodMat"_s, u"OLD"_s}});
    openFromMenu(u"Archivace1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivU &>(screen);
        // The preset period is applied unchanged; it has to include the record's date of 10 March
        // 2024.
        form.okButton()->click();
        for (int i = 0; i < 3; ++i)
            prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
    });
    // Searched for among all messages, because the list of renumbered records comes after it and
    // is the last one.
    EXPECT_TRUE(prompt.texts().contains(u"Archivace proběhla úspěšně."_s));
    EXPECT_TRUE(prompt.lastText().endsWith(u"M1 / Mazání: 5 -> 100000"_s))
        << prompt.lastText().toStdString();
    // The former number is kept in OldProfPC, so the renumbered record can still be traced.
    EXPECT_EQ(db().scalar(u"SELECT OldProfPC FROM UdrzbyA WHERE ProfPC = 100000"_s).toInt(), 5);
    EXPECT_EQ(db().scalar(u"SELECT KodMat FROM UdrzbyMatA WHERE ProfPC = 100000"_s).toString(),
              u"OLD"_s);
    // Exactly one row under 5 in both tables: the record just archived.
    EXPECT_EQ(rowsOf(u"UdrzbyA"_s, u"Mazání"_s, 5), 1);
    EXPECT_EQ(rowsOf(u"UdrzbyMatA"_s, u"Mazání"_s, 5), 1);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
}

TEST_P(ArchivingFormsTest, RemovingARecordTakesItsRowsAndDowntime)
{
    const QDateTime when(QDate(2024, 3, 10), QTime(8, 0));
    addRecord(u"Mazání"_s, 1, when);
    addDetails(u"Mazání"_s, 1, when);
    addRecord(u"Mazání"_s, 2, when.addDays(1));
    addDetails(u"Mazání"_s, 2, when);
    openFromMenu(u"Archivace1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivU &>(screen);
        // The removal takes the current row, and the checks below expect it to be record 1.
        form.grid()->dataset().first();
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.removeButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Odstranění proběhlo úspěšně."_s);
    });
    for (const QString &table : detailTables + QStringList{u"Udrzby"_s}) {
        EXPECT_EQ(rowsOf(table, u"Mazání"_s, 1), 0) << table.toStdString();
        EXPECT_EQ(rowsOf(table, u"Mazání"_s, 2), 1) << table.toStdString();
    }
    // One of two rows is left: unlike archiving, a removal takes the downtime along.
    EXPECT_EQ(count(u"StrSledPro"_s), 1);
    // The archive stays empty, so the record was deleted and not moved.
    EXPECT_EQ(count(u"UdrzbyA"_s), 0);
}

TEST_P(ArchivingFormsTest, TheStockIssueHintPrecedesARemovalInCzechOnly)
{
    addRecord(u"Mazání"_s, 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    // The 7 is the number that the hint below has to quote.
    db().exec(u"UPDATE Udrzby SET SklDokl = 7"_s);
    const QString hint = u"Údržba obsahuje výdejku č.7, kterou můžete ve skladu vystornovat."_s;
    for (const auto &[language, hinted] :
         {std::pair{core::Texts::Czech, true}, std::pair{core::Texts::English, false}}) {
        // Set before the form opens, so that the form and its messages work in this language from
        // the start.
        ASSERT_TRUE(context->texts.setLanguage(language));
        prompt.clear();
        openFromMenu(u"Archivace1"_s, [&](QWidget &screen) {
            auto &form = dynamic_cast<admin::archiving::TfrmArchivU &>(screen);
            // One No answers the first question. It also leaves the record in place for the second
            // round, which works on the same one.
            prompt.queueAnswer(Answer::No);
            form.removeButton()->click();
        });
        EXPECT_EQ(prompt.texts().contains(hint), hinted) << language;
        // In Czech the hint and the question make two messages, in English the question stands
        // alone.
        EXPECT_EQ(prompt.texts().size(), hinted ? 2 : 1) << "then the first question";
    }
    context->texts.setLanguage(core::Texts::Czech);
    EXPECT_EQ(count(u"Udrzby"_s), 1) << "No keeps the record";
}

TEST_P(ArchivingFormsTest, ArchivedRecordsWithoutANumberTakeItFromTheirWorkOrder)
{
    struct Case
    {
        QString kind;
        QString workOrder;
        std::optional<int> numberAfter; // none: deleted
    };
    // The number is the part after the last slash: "M1/K1/12" gives 12. "M1/K3/" has nothing
    // there, so the row is kept with 0, and a row with no work order at all is expected to go.
    const Case cases[] = {
        {u"K1"_s, u"M1/K1/12"_s, 12},
        {u"K2"_s, QString(), std::nullopt},
        {u"K3"_s, u"M1/K3/"_s, 0},
    };
    for (const Case &c : cases)
        insertRow(u"UdrzbyA"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"DruhUdrzby"_s, c.kind},
                   {u"ProfPC"_s, 0},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"CisPracPri"_s, c.workOrder}});
    // Gives the run something to archive; the archived rows above are put right in the course of
    // it.
    addRecord(u"Mazání"_s, 1, QDateTime(QDate(2024, 3, 10), QTime(8, 0)));
    openFromMenu(u"Archivace1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivU &>(screen);
        form.okButton()->click();
        for (int i = 0; i < 3; ++i)
            prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
    });
    EXPECT_TRUE(prompt.texts().contains(u"Archivace proběhla úspěšně."_s));
    for (const Case &c : cases) {
        const QVariant number =
            db().scalar(u"SELECT ProfPC FROM UdrzbyA WHERE DruhUdrzby = ?"_s, {c.kind});
        if (c.numberAfter)
            EXPECT_EQ(number.toInt(), *c.numberAfter) << c.kind.toStdString();
        else
            EXPECT_TRUE(number.isNull()) << c.kind.toStdString();
    }
}

// Takes orders 1 and 2 to the archive, tries a return that fails on a clash, removes the clash and
// returns them. Each stage starts from the rows the one before has left, so the order of the steps
// matters.
TEST_P(ArchivingFormsTest, OrdersGoToTheArchiveAndBackWithTheirRows)
{
    for (int number : {1, 2, 3}) {
        insertRow(u"ObjH"_s,
                  {{u"CisObj"_s, number}, {u"PCisObj"_s, u"P%1"_s.arg(number)}, {u"Partner"_s, 1}});
        insertRow(u"ObjR"_s,
                  {{u"CisObj"_s, number},
                   {u"Por"_s, 1},
                   {u"KodMat"_s, u"MAT"_s},
                   {u"Mnozstvi"_s, 1.0},
                   {u"JeNeskl"_s, false},
                   {u"Jednotka"_s, u"ks"_s}});
        insertRow(u"DokumentyObj"_s, {{u"CisObj"_s, number}, {u"FileName"_s, u"o.pdf"_s}});
        insertRow(u"SchvalObj"_s,
                  {{u"IDobj"_s, number},
                   {u"SchUis"_s, 1},
                   {u"KdoVyst"_s, 1},
                   {u"KdyVyst"_s, QDateTime(QDate(2024, 1, 2), QTime(8, 0))},
                   {u"DoKdySchv"_s, QDateTime(QDate(2024, 1, 9), QTime(8, 0))}});
    }
    // The column is a parameter because SchvalObj holds the order number in IDobj, where the other
    // tables have CisObj.
    const auto orderNumbers = [this](const QString &table, const QString &column) {
        QList<int> found;
        auto rows = db().select(u"SELECT %1 FROM %2 ORDER BY %1"_s.arg(column, table));
        while (rows->next())
            found.append(rows->value(0).toInt());
        return found;
    };
    // Compares all four order tables on both sides, so an order that moved without some of its
    // rows is noticed.
    const auto expectSides = [&](const QList<int> &live, const QList<int> &archived) {
        for (const auto &[table, column] :
             {std::pair{u"ObjH"_s, u"CisObj"_s}, std::pair{u"ObjR"_s, u"CisObj"_s},
              std::pair{u"DokumentyObj"_s, u"CisObj"_s}, std::pair{u"SchvalObj"_s, u"IDobj"_s}}) {
            EXPECT_EQ(orderNumbers(table, column), live) << table.toStdString();
            // The suffix differs in case: ObjHa and ObjRa, but DokumentyObjA and SchvalObjA.
            const QString archive =
                table == u"ObjH"_s || table == u"ObjR"_s ? table + u'a' : table + u'A';
            EXPECT_EQ(orderNumbers(archive, column), archived) << archive.toStdString();
        }
    };
    openFromMenu(u"Archivace2"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivObj &>(screen);
        EXPECT_EQ(form.toEdit()->value(), 3);
        form.fromEdit()->setValue(1);
        form.toEdit()->setValue(2);
        form.okButton()->click();
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
    });
    expectSides({3}, {1, 2});

    // A number given out meanwhile is not one of the archived ones.
    db().exec(u"INSERT INTO ObjH (PCisObj, Partner) VALUES ('N', 1)"_s);
    // The insert leaves CisObj to be given out. It has to be 4, following order 3, and not the 1
    // or 2 that are free in the live table.
    EXPECT_EQ(db().scalar(u"SELECT CisObj FROM ObjH WHERE PCisObj = 'N'"_s).toInt(), 4);
    // Taken away again, so that the lists compared at the end hold the three original orders.
    db().exec(u"DELETE FROM ObjH WHERE PCisObj = 'N'"_s);

    // Order 2 is live again under its number: the return moves nothing.
    insertRow(u"ObjH"_s, {{u"CisObj"_s, 2}, {u"PCisObj"_s, u"X"_s}, {u"Partner"_s, 1}});
    openFromMenu(u"ARCHIV3"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivObj &>(screen);
        // The same form class serves both directions; the menu item decides, and the caption of
        // the button shows which one is active.
        EXPECT_EQ(form.archiveButton()->text(), u"Dearchivace"_s);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
    });
    EXPECT_TRUE(prompt.texts().contains(u"Chyba dearchivace! Zkuste znovu."_s));
    // Order 1 has no clash, yet it stays archived together with order 2: the return is all or
    // nothing as well.
    EXPECT_EQ(orderNumbers(u"ObjHa"_s, u"CisObj"_s), (QList<int>{1, 2}));
    EXPECT_EQ(orderNumbers(u"ObjRa"_s, u"CisObj"_s), (QList<int>{1, 2}));

    db().exec(u"DELETE FROM ObjH WHERE CisObj = 2"_s);
    openFromMenu(u"ARCHIV3"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivObj &>(screen);
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Dearchivace proběhla úspěšně."_s);
    });
    expectSides({1, 2, 3}, {});
}

// Three jobs, ended in 202405, in 202408 and not at all, and capacity rows for 202405 and 202409.
// With 202408 as the chosen period, the two ended jobs and the earlier capacity month move; the
// open job and the later month stay.
TEST_P(ArchivingFormsTest, FinishedJobsMoveWithTheirRowsAndTheCapacityOfTheirMonths)
{
    // The first period closing sets the open job period.
    if (count(u"Param"_s) == 0)
        insertRow(u"Param"_s, {{u"ZakUco"_s, u"202412"_s}});
    // Set in either case, since a row that was there already may hold another period.
    db().exec(u"UPDATE Param SET ZakUco = '202412'"_s);
    // The end period comes as a QVariant so that a null can be stored for a job that has not
    // ended.
    const auto addJob = [this](int number, const QVariant &end) {
        insertRow(u"ZakH"_s,
                  {{u"CisZak"_s, number},
                   {u"PocetKs"_s, 1},
                   {u"AktTermin"_s, QDate(2024, 5, 1)},
                   {u"UcoEnd"_s, end}});
        insertRow(u"ZakR"_s, {{u"CisZak"_s, number}, {u"Por"_s, 1}});
        insertRow(u"ZakOp"_s,
                  {{u"CisZak"_s, number},
                   {u"CisVykres"_s, u"V1"_s},
                   {u"Por"_s, 1},
                   {u"TypOp"_s, u"SOUS"_s}});
        insertRow(u"ZakVyk"_s,
                  {{u"CisZak"_s, number},
                   {u"CisVykres"_s, u"V1"_s},
                   {u"OsobniCislo"_s, 7},
                   {u"Datum"_s, QDate(2024, 5, 2)},
                   {u"Hodin"_s, 2.0}});
        insertRow(u"ZakMat"_s,
                  {{u"CisZak"_s, number}, {u"CisVykres"_s, u"V1"_s}, {u"KodMat"_s, u"MAT"_s}});
    };
    addJob(1, u"202405"_s);
    addJob(2, u"202408"_s);
    addJob(3, QVariant());
    for (const QString &month : {u"202405"_s, u"202409"_s}) {
        insertRow(u"OperDny"_s,
                  {{u"Datum"_s, QDate::fromString(month + u"01"_s, u"yyyyMMdd"_s)},
                   {u"TypOp"_s, u"SOUS"_s},
                   {u"Uco"_s, month}});
        insertRow(u"OperMes"_s, {{u"TypOp"_s, u"SOUS"_s}, {u"Uco"_s, month}});
    }
    archivingtest::LogWindowSeen log(*context->modules, {u"earlier check"_s});
    openFromMenu(u"Archivace3"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivZak &>(screen);
        form.yearEdit()->setValue(2024);
        // Makes the period 202412, equal to the limit in Param. It has to lie below the limit, so
        // the form refuses it.
        form.monthEdit()->setValue(12);
        form.okButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Zadané Uco archivace musí být < PARAM.ZakUco! (202412)"_s);
        EXPECT_FALSE(form.archiveButton()->isEnabled());

        // 202408 is allowed and includes its own month: the job ended in 202408 counts among the
        // two.
        form.monthEdit()->setValue(8);
        form.okButton()->click();
        EXPECT_EQ(form.grid()->dataset().recordCount(), 2);
        ASSERT_TRUE(form.archiveButton()->isEnabled());
        archivingtest::ProgressSeen progress(window->shell().progress);
        // This form asks two questions, while the maintenance form asks three.
        prompt.queueAnswer(Answer::Yes);
        prompt.queueAnswer(Answer::Yes);
        form.archiveButton()->click();
        EXPECT_EQ(prompt.lastText(), u"Archivace proběhla úspěšně."_s);
        EXPECT_EQ(log.shown, QList<QStringList>{{u"earlier check"_s}})
            << "the log window after the run";
        EXPECT_FALSE(form.archiveButton()->isEnabled());
        EXPECT_EQ(form.monthEdit()->text(), u"08"_s);
        // Keeps the labels that count to seven and drops whatever else the progress has shown.
        progress.steps.removeIf([](const QString &step) { return !step.endsWith(u"/7"_s); });
        EXPECT_EQ(
            progress.steps,
            (QStringList{u"1/7"_s, u"2/7"_s, u"3/7"_s, u"4/7"_s, u"5/7"_s, u"6/7"_s, u"7/7"_s}));
        EXPECT_FALSE(window->shell().progress.isShown());

        // "Archiv": the archived jobs with their own rows, and the capacity.
        form.pages()->setCurrentIndex(1);
        // Finds a grid by its object name. An unknown name would give a null pointer that is used
        // at once, so the names below must match those in the form.
        const auto rowsOf = [&](const QString &grid) {
            return form.findChild<ui::forms::DatasetGrid *>(grid)->dataset().recordCount();
        };
        EXPECT_EQ(rowsOf(u"gridZakHA"_s), 2);
        // Two jobs are archived with one row each, so 1 shows that the list is limited to the
        // current job.
        EXPECT_EQ(rowsOf(u"gridZakRA"_s), 1) << "the current job's own rows";
        EXPECT_EQ(rowsOf(u"gridZakVykA"_s), 1);
        EXPECT_EQ(rowsOf(u"gridOperDnyA"_s), 1);
        EXPECT_EQ(rowsOf(u"gridOperMesA"_s), 1);
        EXPECT_EQ(form.archivePages()->tabText(1), u"OperDny"_s);
    });
    EXPECT_TRUE(prompt.texts().contains(
        u"Chcete opravdu archivovat vybrané zakázky?\n\rpočet vět ve výběru : 2"_s));
    for (const QString &table : {u"ZakH"_s, u"ZakR"_s, u"ZakOp"_s, u"ZakVyk"_s, u"ZakMat"_s}) {
        // One row left and two archived in each table; the lowest number left, 3, shows that the
        // open job is the one that stayed.
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM %1"_s.arg(table)).toInt(), 1)
            << table.toStdString();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM %1A"_s.arg(table)).toInt(), 2)
            << table.toStdString();
        EXPECT_EQ(db().scalar(u"SELECT MIN(CisZak) FROM %1"_s.arg(table)).toInt(), 3)
            << "a job without an end period stays: " << table.toStdString();
    }
    for (const QString &table : {u"OperDny"_s, u"OperMes"_s}) {
        // One row is left on each side, so reading a single value is enough to tell which month
        // went where.
        EXPECT_EQ(db().scalar(u"SELECT Uco FROM %1"_s.arg(table)).toString(), u"202409"_s);
        EXPECT_EQ(db().scalar(u"SELECT Uco FROM %1A"_s.arg(table)).toString(), u"202405"_s);
    }
}

// Changes a column width, closes the form and opens it again, for both capacity lists. The second
// opening builds a new grid, so the width can only come from what was saved at the first.
TEST_P(ArchivingFormsTest, TheCapacityListsOfTheJobArchiveKeepTheUsersColumns)
{
    const auto grid = [](QWidget &screen, const QString &name) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivZak &>(screen);
        form.pages()->setCurrentIndex(1);
        auto *list = form.findChild<ui::forms::DatasetGrid *>(name);
        // Brings the tab with this grid to the front; the grid's direct parent has to be the tab
        // page itself.
        form.archivePages()->setCurrentWidget(list->parentWidget());
        return list;
    };
    for (const QString &name : {u"gridOperDnyA"_s, u"gridOperMesA"_s}) {
        openFromMenu(u"Archivace3"_s, [&](QWidget &screen) {
            grid(screen, name)->horizontalHeader()->resizeSection(1, 187);
        });
        // The file name joins the form and the grid, so the two lists of one form keep separate
        // settings.
        EXPECT_TRUE(
            QFile::exists(folder.filePath(u"Gridy/MASTER/TfrmArchivZak.%1.grd"_s.arg(name))))
            << name.toStdString();
        openFromMenu(u"Archivace3"_s, [&](QWidget &screen) {
            EXPECT_EQ(grid(screen, name)->horizontalHeader()->sectionSize(1), 187)
                << name.toStdString();
        });
    }
}

TEST_P(ArchivingFormsTest, TheOrderFormListsTheOrdersAndOpensInTheSizeItWasLeftIn)
{
    openFromMenu(u"Archivace2"_s, [&](QWidget &screen) {
        EXPECT_EQ(screen.minimumSize(), QSize(694, 482));
        const ui::grid::GridColumns &columns =
            dynamic_cast<admin::archiving::TfrmArchivObj &>(screen).grid()->columns();
        for (const auto &[field, title] :
             {std::pair{u"KontOsoba"_s, u"Kontaktní osoba"_s}, std::pair{u"Mena"_s, u"Měna"_s}}) {
            const int at = columns.indexOfField(field);
            // Stops here when the field is missing, because the negative position must not be used
            // as an index below.
            ASSERT_GE(at, 0) << field.toStdString();
            EXPECT_EQ(columns[at].title, title);
        }
        // Larger than the minimum in both directions, so the size is taken as given and can be
        // recognised later.
        screen.resize(700, 490);
    });
    // Both menu items have to open in this size: archive and return share one remembered size.
    for (const QString &item : {u"Archivace2"_s, u"ARCHIV3"_s})
        openFromMenu(item, [&](QWidget &screen) {
            EXPECT_EQ(screen.size(), QSize(700, 490)) << item.toStdString();
        });
}

TEST_P(ArchivingFormsTest, TheReportSelectionShowsNamesAndPostponedColours)
{
    if (count(u"Param"_s) == 0)
        insertRow(u"Param"_s, {{u"Nazev"_s, u"Závod"_s}});
    // Four different numbers, so a colour found in the grid tells which of the columns it came
    // from.
    db().exec(u"UPDATE Param SET ColHlaVyr = 3, ColHlaVyrF = 4, ColHlaOds = 5, ColHlaOdsF = 6"_s);
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    // Marked as resolved and as postponed at once, so both colour pairs could apply. The checks
    // expect the postponed pair, 5 behind and 6 for the text.
    insertRow(u"Hlaseni"_s,
              {{u"PorHlas"_s, 1},
               {u"EvidCislo"_s, u"M1"_s},
               {u"Vyrizeno"_s, true},
               {u"Odsunuto"_s, true},
               {u"Prevzato"_s, false}});
    openFromMenu(u"ArchivaceHl83en91"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::archiving::TfrmArchivH &>(screen);
        ui::forms::DatasetGrid *grid = form.grid();
        // Reads the first row through the model, with the column looked up by field, so the check
        // does not depend on the order of the columns.
        const auto cell = [&](const QString &field, int role) {
            return grid->model()->index(0, grid->columnOf(field)).data(role);
        };
        // The report row holds only the code M1; the name Lis has to be looked up in Stroje.
        EXPECT_EQ(cell(u"NazevLookUp"_s, Qt::DisplayRole).toString(), u"Lis"_s);
        EXPECT_EQ(cell(u"PorHlas"_s, Qt::BackgroundRole).value<QColor>(),
                  ui::forms::gridColour(5, grid->palette()))
            << "a postponed report not accepted, resolved or not";
        EXPECT_EQ(cell(u"PorHlas"_s, Qt::ForegroundRole).value<QColor>(),
                  ui::forms::gridColour(6, grid->palette()));
    });
}

} // namespace

// A TEST_P has no parameter values of its own; without an instantiation none of the tests above
// would run.
VELMARIS_INSTANTIATE_BACKENDS(ArchivingFormsTest);
