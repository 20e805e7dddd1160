/*
 * Drives the staging import form as a user would, with typed keys and clicks, and checks both its
 * grid and the database behind it. Each test first writes a DBF alarm file into the fixture's
 * folder, because entering that folder in the form is what reads the file into HlasImpRuc. From
 * there a line either becomes a report in Hlaseni through the import button, gets another machine
 * number, or is deleted by hand. Answers to questions are queued on the shared prompt before the
 * action that asks them, and the tables are queried once the form has closed.
 */
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMrep.h"
#include "core/text/CodePage1250.h"
#include "failures/forms/TfrmHlasImpRuc.h"
#include "failures/imports/AlarmFileStaging.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <shapefil.h>

using namespace Qt::StringLiterals;

namespace {

// Holds just the values that differ between test lines; writeAlarmFile fills the other fields with
// constants. An empty tool or machine string stands for a NULL field, and the pointers must not be
// null because their first character is read.
struct AlarmRecord
{
    int alarm;
    const char *tool;
    const char *machine;
    const char *resolved;
    int minutes;
};

// The alarm system's file as it writes it: fifteen fields, read by position.
void writeAlarmFile(const QString &path, const std::vector<AlarmRecord> &records)
{
    DBFHandle dbf = DBFCreate(QFile::encodeName(path).constData());
    // A failed assertion returns from this helper alone, so the calling test goes on without a
    // file.
    ASSERT_TRUE(dbf);
    // The order of these calls fixes the indexes used below, from 0 for ID to 14 for VYR. A field
    // added in the middle shifts every later index.
    DBFAddField(dbf, "ID", FTInteger, 9, 0);
    DBFAddField(dbf, "DATUM", FTDate, 8, 0);
    DBFAddField(dbf, "CAS", FTString, 6, 0);
    for (const char *name :
         {"KDO", "NASTROJ", "STROJ", "ROZB", "SKUP", "ZKRATKA", "POZN1", "POZN2", "TYP"})
        DBFAddField(dbf, name, FTString, 40, 0);
    DBFAddField(dbf, "DOBA", FTInteger, 6, 0);
    DBFAddField(dbf, "CETNOST", FTInteger, 6, 0);
    DBFAddField(dbf, "VYR", FTString, 1, 0);
    int row = 0;
    for (const AlarmRecord &record : records) {
        DBFWriteIntegerAttribute(dbf, row, 0, record.alarm);
        // Written directly, so the eight digits reach the date field as they stand, year first.
        char date[] = "20240315";
        DBFWriteAttributeDirectly(dbf, row, 1, date);
        DBFWriteStringAttribute(dbf, row, 2, "081500");
        DBFWriteStringAttribute(dbf, row, 3, "Novak");
        // An empty tool is stored as NULL rather than as an empty text, and the machine below
        // likewise.
        if (*record.tool)
            DBFWriteStringAttribute(dbf, row, 4, record.tool);
        else
            DBFWriteNULLAttribute(dbf, row, 4);
        if (*record.machine)
            DBFWriteStringAttribute(dbf, row, 5, record.machine);
        else
            DBFWriteNULLAttribute(dbf, row, 5);
        DBFWriteStringAttribute(dbf, row, 6, "R1");
        DBFWriteStringAttribute(dbf, row, 7, "SKUP");
        // The DBF text fields take raw bytes, so accented text is encoded as code page 1250 first.
        // The temporary byte array lives until the call returns.
        DBFWriteStringAttribute(dbf, row, 8,
                                core::text::encodeCp1250(u"Prasklá hadice").constData());
        DBFWriteStringAttribute(dbf, row, 9, core::text::encodeCp1250(u"první").constData());
        DBFWriteStringAttribute(dbf, row, 10, core::text::encodeCp1250(u"druhá").constData());
        DBFWriteStringAttribute(dbf, row, 11, "EL");
        DBFWriteIntegerAttribute(dbf, row, 12, record.minutes);
        DBFWriteIntegerAttribute(dbf, row, 13, 2);
        DBFWriteStringAttribute(dbf, row, 14, record.resolved);
        ++row;
    }
    // Closing writes out the last record and the header, so it has to happen before the form reads
    // the file.
    DBFClose(dbf);
}

// Machine M1; the user's folder typed into the form.
class AlarmFileStagingTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure in the base class ends only the base SetUp, so it is checked
        // here before the database is touched.
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
        file = QDir(folder.path()).filePath(u"QvxHlas.dbf"_s);
    }
    // Opens the form from the menu, types the folder, then runs action on it.
    void withForm(const std::function<void(failures::TfrmHlasImpRuc &)> &action)
    {
        // The action runs inside this callback, while the form is still open. A failed assertion
        // leaves the callback only, and the test's later database checks still run.
        openFromMenu(u"ImporthlenzASEXuGorvan1"_s, [&](QWidget &screen) {
            auto *form = qobject_cast<failures::TfrmHlasImpRuc *>(&screen);
            ASSERT_TRUE(form);
            auto *edit = form->findChild<QLineEdit *>(u"LMDBrowseEdit1"_s);
            ASSERT_TRUE(edit);
            edit->setFocus();
            // Selecting everything makes the typed folder replace a path that the field may
            // already hold.
            edit->selectAll();
            QTest::keyClicks(edit, folder.path());
            // Return commits the folder and starts the staging; no other button is pressed before
            // the tests count rows.
            QTest::keyClick(edit, Qt::Key_Return);
            action(*form);
        });
    }
    static int rows(failures::TfrmHlasImpRuc &form) { return form.grid()->model()->rowCount(); }
    static QString machineOf(failures::TfrmHlasImpRuc &form, int row)
    {
        ui::forms::DatasetGrid *grid = form.grid();
        return grid->model()->index(row, grid->columnOf(u"EvidCislo"_s)).data().toString();
    }
    static void selectRow(failures::TfrmHlasImpRuc &form, int row)
    {
        ui::forms::DatasetGrid *grid = form.grid();
        grid->setCurrentIndex(grid->model()->index(row, grid->columnOf(u"EvidCislo"_s)));
    }
    // Types a machine number into the row's machine cell, as a user does.
    static void typeMachine(failures::TfrmHlasImpRuc &form, int row, const QString &machine)
    {
        ui::forms::DatasetGrid *grid = form.grid();
        const QModelIndex cell = grid->model()->index(row, grid->columnOf(u"EvidCislo"_s));
        // The cell must be current before the key is sent, since that keystroke opens its editor.
        // The editor then exists as the cell's index widget, and setText replaces the first
        // character with the whole number.
        grid->setCurrentIndex(cell);
        QTest::keyClick(grid, machine.at(0).toLatin1());
        auto *editor = qobject_cast<QLineEdit *>(grid->indexWidget(cell));
        ASSERT_TRUE(editor);
        editor->setText(machine);
        QTest::keyClick(editor, Qt::Key_Return);
        // Delivers events the edit left in the queue before the caller reads the grid or clicks
        // again.
        QCoreApplication::sendPostedEvents();
    }
    static void importRow(failures::TfrmHlasImpRuc &form, int row)
    {
        // The import button works on the current row, so the row is selected first.
        selectRow(form, row);
        QTest::mouseClick(form.findChild<QPushButton *>(u"btnImport"_s), Qt::LeftButton);
    }
    QString file;
};

TEST_P(AlarmFileStagingTest, StagedLinesBecomeReportsOnceAndTheFileIsDeleted)
{
    writeAlarmFile(file, {{1, "T9", "M1", "A", 30}, {2, "", "X9", "N", 0}});
    withForm([&](failures::TfrmHlasImpRuc &form) {
        // Staging deletes the file at once, before any line has been imported.
        EXPECT_FALSE(QFile::exists(file));
        ASSERT_EQ(rows(form), 2) << prompt.texts().join(u"|"_s).toStdString();
        EXPECT_EQ(machineOf(form, 0), u"M1"_s); // the machine wins over the tool
        // An unknown machine is refused; the user types the right one.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        // Alarm 2 names X9, which is not in Stroje, so the line stays in the grid even though the
        // question was answered Yes.
        importRow(form, 1);
        EXPECT_EQ(prompt.lastText(), u"Stroj neexistuje!"_s);
        typeMachine(form, 1, u"M1"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        importRow(form, 0);
        EXPECT_TRUE(prompt.lastText().startsWith(u"Import proběhl v pořádku."_s))
            << prompt.texts().join(u"|"_s).toStdString();
        // Only the imported line leaves the grid; alarm 2 remains, now with machine M1.
        EXPECT_EQ(rows(form), 1);
    });
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni WHERE IDalarmu = 1"_s).toInt(), 1);
    // The file gives 08:15:00 and a duration of 30 minutes, so the resolution time is 08:45 on the
    // same day.
    EXPECT_EQ(db().scalar(u"SELECT KdyVyr FROM Hlaseni WHERE IDalarmu = 1"_s).toDateTime(),
              QDateTime(QDate(2024, 3, 15), QTime(8, 45)));
    EXPECT_EQ(db().scalar(u"SELECT ZkratkaHlas FROM Hlaseni WHERE IDalarmu = 1"_s).toString(),
              u"Prasklá hadice"_s);
    EXPECT_EQ(db().scalar(u"SELECT EvidCislo FROM HlasImpRuc WHERE IDalarm = 2"_s).toString(),
              u"M1"_s);
    // The same file staged again brings no alarm with a report back.
    writeAlarmFile(file, {{1, "", "M1", "A", 30}});
    // The single row is alarm 2, left from the first visit. Alarm 1 already has a report and is
    // not staged again.
    withForm([&](failures::TfrmHlasImpRuc &form) { EXPECT_EQ(rows(form), 1); });
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Hlaseni"_s).toInt(), 1);
}

TEST_P(AlarmFileStagingTest, APickedMachineKeepsTheFileNumberAndADeletionByHandAsksTwice)
{
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"N7"_s}, {u"Nazev"_s, u"Vrták"_s}, {u"JeNastroj"_s, true}});
    writeAlarmFile(file, {{1, "", "X9", "N", 0}, {2, "", "M1", "N", 0}});
    withForm([&](failures::TfrmHlasImpRuc &form) {
        ASSERT_EQ(rows(form), 2);
        selectRow(form, 0);
        QStringList captions;
        // Registered before the button signal, because the picker is handled while that signal is
        // still being processed.
        whenModalShows([&](QWidget &picker) {
            captions << picker.windowTitle();
            // The picker takes the dataset's current record, so moving to N7 and accepting amounts
            // to choosing it.
            ASSERT_TRUE(
                module<core::modules::TDMrep>().fftStrojeAll.locate(u"EvidCislo"_s, {u"N7"_s}));
            qobject_cast<QDialog *>(&picker)->accept();
        });
        ui::forms::DatasetGrid *grid = form.grid();
        Q_EMIT grid->editButtonClicked(grid->columnOf(u"EvidCislo"_s));
        // The list stays empty if no picker opened, so this also proves that the callback ran.
        EXPECT_EQ(captions, QStringList{u"Výběr stroje"_s});
        EXPECT_EQ(machineOf(form, 0), u"N7"_s);

        // Deleting the second line by hand: No to the first question keeps
        // it, Yes to both removes it.
        selectRow(form, 1);
        auto *remove = form.findChild<ui::forms::DatasetNavigator *>()->button(
            ui::forms::DatasetNavigator::Button::Delete);
        prompt.queueAnswer(core::Prompt::Answer::No);
        remove->click();
        EXPECT_EQ(rows(form), 2);
        // Two answers are needed, one for each question; the single No above ended the deletion at
        // the first.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        remove->click();
        EXPECT_EQ(rows(form), 1) << prompt.texts().join(u"|"_s).toStdString();
    });
    // Picking N7 replaced EvidCislo and brought its JeNastroj flag along, while PuvEvidCislo keeps
    // the X9 read from the file.
    QSqlQuery line = db().exec(u"SELECT EvidCislo, PuvEvidCislo, JeNastroj FROM HlasImpRuc"_s);
    ASSERT_TRUE(line.next());
    EXPECT_EQ(line.value(0).toString(), u"N7"_s);
    EXPECT_EQ(line.value(1).toString(), u"X9"_s);
    EXPECT_TRUE(line.value(2).toBool());
    EXPECT_FALSE(line.next());
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(AlarmFileStagingTest);
