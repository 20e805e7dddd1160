#include "FakeDesktopOpener.h"
#include "PrintPeriodAnswer.h"
#include "ScreenFixture.h"

#include "core/db/Connection.h"
#include "core/services/xlsx/XlsxSheet.h"

#include <QAction>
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
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        db().exec(u"INSERT INTO Param (Nazev, AdrKod) VALUES ('Závod', 'STH')"_s);
        registry->setValue(u"Statistics/StenhalInstallation"_s, u"STH"_s);
        registry->setValue(u"Statistics/BrixomInstallation"_s, u"BRX"_s);
        window->login(1, 1);
        context->services.set<core::services::DesktopOpener>(&opener);
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, QDateTime(QDate(2025, 2, 3), QTime(8, 0))}});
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
        if (context)
            context->services.set<core::services::DesktopOpener>(nullptr);
        ScreenTest::TearDown();
    }

    // The menu item with the period typed and the file named.
    void runExport(const QString &item, const QDate &from, const QDate &to, const QString &file)
    {
        prompt.clear();
        proposed.clear();
        QTimer answer;
        const auto period = reportingtest::printPeriodAnswer(std::pair{from, to});
        QObject::connect(&answer, &QTimer::timeout, &answer, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                proposed = dialog->selectedFiles().value(0);
                dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)->setText(file);
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        answer.start(20);
        whenModalShows(period);
        QAction *action = window->menuAction(item);
        ASSERT_TRUE(action);
        ASSERT_TRUE(action->isEnabled());
        action->trigger();
    }

    FakeDesktopOpener opener;
    QString proposed;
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
    EXPECT_DOUBLE_EQ(sheet.cell(2, 3).toDouble(), 3.0) << "2.75 hours of the one day";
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
    EXPECT_DOUBLE_EQ(sheet.cell(2, 4).toDouble(), 1.0);
}

TEST_P(PeriodExportScreenTest, BrixomMaterialOfTheStockDocumentsAndTheWorkersOutput)
{
    db().exec(u"UPDATE Param SET AdrKod = 'BRX'"_s);
    window->login(1, 1);
    EXPECT_FALSE(window->menuAction(u"ExportStenhal"_s)->isVisible());
    EXPECT_TRUE(window->menuAction(u"ExportBrixom1"_s)->isVisible());
    insertRow(
        u"MatCis"_s,
        {{u"KodMat"_s, u"LOZ"_s}, {u"NazevMat"_s, u"Ložisko"_s}, {u"JinyKodMat"_s, u"SAP1"_s}});
    insertRow(u"UdrzbyMat"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"KodMat"_s, u"LOZ"_s},
               {u"Mnozstvi"_s, 2.0},
               {u"CenaMJ"_s, qlonglong(125000)}});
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
    EXPECT_DOUBLE_EQ(output.cell(2, 4).toDouble(), 11.0) << "10.75 hours, a worker gone";
}

VELMARIS_INSTANTIATE_BACKENDS(PeriodExportScreenTest);

} // namespace
