/*
 * Runs the import of Alarmy.txt both through its menu form and by calling Import directly, and
 * checks reports, messages, progress and the background job's interval. The direct calls take the
 * folder from Param, whereas the menu path types it into the form, which stores it there. Every
 * test shares one machine, one report type and the fixture's folder, and writes the text file
 * before the run that should read it. Import(true) is the timed variant, which keeps quiet about a
 * missing file.
 */
#include "ScreenFixture.h"

#include "core/modules/TDM.h"
#include "failures/forms/TfrmImportHlasPellar.h"
#include "shell/Shell.h"
#include "shell/jobs/BackgroundJobs.h"
#include "ui/forms/DatasetGrid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The ERP alarm file's import as the user runs it from the service menu.
class AlarmImportScreensTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests change settings with UPDATE statements that have no WHERE, which would do
        // nothing on an empty table, so one row is ensured here.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The alarm file names machines by JineEvidCislo, so its lines say J1 while the machine's
        // own number is M1.
        insertRow(
            u"Stroje"_s,
            {{u"EvidCislo"_s, u"M1"_s}, {u"JineEvidCislo"_s, u"J1"_s}, {u"Nazev"_s, u"Lis"_s}});
        insertRow(u"TypHlas"_s,
                  {{u"Typ"_s, u"ST"_s}, {u"Nazev"_s, u"Stop"_s}, {u"JeStop"_s, true}});
    }
    void write(const QByteArray &content)
    {
        // The local QFile closes and flushes when the function returns, so the content is on disk
        // before an import starts. Truncate drops whatever an earlier call wrote.
        QFile file(QDir(folder.path()).filePath(u"Alarmy.txt"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }
    // Opens the form from its menu item, types the folder and presses "Import".
    void importFromMenu(bool deleteFile)
    {
        openFromMenu(u"ImporthlenzNorisuPellar1"_s, [&](QWidget &form) {
            auto *folderEdit = form.findChild<QLineEdit *>(u"LMDBrowseEdit1"_s);
            ASSERT_TRUE(folderEdit);
            // The field may already show the folder saved by an earlier run; typing over the
            // selection avoids appending to it.
            folderEdit->selectAll();
            QTest::keyClicks(folderEdit, folder.path());
            auto *remove = form.findChild<QCheckBox *>(u"DeleteAlarmyTXT"_s);
            ASSERT_TRUE(remove);
            // A click toggles the box, so it is made only when the current state differs from the
            // wanted one.
            if (remove->isChecked() != deleteFile)
                remove->click();
            auto *button = form.findChild<QPushButton *>(u"btnImport"_s);
            ASSERT_TRUE(button);
            QTest::mouseClick(button, Qt::LeftButton);
            // The button stays disabled after a run; the tests open the form anew for each import.
            EXPECT_FALSE(button->isEnabled());
            auto *grid = form.findChild<ui::forms::DatasetGrid *>();
            ASSERT_TRUE(grid);
            // Copied out while the form is open, since the grid belongs to it.
            shownRows = grid->model()->rowCount();
        });
    }
    // -1 means the callback never reached the grid, which keeps that case apart from an empty grid
    // with 0 rows.
    int shownRows = -1;
};

TEST_P(AlarmImportScreensTest, TheMenuItemImportsTheFileOnceAndDeletesIt)
{
    write("5;J1;ST;Novak;2024-01-02 03:04:05;1;porucha;\r\n");
    importFromMenu(false);
    EXPECT_EQ(shownRows, 1);
    EXPECT_EQ(prompt.lastText(), u"Import proběhl v pořádku."_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 5"_s).toInt(), 1);
    // The typed folder is remembered in the settings, where the timed run looks for it.
    EXPECT_EQ(db().scalar(u"SELECT CestaAlarmyTXT FROM Param"_s).toString(), folder.path());
    // Run again with deletion on: no second report, and the file is gone.
    importFromMenu(true);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
    EXPECT_FALSE(QFile::exists(QDir(folder.path()).filePath(u"Alarmy.txt"_s)));
    // No file: the user is told.
    importFromMenu(false);
    EXPECT_EQ(prompt.lastText(), u"File Alarmy.txt not found!"_s);
}

TEST_P(AlarmImportScreensTest, TheTimedRunIsSilentWithoutAFileAndImportsAFile)
{
    db().exec(u"UPDATE Param SET CestaAlarmyTXT = ?"_s, {folder.path()});
    failures::TfrmImportHlasPellar form(*context, window->shell());
    // Earlier messages are dropped so that the emptiness checks cover the two Import calls alone.
    prompt.clear();
    // The same missing file that brings a message from the menu is reported here through the
    // status only.
    EXPECT_EQ(form.Import(true), failures::TfrmImportHlasPellar::Status::FileMissing);
    EXPECT_TRUE(prompt.shown().isEmpty());
    write("6;J1;ST;Novak;2024-01-02 03:04:05;1;porucha;\r\n");
    EXPECT_EQ(form.Import(true), failures::TfrmImportHlasPellar::Status::Imported);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 6"_s).toInt(), 1);
}

TEST_P(AlarmImportScreensTest, TheIntervalGoesToTheRunningJobAndTheProgressShowsDuringTheRun)
{
    shell::Shell &shell = window->shell();
    shell::jobs::BackgroundJobs jobs(*context, shell);
    // The hook refers to the local jobs object, so it must not outlive it.
    shell.jobInterval = [&jobs](const QString &job, int minutes) {
        jobs.setInterval(job, minutes);
    };
    // Declared after jobs and therefore destroyed before it. The hook is cleared first even when
    // an assertion leaves the test early.
    const auto unhook = qScopeGuard([&shell] { shell.jobInterval = {}; });
    // The job is given to the logged-in user with 15 minutes before it starts, so the 4 found
    // later must come from the form.
    db().exec(u"UPDATE Param SET HlasPellarUIS = ?, InterHlasPellar = 15"_s,
              {module<core::modules::TDM>().loggedUserCode()});
    jobs.start();
    ASSERT_TRUE(jobs.HlasPellar().isActive());
    write("7;J1;ST;Novak;2024-01-02 03:04:05;1;porucha;\r\n");
    QList<int> positions;
    bool shownWhileRunning = false;
    QObject::connect(&shell.progress, &shell::ProgressPanel::changed, &shell.progress, [&] {
        positions << shell.progress.position();
        // Once true it stays true, because the panel is hidden again by the time the test can
        // look.
        shownWhileRunning = shownWhileRunning || shell.progress.isShown();
    });
    openFromMenu(u"ImporthlenzNorisuPellar1"_s, [&](QWidget &form) {
        auto *spin = form.findChild<QSpinBox *>(u"cxDBSpinEdit1"_s);
        ASSERT_TRUE(spin);
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, u"4"_s);
        // Emitted by hand in place of the Return key or focus change that would normally end the
        // edit.
        Q_EMIT spin->editingFinished();
        auto *folderEdit = form.findChild<QLineEdit *>(u"LMDBrowseEdit1"_s);
        folderEdit->selectAll();
        QTest::keyClicks(folderEdit, folder.path());
        QTest::mouseClick(form.findChild<QPushButton *>(u"btnImport"_s), Qt::LeftButton);
    });
    // The typed 4 reached the running timer as four minutes, without a restart by the test.
    EXPECT_EQ(jobs.HlasPellar().interval(), 4 * shell::jobs::BackgroundJobs::minute);
    EXPECT_TRUE(jobs.HlasPellar().isActive());
    EXPECT_EQ(db().scalar(u"SELECT InterHlasPellar FROM Param"_s).toInt(), 4);
    EXPECT_TRUE(positions.contains(100)) << positions.size();
    EXPECT_TRUE(shownWhileRunning);
    EXPECT_FALSE(shell.progress.isShown());
    jobs.stop();
}

TEST_P(AlarmImportScreensTest, ALineThatCannotBeAppliedIsToldAndWritesNothing)
{
    db().exec(u"UPDATE Param SET CestaAlarmyTXT = ?"_s, {folder.path()});
    // Alarm 8 is valid, but the date of alarm 9 is written day first and cannot be read. The whole
    // file is refused, so alarm 8 leaves no report either.
    write("8;J1;ST;Novak;2024-01-02 03:04:05;1;porucha;\r\n"
          "9;J1;ST;Novak;02.01.2024 03:04:05;1;porucha;\r\n");
    failures::TfrmImportHlasPellar form(*context, window->shell());
    EXPECT_EQ(form.Import(false), failures::TfrmImportHlasPellar::Status::Failed);
    EXPECT_TRUE(prompt.lastText().startsWith(u"Import neproběhl v pořádku!"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(count(u"Hlaseni"_s), 0);
    // The progress panel is put away after a failure too, not just after a successful run.
    EXPECT_FALSE(window->shell().progress.isShown());
}

TEST_P(AlarmImportScreensTest, TheOldLinkSettingsLineOfTheDiagnosticsMenuDoesNothing)
{
    shell::Shell &shell = window->shell();
    // Checked first, so that the silence below cannot be explained by a disabled item.
    ASSERT_TRUE(shell.itemEnabled(u"Pellar1"_s));
    prompt.clear();
    shell.run(u"Pellar1"_s);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_P(AlarmImportScreensTest, AFileThatDoesNotOpenNamesTheSystemError)
{
    db().exec(u"UPDATE Param SET CestaAlarmyTXT = ?"_s, {folder.path()});
    // A folder under the file's name exists but does not open as a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir(u"Alarmy.txt"_s));
    failures::TfrmImportHlasPellar form(*context, window->shell());
    // Unlike a missing file, one that cannot be opened brings a message even in the timed run.
    EXPECT_EQ(form.Import(true), failures::TfrmImportHlasPellar::Status::FileUnreadable);
    ASSERT_FALSE(prompt.texts().isEmpty());
    const QString text = prompt.lastText();
    EXPECT_TRUE(text.startsWith(u"File IOerror "_s)) << text.toStdString();
    // The prefix "File IOerror " is 13 characters long, so the rest has to be the number alone;
    // toInt gives 0 for other text.
    EXPECT_GT(text.mid(13).toInt(), 0) << text.toStdString();
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(AlarmImportScreensTest);
