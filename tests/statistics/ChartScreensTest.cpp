/*
 * Opens the chart screens from the menu, works their controls as a user would and checks the
 * grids, the pictures and the messages. The rows are inserted before a screen is opened, and its
 * checks run inside the function given to openFromMenu. Questions that a screen asks are answered
 * from the prompt's queue, filled before the click that raises them. The read counter of the
 * comparison screen tells a fresh query from a mere redraw.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TfrmGrafTavrin.h"
#include "statistics/forms/TfrmGrafyDispDoby.h"
#include "statistics/forms/TfrmGrafyKestra.h"
#include "statistics/forms/TfrmGrafyReDoby.h"
#include "core/data/TableDataset.h"
#include "ui/forms/FilterButtons.h"
#include "core/modules/TDM.h"
#include "ui/forms/DatasetGrid.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;
using statistics::ChartTab;
namespace charts = statistics::charts;

namespace {

class ChartScreensTest : public apptest::ScreenTest
{
protected:
    // Returns the number of the new record, so that work() can be told which record its hours
    // belong to.
    int record(const QString &machine, const QDateTime &when, const QVariantMap &fields)
    {
        ++m_number;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, machine},
                        {u"DruhUdrzby"_s, u"O"_s},
                        {u"ProfPC"_s, m_number},
                        {u"Datum"_s, when}};
        row.insert(fields);
        insertRow(u"Udrzby"_s, row);
        return m_number;
    }

    // The number parameter hides the method of the same name in this body. The start hour comes
    // from the counter, so that successive rows get different times, for instance 2:00 for number
    // 2; the hours repeat after 24 numbers.
    void work(qint64 worker, const QDateTime &when, double hours, int record,
              const QVariantMap &fields = {})
    {
        ++m_number;
        QVariantMap row{{u"IDstroje"_s, u"M1"_s}, {u"IDprof"_s, u"O"_s},
                        {u"ProfPC"_s, record},    {u"OsobniCislo"_s, worker},
                        {u"KodProfs"_s, u"E"_s},  {u"Hodiny"_s, hours},
                        {u"Datum"_s, when},       {u"CasOd"_s, QTime(m_number % 24, 0)}};
        row.insert(fields);
        insertRow(u"UdrzbyPrac"_s, row);
    }

    // Real key presses replace the selected text, so the box emits the signals of a user's edit,
    // which setting the text in code would not do. The box must be editable, as otherwise it has
    // no line edit.
    static void type(QComboBox &list, const QString &text)
    {
        list.setFocus();
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), text);
    }

    // Expects an item in each cell of the column: item() gives null for a cell never filled, and
    // that would crash here.
    static QStringList column(const QTableWidget &grid, int c)
    {
        QStringList texts;
        for (int r = 0; r < grid.rowCount(); ++r)
            texts << grid.item(r, c)->text();
        return texts;
    }

    static QDateTime at(int y, int m, int d, int h = 0, int min = 0)
    {
        return QDateTime(QDate(y, m, d), QTime(h, min));
    }

    int m_number = 0;
};

TEST_P(ChartScreensTest, ComparisonOfMachinesAndTyp3ByPeriod)
{
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"Lisy"_s}});
    // The cost is stored in ten-thousandths, so 1000000 is the 100 that the bar shows below.
    record(u"M1"_s, at(2023, 1, 31, 8), {{u"Trvani"_s, 2.0}, {u"IntNaklady"_s, 1000000}});
    record(u"M1"_s, at(2023, 3, 1, 22), {{u"Trvani"_s, 1.0}}); // late on the to-date
    record(u"M2"_s, at(2023, 2, 10), {{u"Trvani"_s, 3.0}, {u"Typ3S"_s, u"L"_s}});
    openFromMenu(u"GrafyKestra1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafyKestra *>(&w);
        // An ASSERT in here leaves only this function, not the test; what follows openFromMenu
        // still runs.
        ASSERT_TRUE(screen);
        auto &machines = screen->side[0];
        ChartTab &t = screen->tab(0);
        machines.rgSumObdobi->button(0)->click(); // "Měsíc"
        // This range touches 13 calendar months. It is refused before any query: the read counter
        // stays at 0 and no chart appears.
        t.from->setDate(QDate(2023, 1, 15));
        t.to->setDate(QDate(2024, 1, 14));
        t.recalculate->click();
        EXPECT_TRUE(prompt.texts().contains(u"Vyberte max 12 měsíců!"_s));
        EXPECT_EQ(screen->reads(), 0);
        EXPECT_FALSE(t.chart->isVisible());

        t.from->setDate(QDate(2023, 1, 31));
        t.to->setDate(QDate(2023, 3, 1));
        // The dates follow to the other tab.
        EXPECT_EQ(screen->tab(1).from->date(), QDate(2023, 1, 31));
        EXPECT_EQ(screen->tab(1).to->date(), QDate(2023, 3, 1));
        t.recalculate->click();
        EXPECT_EQ(screen->reads(), 1);
        QTableWidget &grid = *machines.gridGraf;
        // With no machine ticked, all of them are taken, which the chart title words as "Vše".
        EXPECT_EQ(machines.counter->text(), u" Stroje [0]"_s);
        ASSERT_EQ(grid.rowCount(), 2);
        EXPECT_EQ(column(grid, 0), (QStringList{u"M1"_s, u"M2"_s}));
        // Column 0 is the key, columns 1 to 12 are the costs of up to twelve periods, and the
        // durations begin at 13. Three periods are in use, so column 4 is hidden and column 15
        // holds the duration of March.
        EXPECT_EQ(grid.horizontalHeaderItem(1)->text(), u"Náklady[2023-1]"_s);
        EXPECT_EQ(grid.horizontalHeaderItem(3)->text(), u"Náklady[2023-3]"_s);
        EXPECT_EQ(grid.horizontalHeaderItem(13)->text(), u"Trvání[2023-1]"_s);
        EXPECT_TRUE(grid.isColumnHidden(4));
        EXPECT_EQ(grid.item(0, 15)->text(), QLocale().toString(1.0, 'f', 2));
        EXPECT_EQ(grid.item(0, 40)->text(), u"Lis"_s);
        const charts::ChartPicture costs = t.chart->picture();
        ASSERT_EQ(costs.barSets.size(), 3u);
        EXPECT_EQ(costs.barSets[0].title, u"2023-1"_s);
        EXPECT_DOUBLE_EQ(costs.barSets[0].values[0], 100);
        EXPECT_TRUE(
            costs.title.startsWith(u"Porovnání strojů - Náklady\nvýběr strojů celkem: Vše"_s));

        // The measure redraws without a read.
        machines.rgYvalue->button(1)->click();
        EXPECT_EQ(screen->reads(), 1);
        EXPECT_TRUE(t.chart->picture().title.startsWith(u"Porovnání strojů - Trvání"_s));
        EXPECT_DOUBLE_EQ(t.chart->picture().barSets[2].values[0], 1.0);

        // Without a selection the machine filter decides.
        core::data::Dataset &list = screen->gridStrojeAll->dataset();
        // The filter is put straight on the list and the signal sent by hand, because the dialog
        // that normally does both is not opened.
        list.setFilterText(u"EvidCislo = 'M2'"_s);
        list.setFiltered(true);
        Q_EMIT screen->btnFiltr->filterChosen(true); // as the filter dialog's OK
        t.recalculate->click();
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.item(0, 0)->text(), u"M2"_s);
        EXPECT_TRUE(t.chart->picture().title.contains(u"\nfiltr stroje: EvidCislo = 'M2'\n"_s))
            << t.chart->picture().title.toStdString();
        // The list and the button are both put back, as the summary below needs both machines in
        // the list.
        list.setFiltered(false);
        Q_EMIT screen->btnFiltr->filterChosen(false);
        // "Vše" sums the chosen machines.
        machines.cbSumGraf->click();
        for (int row : {0, 1}) { // ticked one by one
            screen->gridStrojeAll->selectRow(row);
            screen->gridStrojeAll->ToggleRowSelection();
        }
        EXPECT_EQ(machines.counter->text(), u" Stroje [2]"_s);
        t.recalculate->click();
        // The third read: the plain one, the filtered one and this. The change of measure did not
        // count.
        EXPECT_EQ(screen->reads(), 3);
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.item(0, 0)->text(), u"Vše"_s);
        EXPECT_EQ(grid.item(0, 39)->text(), u"3"_s);
        EXPECT_DOUBLE_EQ(t.chart->picture().setWidth, 1.0);

        // The Typ3 tab without a choice or summary.
        screen->tabs()->setCurrentIndex(1);
        // Earlier messages are cleared so that the check can only find one raised by this click.
        prompt.clear();
        screen->tab(1).recalculate->click();
        EXPECT_TRUE(prompt.texts().contains(u"Vyberte Typ3!"_s));
        screen->btnOznacitVse->click();
        screen->tab(1).recalculate->click();
        ASSERT_EQ(screen->side[1].gridGraf->rowCount(), 1);
        EXPECT_EQ(screen->side[1].gridGraf->item(0, 0)->text(), u"L"_s);
        // Both choices are moved off their defaults, so that the second opening can tell a kept
        // choice from a fresh one.
        screen->side[1].rgSumObdobi->button(0)->click();
        screen->side[1].rgYvalue->button(1)->click();
    });
    // The Typ3 tab keeps its choices; the machines tab starts afresh.
    openFromMenu(u"GrafyKestra1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafyKestra *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->side[1].rgSumObdobi->button(0)->isChecked());
        EXPECT_TRUE(screen->side[1].rgYvalue->button(1)->isChecked());
        // The first visit had set these to buttons 0 and 1; finding 1 and 0 shows that the
        // machines tab went back to its defaults, while the dates were kept.
        EXPECT_TRUE(screen->side[0].rgSumObdobi->button(1)->isChecked());
        EXPECT_TRUE(screen->side[0].rgYvalue->button(0)->isChecked());
        EXPECT_EQ(screen->tab(0).from->date(), QDate(2023, 1, 31));
    });
}

TEST_P(ChartScreensTest, AvailableTimeUseOfAMonth)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 1}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 2}, {u"Prijmeni"_s, u"Malý"_s}, {u"Jmeno"_s, u"Petr"_s}});
    // Twenty days of 8 hours give 160 available hours; the 120 hours worked below are 75 % of
    // them.
    for (int day = 1; day <= 20; ++day)
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, 1},
                   {u"Datum"_s, QDate(2024, 12, day)},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"DispCas"_s, 8.0}});
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"01"_s}, {u"Color"_s, 255}});
    const int r = record(u"M1"_s, at(2024, 12, 2), {});
    // Late on the last day of December and still part of the month. The repair type on this row is
    // what the pie divides the hours by.
    work(1, at(2024, 12, 31, 20), 120.0, r, {{u"TypOpr1"_s, u"01"_s}});
    work(2, at(2024, 12, 3), 10.0, r); // no available time: no bar
    openFromMenu(u"Grafyvyuitdisponibilndoby1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafyDispDoby *>(&w);
        ASSERT_TRUE(screen);
        ChartTab &t = screen->tab(0);
        // Nothing is typed yet, so the first click only brings up the request for a period.
        t.recalculate->click();
        EXPECT_TRUE(prompt.texts().contains(u"Zadejte období"_s));
        type(*screen->side[0].cbRok, u"2024"_s);
        type(*screen->side[0].cbMesic, u"12"_s);
        t.recalculate->click();
        QTableWidget &grid = *screen->side[0].grid;
        ASSERT_EQ(grid.rowCount(), 1);
        EXPECT_EQ(grid.item(0, 4)->text(), QLocale().toString(75.0, 'f', 2) + u" %"_s);
        const charts::ChartPicture picture = t.chart->picture();
        ASSERT_EQ(picture.labels.size(), 1);
        EXPECT_EQ(picture.labels[0], u"[1] \nNovák Jan"_s);
        // The list of work holds only the row of the worker shown, not the 10 hours of worker 2.
        EXPECT_EQ(screen->gridUdrzbyPrac->rowCount(), 1);
        // The pie of the worker's hours by repair type.
        screen->cbKolac->click();
        EXPECT_TRUE(t.chart->isVisible());
    });
}

TEST_P(ChartScreensTest, ReactionTimePerTeam)
{
    // Only two shifts are defined here, so the columns of the third have no value; the calculation
    // has to cope with a calendar that has no night shift.
    insertRow(u"DefiniceSmen"_s,
              {{u"Smena1od"_s, QTime(6, 0)},
               {u"Smena1do"_s, QTime(14, 0)},
               {u"Smena2od"_s, QTime(14, 0)},
               {u"Smena2do"_s, QTime(22, 0)}});
    const QDate d(2024, 12, 5);
    insertRow(u"KalendarSmen"_s, {{u"DatumSmeny"_s, d}, {u"Smena"_s, 1}, {u"Team"_s, u"A"_s}});
    insertRow(u"KalendarSmen"_s, {{u"DatumSmeny"_s, d}, {u"Smena"_s, 2}, {u"Team"_s, u"B"_s}});
    insertRow(
        u"Hlaseni"_s,
        {{u"PorHlas"_s, 1}, {u"EvidCislo"_s, u"M1"_s}, {u"Kdy"_s, QDateTime(d, QTime(13, 0))}});
    // Reported at 13:00 and begun at 15:00, with the shift change at 14:00: one hour falls to team
    // A and one to team B.
    record(u"M1"_s, QDateTime(d, QTime(0, 0)), {{u"PorHlas"_s, 1}, {u"Zacatek"_s, QTime(15, 0)}});
    openFromMenu(u"GrafyreakndobyOstel1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafyReDoby *>(&w);
        ASSERT_TRUE(screen);
        type(*screen->cbRok, u"2024"_s);
        type(*screen->cbMesic, u"12"_s);
        // Every recalculation asks whether to join the period to the filter, so each click in this
        // test has its own queued Yes.
        prompt.queueAnswer(Answer::Yes);
        screen->tab(0).recalculate->click();
        EXPECT_TRUE(prompt.texts().contains(u"Připojit k filtru zadané období?"_s));
        QTableWidget &teams = *screen->gridSumReDobaSmen;
        ASSERT_EQ(teams.rowCount(), 2);
        EXPECT_EQ(column(teams, 0), (QStringList{u"A"_s, u"B"_s}));
        EXPECT_EQ(column(teams, 3), (QStringList{u"1"_s, u"1"_s}));
        EXPECT_EQ(teams.item(0, 4)->text(), QLocale().toString(1.0, 'f', 2));
        EXPECT_EQ(screen->tab(0).chart->picture().title,
                  u"Graf průměrné reakční doby podle teamu"_s);
        EXPECT_TRUE(screen->tab(0).chart->isVisible());
        EXPECT_FALSE(screen->tab(0).legend->isVisible());
        // The report filter joins the period.
        screen->reports().setFilterText(u"EvidCislo = 'M2'"_s);
        screen->reports().setFiltered(true);
        screen->btnFiltr->setLit(true);
        prompt.queueAnswer(Answer::Yes);
        screen->tab(0).recalculate->click();
        EXPECT_EQ(teams.rowCount(), 0);
        // Dropped so that the empty result for November comes from the period alone.
        screen->btnFiltr->drop();
        // November holds no report.
        type(*screen->cbMesic, u"11"_s);
        prompt.queueAnswer(Answer::Yes);
        screen->tab(0).recalculate->click();
        EXPECT_EQ(teams.rowCount(), 0);
    });
}

TEST_P(ChartScreensTest, PmCmCiHoursFillTheCategoriesOnce)
{
    // No category yet: opening the screen is expected to fill in PM for code 02.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"02"_s}});
    // The code 03 would give CI, so the CM found at the end proves that a category already set is
    // not overwritten.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"03"_s}, {u"Druh"_s, u"CM"_s}}); // set by hand
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 1}, {u"Prijmeni"_s, u"Novák"_s}, {u"Jmeno"_s, u"Jan"_s}});
    const int pm = record(u"M1"_s, at(2024, 12, 2), {{u"TypOpr1"_s, u"02"_s}});
    work(1, at(2024, 12, 2, 10), 4.0, pm);
    openFromMenu(u"GrafTAVRIN1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafTavrin *>(&w);
        ASSERT_TRUE(screen);
        ChartTab &t = screen->tab(0);
        t.from->setDate(QDate(2024, 12, 1));
        // The work of 2 December 10:00 lies on the to-date, which counts as a whole day.
        t.to->setDate(QDate(2024, 12, 2));
        t.recalculate->click();
        // All 4 hours are PM: column 4 shows 100 % and column 6 shows 0 %.
        ASSERT_EQ(screen->rows().size(), 1u);
        EXPECT_EQ(screen->gridGraf->item(0, 4)->text(),
                  QLocale().toString(100.0, 'f', 2) + u" %"_s);
        EXPECT_EQ(screen->gridGraf->item(0, 6)->text(), QLocale().toString(0.0, 'f', 2) + u" %"_s);
        // "seznam" prints the rows with the period.
        screen->btnSeznam->click();
        // The list goes to the print file, whose text is read back to find the worker and the
        // heading of the period.
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(u"1 Novák Jan"_s)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(u"od : "_s)) << printed.toStdString();
        // The pie of the department.
        screen->rgGraf->button(2)->click();
        // Only PM has hours, so the pie is a single slice of the whole.
        ASSERT_EQ(screen->slices().size(), 1u);
        EXPECT_DOUBLE_EQ(screen->slices()[0].share, 100);
    });
    // Reads the category from the table after the screen has been used, so the check covers what
    // was stored and not what was shown. A code without a row gives an empty text.
    const auto druh = [&](const char *code) {
        auto rows = context->connection.select(u"SELECT Druh FROM TypOpr1 WHERE Typ1 = ?"_s,
                                               {QString::fromLatin1(code)});
        return rows->next() ? rows->value(0).toString() : QString();
    };
    EXPECT_EQ(druh("02"), u"PM"_s);
    EXPECT_EQ(druh("03"), u"CM"_s);
}

TEST_P(ChartScreensTest, AReadOnlyUserSeesTheCategoriesWithoutAFill)
{
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"02"_s}});
    core::modules::TDM &dm = module<core::modules::TDM>();
    // The logged user's row as the login copied it, made read-only.
    dm.fftUISall.edit();
    dm.fftUISall[u"ReadOnly"_s] = true;
    dm.fftUISall.post();
    // Checked first: if the flag did not take effect, the category would be filled and the last
    // check would fail for a misleading reason.
    ASSERT_TRUE(dm.loggedUserReadOnly());
    openFromMenu(u"GrafTAVRIN1"_s,
                 [&](QWidget &w) { ASSERT_TRUE(qobject_cast<statistics::TfrmGrafTavrin *>(&w)); });
    // The table has a single row, so no condition is needed. Code 02 would have become PM for a
    // user with write access.
    EXPECT_TRUE(context->connection.scalar(u"SELECT Druh FROM TypOpr1"_s).toString().isEmpty());
}

VELMARIS_INSTANTIATE_BACKENDS(ChartScreensTest);

} // namespace
