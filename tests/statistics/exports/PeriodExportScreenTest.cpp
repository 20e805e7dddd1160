/*
 * Runs the customer exports from the menu to the finished xlsx file and reads the sheet back to
 * compare its cells. SetUp writes a small set of records and the installation codes, and logs in
 * after that. runExport then triggers a menu item and answers the dialogs that open while the
 * action is still running. The tests look at the proposed file name, the files passed to the
 * desktop opener and the cells. Week and day exports take their period from a queued prompt input,
 * the others from the print dialog.
 */
#include "FakeDesktopOpener.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"

#include "core/db/Connection.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// "Servis › Speciální importy / exporty" at the customers' installations: the
// period from the print dialog, the sheet named in the save dialog.
class PeriodExportScreenTest : public apptest::ScreenTest
{
protected:
    // Writes the installation code first and logs in afterwards, so the menu is checked in the
    // state it has for that customer.
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip in the base SetUp ends that function alone. Without this return the code would go
        // on to use a database that may not have been set up.
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev, AdrKod) VALUES ('Závod', 'STH')"_s);
        registry->setValue(u"Statistics/StenhalInstallation"_s, u"STH"_s);
        registry->setValue(u"Statistics/BrixomInstallation"_s, u"BRX"_s);
        window->login(1, 1);
        // The fake records the files an export wants opened, so no desktop program starts during
        // the run.
        context->services.set<core::services::DesktopOpener>(&opener);
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, QDateTime(QDate(2025, 2, 3), QTime(8, 0))}});
        // Gives the time rows different start times; the first two would otherwise differ in
        // nothing but their hours.
        int slot = 0;
        for (const auto &[day, hours] :
             {std::pair{QDate(2025, 2, 3), 1.25}, std::pair{QDate(2025, 2, 3), 1.5},
              std::pair{QDate(2025, 2, 4), 8.0}})
            insertRow(u"UdrzbyPrac"_s,
                      {{u"IDstroje"_s, u"M1"_s},
                       {u"IDprof"_s, u"OPR"_s},
                       {u"ProfPC"_s, 1},
                       {u"OsobniCislo"_s, 10},
                       {u"KodProfs"_s, u"ZAM"_s},
                       {u"NaklStredisko"_s, u"S1"_s},
                       {u"Datum"_s, QDateTime(day, QTime(23, 0))},
                       {u"CasOd"_s, QTime(0, ++slot)},
                       {u"Hodiny"_s, hours}});
    }
    void TearDown() override
    {
        // The context is missing when SetUp was skipped. Otherwise the opener is taken out before
        // the base class tears down, so the services keep no pointer to a member of this fixture.
        if (context)
            context->services.set<core::services::DesktopOpener>(nullptr);
        ScreenTest::TearDown();
    }

    // The menu item with the period typed and the file named.
    void runExport(const QString &item, const QDate &from, const QDate &to, const QString &file)
    {
        // Callers queue their prompt input before calling this, so the clearing must leave queued
        // input alone and drop just the texts shown so far.
        prompt.clear();
        proposed.clear();
        QTimer answer;
        const auto period = reportingtest::printPeriodAnswer(std::pair{from, to});
        // trigger() does not return while a modal dialog is open, but timers still fire in the
        // dialog's own event loop. Looking every 20 ms therefore finds the save dialog whenever it
        // appears.
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                saveDialog = dialog;
                // Taken before the name is overwritten, so this is the export's own proposal and
                // not the name the test types.
                proposed = dialog->selectedFiles().value(0);
                dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(file);
                // accept() is protected in QFileDialog but public in QDialog. It is virtual, so
                // the call through the base still runs the file dialog's version.
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        answer.start(20);
        // An invalid date marks an export without the print dialog; no answer is prepared for a
        // dialog that will not come.
        if (from.isValid())
            whenModalShows(period);
        QAction *action = window->menuAction(item);
        // An ASSERT here returns from this helper alone; the calling test goes on and fails at its
        // next check.
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    FakeDesktopOpener opener;
    QString proposed;
    // Not reset between runs, unlike the proposed name, so it can be compared from one export to
    // the next.
    QFileDialog *saveDialog = nullptr;
};

TEST_P(PeriodExportScreenTest, StenhalHoursOfThePeriodRoundedToWholeHours)
{
    EXPECT_TRUE(window->menuAction(u"ExportStenhal"_s)->isVisible());
    EXPECT_FALSE(window->menuAction(u"ExportBrixom1"_s)->isVisible())
        << "another customer's sheets are not offered here";
    const QString file = folder.filePath(u"stenhal.xlsx"_s);
    runExport(u"ExportStenhal"_s, QDate(2025, 2, 3), QDate(2025, 2, 3), file);
    EXPECT_TRUE(proposed.endsWith(u"QvxStenhal.xlsx"_s)) << proposed.toStdString();
    ASSERT_EQ(opener.files, QStringList{file});
    const auto sheet = core::services::XlsxSheet::readFirst(file);
    EXPECT_EQ(sheet.cell(1, 1), u"EvidencniCislo"_s);
    EXPECT_EQ(sheet.cell(1, 3), u"ClovekoHodin"_s);
    EXPECT_EQ(sheet.cell(2, 1), u"M1"_s);
    EXPECT_EQ(sheet.cell(2, 2), u"S1"_s);
    // 1.25 + 1.5 = 2.75, rounded to 3. The 8 hours of 4 February are outside the period.
    EXPECT_DOUBLE_EQ(sheet.cell(2, 3).toDouble(), 3.0) << "2.75 hours of the one day";
    // Titles and one row: the two time rows of the same machine and cost centre are added up into
    // one.
    EXPECT_EQ(sheet.lastRow(), 2);

    // A reversed period is refused (by the print dialog already) and writes
    // nothing; an empty one gives the titles only.
    opener.files.clear();
    runExport(u"ExportStenhal"_s, QDate(2025, 2, 4), QDate(2025, 2, 3), file);
    EXPECT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(opener.files.isEmpty());
    const QString empty = folder.filePath(u"empty.xlsx"_s);
    runExport(u"ExportStenhal"_s, QDate(2024, 1, 1), QDate(2024, 1, 31), empty);
    EXPECT_EQ(core::services::XlsxSheet::readFirst(empty).lastRow(), 1);
}

TEST_P(PeriodExportScreenTest, SandrowMtbfCountsTheRecordsOfThePeriod)
{
    const QString file = folder.filePath(u"mtbf.xlsx"_s);
    runExport(u"Sandrow2"_s, QDate(2025, 2, 1), QDate(2025, 2, 28), file);
    EXPECT_TRUE(proposed.endsWith(u"QvxSandrow2.xlsx"_s)) << proposed.toStdString();
    const auto sheet = core::services::XlsxSheet::readFirst(file);
    EXPECT_EQ(sheet.cell(1, 4), u"Pocet"_s);
    // One maintenance record counts once, although three time rows hang on it.
    EXPECT_DOUBLE_EQ(sheet.cell(2, 4).toDouble(), 1.0);
}

TEST_P(PeriodExportScreenTest, BrixomMaterialOfTheStockDocumentsAndTheWorkersOutput)
{
    db().exec(u"UPDATE Param SET AdrKod = 'BRX'"_s);
    // The second login lets the menu follow the changed code before the two visibility checks.
    window->login(1, 1);
    EXPECT_FALSE(window->menuAction(u"ExportStenhal"_s)->isVisible());
    EXPECT_TRUE(window->menuAction(u"ExportBrixom1"_s)->isVisible());
    insertRow(
        u"MatCis"_s,
        {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"JinyKodMat"_s, u"SAP1"_s}});
    // The price is stored in ten-thousandths: 125000 stands for 12.5 per unit, and 2 units give
    // the 25.0 expected in column 8.
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"CenaMJ"_s, qlonglong(125000)}});
    // The document points to the same machine, kind and number as the maintenance record, and
    // supplies the store "01" expected in column 5.
    insertRow(u"SklDokH"_s,
              {{u"CDokl"_s, 5},
               {u"Zn"_s, u"V"_s},
               {u"Sklad"_s, u"01"_s},
               {u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"DatumPoh"_s, QDateTime(QDate(2025, 2, 3), QTime(10, 0))}});
    const QString material = folder.filePath(u"material.xlsx"_s);
    runExport(u"Exportspotebymaterilu1"_s, QDate(2025, 2, 3), QDate(2025, 2, 3), material);
    EXPECT_TRUE(proposed.endsWith(u"QvxSpotrebaMat.xlsx"_s)) << proposed.toStdString();
    const auto sheet = core::services::XlsxSheet::readFirst(material);
    EXPECT_EQ(sheet.cell(1, 8), u"Cena_celkem"_s);
    EXPECT_EQ(sheet.cell(2, 2), u"SAP1"_s);
    EXPECT_EQ(sheet.cell(2, 5), u"01"_s);
    EXPECT_DOUBLE_EQ(sheet.cell(2, 8).toDouble(), 25.0);

    const QString work = folder.filePath(u"work.xlsx"_s);
    runExport(u"Exportvkonpracovnk1"_s, QDate(2025, 2, 3), QDate(2025, 2, 4), work);
    const auto output = core::services::XlsxSheet::readFirst(work);
    EXPECT_EQ(output.cell(1, 4), u"InterniNaklady"_s);
    // 1.25 + 1.5 + 8.0 = 10.75 over both days, rounded to 11. This fixture adds no worker with
    // number 10, and the row must appear all the same.
    EXPECT_DOUBLE_EQ(output.cell(2, 4).toDouble(), 11.0) << "10.75 hours, a worker gone";
}

TEST_P(PeriodExportScreenTest, LunodaWeekNineOf2025FromMondayToSunday)
{
    // Both machines get the same stop and a report, so a machine wrongly let in would double the
    // counts below.
    for (const QString &machine : {u"M1"_s, u"TN5"_s})
        insertRow(u"StrSledPro"_s,
                  {{u"EvidCisStroje"_s, machine},
                   {u"VyrDat"_s, QDate(2025, 2, 24)},
                   {u"CasProstOd"_s, QTime(6, 0)},
                   {u"CasProstDo"_s, QTime(7, 30)},
                   {u"DelkaProstoje"_s, QTime(1, 30)},
                   {u"TypProstoje"_s, u"P"_s},
                   {u"JePorucha"_s, true}});
    insertRow(u"Hlaseni"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Kdy"_s, QDateTime(QDate(2025, 2, 25), QTime(10, 0))}});
    insertRow(
        u"Hlaseni"_s,
        {{u"EvidCislo"_s, u"TN5"_s}, {u"Kdy"_s, QDateTime(QDate(2025, 2, 25), QTime(11, 0))}});
    const QString file = folder.filePath(u"lunoda.xlsx"_s);
    // Week 9 of 2025 begins on Monday 24 February and ends on Sunday 2 March; both dates go into
    // the file name and the first title.
    prompt.queueInput(u"9/2025"_s);
    runExport(u"den1"_s, {}, {}, file);
    EXPECT_TRUE(proposed.endsWith(u"20250224_20250302_Vystupy_LUNODA.xlsx"_s))
        << proposed.toStdString();
    ASSERT_EQ(opener.files, QStringList{file});
    const auto sheet = core::services::XlsxSheet::readFirst(file);
    EXPECT_EQ(sheet.cell(1, 1), u"Instandhaltug Shopfloor\n24.02.2025 - 02.03.2025"_s);
    EXPECT_EQ(sheet.cell(1, 2), u"Montag\n24.02.2025"_s);
    EXPECT_EQ(sheet.cell(1, 8), u"Sonntag\n02.03.2025"_s);
    EXPECT_EQ(sheet.cell(1, 9), u"Summe"_s);
    EXPECT_EQ(sheet.cell(2, 1), u"Maschinenstillstände (Anzahl) von gestern"_s);
    EXPECT_DOUBLE_EQ(sheet.cell(2, 2).toDouble(), 1.0) << "the TN machine left out";
    // The stop from 6:00 to 7:30 appears as decimal hours, 1.5 and not 1:30.
    EXPECT_DOUBLE_EQ(sheet.cell(3, 2).toDouble(), 1.5);
    // The reports are dated Tuesday 25 February, hence column 3. Columns 2 to 8 hold Monday to
    // Sunday and column 9 their sum.
    EXPECT_DOUBLE_EQ(sheet.cell(7, 3).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(sheet.cell(7, 9).toDouble(), 1.0);
    EXPECT_TRUE(sheet.cell(6, 2).isEmpty()) << "the label-only row";
    EXPECT_TRUE(sheet.cell(6, 9).isEmpty());
    EXPECT_EQ(sheet.lastRow(), 8);

    // A week that does not convert writes nothing; a day has one column.
    opener.files.clear();
    prompt.queueInput(u"9-2025"_s);
    runExport(u"den1"_s, {}, {}, file);
    EXPECT_TRUE(opener.files.isEmpty());
    EXPECT_EQ(prompt.lastText(), u"\"9-2025\" není týden/rok."_s);
    const QString day = folder.filePath(u"day.xlsx"_s);
    prompt.queueInput(u"24.02.2025"_s);
    runExport(u"Vera1"_s, {}, {}, day);
    // A single day puts one date in the name, where the week has two.
    EXPECT_TRUE(proposed.endsWith(u"20250224_Vystupy_LUNODA.xlsx"_s)) << proposed.toStdString();
    const auto one = core::services::XlsxSheet::readFirst(day);
    EXPECT_EQ(one.cell(1, 1), u"Instandhaltug Shopfloor"_s);
    EXPECT_TRUE(one.cell(1, 3).isEmpty()) << "no other day, no sum";
}

// The main window's one save dialog, in the user's documents folder; a name
// typed without an extension still gives an xlsx file.
TEST_P(PeriodExportScreenTest, SheetsAreNamedInTheMainWindowsSaveDialog)
{
    const QString documents = folder.filePath(u"documents"_s);
    ASSERT_TRUE(QDir().mkpath(documents));
    // The documents folder is changed after the login of SetUp, so the export has to use the value
    // stored now.
    db().exec(u"UPDATE UisParam SET DocPath = ? WHERE KodUIS = 1"_s, {documents});
    runExport(u"ExportStenhal"_s, QDate(2025, 2, 3), QDate(2025, 2, 3),
              folder.filePath(u"stenhal"_s));
    ASSERT_TRUE(saveDialog);
    EXPECT_EQ(saveDialog->objectName(), u"FileSaveDialog1"_s);
    EXPECT_EQ(saveDialog->parentWidget(), window.get());
    // Compared as file paths and not as text, so a different spelling of the same path does not
    // matter.
    EXPECT_EQ(QFileInfo(proposed), QFileInfo(QDir(documents).filePath(u"QvxStenhal.xlsx"_s)));
    const QString written = folder.filePath(u"stenhal.xlsx"_s);
    ASSERT_EQ(opener.files, QStringList{written});
    EXPECT_EQ(core::services::XlsxSheet::readFirst(written).cell(2, 1), u"M1"_s);

    QFileDialog *first = saveDialog;
    opener.files.clear();
    prompt.queueInput(u"24.02.2025"_s);
    runExport(u"Vera1"_s, {}, {}, folder.filePath(u"day"_s));
    EXPECT_EQ(saveDialog, first) << "the LUNODA export asks the same dialog";
    // The first sheet was saved outside the documents folder, yet the second proposal is back in
    // it: the folder is set for each export and not carried over from the last save.
    EXPECT_EQ(QFileInfo(proposed).absolutePath(), QFileInfo(documents).absoluteFilePath());
    EXPECT_EQ(opener.files, QStringList{folder.filePath(u"day.xlsx"_s)});
}

VELMARIS_INSTANTIATE_BACKENDS(PeriodExportScreenTest);

} // namespace
