/*
 * Drives the plan fulfilment and failure report screens through the running shell against a real
 * database, checking figures, charts and printed PDFs. A fixture writes machines, performed and
 * planned maintenance and reports as raw rows; a test then opens a window by its menu action and
 * works its controls inside a callback. Questions and dialogs open while a click is still running,
 * so answers to prompts and the print period have to be queued before that click. Printed output
 * is read back as words from the shared print file. Tests that change shell filters, the user's
 * rights or the modules' settings put them back, because these live outside the window under test.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmParamTisk.h"
#include "shell/Shell.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TfrmGrafHlas.h"
#include "statistics/forms/TfrmGrafyPlneniPlanu.h"
#include "statistics/forms/WorkerListLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::TfrmGrafHlas;
using statistics::TfrmGrafyPlneniPlanu;

namespace {

// The default of 8 o'clock gives reports a time within the day. Plan and maintenance rows pass
// hour 0, as their columns hold whole days.
QDateTime at(QDate day, int hour = 8)
{
    return QDateTime(day, QTime(hour, 0));
}

// Today is 3 January 2025.
class PlanScreensTest : public apptest::ScreenTest
{
protected:
    // A skip raised in the base SetUp leaves just that function, so control comes back here.
    // Without the IsSkipped test the inserts would go on for a skipped test.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        // M1 and M2 become "Stroj M1" and "Stroj M2"; the helpers below write these same numbers
        // and the level K1, so their rows refer to records that exist.
        for (const QString &number : {u"M1"_s, u"M2"_s})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number}, {u"Nazev"_s, QString(u"Stroj "_s + number)}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"K1"_s}, {u"ImplHodin"_s, 2.0}, {u"Interval"_s, 30}});
    }

    // Writes one finished maintenance of M1 lasting 1.5 hours. Delay is the distance between the
    // two dates: first planned 2 December, done 5 December means three days late. Passing "Oprava"
    // as the type makes a repair, which the fulfilment figures leave out.
    void performed(QDate firstPlanned, QDate done, const QString &type = u"Preventivní"_s)
    {
        // The counter is static, so numbers keep rising across tests and backends in one run
        // instead of starting again at 1.
        static int number = 0;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Stroj M1"_s},
                   {u"Datum"_s, at(done, 0)},
                   {u"DatumPuvPlan"_s, at(firstPlanned, 0)},
                   {u"DruhUdrzby"_s, u"K1"_s},
                   {u"TypUdr"_s, type},
                   {u"Trvani"_s, 1.5},
                   {u"ProfPC"_s, ++number}});
    }

    // Writes one action of M1 still in the plan. Whether it is overdue depends on the tolerance
    // end and not on the planned day: with today at 3 January, an end of 2 January is overdue and
    // one of 10 January is not.
    void planned(QDate day, QDate toleranceEnd)
    {
        static int number = 0;
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Stroj M1"_s},
                   {u"DatumP"_s, at(day, 0)},
                   {u"Datum"_s, at(day, 0)},
                   {u"DatO"_s, at(toleranceEnd, 0)},
                   {u"DruhUdrzby"_s, u"K1"_s},
                   {u"TypUdr"_s, u"Preventivní"_s},
                   {u"JeVynech"_s, false},
                   {u"PC"_s, ++number}});
    }

    // An omitted resolution time is an invalid QVariant, which leaves KdyVyr empty and sets
    // Vyrizeno to false, so the flag and the time cannot disagree. Reports start out not
    // postponed.
    void report(const QString &machine, const QDateTime &made, const QVariant &resolved = {})
    {
        insertRow(u"Hlaseni"_s,
                  {{u"EvidCislo"_s, machine},
                   {u"Kdy"_s, made},
                   {u"KdyVyr"_s, resolved},
                   {u"Vyrizeno"_s, resolved.isValid()},
                   {u"Odsunuto"_s, false}});
    }

    // Takes a snapshot of the reports as one joined text per row. Ordering by PorHlas makes two
    // snapshots comparable with a plain equality, whatever order the backend would return.
    QStringList reportsTable()
    {
        QStringList rows;
        auto result = context->connection.select(
            u"SELECT PorHlas, Kdy, KdyVyr, Vyrizeno, Odsunuto FROM Hlaseni ORDER BY PorHlas"_s);
        while (result->next())
            rows << result->value(0).toString() + result->value(1).toString()
                    + result->value(2).toString() + result->value(3).toString()
                    + result->value(4).toString();
        return rows;
    }

    // Puts the modules' own settings back before the base fixture is torn down, so their context
    // does not keep pointing at the settings of this test. Nothing happens when atInstallation was
    // not called.
    void TearDown() override
    {
        if (m_modulesRegistry)
            context->modules->context().registry = *m_modulesRegistry;
        ScreenTest::TearDown();
    }

    // The installation a rule kept for one installation names; the data
    // modules read the test's settings.
    void atInstallation(const QString &setting, const QString &named = u"TEST"_s)
    {
        // The UPDATE below changes nothing in an empty table, so a Param row has to exist first.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The database names itself TEST. The rule applies when the setting holds the same name,
        // which is the default argument; passing another name such as "JINA" gives the case where
        // it does not apply.
        db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"TEST"_s});
        auto &settings = context->modules->context().registry;
        // Swapped on the first call only. A second call in the same test would otherwise save the
        // test's own settings as the ones to restore.
        if (!m_modulesRegistry)
            m_modulesRegistry = std::exchange(settings, registry.get());
        registry->setValue(setting, named);
    }

private:
    // Optional around a pointer, so that "not replaced yet" stays distinct from a saved pointer
    // that was itself null.
    std::optional<const QSettings *> m_modulesRegistry;

protected:
    // The print dialog, when it shows, chooses the days from and to.
    void answerPeriod(QDate from, QDate to)
    {
        // This only registers the handler, which runs later when the dialog opens; the dates are
        // therefore captured by value. Call it before the click or menu action that opens the
        // dialog, once for each opening.
        whenModalShows([from, to](QWidget &modal) {
            auto *dialog = qobject_cast<reporting::TfrmParamTisk *>(&modal);
            ASSERT_TRUE(dialog);
            // The from-to choice is clicked before the two dates are filled in, and the general
            // selection button then confirms the dialog.
            dialog->odDo()->click();
            dialog->datumOD()->setDate(from);
            dialog->datumDO()->setDate(to);
            dialog->button(u"btnObecnyVyber"_s)->click();
        });
    }

    // Cells without an item give an empty text instead of being skipped, so an index in the result
    // equals the row in the grid.
    static QStringList column(const QTableWidget &grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << (grid.item(row, column) ? grid.item(row, column)->text() : QString());
        return texts;
    }
};

// Of the five rows the repair drops out, leaving two performed and two planned actions: 4 in
// total. One planned action is past its tolerance and counts as unfulfilled, the other is not due
// yet.
TEST_P(PlanScreensTest, PlanFulfilmentChartsShowNothingBeforeTheFirstRun)
{
    performed(QDate(2024, 12, 2), QDate(2024, 12, 5));  // three days late
    performed(QDate(2024, 12, 10), QDate(2024, 12, 8)); // two days early
    performed(QDate(2024, 12, 11), QDate(2024, 12, 11), u"Oprava"_s);
    planned(QDate(2024, 12, 20), QDate(2025, 1, 2)); // overdue since yesterday
    planned(QDate(2024, 12, 30), QDate(2025, 1, 10));
    openFromMenu(u"Grafyplnnplnu1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafyPlneniPlanu *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->windowTitle(), u"Grafy plnění plánu"_s);
        statistics::ChartTab &tab = screen->tab(0);
        // Switching the kind of chart before any computation must not make the empty grid or chart
        // appear.
        screen->rgGraf->button(TfrmGrafyPlneniPlanu::Delays)->click();
        EXPECT_FALSE(screen->SMDBGrid1->isVisible()) << "nothing before the first computation";
        EXPECT_FALSE(tab.chart->isVisible());

        tab.from->setDate(QDate(2024, 12, 1));
        tab.to->setDate(QDate(2024, 12, 31));
        screen->rgGraf->button(TfrmGrafyPlneniPlanu::Actions)->click();
        // The question comes up inside the click on recalculate, so its answer has to be waiting
        // already.
        prompt.queueAnswer(core::Prompt::Answer::No); // no stored filters
        tab.recalculate->click();
        ASSERT_TRUE(screen->totals());
        EXPECT_EQ(screen->totals()->ppCelkemAkci, 4);
        EXPECT_EQ(screen->totals()->ppCelkemAkciUdr, 2);
        EXPECT_EQ(screen->totals()->ppCelkemAkciPlan, 1);
        EXPECT_EQ(screen->totals()->ppSumaZpozdeni1, 1);
        EXPECT_TRUE(screen->SMDBGrid1->isVisible());
        EXPECT_TRUE(tab.chart->isVisible());
        EXPECT_TRUE(tab.chart->showsPie());
        // The action not yet due stays out of the base: 2 performed out of 2 performed plus 1
        // overdue gives 200 / 3, shown as 66.67 with the locale's decimal separator.
        EXPECT_EQ(column(*screen->SMDBGrid1, 2).at(0), QLocale().toString(200.0 / 3, 'f', 2));

        screen->cbProcenta->setChecked(true);
        tab.legend->setChecked(false);
        EXPECT_TRUE(tab.chart->picture().title.startsWith(u"Procento plnění plánu"_s));
        EXPECT_TRUE(tab.chart->picture().title.endsWith(u"]"_s));

        screen->rgGraf->button(TfrmGrafyPlneniPlanu::Durations)->click();
        EXPECT_FALSE(tab.chart->showsPie());
        EXPECT_EQ(tab.chart->picture().labels.size(), 3);
        // Two counted actions of 1.5 hours each make 3.0; the repair's 1.5 hours would have raised
        // it to 4.5.
        EXPECT_DOUBLE_EQ(tab.chart->picture().bars[2], 3.0) << "the real duration sum";

        // Refused without its end date: the previous result stays.
        tab.to->setDate(tab.to->minimumDate());
        // The minimum date stands for an empty end date here. The total of 4 checked afterwards
        // shows that a refusal does not clear the earlier totals.
        tab.recalculate->click();
        EXPECT_EQ(prompt.lastText(), u"Zadejte datum od - do!"_s);
        EXPECT_EQ(screen->totals()->ppCelkemAkci, 4);
        tab.to->setDate(QDate(2024, 12, 31));
    });
    // Opens the screen a second time to check that the start date and the legend choice outlive
    // the first visit.
    openFromMenu(u"Grafyplnnplnu1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafyPlneniPlanu *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->tab(0).from->date(), QDate(2024, 12, 1)) << "the period is kept";
        EXPECT_FALSE(screen->tab(0).legend->isChecked()) << "so is the legend";
    });
}

TEST_P(PlanScreensTest, PlanFulfilmentAsksBeforeAttachingTheRegistersFilter)
{
    performed(QDate(2024, 12, 2), QDate(2024, 12, 5));
    performed(QDate(2024, 12, 10), QDate(2024, 12, 8));
    planned(QDate(2024, 12, 20), QDate(2025, 1, 2));
    planned(QDate(2024, 12, 30), QDate(2025, 1, 10));
    // The maintenance register, as its window leaves it, still shows another
    // machine's records.
    shell::Shell &shell = window->shell();
    // Points the shell at the module's dataset, as an open register would. The pointer is reset at
    // the end of the test, so later code does not take the register for open.
    shell.filters.lists.udrzby = &module<core::modules::TDM>().fftUdrzbyAll;
    shell.filters.OnFilterRecUdrzby(u"EvidCisloStroje = 'M2'"_s);
    shell.filters.lists.udrzby->setFiltered(true);
    openFromMenu(u"Grafyplnnplnu1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafyPlneniPlanu *>(&w);
        ASSERT_TRUE(screen);
        statistics::ChartTab &tab = screen->tab(0);
        tab.from->setDate(QDate(2024, 12, 1));
        tab.to->setDate(QDate(2024, 12, 31));
        using Answer = core::Prompt::Answer;
        // This run and the next differ only in the last answer. Yes attaches the register's filter
        // for M2, so M1's two performed actions vanish and just the two planned ones remain; No
        // ignores it and gives 2 + 2 = 4.
        for (Answer answer : {Answer::No, Answer::Yes, Answer::Yes})
            prompt.queueAnswer(answer);
        tab.recalculate->click();
        EXPECT_TRUE(prompt.texts().join(u'|').contains(
            u"V provedených údržbách je nastaven tento filtr : EvidCisloStroje = 'M2'"_s))
            << prompt.texts().join(u'|').toStdString();
        ASSERT_TRUE(screen->totals());
        EXPECT_EQ(screen->totals()->ppCelkemAkciUdr, 0) << "the register's filter attached";
        EXPECT_EQ(screen->totals()->ppCelkemAkci, 2);
        for (Answer answer : {Answer::No, Answer::Yes, Answer::No})
            prompt.queueAnswer(answer);
        tab.recalculate->click();
        EXPECT_EQ(screen->totals()->ppCelkemAkciUdr, 2) << "all non-repair maintenance";
        EXPECT_EQ(screen->totals()->ppCelkemAkci, 4);
        // A "No" to the one-sided warning keeps the previous result.
        for (Answer answer : {Answer::No, Answer::No})
            prompt.queueAnswer(answer);
        // From 25 December on the period holds one planned action and no performed one, which
        // makes the data one-sided. A computation that went ahead would change the total of 4.
        tab.from->setDate(QDate(2024, 12, 25));
        tab.recalculate->click();
        EXPECT_EQ(screen->totals()->ppCelkemAkci, 4);
    });
    EXPECT_TRUE(shell.filters.lists.udrzby->isFiltered()) << "the register keeps its filter";
    shell.filters.lists.udrzby = nullptr;
}

// The loop puts one M1 report in each of weeks 1 to 25, every second one resolved the next day.
// The two M2 reports fall into weeks 13 and 14, which M1 already fills, so the result still has 25
// rows. They sit one hour apart on either side of the end of March, to test the day limits of the
// machine count.
TEST_P(PlanScreensTest, ReportChartsPageWeeksAndCountMachinesOverWholeDays)
{
    // 25 weeks of reports, one a week from the first week of 2024.
    for (int week = 0; week < 25; ++week)
        report(u"M1"_s, at(QDate(2024, 1, 3).addDays(7 * week)),
               week % 2 ? QVariant(at(QDate(2024, 1, 4).addDays(7 * week))) : QVariant());
    report(u"M2"_s, at(QDate(2024, 3, 31), 23));
    report(u"M2"_s, at(QDate(2024, 4, 1), 0));
    const QStringList before = reportsTable();
    openRegisterFromMenu(u"TdennmsnpehledHlen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafHlas *>(&w);
        ASSERT_TRUE(screen);
        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Weekly);
        EXPECT_FALSE(screen->eMaxY->isEnabled()) << "until the first computation";
        screen->RadioGroup2->button(1)->click();
        screen->btnPrepocet->click();
        EXPECT_EQ(reportsTable(), before) << "counting changes no report";
        statistics::MtbfChartView *chart = screen->chart(TfrmGrafHlas::Weekly);
        ASSERT_EQ(screen->result().rows.size(), 25u);
        // Pages count from 0 and hold ten weeks: 1 to 10, 11 to 20, and the remaining five on page
        // 2, where the chart opens.
        EXPECT_EQ(chart->page(), 2) << "the last page: weeks 21 to 25";
        EXPECT_EQ(screen->grid(TfrmGrafHlas::Weekly)->item(0, 0)->text(), u"2024/01"_s);
        EXPECT_TRUE(screen->eMaxY->isEnabled());
        chart->previousButton()->click();
        EXPECT_EQ(chart->page(), 1);
        // The axis maximum belongs to the page shown, so paging back has to load the value of page
        // 1 into the field.
        EXPECT_EQ(screen->eMaxY->value(), screen->result().pages[1].Max);

        // The worker statistics printed their list earlier in the session:
        // the weekly list still prints its own columns.
        reporting::printsOf(*context)->frmTisky().registerReport(
            statistics::WorkerListLayout::key, statistics::WorkerListLayout::builtIn());
        screen->btnSeznam->click();
        const QString list = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(list.contains(u"Nevyřízená"_s)) << list.toStdString();
        EXPECT_TRUE(list.contains(u"2024/01"_s));

        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Cut);
        screen->btnPrepocet->click();
        // Replaces the input for the target value with a fixed reply, so no dialog opens. The
        // percent sign in "80%" selects the percentage form and leaves 80 as the number.
        screen->askTarget = [](const QString &) { return u"80%"_s; };
        screen->targetClicked(TfrmGrafHlas::Cut, statistics::charts::TargetKind::Up, true);
        const auto &target = screen->chart(TfrmGrafHlas::Cut)->picture().target;
        EXPECT_EQ(target.kind, statistics::charts::TargetKind::Up);
        EXPECT_TRUE(target.percent) << "mode Up%";
        EXPECT_DOUBLE_EQ(target.y, 80);
        // "abc" is no number, so asking for a Down target with it must not leave one behind; once
        // Up is switched off as well, the chart has no target.
        screen->askTarget = [](const QString &) { return u"abc"_s; };
        screen->targetClicked(TfrmGrafHlas::Cut, statistics::charts::TargetKind::Down, true);
        screen->targetClicked(TfrmGrafHlas::Cut, statistics::charts::TargetKind::Up, false);
        EXPECT_EQ(screen->chart(TfrmGrafHlas::Cut)->picture().target.kind,
                  statistics::charts::TargetKind::None);

        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::PerMachine);
        // isVisibleTo asks whether the button would show if the screen were shown, so the result
        // depends on the button's own state and not on the window's.
        EXPECT_FALSE(screen->btnPrepocet->isVisibleTo(screen));
        EXPECT_TRUE(screen->btnPocetHlas->isVisibleTo(screen));
        answerPeriod(QDate(2024, 3, 1), QDate(2024, 3, 31));
        screen->btnPocetHlas->click();
        QTableWidget *machines = screen->grid(TfrmGrafHlas::PerMachine);
        EXPECT_EQ(column(*machines, 0), (QStringList{u"M1"_s, u"M2"_s}));
        // The end day counts as a whole: 31 March 23:00 is in, 1 April 0:00 is out, so M2 has 1
        // report and not 2 or 0.
        EXPECT_EQ(column(*machines, 2).at(1), u"1"_s) << "31 March 23:00 is in March";

        // The drill-down carries the machine and the chosen period into the register's dataset.
        // Walking that dataset has to meet the same single M2 report that was counted.
        screen->OtevriHlaseniStroje(u"M2"_s);
        auto &shown = context->modules->get<core::modules::TDMdiag>().fftHlaseniAll;
        int count = 0;
        for (shown.first(); !shown.eof(); shown.next())
            ++count;
        EXPECT_EQ(count, 1) << "the register lists the same report";
    });
}

// "Denní" lists days, "+Odsunutá" the postponed column; the printed lists end
// with the sums of new and resolved reports and the last row's balance.
TEST_P(PlanScreensTest, TheDailyListsAndTheirPrintedSums)
{
    report(u"M1"_s, at(QDate(2024, 3, 4)), at(QDate(2024, 3, 6)));
    report(u"M1"_s, at(QDate(2024, 3, 5)));
    report(u"M1"_s, at(QDate(2024, 4, 2)));
    // Only the report of 2 April lies at or after the limit, so exactly one of the three becomes
    // postponed.
    db().exec(u"UPDATE Hlaseni SET Odsunuto = ? WHERE Kdy >= ?"_s,
              {true, at(QDate(2024, 4, 1), 0)});
    openRegisterFromMenu(u"TdennmsnpehledHlen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafHlas *>(&w);
        ASSERT_TRUE(screen);
        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Weekly);
        screen->eDenni->setChecked(true);
        screen->eOdsunuta->setChecked(true);
        screen->btnPrepocet->click();
        const QTableWidget *grid = screen->grid(TfrmGrafHlas::Weekly);
        EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), u"Den"_s);
        EXPECT_FALSE(grid->isColumnHidden(3)) << "the postponed column";
        ASSERT_GT(grid->rowCount(), 0);
        EXPECT_EQ(grid->item(0, 0)->text(),
                  QLocale().toString(QDate(2024, 3, 4), QLocale::ShortFormat));
        screen->btnSeznam->click();
        QString list = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(list.contains(u"Týdenní přehled hlášení"_s)) << list.toStdString();
        // New and resolved summed, the last day's balance, the postponed summed.
        EXPECT_TRUE(list.contains(u"Celkem : 3 1 1 1 "_s)) << list.toStdString();

        // The same reports by month: March has 2 new and 1 resolved, April 1 new and 0 resolved,
        // which add up to the 3 and 1 of the printed sum line.
        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Cut);
        screen->btnPrepocet->click();
        screen->btnSeznam->click();
        list = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(list.contains(u"Měsíční řez"_s)) << list.toStdString();
        // New and resolved in their month summed, the last month's older ones.
        EXPECT_TRUE(list.contains(u"Celkem : 3 1 0 "_s)) << list.toStdString();
    });
}

// A user limited to M1 counts only M1's reports, and the drill-down refuses
// a machine outside his machines without opening the register.
TEST_P(PlanScreensTest, TheDrillDownRefusesAMachineOutsideTheUsersMachines)
{
    report(u"M1"_s, at(QDate(2024, 3, 4)));
    report(u"M2"_s, at(QDate(2024, 3, 5)));
    // Kept so that the user's rights can be put back at the end. A failed ASSERT inside the
    // callback returns from the callback alone, so the restoring line is still reached.
    const shell::UserFilterRights before = window->shell().filters.user();
    shell::UserFilterRights limited;
    limited.strojeRights = true;
    limited.Filtr = u"EvidCislo = 'M1'"_s;
    window->shell().filters.setUser(limited);
    // Looks for the register among the application's top-level windows by object name. Visibility
    // is tested too, since a hidden window can still exist there.
    const auto registerShown = [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == u"TfrmHlaseni"_s && w->isVisible())
                return true;
        return false;
    };
    openRegisterFromMenu(u"TdennmsnpehledHlen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafHlas *>(&w);
        ASSERT_TRUE(screen);
        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::PerMachine);
        answerPeriod(QDate(2024, 3, 1), QDate(2024, 3, 31));
        screen->btnPocetHlas->click();
        // M2 also has a report in the period, so its absence comes from the user's filter and not
        // from the data.
        EXPECT_EQ(column(*screen->grid(TfrmGrafHlas::PerMachine), 0), QStringList{u"M1"_s});

        screen->OtevriHlaseniStroje(u"M2"_s);
        EXPECT_EQ(prompt.lastText(), u"[M2] Nemáte právo!"_s);
        EXPECT_FALSE(registerShown()) << "the register stays closed";
        // Lower case on purpose: the check of the user's machines has to accept "m1" for M1, and
        // the register then opens.
        screen->OtevriHlaseniStroje(u"m1"_s);
        EXPECT_NE(prompt.lastText(), u"[m1] Nemáte právo!"_s) << "a machine of his, any case";
        EXPECT_TRUE(registerShown());
    });
    window->shell().filters.setUser(before);
}

TEST_P(PlanScreensTest, TheOneInstallationsCumulationShowsTheShareOfResolvedReports)
{
    report(u"M1"_s, at(QDate(2024, 1, 10)), at(QDate(2024, 1, 12)));
    report(u"M1"_s, at(QDate(2024, 1, 11)));
    report(u"M1"_s, at(QDate(2024, 2, 5)), at(QDate(2024, 2, 6)));
    // Runs the same computation for both cases. The share is worked out either way and the grid
    // column is filled; the installation decides whether the column and its line are shown.
    const auto compute = [&](bool installation) {
        openRegisterFromMenu(u"TdennmsnpehledHlen1"_s, [&](QWidget &w) {
            auto *screen = qobject_cast<TfrmGrafHlas *>(&w);
            ASSERT_TRUE(screen);
            screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Cumulation);
            screen->btnPrepocet->click();
            const QTableWidget *grid = screen->grid(TfrmGrafHlas::Cumulation);
            ASSERT_EQ(grid->rowCount(), 2);
            EXPECT_EQ(grid->horizontalHeaderItem(3)->text(), u"%"_s);
            EXPECT_EQ(grid->isColumnHidden(3), !installation);
            // The share is taken month by month and not over the running total: January has 1
            // resolved of 2, so 50 %, and February 1 of 1, so 100 %. Over the running total
            // February would be 2 of 3.
            EXPECT_EQ(column(*grid, 3), (QStringList{u"50 %"_s, u"100 %"_s}));
            bool ratioDrawn = false;
            for (const auto &line : screen->chart(TfrmGrafHlas::Cumulation)->picture().lines)
                ratioDrawn = ratioDrawn || line.title == u"%"_s;
            EXPECT_EQ(ratioDrawn, installation);
            // One page, partly filled: its axis reaches the share of February
            // at that installation, else the three reports made.
            ASSERT_EQ(screen->result().pages.size(), 1u);
            EXPECT_EQ(screen->result().pages[0].Max, installation ? 100 : 3);
            if (installation)
                EXPECT_EQ(screen->eMaxY->value(), 100);
        });
    };
    // "JINA" does not match the database's own name TEST, so this first pass covers the ordinary
    // program.
    atInstallation(u"FailureReports/RatioSeriesInstallation"_s, u"JINA"_s);
    compute(false);
    // The window kept for the program reads the rule again as it shows.
    atInstallation(u"FailureReports/RatioSeriesInstallation"_s);
    compute(true);
}

TEST_P(PlanScreensTest, TheWeeklyLinesPanWithTheRightButtonAndLoseTheirPageButtons)
{
    for (int week = 0; week < 25; ++week)
        report(u"M1"_s, at(QDate(2024, 1, 3).addDays(7 * week)));
    openRegisterFromMenu(u"TdennmsnpehledHlen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmGrafHlas *>(&w);
        ASSERT_TRUE(screen);
        screen->PageControl1->setCurrentIndex(TfrmGrafHlas::Weekly);
        screen->RadioGroup2->button(1)->click();
        screen->btnPrepocet->click();
        statistics::MtbfChartView *chart = screen->chart(TfrmGrafHlas::Weekly);
        EXPECT_FALSE(chart->isPannable()) << "the weekly bars do not pan";
        // Button 0 draws the same weeks as lines, and panning is available for lines only.
        screen->RadioGroup2->button(0)->click();
        ASSERT_TRUE(chart->isPannable());
        chart->previousButton()->click();
        // The pair is a half-open range of zero-based points: 10 up to but not including 20 means
        // weeks 11 to 20.
        ASSERT_EQ(chart->shownPoints(), (std::pair{10, 20})) << "weeks 11 to 20";

        // The right button drags three and a half slots to the left.
        const double slot = chart->chart()->plotArea().width() / 10;
        ASSERT_GT(slot, 0);
        const QPointF start = chart->viewport()->rect().center();
        const QPointF end = start - QPointF(3.5 * slot, 0);
        // Qt tells the button that caused an event from the buttons held during it: the press
        // names the right button in both, the move has no causing button but the right one held,
        // and the release has none held any more.
        QMouseEvent press(QEvent::MouseButtonPress, start, chart->mapToGlobal(start),
                          Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QMouseEvent move(QEvent::MouseMove, end, chart->mapToGlobal(end), Qt::NoButton,
                         Qt::RightButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, end, chart->mapToGlobal(end),
                            Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        // The events go to the viewport, where a scrolling view receives its mouse input.
        // sendEvent delivers at once, so events on the stack are fine and the range can be checked
        // right after.
        for (QMouseEvent *event : {&press, &move, &release})
            QCoreApplication::sendEvent(chart->viewport(), event);
        // Dragging left brings later weeks in. The 3.5 slots count as three whole weeks, so 10 to
        // 20 becomes 13 to 23; the range no longer matches a page, and the page buttons go.
        EXPECT_EQ(chart->shownPoints(), (std::pair{13, 23})) << "three weeks on";
        EXPECT_FALSE(chart->previousButton()->isVisibleTo(chart)) << "no page buttons any more";
        EXPECT_FALSE(chart->nextButton()->isVisibleTo(chart));
    });
}

TEST_P(PlanScreensTest, PlanPrintsFromTheMenuShowTheTotalsAndOnlyCriticalParts)
{
    performed(QDate(2024, 12, 2), QDate(2024, 12, 5));
    performed(QDate(2024, 12, 11), QDate(2024, 12, 11), u"Oprava"_s);
    planned(QDate(2024, 12, 20), QDate(2025, 1, 2));
    planned(QDate(2024, 12, 30), QDate(2025, 1, 10)); // not due: "Počet ostatních"
    // Wrapped in a lambda because each print opens the period dialog anew and needs its own
    // handler.
    const auto choosePeriod = [this] { answerPeriod(QDate(2024, 12, 1), QDate(2024, 12, 31)); };
    choosePeriod();
    prompt.queueAnswer(core::Prompt::Answer::No);
    window->menuAction(u"Procentoplnnplnu2"_s)->trigger();
    QString text = reportingtest::PdfText(printFile).words();
    // The total of 3 is made of 1 performed, 1 overdue in the plan and 1 not yet due; the repair
    // would have made it 4.
    EXPECT_TRUE(text.contains(u"Počet ostatních 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Počet akcí celkem 3"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Počet nesplněných akcí z PLAN 1"_s));
    EXPECT_FALSE(text.contains(u"Oprava"_s)) << "repairs never count";

    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"EvidCislo"_s, u"LOZ"_s},
               {u"Nazev"_s, u"Ložisko"_s},
               {u"JeKriticky"_s, true}});
    insertRow(u"Soucasti"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"EvidCislo"_s, u"SRB"_s},
               {u"Nazev"_s, u"Šroub"_s},
               {u"JeKriticky"_s, false}});
    // One running number serves all three material rows. LOZ is used once in a performed and once
    // in a planned action, giving 2,00 and 4,00 and two records; counting the non-critical SRB
    // would make the performed sum 11,00.
    int line = 0;
    for (const auto &[table, material, quantity] :
         {std::tuple{u"UdrzbyMat"_s, u"LOZ"_s, 2.0}, std::tuple{u"PlanMat"_s, u"LOZ"_s, 4.0},
          std::tuple{u"UdrzbyMat"_s, u"SRB"_s, 9.0}})
        insertRow(table,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"K1"_s},
                   {u"ProfPC"_s, ++line},
                   {u"KodMat"_s, material},
                   {u"Mnozstvi"_s, quantity},
                   {u"Datum"_s, at(QDate(2024, 12, 10))}});
    choosePeriod();
    window->menuAction(u"Plndrbakritickchnhradnchdl2"_s)->trigger();
    text = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(text.contains(u"LOZ"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"SRB"_s)) << "a part not critical is not listed";
    EXPECT_TRUE(text.contains(u"Celkem množství provedené 2,00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem množství plánované 4,00"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Celkem vět: 2"_s)) << text.toStdString();
}

TEST_P(PlanScreensTest, TheOneInstallationCountsOnlyTheMachinesTheFilteredRegisterShows)
{
    performed(QDate(2024, 12, 2), QDate(2024, 12, 5));
    planned(QDate(2024, 12, 20), QDate(2025, 1, 2));
    // Inserted directly, since performed() writes for M1. This row has DatumPlan in place of
    // DatumPuvPlan and still counts, and its number 900 lies well above those performed() hands
    // out.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s},
               {u"NazevStroje"_s, u"Stroj M2"_s},
               {u"Datum"_s, at(QDate(2024, 12, 9), 0)},
               {u"DatumPlan"_s, at(QDate(2024, 12, 9), 0)},
               {u"DruhUdrzby"_s, u"K1"_s},
               {u"TypUdr"_s, u"Preventivní"_s},
               {u"ProfPC"_s, 900}});
    // The machine register shows the machine M2 only.
    shell::Shell &shell = window->shell();
    shell.filters.lists.stroje = &module<core::modules::TDM>().fftStroje;
    shell.filters.OnFilterRecStroje(u"EvidCislo = 'M2'"_s);
    shell.filters.lists.stroje->setFiltered(true);
    // Each call queues a fresh period and a fresh answer before printing, then reads the print
    // file again, so the three runs do not share input.
    const auto printed = [&] {
        answerPeriod(QDate(2024, 12, 1), QDate(2024, 12, 31));
        prompt.queueAnswer(core::Prompt::Answer::No); // no stored filters
        window->menuAction(u"Procentoplnnplnu2"_s)->trigger();
        return reportingtest::PdfText(printFile).words();
    };
    atInstallation(u"PlanFulfilment/MachineGridInstallation"_s, u"JINA"_s);
    QString text = printed();
    EXPECT_TRUE(text.contains(u"Počet akcí celkem 3"_s)) << "elsewhere the register's filter "
                                                            "does not count: "
                                                         << text.toStdString();
    // Now the setting names this installation, so the register's filter applies: M1's performed
    // and planned rows go and M2's single action remains, taking the total from 3 to 1.
    atInstallation(u"PlanFulfilment/MachineGridInstallation"_s);
    text = printed();
    EXPECT_TRUE(text.contains(u"Počet akcí celkem 1"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"M2"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"M1"_s)) << "the performed and the planned rows of M1 go";
    // The rule still applies to this installation, but with the filter switched off the register
    // shows all machines and the total returns to 3.
    shell.filters.lists.stroje->setFiltered(false);
    text = printed();
    EXPECT_TRUE(text.contains(u"Počet akcí celkem 3"_s)) << "an unfiltered register limits nothing";
    shell.filters.lists.stroje = nullptr;
}

// Tests written with TEST_P run only when they are instantiated; this supplies the backends as
// their parameter, so each test above runs once per backend.
VELMARIS_INSTANTIATE_BACKENDS(PlanScreensTest);

} // namespace
