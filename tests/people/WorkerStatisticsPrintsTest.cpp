/*
 * Seeds worker rows, opens the worker rows register, triggers an item of its print or grid menu
 * and reads the result back as PDF words or spreadsheet cells. The usual order is to insert the
 * rows, open the register, delete the previous print file, arrange the answer to the coming
 * dialog, and then trigger the item. The answer has to be arranged first, because the dialog
 * appears while the trigger call is still running. Rows are told apart by machine codes such as
 * M1, or by hour amounts chosen so that sums do not collide. Many cases also check what a print
 * leaves behind: filter, sort order, row count and period. Two plain tests check the shift and
 * period rules directly, without a window or a database.
 */
#include "FakeDesktopOpener.h"
#include "PdfText.h"
#include "PeopleFixture.h"
#include "PrintPeriodAnswer.h"

#include "core/data/TableDataset.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "people/forms/WorkerPeriodBar.h"
#include "statistics/workerprints/CostCentreStatistic.h"
#include "people/time/DayNightSplit.h"
#include "people/time/WorkRowPeriod.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintState.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFile>
#include <QFileDialog>
#include <QTimer>
#include <QMenu>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

using peopletest::momentsAnswer;

// The statistics printed from the worker rows register's "Tisky", over the
// list the register shows.
class WorkerStatisticsPrintsTest : public peopletest::PeopleTest
{
protected:
    // The row number doubles as the machine code, so number 1 can be found in a print as M1. The
    // searches are plain substring matches, so numbers within one test should stay below 10: M1
    // would also be found inside M10.
    void workRow(int worker, const QString &centre, int number, QDate day, double hours,
                 const QVariant &workType = {})
    {
        // The clock times are fixed at 6:00 to 8:00 whatever hours says, so a row can carry 4.0
        // hours over a two-hour span. Tests that depend on the times insert their own rows.
        // Minutes are truncated: 0.125 hours is 7.5 minutes and is stored as 7. An omitted
        // workType goes in as an invalid QVariant, which the tests use for a row without a work
        // type.
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M%1"_s.arg(number)},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, day.startOfDay()},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"CasDo"_s, QTime(8, 0)},
                   {u"Hodiny"_s, hours},
                   {u"Minuty"_s, int(hours * 60)},
                   {u"NaklStredisko"_s, centre},
                   {u"TypPrace"_s, workType}});
    }

    // A failing ASSERT here returns from this helper alone and the calling test carries on. The
    // callers therefore check the print file or the opened files themselves after the call.
    static void trigger(QWidget &window, const QString &item)
    {
        auto *prints = window.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        auto *action = prints->menu()->findChild<QAction *>(item);
        ASSERT_TRUE(action) << item.toStdString();
        // The action's handlers run inside this call, dialogs included, so the caller can look at
        // the output on its next line.
        action->trigger();
    }
};

// The day shift runs from 6:00 to 18:00 and the night shift from 18:00 to 6:00. A row that merely
// touches a boundary stays in one shift: 18:00 to 22:00 is night, and 0:00 to 6:00 is night too.
// An end earlier than the start means the row passes midnight, so 10:00 to 8:00 covers the whole
// night plus parts of two days. Missing times count for both shifts.
TEST(DayNightSplitTest, ARowLeavesTheSumOfTheShiftItDoesNotTouch)
{
    using people::time::WorkShift;
    struct Case
    {
        QTime from, to;
        WorkShift shift;
    };
    for (const Case &c : {
             Case{QTime(6, 0), QTime(18, 0), WorkShift::Day},
             Case{QTime(8, 0), QTime(12, 30), WorkShift::Day},
             Case{QTime(18, 0), QTime(22, 0), WorkShift::Night},
             Case{QTime(22, 0), QTime(2, 0), WorkShift::Night},
             Case{QTime(0, 0), QTime(6, 0), WorkShift::Night},
             Case{QTime(5, 0), QTime(7, 0), WorkShift::Both},
             Case{QTime(17, 0), QTime(19, 0), WorkShift::Both},
             Case{QTime(10, 0), QTime(8, 0), WorkShift::Both}, // over a whole night
             Case{QTime(), QTime(), WorkShift::Both},
         }) {
        EXPECT_EQ(people::time::shiftOfWorkRow(c.from, c.to), c.shift)
            << c.from.toString().toStdString() << "-" << c.to.toString().toStdString();
    }
    const people::time::ShiftHours night =
        people::time::shiftHoursOfWorkRow(QTime(18, 0), QTime(22, 0), 4);
    EXPECT_EQ(night.day, 0);
    EXPECT_EQ(night.night, 4);
    // Hours of a row that touches both shifts are not divided. The two hours from 5:00 to 7:00
    // count in full on either side, giving 2 and 2 and not 1 and 1, so the two sums together may
    // exceed the hours worked.
    const people::time::ShiftHours both =
        people::time::shiftHoursOfWorkRow(QTime(5, 0), QTime(7, 0), 2);
    EXPECT_EQ(both.day, 2);
    EXPECT_EQ(both.night, 2);
}

TEST_P(WorkerStatisticsPrintsTest, TheListPrintSplitsEachWorkersHoursIntoTheDayAndTheNightShift)
{
    const QDate monday(2024, 3, 4);
    // Rows with their own clock times, since workRow writes 6:00 to 8:00, which lies wholly in the
    // day shift.
    const auto timedRow = [&](int worker, int number, QTime from, QTime to, double hours) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M%1"_s.arg(number)},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"Datum"_s, monday.startOfDay()},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Hodiny"_s, hours}});
    };
    timedRow(10, 1, QTime(18, 0), QTime(22, 0), 4.25); // the night only
    timedRow(10, 2, QTime(5, 0), QTime(7, 0), 2.0);    // both shifts
    timedRow(10, 3, QTime(8, 0), QTime(9, 30), 1.5);   // the day only
    timedRow(20, 4, QTime(19, 0), QTime(21, 0), 0.75);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        // Removing the file first makes the later existence check prove that this trigger wrote
        // it, and not an earlier print.
        QFile::remove(printFile);
        // The period ends at the following midnight, so the evening rows of Monday lie fully
        // inside it.
        whenModalShows(momentsAnswer(monday.startOfDay(), monday.addDays(1).startOfDay()));
        trigger(window, u"Tisk1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        // Looks for a caption followed directly by an amount, with either a point or a comma as
        // the decimal separator. The match is not tied to a worker, so the workers' amounts have
        // to differ for a hit to mean anything.
        const auto printed = [&](const QString &caption, const QString &amount) {
            const QString pattern = QRegularExpression::escape(caption) + u"\\s+"_s
                + QString(amount).replace(u'.', u"[.,]"_s);
            return words.contains(QRegularExpression(pattern));
        };
        // Worker 10 has 2.0 + 1.5 = 3.50 by day and 4.25 + 2.0 = 6.25 by night. The 2.0 hours from
        // 5:00 to 7:00 appear in both sums.
        EXPECT_TRUE(printed(u"směna1"_s, u"3.50"_s)) << words.toStdString();
        EXPECT_TRUE(printed(u"směna2"_s, u"6.25"_s)) << words.toStdString();
        EXPECT_TRUE(printed(u"směna1"_s, u"0.00"_s)) << "the second worker worked at night only";
        EXPECT_TRUE(printed(u"směna2"_s, u"0.75"_s)) << words.toStdString();
    });
}

// The list is filtered to worker 20, who is then marked as not belonging to maintenance. The one
// row the filter leaves is thus the one the print must omit, and finding M1 proves that the print
// reads past the filter.
TEST_P(WorkerStatisticsPrintsTest, TheOnlineWorkListsEveryMaintenanceWorkersRowsOfThePeriod)
{
    const QDate monday(2024, 3, 4);
    workRow(10, u"S1"_s, 1, monday, 1.25);
    workRow(20, u"S1"_s, 2, monday, 2.5);
    workRow(10, u"S1"_s, 3, monday.addDays(1), 4.0);
    db().exec(u"UPDATE Pracovnici SET JePracUdrzby = ? WHERE OsobniCislo = 20"_s, {false});

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        r.rows().setFilterText(u"OsobniCislo = 20"_s);
        r.rows().setFiltered(true);

        // Without a period nothing prints.
        QFile::remove(printFile);
        // Clears earlier messages, so the text checked below comes from this attempt.
        prompt.clear();
        // A null period stands for a dialog answered without dates. This print then refuses with a
        // message and writes no file, whereas the list print accepts the same answer and prints
        // its rows.
        whenModalShows(reportingtest::printPeriodAnswer(std::nullopt));
        trigger(window, u"Onlinepraceodsunutahlaseni1Tisk"_s);
        EXPECT_EQ(prompt.lastText(), u"Vyberte datum a čas!"_s);
        EXPECT_FALSE(QFile::exists(printFile));

        whenModalShows(momentsAnswer(monday.startOfDay(), monday.addDays(1).startOfDay()));
        trigger(window, u"Onlinepraceodsunutahlaseni1Tisk"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"M1"_s))
            << "read beyond the list's filter: " << words.toStdString();
        EXPECT_FALSE(words.contains(u"M2"_s)) << "not a maintenance worker";
        EXPECT_FALSE(words.contains(u"M3"_s)) << "the next day's row is outside the period";
        EXPECT_TRUE(words.contains(u"18:00 - 06:00"_s)) << words.toStdString();
        EXPECT_EQ(r.rows().filterText(), u"OsobniCislo = 20"_s) << "the list as it was";
    });
}

// Worker 10's later day is inserted first, so insertion order cannot pass for day order.
TEST_P(WorkerStatisticsPrintsTest, TheOnlineWorkListsEachWorkersRowsDayByDay)
{
    const QDate monday(2024, 3, 4);
    workRow(10, u"S1"_s, 1, monday.addDays(1), 1.0);
    workRow(10, u"S1"_s, 2, monday, 2.0);
    workRow(20, u"S1"_s, 3, monday.addDays(1), 3.0);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        QFile::remove(printFile);
        whenModalShows(momentsAnswer(monday.startOfDay(), monday.addDays(2).startOfDay()));
        trigger(window, u"Onlinepraceodsunutahlaseni1Tisk"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        // Each day's date heads its rows, in the order of the days, again
        // for each worker.
        const auto dayHeading = [&words](const QString &day, int worker, qsizetype from = 0) {
            return words.indexOf(
                QRegularExpression(QRegularExpression::escape(day) + u"\\s+%1\\s"_s.arg(worker)),
                from);
        };
        const qsizetype first = dayHeading(u"04.03.2024"_s, 10);
        const qsizetype second = dayHeading(u"05.03.2024"_s, 10);
        ASSERT_GE(first, 0) << words.toStdString();
        EXPECT_GT(second, first) << words.toStdString();
        // The same date has to appear a second time, after worker 10's rows, which shows that the
        // days start over for worker 20.
        EXPECT_GT(dayHeading(u"05.03.2024"_s, 20), second) << words.toStdString();
    });
}

// Both limits are inclusive and overlap is not enough: the whole row has to fit. An end time of
// 0:00 is read as the midnight after the row's date, so 22:00 to 0:00 on 4 March ends on 5 March
// at 0:00, exactly at the period's end.
TEST(WorkRowPeriodTest, ARowLiesInThePeriodWhenItStartsAndEndsWithinIt)
{
    const QDate monday(2024, 3, 4);
    const QDateTime start(monday, QTime(7, 0));
    const QDateTime end(monday.addDays(1), QTime(0, 0));
    struct Case
    {
        QTime from;
        QTime to;
        // The start varies by case while the end is shared. An invalid start means no period, and
        // then a row is accepted even though an end is given.
        QDateTime start;
        bool within;
        const char *what;
    };
    for (const Case &c : {Case{QTime(8, 0), QTime(9, 30), start, true, "inside"},
                          Case{QTime(6, 0), QTime(8, 0), start, false, "starts before"},
                          Case{QTime(22, 0), QTime(0, 0), start, true, "ends at the midnight"},
                          Case{QTime(7, 0), QTime(0, 0), start, true, "the whole period"},
                          Case{QTime(6, 0), QTime(8, 0), QDateTime(), true, "no period"}}) {
        EXPECT_EQ(people::time::workRowInPeriod(monday, c.from, c.to, c.start, end), c.within)
            << c.what;
    }
    // The same late row fails once the period stops at 23:59, because its end is one minute later.
    EXPECT_FALSE(people::time::workRowInPeriod(monday, QTime(22, 0), QTime(0, 0), start,
                                               QDateTime(monday, QTime(23, 59))))
        << "its end is the next midnight";
}

// With a period of 7:00 to 20:00, the first and third rows overlap it but cross one of its limits,
// so only the second may be printed. All three share a date, which means a comparison by date
// alone would let them through.
TEST_P(WorkerStatisticsPrintsTest, TheOnlineWorkTakesThePeriodToTheMinute)
{
    const QDate monday(2024, 3, 4);
    const auto timedRow = [&](int number, QTime from, QTime to) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M%1"_s.arg(number)},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, monday.startOfDay()},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Hodiny"_s, 1.0}});
    };
    timedRow(1, QTime(6, 0), QTime(8, 0));   // starts before
    timedRow(2, QTime(8, 0), QTime(9, 30));  // inside
    timedRow(3, QTime(19, 0), QTime(21, 0)); // ends after
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        QFile::remove(printFile);
        whenModalShows(
            momentsAnswer(QDateTime(monday, QTime(7, 0)), QDateTime(monday, QTime(20, 0))));
        trigger(window, u"Onlinepraceodsunutahlaseni1Tisk"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"M2"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"M1"_s)) << "it starts before the period";
        EXPECT_FALSE(words.contains(u"M3"_s)) << "it ends after the period";
        EXPECT_TRUE(words.contains(u"04.03.2024 07:00:00 - 04.03.2024 20:00:00"_s))
            << words.toStdString();
        // The period and the time fields belong to state shared by the prints. If either stayed
        // set, the next print would start with this one's period or show time fields where dates
        // are expected.
        EXPECT_TRUE(prints->printState().wholePeriod()) << "no period left for the next print";
        EXPECT_FALSE(prints->frmParamTisk().timesVisible) << "dates again";
    });
}

// Applies the same three rows and limits to the two prints that work over the register's own list,
// where the period must not remain on the list afterwards.
TEST_P(WorkerStatisticsPrintsTest, TheListAndCostCentrePrintsTakeTheirPeriodToTheMinute)
{
    const QDate monday(2024, 3, 4);
    const auto timedRow = [&](int number, QTime from, QTime to) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M%1"_s.arg(number)},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, 10},
                   {u"Datum"_s, monday.startOfDay()},
                   {u"CasOd"_s, from},
                   {u"CasDo"_s, to},
                   {u"Hodiny"_s, 1.0}});
    };
    timedRow(1, QTime(6, 0), QTime(8, 0));   // starts before
    timedRow(2, QTime(8, 0), QTime(9, 30));  // inside
    timedRow(3, QTime(19, 0), QTime(21, 0)); // ends after
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        // Both prints run in one window, so the second also depends on the first having put the
        // shared dialog and the list back.
        for (const QString &item : {u"Tisk1"_s, u"Nkladovstediska1Tisk"_s}) {
            SCOPED_TRACE(item.toStdString());
            // Deleted on each pass, or the second print could be judged by the first one's file.
            QFile::remove(printFile);
            whenModalShows(
                momentsAnswer(QDateTime(monday, QTime(7, 0)), QDateTime(monday, QTime(20, 0))));
            trigger(window, item);
            ASSERT_TRUE(QFile::exists(printFile));
            const QString words = reportingtest::PdfText(printFile).words();
            EXPECT_TRUE(words.contains(u"M2"_s)) << words.toStdString();
            EXPECT_FALSE(words.contains(u"M1"_s)) << "it starts before the period";
            EXPECT_FALSE(words.contains(u"M3"_s)) << "it ends after the period";
            EXPECT_FALSE(prints->frmParamTisk().timesVisible) << "dates again";
            // Three rows again means the period's restriction is gone, as it would have left one.
            EXPECT_EQ(r.rows().recordCount(), 3) << "the register lists all its rows again";
        }
    });
}

// The hours 1.25, 2.75 and 4.5 differ so that each amount identifies its row: the wanted one,
// another worker's, and the next day's.
TEST_P(WorkerStatisticsPrintsTest, TheWorkReportPrintsTheLoggedWorkersHoursOfTheDates)
{
    const QDate monday(2024, 3, 4);
    workRow(10, u"S1"_s, 1, monday, 1.25);
    workRow(20, u"S1"_s, 2, monday, 2.75);
    workRow(10, u"S1"_s, 3, monday.addDays(1), 4.5);

    // A user who is no worker has no work report.
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto *prints = window.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        // The item has to be missing altogether, not just disabled or hidden, when the login
        // belongs to no worker.
        EXPECT_FALSE(prints->menu()->findChild<QAction *>(u"VykazPrace1"_s));
    });
    // The register is opened again after the login, and its menu then holds the item, captioned
    // with that worker's name.
    loginAsUser(10);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto *prints = window.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        auto *item = prints->menu()->findChild<QAction *>(u"VykazPrace1"_s);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text(), u"Výkaz práce [Adam Petr]"_s);
        QFile::remove(printFile);
        // The same date at both ends means one whole day, since dates without times include both
        // limits.
        whenModalShows(
            reportingtest::printPeriodAnswer(std::pair{monday, monday}, u"btnUdrPracBrixom"_s));
        item->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        // Accepts a decimal point or comma. Amounts are printed with two decimals, so the row of
        // 4.5 hours has to be looked for as 4.50.
        const auto has = [&](const QString &hours) {
            return words.contains(hours) || words.contains(QString(hours).replace(u'.', u','));
        };
        EXPECT_TRUE(has(u"1.25"_s)) << words.toStdString();
        EXPECT_FALSE(has(u"2.75"_s)) << "another worker";
        EXPECT_FALSE(has(u"4.50"_s)) << "outside the dates";
    });
}

TEST_P(WorkerStatisticsPrintsTest, TheWorkReportOfAWorkerPickedWithinAQuickPeriodAsksNothing)
{
    // The feature depends on the installation: the code in the Param table and the one in the
    // workstation settings are both set to the same value here.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"B12"_s});
    // An open dataset still holds the row it read before the update, so it is refreshed. A closed
    // one needs nothing.
    if (core::data::TableDataset &param = module<core::modules::TDM>().fftParam; param.isActive())
        param.refresh();
    // This is a reference to the modules' own settings pointer, so the exchange below redirects
    // them to the test's registry. The guard puts the old pointer back on leaving the test, even
    // when an assertion ends it early.
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&settings, before] { settings = before; });
    registry->setValue(people::WorkerPeriodBar::installationSetting, u"B12"_s);
    // The logged-in user is linked to worker 10, while worker 20 is picked below. The report must
    // follow the pick, which the caption and the missing 4.50 hours confirm.
    db().exec(u"UPDATE Uis SET OsCis = 10 WHERE KODUIS = 1"_s);
    // The day comes from the fixture's clock, the same source the other quick-period test uses,
    // and not from a fixed date, because the quick period is relative to today.
    const QDate today = clock.now().date();
    workRow(20, u"S1"_s, 1, today, 1.25);
    workRow(20, u"S1"_s, 2, today.addDays(-1), 2.75);
    workRow(10, u"S1"_s, 3, today, 4.5);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto *picker = window.findChild<QComboBox *>(u"cxLookupComboBox1"_s);
        ASSERT_TRUE(picker);
        const int index = picker->findData(20);
        picker->setCurrentIndex(index);
        // Changing the index in code does not emit activated, which Qt reserves for a choice by
        // the user, so the signal is sent by hand.
        Q_EMIT picker->activated(index);
        window.findChild<QAction *>(u"Dnes"_s)->trigger();
        QMenu *menu = window.findChild<QToolButton *>(u"btnTisk"_s)->menu();
        // The menu is never really opened, so its opening signal is sent by hand before the item
        // and its caption are read.
        Q_EMIT menu->aboutToShow();
        auto *report = menu->findChild<QAction *>(u"VykazPrace1"_s);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->text(), u"Výkaz práce [Beran Jan]"_s);
        QFile::remove(printFile);
        bool asked = false;
        // If the report did open a dialog, that dialog's event loop would run this timer, which
        // records the fact and closes the dialog so that the test does not hang.
        QTimer::singleShot(0, [&asked] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                asked = true;
                modal->close();
            }
        });
        report->trigger();
        // When no dialog opened, the timer is still pending. It runs here, finds no modal window,
        // and is finished before the variable it refers to goes out of scope.
        QCoreApplication::processEvents();
        EXPECT_FALSE(asked) << "the register's period is the print's";
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        const auto has = [&](const QString &hours) {
            return words.contains(hours) || words.contains(QString(hours).replace(u'.', u','));
        };
        EXPECT_TRUE(has(u"1.25"_s)) << words.toStdString();
        EXPECT_FALSE(has(u"2.75"_s)) << "outside the quick period";
        EXPECT_FALSE(has(u"4.50"_s)) << "another worker";
        EXPECT_TRUE(prints->printState().wholePeriod()) << "no period left for the next print";
    });
}

// Points and productivity are separate figures. Points are summed per worker: 7 + 8 = 15 out of 10
// + 10 = 20 gives 75 %. Productivity covers the whole print: 3 hours of a productive type out of 3
// + 1 + 4 = 8 gives 37.5 %, so hours without a work type still count in the total.
TEST_P(WorkerStatisticsPrintsTest, TheListPrintShowsEachWorkersPointsAndTheProductivity)
{
    const QDate monday(2024, 3, 4);
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"P"_s}, {u"JeProduktiv"_s, true}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"N"_s}, {u"JeProduktiv"_s, false}});
    workRow(10, u"S1"_s, 1, monday, 3.0, u"P"_s);
    workRow(10, u"S1"_s, 2, monday, 1.0, u"N"_s);
    workRow(20, u"S1"_s, 3, monday, 4.0); // no work type, no points
    // The points are added by update because workRow does not fill them. ProfPC picks out the row
    // by its number.
    db().exec(u"UPDATE UdrzbyPrac SET MaxBodu = 10, DosBodu = ? WHERE ProfPC = ?"_s, {7, 1});
    db().exec(u"UPDATE UdrzbyPrac SET MaxBodu = 10, DosBodu = ? WHERE ProfPC = ?"_s, {8, 2});

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        QFile::remove(printFile);
        whenModalShows(reportingtest::printPeriodAnswer(std::nullopt));
        trigger(window, u"Tisk1"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        const auto printed = [&](const QString &caption, const QString &amount) {
            const QString pattern = QRegularExpression::escape(caption) + u"\\s+"_s
                + QString(amount).replace(u'.', u"[.,]"_s);
            return words.contains(QRegularExpression(pattern));
        };
        EXPECT_TRUE(printed(u"Max.bodů"_s, u"20.00"_s)) << words.toStdString();
        EXPECT_TRUE(printed(u"Dosaženo bodů"_s, u"15.00"_s)) << words.toStdString();
        EXPECT_TRUE(printed(u"Dosaženo %"_s, u"75.00 %"_s)) << words.toStdString();
        // Worker 20 has a maximum of nothing to divide by, and the print shows 0.00 % for that.
        // The caption stands directly before the amount in the pattern, so the end of a larger
        // percentage cannot match.
        EXPECT_TRUE(printed(u"Dosaženo %"_s, u"0.00 %"_s)) << "no points at all";
        EXPECT_TRUE(printed(u"Produktivita údržby :"_s, u"37.50 %"_s)) << words.toStdString();
    });
}

TEST_P(WorkerStatisticsPrintsTest, TheOnlineWorkListsEachWorkersReportsPostponedSinceTheStart)
{
    const QDate monday(2024, 3, 4);
    workRow(10, u"S1"_s, 1, monday, 1.25);
    // Links a login to worker 10. The reports signed MASTER are then expected to count as a
    // worker's, while NIKDO matches no worker.
    db().exec(u"UPDATE Uis SET OsCis = 10 WHERE KODUIS = 1"_s);
    // Every report made here is marked as postponed and was entered one hour before its
    // postponement. The cases differ in the moment, in whether the report is resolved, and in who
    // signed it.
    const auto report = [&](const QString &brief, QDateTime postponed, bool resolved,
                            const QString &by) {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"ZkratkaHlas"_s, brief},
                   {u"Kdy"_s, postponed.addSecs(-3600)},
                   {u"KdyVyr"_s, postponed},
                   {u"KdoVyr"_s, by},
                   {u"Odsunuto"_s, true},
                   {u"Vyrizeno"_s, resolved}});
    };
    // The first report meets every condition. Each of the next three breaks exactly one, so a
    // wrong hit names the condition that was ignored.
    report(u"ODSUNA"_s, QDateTime(monday, QTime(9, 0)), false, u"MASTER"_s);
    report(u"VYRIZENB"_s, QDateTime(monday, QTime(10, 0)), true, u"MASTER"_s);
    report(u"STAREC"_s, QDateTime(monday.addDays(-1), QTime(10, 0)), false, u"MASTER"_s);
    report(u"CIZID"_s, QDateTime(monday, QTime(11, 0)), false, u"NIKDO"_s);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        QFile::remove(printFile);
        whenModalShows(momentsAnswer(monday.startOfDay(), monday.addDays(1).startOfDay()));
        trigger(window, u"Onlinepraceodsunutahlaseni1Tisk"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Online práce od 04.03.2024"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"04.03.2024 09:00"_s)) << "postponed: " << words.toStdString();
        EXPECT_TRUE(words.contains(u"ODSUNA"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"VYRIZENB"_s)) << "resolved";
        EXPECT_FALSE(words.contains(u"STAREC"_s)) << "postponed before the start";
        EXPECT_FALSE(words.contains(u"CIZID"_s)) << "no worker's login";
        // A missing work heading would give -1 and fail the comparison. A missing report would
        // slip through it, but the check for its text above covers that.
        const qsizetype online = words.indexOf(u"ODSUNA"_s);
        const qsizetype work = words.indexOf(u"Provedená práce"_s);
        EXPECT_LT(online, work) << "the reports above the work";
    });
}

// In worker order M1 of worker 10 would come before M2 of worker 20. By centre, S1 with M2 comes
// first, so the positions of the two codes reveal the grouping.
TEST_P(WorkerStatisticsPrintsTest, TheCostCentrePrintGroupsThePeriodsRowsByCentre)
{
    const QDate monday(2024, 3, 4);
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S1"_s}, {u"Nazev"_s, u"Lisovna"_s}});
    insertRow(u"NaklStrediska"_s, {{u"Kod"_s, u"S2"_s}, {u"Nazev"_s, u"Svařovna"_s}});
    workRow(10, u"S2"_s, 1, monday, 1.25);
    workRow(20, u"S1"_s, 2, monday, 2.5);
    workRow(20, u"S2"_s, 3, monday, 0.5);
    workRow(10, u"S1"_s, 4, monday.addDays(1), 4.0);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        ui::forms::DatasetGrid &grid = *r.masterGrid();
        // Sorting by date first gives the register an order different from the one expected after
        // the print, so the index check at the end cannot pass merely because nothing changed.
        Q_EMIT grid.titleClicked(grid.columns().indexOfField(u"Datum"_s));
        ASSERT_EQ(rows.indexName(), u"byDatum"_s);
        // The filter lets every row through. It is there to show that the print gives the list's
        // own filter back after applying its period.
        rows.setFilterText(u"OsobniCislo >= 10"_s);
        rows.setFiltered(true);

        QFile::remove(printFile);
        whenModalShows(momentsAnswer(monday.startOfDay(), monday.addDays(1).startOfDay()));
        trigger(r, u"Nkladovstediska1Tisk"_s);
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Nákladová střediska"_s)) << words.toStdString();
        EXPECT_TRUE(words.contains(u"Lisovna"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"M4"_s)) << "the next day's row is outside the period";
        const qsizetype first = words.indexOf(u"M2"_s);
        const qsizetype second = words.indexOf(u"M1"_s);
        ASSERT_GE(first, 0);
        ASSERT_GE(second, 0);
        EXPECT_LT(first, second) << "the centres' order, not the workers'";
        EXPECT_TRUE(words.contains(u"2.50"_s) || words.contains(u"2,50"_s))
            << "the first centre's hours: " << words.toStdString();
        // S2 holds 1.25 + 0.5 = 1.75 hours, from two different workers.
        EXPECT_TRUE(words.contains(u"1.75"_s) || words.contains(u"1,75"_s))
            << "the second centre's hours: " << words.toStdString();

        EXPECT_EQ(rows.indexName(), u"byOC&Datum"_s) << "the worker order again";
        EXPECT_TRUE(rows.isFiltered());
        EXPECT_EQ(rows.filterText(), u"OsobniCislo >= 10"_s) << "the list's own filter back";
        // The count includes M4 from the next day, so the period no longer limits the list.
        EXPECT_EQ(rows.recordCount(), 4);
    });
}

// A centre's total may exceed the sum of its visible cells: worker 30 gets no column but still
// counts. S1 is 0.125 + 2.0 = 2.125, shown as 2.12, and the row of 8 hours is dropped by the
// list's filter.
TEST_P(WorkerStatisticsPrintsTest, TheCentreMatrixSumsTheListsHoursByCentreAndActiveWorker)
{
    const QDate monday(2024, 3, 4);
    workRow(20, u"S2"_s, 1, monday, 1.25);
    workRow(10, u"S1"_s, 2, monday, 0.125);
    workRow(30, u"S1"_s, 3, monday, 2.0); // an inactive worker
    workRow(10, u"S2"_s, 4, monday, 3.0);
    workRow(20, u"S1"_s, 5, monday, 8.0); // left out by the filter
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The export goes into the folder named in Param, so a temporary one is set and the file
    // disappears with the test.
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.path()});
    // Stands in for the desktop, recording which files would have been opened.
    FakeDesktopOpener opener;
    context->services.set<core::services::DesktopOpener>(&opener);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        r.rows().setFilterText(u"Hodiny < 5"_s);
        r.rows().setFiltered(true);
        trigger(r, u"Glendor"_s);
        const QString file = folder.filePath(u"QVX_Strediska_Prac.xlsx"_s);
        ASSERT_EQ(opener.files, QStringList{file});
        const auto sheet = core::services::XlsxSheet::readFirst(file);
        // The header line, the titles, then S1 (first in the centres' order),
        // S2, an empty line and the totals.
        EXPECT_EQ(sheet.cell(1, 1), u"Období: Hodiny < 5"_s);
        const QStringList titles{sheet.cell(2, 1), sheet.cell(2, 2), sheet.cell(2, 3),
                                 sheet.cell(2, 4)};
        EXPECT_EQ(titles,
                  (QStringList{u"Středisko"_s, u"[10] P. Adam"_s, u"[20] J. Beran"_s,
                               u"Celkový součet"_s}));
        EXPECT_EQ(sheet.cell(3, 1), u"S1"_s);
        EXPECT_EQ(sheet.cell(3, 2).toDouble(), 0.12) << "0.125 rounded to even";
        EXPECT_TRUE(sheet.cell(3, 3).isEmpty()) << "no hours: an empty cell";
        EXPECT_EQ(sheet.cell(3, 4).toDouble(), 2.12) << "the inactive worker counts in the centre";
        EXPECT_EQ(sheet.cell(4, 1), u"S2"_s);
        EXPECT_EQ(sheet.cell(4, 4).toDouble(), 4.25);
        EXPECT_TRUE(sheet.cell(5, 1).isEmpty());
        EXPECT_EQ(sheet.cell(6, 1), u"Celkový součet"_s);
        // Worker 10 has 0.125 + 3.0 = 3.125, and the tie rounds to the even digit, 3.12.
        EXPECT_EQ(sheet.cell(6, 2).toDouble(), 3.12);
        EXPECT_EQ(sheet.cell(6, 3).toDouble(), 1.25);
        // Rounding comes after adding: 2.125 + 4.25 = 6.375 becomes 6.38, whereas adding the
        // rounded 2.12 and 4.25 would give 6.37.
        EXPECT_EQ(sheet.cell(6, 4).toDouble(), 6.38) << "6.375 once rounded, the hidden hours too";
        EXPECT_EQ(r.rows().indexName(), u"byOC&Datum"_s) << "the list stays as it was";
    });
    // The opener is a local object, so its pointer has to be taken out of the services before it
    // goes away. A failed assertion inside the callback leaves just the callback, so this line is
    // still reached.
    context->services.set<core::services::DesktopOpener>(nullptr);
}

TEST_P(WorkerStatisticsPrintsTest, TheMachineInstallationsMatrixSumsByMachineGroupOfTheQuickPeriod)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"B12"_s});
    if (core::data::TableDataset &param = module<core::modules::TDM>().fftParam; param.isActive())
        param.refresh();
    // The data modules read the workstation settings through their own handle.
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&settings, before] { settings = before; });
    registry->setValue(statistics::workerprints::machineLinesSetting, u"B12"_s);
    const QDate yesterday = clock.now().date().addDays(-1);
    // Takes the machine code directly, since this matrix groups by it. The cost centre is the same
    // for every row, so it cannot be the source of the separate lines.
    const auto row = [&](int worker, const QString &machine, int number, QDate day, double hours) {
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, number},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"OsobniCislo"_s, worker},
                   {u"NaklStredisko"_s, u"S1"_s},
                   {u"Datum"_s, day.startOfDay()},
                   {u"Hodiny"_s, hours}});
    };
    // LIS01 and LIS02 share the line LIS0 with 2 + 4 = 6 hours, and VRT01 forms VRT0 with 1. LIS03
    // would join the first line but lies a day before the period. The first row inserted belongs
    // to the second line, so insertion order would show.
    row(10, u"VRT01"_s, 1, yesterday, 1.0);
    row(10, u"LIS01"_s, 2, yesterday, 2.0);
    row(20, u"LIS02"_s, 3, yesterday, 4.0);
    row(20, u"LIS03"_s, 4, yesterday.addDays(-1), 8.0); // outside the period
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    db().exec(u"UPDATE Param SET DocPath = ?"_s, {folder.path()});
    FakeDesktopOpener opener;
    context->services.set<core::services::DesktopOpener>(&opener);
    // Declared after the opener and therefore run before it is destroyed, so the services never
    // keep a pointer to a dead object.
    const auto forget =
        qScopeGuard([this] { context->services.set<core::services::DesktopOpener>(nullptr); });

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        // The quick period limits the list itself, so this export gets its rows and its header
        // label from there and no dialog answer is arranged.
        r.findChild<QAction *>(u"Vcera"_s)->trigger();
        trigger(r, u"Glendor"_s);
        const auto sheet =
            core::services::XlsxSheet::readFirst(folder.filePath(u"QVX_Strediska_Prac.xlsx"_s));
        EXPECT_EQ(sheet.cell(1, 1), u"Období: (today-1)"_s) << "the quick period's label";
        EXPECT_EQ(sheet.cell(3, 1), u"LIS0"_s) << "lines in the machines' order";
        EXPECT_EQ(sheet.cell(3, 4).toDouble(), 6.0);
        EXPECT_EQ(sheet.cell(4, 1), u"VRT0"_s);
        EXPECT_EQ(sheet.cell(4, 4).toDouble(), 1.0);
        // The two group lines are followed by an empty one, which puts the totals in the sixth
        // row.
        EXPECT_EQ(sheet.cell(6, 4).toDouble(), 7.0);
    });
}

// Work types run against both insertion and worker order: A is on M3, B on M4 and Z on M1. M2 has
// no type and must be absent in both cases.
TEST_P(WorkerStatisticsPrintsTest, TheProductivityPrintListsTheRowsWithAWorkTypeInItsOrder)
{
    const QDate monday(2024, 3, 4);
    workRow(10, u"S1"_s, 1, monday, 1.0, u"Z"_s);
    workRow(10, u"S1"_s, 2, monday, 1.0); // no work type
    workRow(20, u"S1"_s, 3, monday, 1.0, u"A"_s);
    workRow(20, u"S1"_s, 4, monday.addDays(1), 1.0, u"B"_s);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        struct Case
        {
            std::optional<std::pair<QDate, QDate>> period;
            QStringList printed;
            QStringList left;
        };
        // Without a period every row with a work type, the worker filter or
        // not; with one, the list's own rows of the period.
        for (const Case &c :
             {Case{std::nullopt, {u"M3"_s, u"M4"_s, u"M1"_s}, {u"M2"_s}},
              Case{std::pair{monday, monday}, {u"M3"_s}, {u"M1"_s, u"M2"_s, u"M4"_s}}}) {
            // Set anew on each pass, so both cases start from the same filtered list whatever the
            // print before did.
            rows.setFilterText(u"OsobniCislo = 20"_s);
            rows.setFiltered(true);
            QFile::remove(printFile);
            whenModalShows(reportingtest::printPeriodAnswer(c.period));
            trigger(r, u"Produktivitaprce1"_s);
            ASSERT_TRUE(QFile::exists(printFile));
            const QString words = reportingtest::PdfText(printFile).words();
            // Starting at -1 lets one comparison check two things: a code that is missing gives -1
            // and fails, and a code found too early is not greater than the one before it.
            qsizetype last = -1;
            for (const QString &machine : c.printed) {
                const qsizetype at = words.indexOf(machine);
                EXPECT_GT(at, last)
                    << machine.toStdString() << " in the work-type order: " << words.toStdString();
                last = at;
            }
            for (const QString &machine : c.left)
                EXPECT_FALSE(words.contains(machine)) << machine.toStdString();
            // Unlike the filter, the sort order is not put back: the list stays in work-type order
            // after this print.
            EXPECT_EQ(rows.indexName(), u"byTypPrace"_s);
            EXPECT_EQ(rows.filterText(), u"OsobniCislo = 20"_s);
            EXPECT_TRUE(rows.isFiltered());
            // Worker 20's two rows are listed again, including the one outside the second case's
            // period.
            EXPECT_EQ(rows.recordCount(), 2);
        }
    });
}

// Unlike the centre matrix, this export has one line per worker across centres: worker 20 gets
// 1.25 + 0.5 = 1.75 from S1 and S2. The period from the dialog and the list's filter apply
// together, and each excludes one of the five rows.
TEST_P(WorkerStatisticsPrintsTest, TheWorkerSummarySumsEachWorkersHoursOfThePeriodAndTheFilter)
{
    const QDate monday(2024, 3, 4);
    workRow(20, u"S1"_s, 1, monday, 1.25);
    workRow(10, u"S1"_s, 2, monday, 0.125);
    workRow(20, u"S2"_s, 3, monday, 0.5);
    workRow(10, u"S2"_s, 4, monday.addDays(1), 4.0); // outside the period
    workRow(30, u"S2"_s, 5, monday, 2.0);            // outside the filter
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(u"VykonyQVX.xlsx"_s);
    FakeDesktopOpener opener;
    context->services.set<core::services::DesktopOpener>(&opener);

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        r.rows().setFilterText(u"OsobniCislo < 30"_s);
        r.rows().setFiltered(true);
        // This export sits in the grid's context menu and not in the print menu, so the trigger
        // helper cannot reach it.
        QAction *summary =
            r.masterGrid()->popupMenu()->findChild<QAction *>(u"Exportvkonypracovnksum1"_s);
        ASSERT_TRUE(summary);
        // The file dialog follows the print dialog: answered when it shows.
        auto *files = new QTimer(&r);
        QString proposed;
        // Two dialogs follow each other within one trigger call. The timer keeps looking while the
        // print dialog is up, as the cast does not match it, and acts once the file dialog is the
        // active one. It stops itself first, so the dialog is answered a single time.
        QObject::connect(files, &QTimer::timeout, files, [&, files] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                files->stop();
                // Reads the suggested name before the temporary path replaces it.
                proposed = dialog->selectedFiles().value(0);
                dialog->selectFile(file);
                // QFileDialog declares accept as protected, so it is called through the QDialog
                // base, where it is public. The call is virtual and still runs the file dialog's
                // version.
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        files->start(20);
        whenModalShows(reportingtest::printPeriodAnswer(std::pair{monday, monday}));
        summary->trigger();
        EXPECT_TRUE(proposed.endsWith(u"VykonyQVX.xlsx"_s)) << proposed.toStdString();
        ASSERT_EQ(opener.files, QStringList{file});
        const auto sheet = core::services::XlsxSheet::readFirst(file);
        EXPECT_EQ(sheet.cell(1, 1), u"Výkony pracovníků - sumář"_s);
        // The header names both restrictions, the period first and then the list's filter. A
        // one-day period appears as the same date in both comparisons.
        EXPECT_EQ(sheet.cell(2, 1),
                  u"[Filtr : ([Datum] <= '04.03.2024' AND [Datum] >= '04.03.2024') AND "
                  u"(OsobniCislo < 30)]"_s);
        EXPECT_EQ(sheet.cell(3, 1), u"Osobní číslo"_s) << "the program's caption of the field";
        EXPECT_FALSE(sheet.cell(3, 3).isEmpty());
        EXPECT_EQ(sheet.cell(4, 1), u"10"_s);
        EXPECT_EQ(sheet.cell(4, 2), u"Petr Adam"_s);
        // The same 0.125 hours that the centre matrix shows as 0.12 comes out as 0.13 here,
        // because the sum is not rounded to even.
        EXPECT_DOUBLE_EQ(sheet.cell(4, 3).toDouble(), 0.13)
            << "the stored sum as the workbook rounds it";
        EXPECT_EQ(sheet.cell(5, 1), u"20"_s);
        EXPECT_DOUBLE_EQ(sheet.cell(5, 3).toDouble(), 1.75);
        EXPECT_TRUE(sheet.cell(6, 1).isEmpty()) << "one line per worker";
        EXPECT_EQ(r.rows().filterText(), u"OsobniCislo < 30"_s);
    });
    context->services.set<core::services::DesktopOpener>(nullptr);
}

// Compares the submenu's exact order, writing a separator as a dash: the print itself first, then
// the items for editing its layout and for going back to the original one.
TEST_P(WorkerStatisticsPrintsTest, EachStatisticsPrintCarriesItsLayoutItems)
{
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto *centres = window.findChild<QMenu *>(u"Nkladovstediska1"_s);
        ASSERT_TRUE(centres);
        QStringList items;
        for (QAction *action : centres->actions())
            items << (action->isSeparator() ? u"-"_s : action->text());
        EXPECT_EQ(items,
                  (QStringList{u"Nákladová střediska"_s, u"-"_s, u"Editace vlastní šablony"_s,
                               u"Nastavit zpět původní šablonu"_s}));
    });
}

} // namespace

// Parameterised tests run only when instantiated, so without this line the register tests would
// not run at all. The two plain tests on shifts and periods do not need it.
VELMARIS_INSTANTIATE_BACKENDS(WorkerStatisticsPrintsTest);
