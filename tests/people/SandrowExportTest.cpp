/*
 * Exports the maintenance hours of a period to a sheet and reads the file back. The fixture books
 * hours on two neighbouring days, and exportPeriod answers the print dialog, sends the file into
 * the test's folder and notes the path that would have been opened. The expected sums depend on
 * the whole last day being included and on hours without a known worker being kept.
 */
#include "PeopleFixture.h"

#include "core/services/xlsx/XlsxSheet.h"
#include "people/SandrowExport.h"
#include "reporting/forms/PeriodSheetExport.h"
#include "reporting/forms/TfrmParamTisk.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;
using people::SandrowExport;
using reporting::PeriodSheetExport;

namespace {

class SandrowExportTest : public peopletest::PeopleTest
{
protected:
    void SetUp() override
    {
        PeopleTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Only worker 10 gets a cost centre. Number 99 has no worker row, so his hours can only
        // appear under an empty centre.
        db().exec(u"UPDATE Pracovnici SET NaklStredisko = 'S1' WHERE OsobniCislo = 10"_s);
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"BodOdstavky"_s, u"B7"_s},
                   {u"CisZak"_s, u"Z1"_s}});
        // Three rows on 2 January (one late in the day), one on the 3rd, and
        // one of a worker no longer in the register.
        hours(10, QDateTime(QDate(2025, 1, 2), QTime(7, 0)), 2.0);
        hours(10, QDateTime(QDate(2025, 1, 2), QTime(23, 30)), 1.5);
        hours(99, QDateTime(QDate(2025, 1, 2), QTime(9, 0)), 4.0);
        hours(10, QDateTime(QDate(2025, 1, 3), QTime(7, 0)), 8.0);
    }
    void hours(int worker, const QDateTime &when, double value)
    {
        // The counter is static and runs on across calls and tests, so rows of the same worker,
        // day and job differ in their start minute. It repeats after 60 rows.
        static int slot = 0;
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Oprava"_s},
                   {u"ProfPC"_s, 1},
                   {u"OsobniCislo"_s, worker},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"Datum"_s, when},
                   {u"CasOd"_s, QTime(0, ++slot % 60)},
                   {u"Hodiny"_s, value}});
    }
    // Runs the export with the period typed into the print dialog and OK
    // (or Cancel) pressed.
    bool exportPeriod(const QDate &from, const QDate &to, bool ok = true)
    {
        // The answer has to be registered before run is called, because run does not return while
        // the dialog is open.
        onModal<reporting::TfrmParamTisk>([=](reporting::TfrmParamTisk &dialog) {
            dialog.datumOD()->setDate(from);
            dialog.datumDO()->setDate(to);
            if (ok)
                dialog.button(u"btnObecnyVyber"_s)->click();
            else
                dialog.reject();
        });
        PeriodSheetExport::Hooks hooks;
        // The hooks stand in for the file dialog and for opening the finished file, so nothing
        // waits for a user and opened stays empty unless the export reaches its end.
        hooks.chooseFile = [this](const QString &, const QString &fileName) {
            return folder.filePath(fileName);
        };
        hooks.open = [this](const QString &path) { opened = path; };
        return PeriodSheetExport(*context, hooks, {SandrowExport::sql(), SandrowExport::fileName})
            .run(window.get());
    }
    QString file() const { return folder.filePath(SandrowExport::fileName); }
    QString opened;
};

TEST_P(SandrowExportTest, OneDayTakesTheWholeDayAndTheFileReadsBack)
{
    ASSERT_TRUE(exportPeriod(QDate(2025, 1, 2), QDate(2025, 1, 2)));
    EXPECT_EQ(opened, file());
    const core::services::XlsxSheet sheet = core::services::XlsxSheet::readFirst(file());
    // One heading row and one row per cost centre: S1 and the empty one.
    ASSERT_EQ(sheet.lastRow(), 3);
    EXPECT_EQ(sheet.cell(1, 1), u"StrediskoPracovniku"_s);
    EXPECT_EQ(sheet.cell(1, 2), u"NazevStroje"_s);
    EXPECT_EQ(sheet.cell(1, 5), u"SoucetHodin"_s);
    QMap<QString, double> byCentre;
    for (int row = 2; row <= sheet.lastRow(); ++row) {
        EXPECT_EQ(sheet.cell(row, 2), u"Lis"_s);
        byCentre[sheet.cell(row, 1)] = sheet.cell(row, 5).replace(u',', u'.').toDouble();
    }
    // 2.0 at 7:00 and 1.5 at 23:30 make 3.5. The 8.0 hours of 3 January would give 11.5 if the
    // period ran a day too far.
    EXPECT_DOUBLE_EQ(byCentre.value(u"S1"_s), 3.5) << "the row at 23:30 counts";
    EXPECT_DOUBLE_EQ(byCentre.value(QString()), 4.0) << "a worker no longer listed counts";
}

TEST_P(SandrowExportTest, AReversedPeriodOrACancelWritesNothing)
{
    prompt.clear();
    // OK is pressed here, so it is the check of the period that stops the export and not the
    // dialog's result.
    EXPECT_FALSE(exportPeriod(QDate(2025, 1, 3), QDate(2025, 1, 2)));
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_FALSE(exportPeriod(QDate(2025, 1, 2), QDate(2025, 1, 2), false))
        << "a cancelled dialog exports nothing";
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(SandrowPeriodTest, BothDaysInOrder)
{
    EXPECT_TRUE(PeriodSheetExport::validPeriod(QDate(2025, 1, 2), QDate(2025, 1, 2)));
    EXPECT_FALSE(PeriodSheetExport::validPeriod(QDate(2025, 1, 3), QDate(2025, 1, 2)));
    // An invalid date at either end makes the period invalid; the order is checked only between
    // real dates.
    EXPECT_FALSE(PeriodSheetExport::validPeriod(QDate(), QDate(2025, 1, 2)));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(SandrowExportTest);
