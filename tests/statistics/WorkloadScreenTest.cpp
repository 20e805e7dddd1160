/*
 * Drives the workload statistics screens the way a user would: rows go into the database, a screen
 * is opened from its menu item, controls are clicked or typed into, and the grids, charts,
 * messages and printed text are compared. Rows must be in place before the step that makes a
 * screen read them, so the tests insert first and open afterwards. Checks on an open screen run
 * inside the callback given to openFromMenu, which casts the plain widget to the screen's own
 * class. An ASSERT inside such a callback leaves the callback alone, so code after openFromMenu
 * still runs.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/DisplayFormat.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "statistics/forms/MtbfChartView.h"
#include "statistics/forms/TfrmGrafPomerOprav.h"
#include "statistics/forms/TfrmGrafPrac.h"
#include "statistics/forms/TfrmGrafSeriz.h"
#include "ui/forms/FilterButtons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <tuple>

using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

// record() writes through the fixture's database, while the two static helpers work on whatever
// grid or list they are handed, so the screen callbacks can use them freely.
class WorkloadScreenTest : public apptest::ScreenTest
{
protected:
    // Builds one maintenance record from defaults and the caller's fields, so a test names just
    // the columns it is about.
    void record(const QString &machine, const QDateTime &when, const QVariantMap &fields)
    {
        // Static, so the number keeps rising across calls, tests and repeated runs within the
        // process, and no two records made here share a ProfPC.
        static int number = 0;
        QVariantMap row{{u"EvidCisloStroje"_s, machine},
                        {u"NazevStroje"_s, QString(u"Stroj "_s + machine)},
                        {u"DruhUdrzby"_s, u"O"_s},
                        {u"ProfPC"_s, ++number},
                        {u"Datum"_s, when}};
        // Inserting a map into a QMap replaces the values of keys already there, so a caller may
        // also override a default such as DruhUdrzby.
        row.insert(fields);
        insertRow(u"Udrzby"_s, row);
    }

    // Reads a grid column from top to bottom. Every cell of it must hold an item: item() gives
    // null for an empty cell, and the text is taken without a check.
    static QStringList column(const QTableWidget &grid, int c)
    {
        QStringList texts;
        for (int r = 0; r < grid.rowCount(); ++r)
            texts << grid.item(r, c)->text();
        return texts;
    }

    // Replaces the text of an editable list by real key strokes, so the screen sees the same
    // signals as from a user. The list must be editable, as lineEdit() is null otherwise.
    static void type(QComboBox &list, const QString &text)
    {
        list.setFocus();
        // Without the selection the keys would be added to the old text: typing 4 over "x" would
        // not give a plain "4".
        list.lineEdit()->selectAll();
        QTest::keyClicks(list.lineEdit(), text);
    }
};

TEST_P(WorkloadScreenTest, RepairsAgainstPreventiveFromTheMenu)
{
    // M1 has a type 3 and M2 has none. Nothing depends on this until the last step, where the grid
    // is summed by type.
    insertRow(u"Typ3"_s, {{u"Typ3"_s, u"L"_s}, {u"Nazev"_s, u"Lisy"_s}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"Typ3"_s, u"L"_s}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Vrtačka"_s}});
    const QDateTime march(QDate(2024, 3, 5), QTime(0, 0));
    // The two durations of M1 make 2.0 together, which gives the percentages below. The man-hours
    // are in a different ratio, 1 to 2, so a mix-up of the two columns would show.
    record(u"M1"_s, march, {{u"TypUdr"_s, u"Oprava"_s}, {u"Trvani"_s, 0.5}, {u"SumaClovHod"_s, 1}});
    record(u"M1"_s, march, {{u"TypUdr"_s, u"oprava"_s}, {u"Trvani"_s, 1.5}, {u"SumaClovHod"_s, 2}});
    record(u"M2"_s, march, {{u"TypUdr"_s, u"Oprava"_s}, {u"Trvani"_s, 1.0}});
    openFromMenu(u"Pomroprav1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPomerOprav *>(&w);
        ASSERT_TRUE(screen);
        screen->Obdobi->button(2)->click(); // "Měsíc"
        type(*screen->cbMesic[0], u"3"_s);
        type(*screen->cbMesicRok[0], u"2024"_s);
        type(*screen->cbMesic[1], u"03"_s);
        type(*screen->cbMesicRok[1], u"2024"_s);
        screen->btnPrepocet->click();
        ASSERT_EQ(screen->SMDBGrid1->rowCount(), 2);
        // The run went through its eight passes; the panel is gone once done.
        EXPECT_EQ(screen->Label14->text(), u"8/8"_s);
        EXPECT_EQ(screen->P1->value(), 100);
        EXPECT_TRUE(screen->Panel1->isHidden());
        // "3" and "03" are the same month; "oprava" counts as preventive.
        const int m1 = column(*screen->SMDBGrid1, 0).indexOf(u"M1"_s);
        // indexOf gives -1 for a missing machine. The row is looked up because the order of the
        // two machines is not part of what is checked.
        ASSERT_GE(m1, 0);
        EXPECT_EQ(screen->SMDBGrid1->item(m1, 2)->text(), u"1"_s);
        EXPECT_EQ(screen->SMDBGrid1->item(m1, 3)->text(), u"1"_s);
        EXPECT_EQ(screen->SMDBGrid1->item(m1, 4)->text(), u"1"_s);
        // Preventive share by duration: 1.5 of 2.0 is 75 %, which leaves 0.5 of 2.0, or 25 %, for
        // the repair. Man-hours would have given 66.67 and 33.33.
        EXPECT_EQ(screen->SMDBGrid1->item(m1, 23)->text(),
                  QLocale().toString(75.0, 'f', 2) + u" %"_s);
        EXPECT_EQ(screen->SMDBGrid1->item(m1, 24)->text(),
                  QLocale().toString(25.0, 'f', 2) + u" %"_s);
        EXPECT_TRUE(screen->tab(0).chart->isVisible());

        // The views redraw from the table alone.
        const int reads = screen->reads();
        for (int view = 1; view < 5; ++view) {
            screen->RadioGroup2->button(view)->click();
            // The bool counts as 0 or 1 here: view 1 expects 6 - 1 = 5 per page, views 2 and 3
            // expect 6, and view 4 expects 1.
            EXPECT_EQ(screen->tab(0).chart->picture().perPage, view == 4 ? 1 : 6 - (view < 2));
        }
        screen->CheckBox2->click();
        // The counter was taken before the four views and the check box were clicked, so an equal
        // value shows that none of them went back to the database.
        EXPECT_EQ(screen->reads(), reads);

        // A wrong entry is said and keeps the result.
        type(*screen->cbMesic[1], u"x"_s);
        screen->btnPrepocet->click();
        EXPECT_TRUE(prompt.texts().contains(u"Chybně zadané období!"_s));
        EXPECT_EQ(screen->reads(), reads);
        EXPECT_EQ(screen->SMDBGrid1->rowCount(), 2);

        // Per type 3: the machine without a type drops out.
        type(*screen->cbMesic[1], u"4"_s);
        // No click on btnPrepocet follows, so the check box has to recalculate by itself. The "x"
        // must be replaced first, or the period would be refused again.
        screen->cbSumTyp3->click();
        ASSERT_EQ(screen->SMDBGrid1->rowCount(), 1);
        EXPECT_EQ(screen->SMDBGrid1->item(0, 0)->text(), u"L"_s);
        EXPECT_EQ(screen->SMDBGrid1->horizontalHeaderItem(0)->text(), u"Typ3"_s);
    });
    // The entries come back at the next opening.
    openFromMenu(u"Pomroprav1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPomerOprav *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->Obdobi->button(2)->isChecked());
        // The value typed last is the one expected, neither the "03" of the first calculation nor
        // the refused "x".
        EXPECT_EQ(screen->cbMesic[1]->currentText(), u"4"_s);
        EXPECT_TRUE(screen->cbSumTyp3->isChecked());
    });
}

TEST_P(WorkloadScreenTest, RepairsAgainstPreventiveTakesTheInputFilterOnBothSources)
{
    // An input filter that lets M1 through. Both machines get a record below, so M2 can be missing
    // from the grid only because of this filter.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"Udrzby"_s},
               {u"Popis"_s, u"Lisy"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[EvidCisloStroje] = 'M1'"_s}});
    const QDateTime day(QDate(2024, 3, 5), QTime(0, 0));
    record(u"M1"_s, day, {{u"TypUdr"_s, u"Oprava"_s}});
    record(u"M2"_s, day, {{u"TypUdr"_s, u"Oprava"_s}});
    openFromMenu(u"Pomroprav1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPomerOprav *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->btnFiltr1->lit());
        EXPECT_TRUE(screen->btnFiltr2->lit());
        screen->Obdobi->button(0)->click();
        // The first year is the later one on purpose or not, the repair of 2024 is still expected
        // in the result, so this pair is not refused as a reversed period.
        type(*screen->cbRok[0], u"2024"_s);
        type(*screen->cbRok[1], u"2023"_s);
        screen->btnPrepocet->click();
        EXPECT_EQ(column(*screen->SMDBGrid1, 0), QStringList{u"M1"_s});
        EXPECT_TRUE(screen->tab(0).chart->picture().title.contains(u"filtr : "_s));
        // A lamp clicked off shows every machine at the next recalculation.
        screen->btnFiltr1->lamp()->click();
        // Both lamps go off before the recalculation, because the screen filters its two sources
        // separately.
        screen->btnFiltr2->lamp()->click();
        screen->btnPrepocet->click();
        EXPECT_EQ(screen->SMDBGrid1->rowCount(), 2);
    });
}

TEST_P(WorkloadScreenTest, SetterStatisticsOfTheRegistersRecords)
{
    // Three records on two tools, on a Monday, Tuesday and Wednesday of the same ISO week, with
    // durations chosen so that sum, average, least and greatest all differ.
    record(u"T1"_s, QDateTime(QDate(2024, 3, 11), QTime(0, 0)), {{u"Trvani"_s, 0.5}});
    record(u"T1"_s, QDateTime(QDate(2024, 3, 12), QTime(0, 0)), {{u"Trvani"_s, 1.5}});
    record(u"T2"_s, QDateTime(QDate(2024, 3, 13), QTime(0, 0)), {{u"Trvani"_s, 1.0}});
    // The register filtered without a filter of the user's: the question
    // first; No keeps the screen shut.
    core::data::TableDataset &list = module<core::modules::TDM>().fftUdrzbyAll;
    // Filtering is switched on while the filter text is empty; this combination is what brings up
    // the question.
    list.setFilterText({});
    list.setFiltered(true);
    // The answer is queued before the menu item is opened, because the question is asked during
    // the opening.
    prompt.queueAnswer(Answer::No);
    // Opened through the shell and not through openFromMenu, since after a No there is no screen
    // to hand to a callback.
    window->shell().screens.openMenuItem(u"Statistikaprceseizova1"_s);
    EXPECT_TRUE(prompt.texts().join(u' ').contains(u"Přesto vstoupit?"_s));
    prompt.queueAnswer(Answer::Yes);
    openFromMenu(u"Statistikaprceseizova1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafSeriz *>(&w);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->DBGrid1->rowCount(), 1);
        // Week 11 of 2024 runs from 11 to 17 March. The figures are 3 records, 2 tools, the sum
        // 0.5 + 1.5 + 1.0 = 3.00, the average 3.00 / 3 = 1.00, then the least 0.50 and the
        // greatest 1.50.
        const QStringList figures{u"11.týden24"_s,
                                  u"3"_s,
                                  u"2"_s,
                                  QLocale().toString(3.0, 'f', 2),
                                  QLocale().toString(1.0, 'f', 2),
                                  QLocale().toString(0.5, 'f', 2),
                                  QLocale().toString(1.5, 'f', 2)};
        // Column 0 is left unchecked, so grid column c is compared with figures[c - 1].
        for (int c = 1; c < 8; ++c)
            EXPECT_EQ(screen->DBGrid1->item(0, c)->text(), figures[c - 1]) << c;
        // C: the chart waits for its tool.
        screen->RadioGroup2->button(2)->click();
        EXPECT_FALSE(screen->tab(0).chart->isVisible());
        screen->DBGrid1->selectRow(0);
        screen->btnAktStroj->click();
        EXPECT_TRUE(screen->tab(0).chart->isVisible());
        EXPECT_TRUE(
            screen->tab(0).chart->picture().title.startsWith(u"Počet akcí [Evid.č.: T1]"_s));
    });
}

TEST_P(WorkloadScreenTest, WorkerStatisticsByWeekKeepTheUsersPeriod)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JePracUdrzby"_s, true}});
    // This worker is not marked as maintenance staff and must stay out of the list; without him
    // the row count of 1 would prove nothing.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8},
               {u"Prijmeni"_s, u"Dvořák"_s},
               {u"Jmeno"_s, u"Petr"_s},
               {u"JePracUdrzby"_s, false}});
    static int number = 0;
    // 30 December 2024 is the Monday of ISO week 1 of 2025, so the first two days share a week
    // across the turn of the year. 6 January is the Monday of week 2.
    for (const auto &[day, hours] : {std::pair{QDate(2024, 12, 30), 7.46},
                                     {QDate(2025, 1, 2), 3.0},
                                     {QDate(2025, 1, 6), 7.44}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"OsobniCislo"_s, 7},
                   {u"KodProfs"_s, u"E"_s},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))}});
    openFromMenu(u"Statistikypracovnkadrby2"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPrac *>(&w);
        ASSERT_TRUE(screen);
        ASSERT_EQ(screen->grdUIS->rowCount(), 1); // maintenance workers only
        statistics::ChartTab &tab = screen->tab(0);
        // The dates are set before a row and a grouping are chosen, so the weekly result is taken
        // for exactly this one week.
        tab.from->setDate(QDate(2024, 12, 30));
        tab.to->setDate(QDate(2025, 1, 5));
        screen->grdUIS->selectRow(0);
        screen->RadioGroup1->button(1)->click(); // "Týden"
        ASSERT_EQ(screen->rows().size(), 1u);
        // The label takes the year of the ISO week, 25, although the week begins in December 2024.
        EXPECT_EQ(screen->DBGrid1->item(0, 2)->text(), u"1.týden25"_s);
        // 7.46 + 3.00 = 10.46. The 7.44 hours of 6 January lie one day past the end of the period.
        EXPECT_EQ(screen->DBGrid1->item(0, 4)->text(), QLocale().toString(10.46, 'f', 2));
        // The detail grid shows the two time rows behind the single week row.
        EXPECT_EQ(screen->grdTydenMesic->rowCount(), 2);
        EXPECT_TRUE(tab.chart->isVisible());

        // By day with "= 7.5": 7.46 is kept.
        tab.to->setDate(QDate(2025, 1, 6));
        screen->cbFiltr->click();
        // 7.46 is 0.04 away from 7.5 and passes, 7.44 is 0.06 away and does not, so the comparison
        // works to one decimal place and not on the exact value.
        screen->eHodnota->setValue(7.5);
        screen->RadioGroup1->button(0)->click();
        ASSERT_EQ(screen->rows().size(), 1u);
        // 6 January is inside the period by now, so its 7.44 hours are missing because of the
        // value filter and not because of the dates.
        EXPECT_EQ(screen->rows()[0].day, QDate(2024, 12, 30));

        // A reversed period is said.
        tab.from->setDate(QDate(2025, 2, 1));
        tab.recalculate->click();
        EXPECT_TRUE(prompt.texts().contains(u"Začátek období je až po jeho konci."_s));
        // The valid start is put back because the period left on the screen is what the second
        // opening has to find.
        tab.from->setDate(QDate(2024, 12, 30));
    });
    // The same screen class reached from another menu item: the period is shared between the two
    // and belongs to neither alone.
    openFromMenu(u"Statistikypracovnkadrby1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPrac *>(&w);
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->tab(0).from->date(), QDate(2024, 12, 30));
        EXPECT_EQ(screen->tab(0).to->date(), QDate(2025, 1, 6));
    });
}

TEST_P(WorkloadScreenTest, WorkerWeekRowOutsideTheRegistersFilterIsSaid)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JePracUdrzby"_s, true}});
    record(u"M1"_s, QDateTime(QDate(2024, 3, 5), QTime(0, 0)), {});
    // The record just written has the highest ProfPC, so this fetches the number that ties the
    // time row below to it.
    const QVariant number = db().scalar(u"SELECT MAX(ProfPC) FROM Udrzby"_s);
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"O"_s},
               {u"ProfPC"_s, number},
               {u"OsobniCislo"_s, 7},
               {u"KodProfs"_s, u"E"_s},
               {u"Hodiny"_s, 2.0},
               {u"Datum"_s, QDateTime(QDate(2024, 3, 5), QTime(0, 0))}});
    // The register shows another machine's records only.
    core::data::TableDataset &list = module<core::modules::TDM>().fftUdrzbyAll;
    // M9 has no record here, so the register is filtered down to nothing and the record of M1
    // cannot be found in it.
    list.setFilterText(u"[EvidCisloStroje] = 'M9'"_s);
    list.setFiltered(true);
    openFromMenu(u"Statistikypracovnkadrby1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPrac *>(&w);
        ASSERT_TRUE(screen);
        screen->tab(0).from->setDate(QDate(2024, 3, 1));
        screen->tab(0).to->setDate(QDate(2024, 3, 31));
        screen->grdUIS->selectRow(0);
        screen->RadioGroup1->button(2)->click(); // "Měsíc"
        ASSERT_EQ(screen->grdTydenMesic->rowCount(), 1);
        QTableWidget &rows = *screen->grdTydenMesic;
        // The current cell is set first, because emitting the signal by hand does not move it as a
        // real double click would.
        rows.setCurrentCell(0, 0);
        Q_EMIT rows.cellDoubleClicked(0, 0);
        EXPECT_TRUE(prompt.texts().contains(
            u"Na provedených údržbách je aplikován filtr.\n\rPožadovaná údržba není v tomto "
            u"filtru zahrnuta!"_s))
            << prompt.texts().join(u'|').toStdString();
        // After the message the user stays on the statistics screen and is not taken to the
        // register.
        EXPECT_TRUE(w.isVisible());
    });
}

TEST_P(WorkloadScreenTest, WorkerListPrintsEachDaysRowsWithTheirInternalCost)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JePracUdrzby"_s, true},
               {u"HodSazba"_s, 200}});
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"NaklStredisko"_s, u"S10"_s}});
    static int number = 0;
    // M9 is no machine of the register: its name and cost centre stay empty.
    for (const auto &[machine, day, hours] :
         {std::tuple{u"M1"_s, QDate(2024, 3, 4), 2.0}, {u"M9"_s, QDate(2024, 3, 5), 1.5}})
        insertRow(u"UdrzbyPrac"_s,
                  {{u"IDstroje"_s, machine},
                   {u"IDprof"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"OsobniCislo"_s, 7},
                   {u"KodProfs"_s, u"E"_s},
                   {u"Hodiny"_s, hours},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))}});
    // Formats the expected figures with the program's own formatter, so the comparison does not
    // depend on the decimal sign in use.
    const auto money = [](double value) {
        return core::data::formatValue(value, core::schema::FieldType::Float, u"0.00"_s);
    };
    openFromMenu(u"Statistikypracovnkadrby1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<statistics::TfrmGrafPrac *>(&w);
        ASSERT_TRUE(screen);
        screen->tab(0).from->setDate(QDate(2024, 3, 4));
        screen->tab(0).to->setDate(QDate(2024, 3, 6));
        screen->grdUIS->selectRow(0);
        screen->RadioGroup1->button(0)->click(); // "Den"
        // Three rows for two days with work: 6 March has no time row but still gets a line,
        // because the list covers the whole period.
        ASSERT_EQ(screen->rows().size(), 3u);
        screen->seznam->click();
        QString text = reportingtest::PdfText(printFile).words();
        const qsizetype first = text.indexOf(u"04.03.2024 "_s + money(2) + u" 1 "_s);
        const qsizetype lis = text.indexOf(u"M1 Lis O S10 "_s + money(2) + u' ' + money(400));
        const qsizetype second = text.indexOf(u"05.03.2024 "_s + money(1.5) + u" 1 "_s);
        // With name and cost centre empty, the kind follows the machine directly and the hours
        // follow the kind.
        const qsizetype unknown = text.indexOf(u"M9 O "_s + money(1.5) + u' ' + money(300));
        // indexOf gives -1 for a missing text. As the first position must be at least 0 and the
        // others must rise from there, the chain also proves that all four texts were found.
        EXPECT_TRUE(first >= 0 && first < lis && lis < second && second < unknown)
            << text.toStdString();
        EXPECT_TRUE(text.contains(u"int.náklady: "_s + money(700))) << text.toStdString();
        // A day without time rows prints its date alone.
        EXPECT_TRUE(text.contains(u"06.03.2024 celkem hodin:"_s)) << text.toStdString();

        // Weeks have no day rows under them; the summary still costs the hours.
        screen->RadioGroup1->button(1)->click(); // "Týden"
        screen->seznam->click();
        // The file is read again after the second print; the text held from the first one would
        // still contain the day rows.
        text = reportingtest::PdfText(printFile).words();
        EXPECT_FALSE(text.contains(u"Lis"_s)) << text.toStdString();
        // 4 and 5 March 2024 both fall in ISO week 10, and the 3.5 hours at 200 still make 700.
        EXPECT_TRUE(text.contains(u"10.týden24"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"int.náklady: "_s + money(700))) << text.toStdString();
    });
}

// TEST_P only defines the test bodies; they run once the suite is instantiated with its
// parameters.
VELMARIS_INSTANTIATE_BACKENDS(WorkloadScreenTest);

} // namespace
