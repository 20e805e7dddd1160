/*
 * Drives the downtime chart window through its own widgets and compares what it then shows with a
 * handful of seeded records. A test usually picks a tab, sets the period, ticks machines and
 * clicks the recalculate button, then looks at the table, the chart's picture and the last prompt.
 * The window's read counter is taken before a step and compared after it, which tells a redraw
 * from memory apart from a new read. The seeded rows are shared by the tests, so the expected
 * sums, orders and labels all depend on them. Settings outlive the window, which is why some tests
 * open it twice.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TfrmGrafyOstel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/ExportWizard.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QProgressBar>
#include <QLineEdit>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::TfrmGrafyOstel;

namespace {

// Formats with the default locale, so the expected text follows its decimal sign: hours(7) gives
// "7.00" or "7,00".
QString hours(double value)
{
    return QLocale().toString(value, 'f', 2);
}

// Three machines, M1 and M2 on stop point S1 under the top node S0, M3 on S0;
// repair types A (with A1 below it) and B.
class DowntimeScreenTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp only returns from that function. Without this test the
        // inserts below would still run.
        if (IsSkipped())
            return;
        // S0 has the parent id 0 and becomes the top node. S1 and S2 name id 1 as their parent, so
        // the tests reach them as child(0) and child(1) of the top node.
        stopPoint(1, 0, u"S0"_s, u"Závod"_s, 0);
        stopPoint(2, 1, u"S1"_s, u"Lisovna"_s, 1);
        stopPoint(3, 1, u"S2"_s, u"Sklad"_s, 1);
        // Only the first pair spells out its type; the braces after it convert to the type deduced
        // from it. The tests address the machines by row: 0 is M1, 1 is M2, 2 is M3.
        for (const auto &[number, point] :
             {std::pair{u"M1"_s, u"S1"_s}, {u"M2"_s, u"S1"_s}, {u"M3"_s, u"S0"_s}})
            insertRow(u"Stroje"_s,
                      {{u"EvidCislo"_s, number},
                       {u"Nazev"_s, QString(u"Stroj "_s + number)},
                       {u"BodOdstavky"_s, point}});
        insertRow(u"TypOpr1"_s,
                  {{u"Typ1"_s, u"A"_s}, {u"Nazev"_s, u"Mechanika"_s}, {u"Color"_s, 255}});
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"B"_s}, {u"Nazev"_s, u"Elektro"_s}, {u"Color"_s, 0}});
        insertRow(u"TypOpr2"_s,
                  {{u"Typ2"_s, u"A1"_s}, {u"Nazev"_s, u"Ložiska"_s}, {u"TypOpr1"_s, u"A"_s}});
        // Every expected sum comes from these five records. March holds only M1 with 2 + 5 + 1 = 8
        // hours, April holds M2 with 4 and M3 with 8. The third record has no repair type, so it
        // counts in sums by machine but not in sums over chosen types. A record added here shifts
        // the figures in many tests.
        record(u"M1"_s, QDate(2024, 3, 15), 2, u"A"_s, u"A1"_s);
        record(u"M1"_s, QDate(2024, 3, 16), 5, u"B"_s);
        record(u"M1"_s, QDate(2024, 3, 17), 1, u""_s);
        record(u"M2"_s, QDate(2024, 4, 2), 4, u"A"_s);
        record(u"M3"_s, QDate(2024, 4, 3), 8, u"B"_s);
    }

    void stopPoint(int id, int parent, const QString &code, const QString &name, int level)
    {
        insertRow(u"BodyOdstavky"_s,
                  {{u"Bod_ID"_s, id},
                   {u"BodParent_ID"_s, parent},
                   {u"Kod"_s, code},
                   {u"Nazev"_s, name},
                   {u"Level"_s, level}});
    }

    void record(const QString &machine, QDate day, double hours, const QString &type1,
                const QString &type2 = {})
    {
        // Static, so the numbers keep rising from one test to the next and no two records of one
        // run share a ProfPC.
        static int number = 0;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                   {u"DruhUdrzby"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"Prostoj"_s, hours},
                   {u"TypOpr1"_s, type1},
                   {u"TypOpr2"_s, type2}});
    }

    // Opens the window from its menu item and runs check while it is open. A second call in the
    // same test opens it again, which is how stored settings are checked. A failed ASSERT inside
    // check leaves only that lambda, and the test goes on after withScreen.
    void withScreen(const std::function<void(TfrmGrafyOstel &)> &check)
    {
        openFromMenu(u"GrafyOstel1"_s, [&](QWidget &w) {
            auto *screen = qobject_cast<TfrmGrafyOstel *>(&w);
            ASSERT_TRUE(screen);
            check(*screen);
        });
    }

    static void period(statistics::ChartTab &tab, QDate from, QDate to)
    {
        tab.from->setDate(from);
        tab.to->setDate(to);
    }

    // Moves the cursor to each row and toggles its tick. The rows must be unticked beforehand,
    // since a ticked one would lose its tick. The order of the list matters where a limit applies:
    // the row that goes over it is the one refused.
    static void pickRows(ui::forms::DatasetGrid &grid, const QList<int> &rows)
    {
        for (int row : rows) { // ticked one by one
            grid.selectRow(row);
            grid.ToggleRowSelection();
        }
    }

    // The scene's shown texts that read text: the axis labels among them.
    static int shownLabels(const statistics::MtbfChartView &chart, const QString &text)
    {
        int shown = 0;
        // The cast gives null for items that are not text, and hidden texts are passed over, so a
        // label counts only while it is really shown.
        for (const QGraphicsItem *item : chart.scene()->items())
            if (const auto *label = dynamic_cast<const QGraphicsTextItem *>(item);
                label && label->isVisible() && label->toPlainText() == text)
                ++shown;
        return shown;
    }

    // Reads one column from top to bottom. Each of its cells must hold an item, because the
    // pointer is used unchecked.
    static QStringList column(const QTableWidget &grid, int column)
    {
        QStringList texts;
        for (int row = 0; row < grid.rowCount(); ++row)
            texts << grid.item(row, column)->text();
        return texts;
    }

    // The trend by machines of M1 and M2 over March and April, read by month.
    static statistics::ChartTab &machineTrendByMonth(TfrmGrafyOstel &screen)
    {
        // No step is clicked here: the months come from the state in which the step buttons open.
        // The step is stored between openings, so a test that had saved another one earlier would
        // get other rows.
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0, 1});
        tab.recalculate->click();
        return tab;
    }
};

TEST_P(DowntimeScreenTest, ByRepairTypeDrillsFromLevelOneAndNotFromOtherLevels)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        statistics::ChartTab &tab = screen.tab(0);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        tab.recalculate->click();
        // The bars run by falling hours: B with 5, A with 2, then the record without a type with
        // 1, which appears as "Empty". The labels and the bar index used below follow the same
        // order, so index 1 is A.
        EXPECT_EQ(column(*screen.gridTypOpr, 0), (QStringList{u"B"_s, u"A"_s, u"Empty"_s}))
            << "M1, the first machine, from the largest downtime down";
        EXPECT_TRUE(tab.chart->isVisibleTo(&screen));
        EXPECT_TRUE(tab.chart->picture().title.startsWith(u"Prostoje TypOpr1\nstroj: M1"_s));
        EXPECT_EQ(tab.chart->picture().labels[1], u"[A] \nMechanika"_s);

        Q_EMIT tab.chart->pointDoubleClicked(1); // the bar of A
        // M1 has a single record of type A, and its second-level type is A1, so one row is left.
        EXPECT_EQ(column(*screen.gridTypOpr, 0), QStringList{u"A1"_s});
        EXPECT_TRUE(tab.chart->picture().title.startsWith(u"Prostoje TypOpr1 [A] -> TypOpr2\n"_s));

        // Moving to another machine redraws without a click on recalculate. M2 has one record, of
        // type A and with no second-level type, so "A" can only appear if the chart has returned
        // to level 1.
        screen.SMDBGrid2->selectRow(1); // M2: back to level 1
        EXPECT_EQ(column(*screen.gridTypOpr, 0), QStringList{u"A"_s});

        screen.cbTypOpr->setCurrentIndex(2);
        EXPECT_EQ(screen.tabs()->tabText(0), u"Prostoje TypOpr3"_s);
        // Taken after the level was changed, so that a read caused by that change is not counted
        // against the double click.
        const int reads = screen.reads();
        Q_EMIT screen.gridTypOpr->cellDoubleClicked(0, 0);
        EXPECT_EQ(screen.reads(), reads) << "level 3 in the list: no drilling";
    });
}

TEST_P(DowntimeScreenTest, TrendByTypeRedrawsTheValueKindWithoutARead)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(1);
        statistics::ChartTab &tab = screen.tab(1);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        // Button 1 groups by month. This tab writes the period with a hyphen, "2024-03", while the
        // trend by machines writes "2024_03".
        screen.rgSumObdobi->button(1)->click(); // "Měsíc"
        screen.gridTypOpr1all->item(0)->setSelected(true);
        screen.gridTypOpr1all->item(1)->setSelected(true);
        pickRows(*screen.gridStrojeAll, {0, 1, 2});
        tab.recalculate->click();
        ASSERT_EQ(column(*screen.gridSumPr, 0), (QStringList{u"2024-03"_s, u"2024-04"_s}));
        // Column 3 is the total, after the period and the two chosen types. March gives 2 + 5 = 7,
        // since M1's hour without a type belongs to neither A nor B; April gives 4 + 8 = 12.
        EXPECT_EQ(column(*screen.gridSumPr, 3), (QStringList{hours(7), hours(12)}));
        const int reads = screen.reads();

        screen.rgYvalue->button(1)->click(); // "počet akcí"
        EXPECT_EQ(screen.reads(), reads);
        EXPECT_TRUE(tab.chart->picture().title.startsWith(
            u"Trend prostojů podle TypOpr1 - počet akcí\nvýběr strojů celkem: 3"_s));
        // In March A and B have one record each, so a bar of either type counts 1. The total would
        // give 2, and a chart still in hours would give 2 or 5.
        EXPECT_DOUBLE_EQ(tab.chart->picture().barSets[0].values[0], 1);

        // A date edit always holds some date, so its minimum stands for an empty field.
        tab.from->setDate(tab.from->minimumDate()); // cleared
        // Emptied first, so that the text checked below can only come from the next click.
        prompt.clear();
        tab.recalculate->click();
        EXPECT_EQ(prompt.lastText(), u"Zadejte datum od - do!"_s);
        EXPECT_TRUE(tab.chart->isVisibleTo(&screen)) << "the chart stays";

        // A valid period without records is treated differently from a missing date: the missing
        // date leaves the old chart in place, the empty result hides the chart together with its
        // legend and sum switches.
        period(tab, QDate(2023, 1, 1), QDate(2023, 1, 31));
        tab.recalculate->click();
        EXPECT_FALSE(tab.chart->isVisibleTo(&screen)) << "an empty period hides the chart";
        EXPECT_FALSE(tab.legend->isVisibleTo(&screen));
        EXPECT_FALSE(tab.sumLine->isVisibleTo(&screen));
    });
}

TEST_P(DowntimeScreenTest, AnEleventhTypeIsRefused)
{
    // Ten more types beside A and B make twelve, enough to try an eleventh.
    for (int i = 0; i < 10; ++i)
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"T%1"_s.arg(i)}, {u"Nazev"_s, u"Typ"_s}});
    withScreen([&](TfrmGrafyOstel &screen) {
        for (int i = 0; i < 11; ++i) {
            // The Select flag adds the row to the selection instead of replacing it. The rows go
            // in one at a time, so the limit is met exactly at i = 10, and that last row is the
            // one taken back.
            screen.gridTypOpr1all->setCurrentRow(i, QItemSelectionModel::Select);
        }
        EXPECT_EQ(prompt.lastText(), u"Vyberte max 10 typů!"_s);
        EXPECT_EQ(screen.gridTypOpr1all->selectedItems().size(), 10);
    });
}

// The grid's current row is no pick: with no machine ticked and no filter
// both trends ask for machines rather than chart the machine under the cursor.
TEST_P(DowntimeScreenTest, WithNothingTickedTheTrendsAskForMachines)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        for (int page : {1, 2}) {
            SCOPED_TRACE(page);
            screen.tabs()->setCurrentIndex(page);
            statistics::ChartTab &tab = screen.tab(page);
            period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
            // A repair type is chosen so that, on the trend by types, the prompt can only be about
            // machines.
            screen.gridTypOpr1all->item(0)->setSelected(true);
            ui::forms::DatasetGrid &grid =
                page == 1 ? *screen.gridStrojeAll : *screen.gridStrojeAll3;
            // Makes row 1 current without ticking it, the state that must not count as a choice.
            grid.selectRow(1);
            // The counter must not move: the request is turned down before any data is read.
            const int reads = screen.reads();
            prompt.clear();
            tab.recalculate->click();
            EXPECT_EQ(prompt.lastText(), u"Vyberte nebo vyfiltrujte nějaké stroje!"_s);
            EXPECT_EQ(screen.reads(), reads);
            EXPECT_FALSE(tab.chart->isVisibleTo(&screen));
        }
    });
}

// Choosing a filter drops the ticks; the summary chart then counts the
// filtered machines and says so in its title.
TEST_P(DowntimeScreenTest, AChosenFilterReplacesTheTicks)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0});
        const auto *counter = screen.findChild<QLabel *>(u"lStrojeAll3"_s);
        ASSERT_TRUE(counter);
        EXPECT_EQ(counter->text(), u" Stroje [1]"_s);

        core::data::Dataset &list = screen.gridStrojeAll3->dataset();
        // These four calls stand in for the filter dialog: the condition is set and switched on in
        // the list's dataset, the button is lit, and the signal tells the window. The tick on M1
        // goes with that signal, as the counter then shows.
        list.setFilterText(u"EvidCislo = 'M2'"_s);
        list.setFiltered(true);
        screen.btnFiltr3->setLit(true);
        Q_EMIT screen.btnFiltr3->filterChosen(true); // as the filter dialog's OK
        EXPECT_EQ(counter->text(), u" Stroje [0]"_s);
        screen.cbSumGraf3->setChecked(true);
        tab.recalculate->click();
        // With the summary chart on, column 1 holds the sum. M2 has only its 4 hours in April, so
        // there is one row; March gets none, because periods without records are left out. Had
        // M1's tick survived, an 8 would appear.
        EXPECT_EQ(column(*screen.gridSumPr3, 1), (QStringList{hours(4)}));
        EXPECT_TRUE(tab.chart->picture().title.contains(u"filtr stroje: EvidCislo = 'M2'"_s))
            << tab.chart->picture().title.toStdString();
    });
}

// Ten machines chart one line each; an eleventh tick is refused and undone,
// the counter keeps the ten. The summary chart takes any number.
TEST_P(DowntimeScreenTest, AnEleventhMachineIsRefusedUnlessSummed)
{
    // Nine machines beside the three seeded ones make twelve, so rows 0 to 10 exist for the eleven
    // ticks.
    for (int i = 0; i < 9; ++i)
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"X%1"_s.arg(i)}, {u"Nazev"_s, u"Stroj"_s}});
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        ui::forms::DatasetGrid &grid = *screen.gridStrojeAll3;
        const auto *counter = screen.findChild<QLabel *>(u"lStrojeAll3"_s);
        ASSERT_TRUE(counter);
        QList<int> rows;
        for (int row = 0; row < 11; ++row)
            rows << row;
        prompt.clear();
        pickRows(grid, rows);
        EXPECT_EQ(prompt.lastText(), u"Vyberte max 10 strojů!"_s);
        EXPECT_EQ(grid.tickedValues(u"EvidCislo"_s).size(), 10);
        EXPECT_EQ(counter->text(), u" Stroje [10]"_s);

        // The summary draws one line whatever the number of machines, so the limit of ten is
        // lifted and all twelve can be ticked.
        screen.cbSumGraf3->setChecked(true);
        grid.SelectAllClick();
        EXPECT_EQ(grid.tickedValues(u"EvidCislo"_s).size(), 12);
        EXPECT_EQ(counter->text(), u" Stroje [12]"_s);
        // Going back to one line per machine with twelve ticked drops every tick; it does not keep
        // the first ten.
        screen.cbSumGraf3->setChecked(false); // too many for one line each
        EXPECT_TRUE(grid.tickedValues(u"EvidCislo"_s).isEmpty());
        EXPECT_EQ(counter->text(), u" Stroje [0]"_s);
    });
}

TEST_P(DowntimeScreenTest, TrendByMachinesAndByAStopPointsSubtree)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        statistics::ChartTab &tab = machineTrendByMonth(screen);
        EXPECT_EQ(column(*screen.gridSumPr3, 0), (QStringList{u"2024_03"_s, u"2024_04"_s}));
        // Column 3 is the total after the columns of M1 and M2. March is M1's 2 + 5 + 1 = 8, here
        // with the record that has no repair type, and April is M2's 4.
        EXPECT_EQ(column(*screen.gridSumPr3, 3), (QStringList{hours(8), hours(4)}));
        screen.rgSumObdobi3->button(0)->click(); // "Den"
        tab.recalculate->click();
        EXPECT_EQ(column(*screen.gridSumPr3, 0).first(), u"2024_03_15"_s);
        // A double click on a bar selects the table row of the same index. By day the rows are 15,
        // 16 and 17 March and 2 April, so index 1 is 16 March.
        Q_EMIT tab.chart->pointDoubleClicked(1); // the total's second bar
        ASSERT_EQ(screen.gridSumPr3->selectionModel()->selectedRows().size(), 1);
        EXPECT_EQ(screen.gridSumPr3->selectionModel()->selectedRows().first().row(), 1);

        // The second page picks machines by stop point instead of by ticks. A node takes in the
        // points below it: S1 has M1 and M2, and S0 adds its own M3 to them, which makes three.
        screen.PageControl2->setCurrentIndex(1);
        QTreeWidgetItem *top = screen.DBTreeView1->topLevelItem(0);
        screen.DBTreeView1->setCurrentItem(top->child(0)); // "Lisovna - S1"
        tab.recalculate->click();
        EXPECT_TRUE(tab.chart->picture().title.contains(u"Strojů celkem: 2"_s));
        screen.DBTreeView1->setCurrentItem(top);
        tab.recalculate->click();
        EXPECT_TRUE(tab.chart->picture().title.contains(u"Strojů celkem: 3"_s));
        screen.DBTreeView1->setCurrentItem(top->child(1)); // "Sklad - S2": no machines
        // S2 has no machine, neither directly nor below it. The click then prompts and also hides
        // the chart of the previous node.
        prompt.clear();
        tab.recalculate->click();
        EXPECT_EQ(prompt.lastText(), u"Bod odstávky nemá přiřazené žádné stroje."_s);
        EXPECT_FALSE(tab.chart->isVisibleTo(&screen));
    });
}

// Esc pressed while a read runs stops it and leaves the chart shown before;
// a Přepočet clicked meanwhile starts no second read inside the first.
TEST_P(DowntimeScreenTest, EscStopsARunningReadAndASecondClickWaits)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        statistics::ChartTab &tab = machineTrendByMonth(screen);
        const QStringList months{u"2024_03"_s, u"2024_04"_s};
        ASSERT_EQ(column(*screen.gridSumPr3, 0), months);
        // Kept to prove that the picture as well as the table survives the stopped read.
        const QString title = tab.chart->picture().title;

        screen.rgSumObdobi3->button(0)->click(); // "Den": a read is needed
        int reads = screen.reads();
        // Delivered while the read keeps the window live.
        QCoreApplication::postEvent(
            &screen, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
        tab.recalculate->click();
        // A stopped read still counts as one. The table below goes on showing months although the
        // step buttons already stand on days.
        EXPECT_EQ(screen.reads(), reads + 1);
        EXPECT_EQ(column(*screen.gridSumPr3, 0), months) << "the previous table stays";
        EXPECT_EQ(tab.chart->picture().title, title);
        EXPECT_TRUE(tab.chart->isVisibleTo(&screen));
        EXPECT_TRUE(screen.isVisible()) << "Esc stopped the read, not the window";

        reads = screen.reads();
        // The queued click waits in the event loop and is delivered while the direct click on the
        // next line is reading. Two clicks must therefore raise the counter by one only.
        QMetaObject::invokeMethod(tab.recalculate, &QPushButton::click, Qt::QueuedConnection);
        tab.recalculate->click();
        EXPECT_EQ(screen.reads(), reads + 1) << "the click during the read read nothing";
        EXPECT_EQ(column(*screen.gridSumPr3, 0).first(), u"2024_03_15"_s)
            << "the stopped read is done again in full";
    });
}

TEST_P(DowntimeScreenTest, TargetLineAndStoredSettings)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        tab.perPage->setValue(7);
        screen.rgSumObdobi3->button(3)->click(); // "Rok"
        pickRows(*screen.gridStrojeAll3, {0});
        tab.recalculate->click();
        QStringList asked;
        QString answer = u"abc"_s;
        // The lambda holds references to asked and answer, so a later assignment to answer changes
        // what the next question gets, and asked records the initial value offered each time.
        screen.askTarget = [&](const QString &initial) {
            asked << initial;
            return answer;
        };
        tab.targetDown->trigger();
        // "abc" is no number: the menu item stays ticked, but the chart gets no target line.
        EXPECT_TRUE(tab.targetDown->isChecked());
        EXPECT_EQ(tab.chart->picture().target.kind, statistics::charts::TargetKind::None);
        answer = u"1000"_s;
        tab.targetDown->trigger(); // unticked
        tab.targetDown->trigger();
        // Four lines of triggers, yet two questions so far: ticking asks, unticking does not. The
        // second question offers "0" again, so the unreadable answer was not kept.
        EXPECT_EQ(asked, (QStringList{u"0"_s, u"0"_s}));
        const auto &picture = tab.chart->picture();
        EXPECT_EQ(picture.target.kind, statistics::charts::TargetKind::Down);
        // M1's bar for the year is only 8 hours high, so a range reaching 1000 shows that the axis
        // was stretched to take in the target.
        EXPECT_GE(picture.rangeOf(0, 1).second, 1000);
        tab.targetDown->trigger();
        EXPECT_EQ(tab.chart->picture().target.kind, statistics::charts::TargetKind::None);
        EXPECT_LT(tab.chart->picture().rangeOf(0, 1).second, 1000) << "automatic again";
    });
    // A new window must open with the values set in the first one. Id 3 is the yearly step clicked
    // there.
    withScreen([&](TfrmGrafyOstel &screen) {
        EXPECT_EQ(screen.tab(2).perPage->value(), 7);
        EXPECT_EQ(screen.tab(2).from->date(), QDate(2024, 3, 1));
        EXPECT_EQ(screen.tab(2).to->date(), QDate(2024, 4, 30));
        EXPECT_EQ(screen.rgSumObdobi3->checkedId(), 3);
    });
}

// A redraw that changes the chart's frame (the legend gone, another scale)
// shows the new axes alone, not beside the previous ones.
TEST_P(DowntimeScreenTest, ARedrawShowsOneSetOfAxisLabels)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        // A set size gives both drawings the same room for their labels.
        screen.resize(1200, 800);
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0, 1});
        tab.recalculate->click();          // bars of M1 and M2 with the legend
        QCoreApplication::processEvents(); // laid out and painted
        screen.PageControl2->setCurrentIndex(1);
        screen.DBTreeView1->setCurrentItem(screen.DBTreeView1->topLevelItem(0));
        screen.TypGrafu3->button(1)->click(); // "spojnicový"
        tab.recalculate->click();             // the line of all machines, no legend
        QCoreApplication::processEvents();
        EXPECT_EQ(shownLabels(*tab.chart, u"2024_03"_s), 1);
        // The top of each scale lies a tenth above the greatest value. The bars of M1 and M2 peak
        // at 8 in March, giving 8.8; the line of all machines peaks at 4 + 8 = 12 in April, giving
        // 13.2. A leftover 8.8 would mean the former axis is still in the scene.
        EXPECT_EQ(shownLabels(*tab.chart, u"8.8"_s), 0) << "the bars' scale is gone";
        EXPECT_EQ(shownLabels(*tab.chart, u"13.2"_s), 1) << "the line's scale";
    });
}

// The first "tabulka" exports the period table under the grid's titles; the
// second prints it under the chart's title with the machines as headings.
TEST_P(DowntimeScreenTest, ThePeriodTableExportsAndPrintsUnderTheChartsTitle)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0, 1});
        tab.recalculate->click();
        ASSERT_EQ(screen.gridSumPr3->rowCount(), 2);

        QTemporaryDir folder;
        const QString file = folder.filePath(u"trend.txt"_s);
        // Registered before the export button is clicked, because that click runs the wizard and
        // returns only once it is closed.
        whenModalShows([&](QWidget &modal) {
            auto *wizard = qobject_cast<ui::forms::ExportWizard *>(&modal);
            ASSERT_TRUE(wizard);
            wizard->textFormat()->setChecked(true);
            wizard->next();
            wizard->fileEdit()->setText(file);
            wizard->openBox()->setChecked(false);
            wizard->button(QWizard::FinishButton)->click();
        });
        screen.btnTabulkaExport->click();
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::ReadOnly));
        QString written = QString::fromUtf8(text.readAll());
        // Left in place, the mark would stand before the first heading and the comparison would
        // fail, as trimmed() does not remove it.
        written.remove(QChar(0xFEFF)); // the byte-order mark
        const QStringList lines = written.split(u'\n', Qt::SkipEmptyParts);
        // One line of headings and one for each of the two months.
        ASSERT_EQ(lines.size(), 3) << written.toStdString();
        EXPECT_EQ(lines[0].trimmed(), u"Měsíc;M1;M2;Sum doby prostojů"_s);
        // Only the start is compared, so the decimals may take any form. A machine without
        // downtime in the month leaves its field empty: April reads ";;4", with nothing for M1.
        EXPECT_TRUE(lines[1].startsWith(u"2024_03;8"_s)) << lines[1].toStdString();
        EXPECT_TRUE(lines[2].startsWith(u"2024_04;;4"_s)) << lines[2].toStdString();

        screen.btnTabulkaTisk->click();
        const QString printed = reportingtest::PdfText(printFile).words();
        // The print, unlike the export, writes a missing value as zero hours. Only one machine has
        // downtime in each month, so the total repeats its figure: 8, 0, 8 for March and 0, 4, 4
        // for April.
        for (const QString &expected :
             {u"Trend prostojů podle Strojů/Bodů odstávky"_s, u"výběr strojů celkem: 2"_s,
              u"Měsíc M1 M2 Sum doby prostojů"_s, u"2024_03 %1 %2 %1"_s.arg(hours(8), hours(0)),
              u"2024_04 %1 %2 %2"_s.arg(hours(0), hours(4))})
            EXPECT_TRUE(printed.contains(expected))
                << expected.toStdString() << " in " << printed.toStdString();
    });
}

// The machine lists move by their navigator and find a machine from the
// start of its number, asking again from the row found.
TEST_P(DowntimeScreenTest, TheMachineListsMoveAndFindFromTheStartOfAValue)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        auto *navigator = screen.findChild<ui::forms::DatasetNavigator *>(u"DBNavigatorStroje3"_s);
        ASSERT_TRUE(navigator);
        using Button = ui::forms::DatasetNavigator::Button;
        EXPECT_FALSE(navigator->button(Button::Insert)->isVisibleTo(navigator));
        navigator->button(Button::Next)->click();
        EXPECT_EQ(screen.gridStrojeAll3->currentIndex().row(), 1);
        navigator->button(Button::Last)->click();
        EXPECT_EQ(screen.gridStrojeAll3->currentIndex().row(), 2);
        // Leaves the list on M1, so that the search below has to move it.
        navigator->button(Button::First)->click();
        EXPECT_EQ(screen.gridStrojeAll3->currentIndex().row(), 0);

        // Fills in one search dialog. next runs before the click on btnFind, because that click
        // can bring up the following dialog, whose handler must be waiting by then. text and next
        // are captured by value, since the handler runs after this call has returned.
        const auto search = [](const QString &text, const std::function<void()> &next) {
            whenModalShows([text, next](QWidget &dialog) {
                dialog.findChild<QLineEdit *>(u"edtText"_s)->setText(text);
                next();
                dialog.findChild<QPushButton *>(u"btnFind"_s)->click();
            });
        };
        // Three dialogs in a row: "3" finds nothing, as it is inside "M3" but not at its start;
        // "m3" finds the machine whatever the case of the letter; the third dialog is closed with
        // btnZpet.
        search(u"3"_s, [&] {
            search(u"m3"_s, [] {
                whenModalShows([](QWidget &dialog) {
                    dialog.findChild<QPushButton *>(u"btnZpet"_s)->click();
                });
            });
        });
        prompt.clear();
        screen.findChild<QPushButton *>(u"btnNajitStroj3"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Hledaný text \"3\" nebyl nalezen."_s)
            << "the number does not start with it";
        EXPECT_EQ(screen.gridStrojeAll3->currentIndex().row(), 2) << "M3, found by \"m3\"";

        // The first tab's list charts the machine its navigator moves to.
        screen.tabs()->setCurrentIndex(0);
        statistics::ChartTab &tab = screen.tab(0);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        tab.recalculate->click();
        // This list keeps its own position: Next goes from M1 to M2 although the third tab's list
        // stands on M3. The chart follows without another click on recalculate.
        screen.findChild<ui::forms::DatasetNavigator *>(u"DBNavigatorStroje1"_s)
            ->button(Button::Next)
            ->click();
        EXPECT_TRUE(tab.chart->picture().title.contains(u"stroj: M2"_s));
    });
}

// A "Přepočet" refused inside the read keeps the table the chart shows with
// its machines: a redraw, the export and the print still have them.
TEST_P(DowntimeScreenTest, ARefusedReadKeepsTheMachinesOfTheShownTable)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0, 1});
        tab.recalculate->click();
        ASSERT_EQ(screen.gridSumPr3->horizontalHeaderItem(1)->text(), u"M1"_s);

        // Sets up a request with no machines: no ticks, and a filter button that is lit while the
        // dataset has no filter on.
        screen.gridStrojeAll3->UnSelectAllClick();
        screen.cbSumGraf3->setChecked(true);
        screen.btnFiltr3->setLit(true); // lit, but no filter holds
        prompt.clear();
        tab.recalculate->click();
        EXPECT_EQ(prompt.lastText(), u"Vyberte nebo vyfiltrujte nějaké stroje!"_s);

        // Redrawing uses the table and the machines kept from the last good read. Had the refused
        // request replaced that machine list, the headings and bar titles checked here would no
        // longer be M1 and M2.
        tab.legend->toggle(); // a redraw from memory
        EXPECT_EQ(screen.gridSumPr3->horizontalHeaderItem(1)->text(), u"M1"_s);
        ASSERT_GE(tab.chart->picture().barSets.size(), 2U);
        EXPECT_EQ(tab.chart->picture().barSets[1].title, u"M2"_s);
    });
}

// The stop points' navigator moves the tree's node in the order of levels and
// codes; "Obnovit" reads the tree again and keeps the node shown.
TEST_P(DowntimeScreenTest, TheStopPointNavigatorMovesTheNodeAndRefreshes)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        screen.PageControl2->setCurrentIndex(1);
        auto *navigator = screen.findChild<ui::forms::DatasetNavigator *>(u"DBNavigatorBody"_s);
        ASSERT_TRUE(navigator);
        using Button = ui::forms::DatasetNavigator::Button;
        // Lower levels come first, then codes within a level: S0, then S1 and S2.
        navigator->button(Button::First)->click();
        ASSERT_TRUE(screen.DBTreeView1->currentItem());
        EXPECT_EQ(screen.DBTreeView1->currentItem()->text(0), u"Závod - S0"_s);
        navigator->button(Button::Next)->click();
        EXPECT_EQ(screen.DBTreeView1->currentItem()->text(0), u"Lisovna - S1"_s);
        navigator->button(Button::Last)->click();
        EXPECT_EQ(screen.DBTreeView1->currentItem()->text(0), u"Sklad - S2"_s);

        screen.DBTreeView1->setCurrentItem(screen.DBTreeView1->topLevelItem(0)->child(0));
        // Added below S1 (id 2) while the window is open, so the node can only appear through a
        // new read of the tree.
        stopPoint(4, 2, u"S11"_s, u"Lisy"_s, 2);
        navigator->button(Button::Refresh)->click();
        // Fetched after the refresh, since reading the tree again may replace its items and leave
        // older pointers dangling.
        QTreeWidgetItem *pressing = screen.DBTreeView1->currentItem();
        ASSERT_TRUE(pressing);
        EXPECT_EQ(pressing->text(0), u"Lisovna - S1"_s) << "the node stays";
        ASSERT_EQ(pressing->childCount(), 1);
        EXPECT_EQ(pressing->child(0)->text(0), u"Lisy - S11"_s);
    });
}

// The legend of the bars by repair type names each bar by its code alone.
TEST_P(DowntimeScreenTest, TheRepairTypeLegendShowsTheCodesOnly)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        statistics::ChartTab &tab = screen.tab(0);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        tab.recalculate->click();
        QStringList legend;
        // The markers come in the order of the bars, B, A, Empty. The axis label of the same bar
        // also carries the name, as in "[A]" followed by "Mechanika".
        for (const QLegendMarker *marker : tab.chart->chart()->legend()->markers())
            legend << marker->label();
        EXPECT_EQ(legend, (QStringList{u"[B]"_s, u"[A]"_s, u"[Empty]"_s}));
        EXPECT_TRUE(tab.chart->chart()->legend()->isVisible());
    });
}

// The bar shows while the read runs and is gone afterwards.
TEST_P(DowntimeScreenTest, AReadShowsTheWaitBar)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        statistics::ChartTab &tab = screen.tab(2);
        period(tab, QDate(2024, 3, 1), QDate(2024, 4, 30));
        pickRows(*screen.gridStrojeAll3, {0});
        QProgressBar *bar = screen.progressBar();
        bool shown = false;
        QString text;
        // A copy of the tab's own reader, needed because tab.fill is overwritten next. The wrapper
        // notes the bar's state just before the data is read and then passes the call on, so the
        // result is unchanged.
        const auto read = tab.fill;
        tab.fill = [&](const statistics::downtime::FillProgress &progress) {
            shown = bar->isVisibleTo(&screen);
            text = bar->text();
            return read(progress);
        };
        // M1's records of 15, 16 and 17 March move the bar through the
        // period's 61 days, then the read ends it full.
        QList<int> between;
        int last = -1;
        QObject::connect(bar, &QProgressBar::valueChanged, &screen, [&](int value) {
            // The start at 0 and the end at 100 are kept out of the list, which leaves the steps
            // made by the records.
            if (value > 0 && value < 100)
                between << value;
            last = value;
        });
        EXPECT_FALSE(bar->isVisibleTo(&screen));
        tab.recalculate->click();
        EXPECT_TRUE(shown);
        EXPECT_EQ(text, u"čekejte prosím... 0%"_s);
        // Each value is the days passed since 1 March out of 61, rounded down: 14 / 61 is 22.9 %,
        // 15 / 61 is 24.6 %, 16 / 61 is 26.2 %, giving 22, 24 and 26.
        EXPECT_EQ(between, (QList<int>{22, 24, 26}));
        EXPECT_EQ(last, 100);
        EXPECT_FALSE(bar->isVisibleTo(&screen));
        EXPECT_TRUE(tab.chart->isVisibleTo(&screen));
    });
}

// What the user chose on the screen is there again when it opens next time.
TEST_P(DowntimeScreenTest, TheChoicesReappearOnReopening)
{
    QFont title(u"Serif"_s, 17);
    title.setBold(true);
    const QFont label(u"Monospace"_s, 7);
    withScreen([&](TfrmGrafyOstel &screen) {
        const auto menuItem = [&](int index, const QString &text) {
            // Searches the actions owned by the tab's chart by their text and gives null when none
            // matches. The cast on the last return keeps both returns of one type, as the lambda's
            // deduced result requires.
            for (QAction *action : screen.tab(index).chart->findChildren<QAction *>())
                if (action->text() == text)
                    return action;
            return static_cast<QAction *>(nullptr);
        };
        QFont chosen = title;
        // Answers in place of the font dialog. chosen is captured by reference, so the assignment
        // further down changes the answer for the second menu item.
        screen.chooseFont = [&](const QFont &) { return std::optional(chosen); };
        ASSERT_TRUE(menuItem(0, u"Title Font"_s));
        menuItem(0, u"Title Font"_s)->trigger();
        chosen = label;
        // The title font is set from the first tab and the label font from the third, yet the
        // second opening expects both on all three charts: the fonts are shared, not kept per tab.
        menuItem(2, u"Label Font"_s)->trigger();
        screen.tab(0).legend->setChecked(false);
        screen.tab(1).legend->setChecked(false);
        screen.tab(2).legend->setChecked(false);
        screen.tab(1).sumLine->setChecked(true);
        // Set to a value that must not come back: the first tab opens with 10 again, while the
        // second tab's 8 is kept.
        screen.tab(0).perPage->setValue(12);
        screen.tab(1).perPage->setValue(8);
        screen.tab(1).from->setDate(QDate(2024, 2, 1));
        screen.rgSumObdobi->button(0)->click();
        screen.rgYvalue->button(1)->click();
        screen.TypGrafu3->button(1)->click();
        screen.cbSumGraf3->setChecked(true);
    });
    withScreen([&](TfrmGrafyOstel &screen) {
        for (int index = 0; index < 3; ++index) {
            SCOPED_TRACE(index);
            const statistics::MtbfChartView &chart = *screen.tab(index).chart;
            EXPECT_EQ(chart.titleFont().family(), title.family());
            EXPECT_EQ(chart.titleFont().pointSize(), 17);
            EXPECT_TRUE(chart.titleFont().bold());
            EXPECT_EQ(chart.labelFont().family(), label.family());
            EXPECT_EQ(chart.labelFont().pointSize(), 7);
            EXPECT_FALSE(screen.tab(index).legend->isChecked());
        }
        EXPECT_TRUE(screen.tab(1).sumLine->isChecked());
        EXPECT_EQ(screen.tab(1).perPage->value(), 8);
        EXPECT_EQ(screen.tab(0).perPage->value(), 10) << "the first tab starts from its own";
        EXPECT_EQ(screen.tab(1).from->date(), QDate(2024, 2, 1));
        EXPECT_EQ(screen.rgSumObdobi->checkedId(), 0);
        EXPECT_EQ(screen.rgYvalue->checkedId(), 1);
        EXPECT_EQ(screen.TypGrafu3->checkedId(), 1);
        EXPECT_TRUE(screen.cbSumGraf3->isChecked());
    });
}

// The machine list of the third tab tells where it stands among the machines
// it shows, the filter counted.
TEST_P(DowntimeScreenTest, TheThirdMachineListShowsItsPosition)
{
    withScreen([&](TfrmGrafyOstel &screen) {
        screen.tabs()->setCurrentIndex(2);
        const auto *position = screen.findChild<QLabel *>(u"lPozice3"_s);
        ASSERT_TRUE(position);
        // Positions count from one, so the first of three rows reads "1 / 3".
        EXPECT_EQ(position->text(), u"1 / 3"_s);
        screen.gridStrojeAll3->selectRow(2);
        EXPECT_EQ(position->text(), u"3 / 3"_s);
        core::data::Dataset &list = screen.gridStrojeAll3->dataset();
        list.setFilterText(u"EvidCislo = 'M2'"_s);
        list.setFiltered(true);
        // The filter leaves M2 alone, and both numbers follow it: the position within the shown
        // rows and their count.
        EXPECT_EQ(position->text(), u"1 / 1"_s);
        // The filter is still on, so a new text takes effect at once. With no row left the
        // position is 0, not 1.
        list.setFilterText(u"EvidCislo = 'none'"_s);
        EXPECT_EQ(position->text(), u"0 / 0"_s);
    });
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so without this line
// none of the tests above would run.
VELMARIS_INSTANTIATE_BACKENDS(DowntimeScreenTest);

} // namespace
