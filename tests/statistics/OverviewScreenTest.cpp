/*
 * Drives the overview screen and the top-ten screen the way a user does, opened from the menu with
 * a real database behind them. Each test inserts rows first, opens the screen through a helper and
 * checks it inside a callback, while it is open. Clicks go to the real widgets, while dialogs are
 * answered by the fixture: prompt records messages and supplies queued input, and whenModalShows
 * handles a modal window. What has to outlast a screen, such as the layout, grid columns and
 * queued mail, is checked in the registry, the files, the database or a second opening.
 */
#include "ScreenFixture.h"

#include "core/modules/TDM.h"
#include "statistics/forms/OverviewChart.h"
#include "statistics/forms/TfrmManazPrehled.h"
#include "statistics/forms/TfrmTopTen.h"
#include "ui/forms/FilterButtons.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QFileInfo>
#include <QHeaderView>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using statistics::OverviewChart;
using statistics::TfrmManazPrehled;
using statistics::TfrmTopTen;
using statistics::overview::Chart;

namespace {

class OverviewScreenTest : public apptest::ScreenTest
{
protected:
    // Opens the overview from the menu and runs check on it. A failed ASSERT inside leaves only
    // the callback, so the statements after withOverview still run.
    void withOverview(const std::function<void(TfrmManazPrehled &)> &check)
    {
        openRegisterFromMenu(u"ManazerskyPrehled"_s, [&](QWidget &w) {
            auto *screen = qobject_cast<TfrmManazPrehled *>(&w);
            ASSERT_TRUE(screen);
            check(*screen);
        });
    }

    void machine(const QString &number, const QString &name, bool stop)
    {
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, number}, {u"Nazev"_s, name}, {u"JeStop"_s, stop}});
    }

    // A maintenance record dated today by the fixture's clock, which places it in the default
    // period. costUnits are ten-thousandths, so 123456700 is 12345.67.
    void record(const QString &machine, const QString &kind, double downtime = 0,
                qint64 costUnits = 0)
    {
        static int number = 0;
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, machine},
                   {u"DruhUdrzby"_s, u"O"_s},
                   {u"ProfPC"_s, ++number},
                   {u"TypUdr"_s, kind},
                   {u"Datum"_s, QDateTime(clock.now().date(), QTime(0, 0))},
                   {u"Prostoj"_s, downtime},
                   {u"IntNaklady"_s, costUnits}});
    }

    // Gives an empty text while the fixture has no data.
    QString currency() { return data ? scalarText(u"SELECT Currency FROM Param"_s) : QString(); }
    QString scalarText(const QString &sql) { return db().scalar(sql).toString(); }
};

TEST_P(OverviewScreenTest, AnEmptyDatabaseAndTheCostTotal)
{
    withOverview([&](TfrmManazPrehled &screen) {
        const auto costs = screen.chart(Chart::Costs)->figure();
        // The screen formats with the default locale, so the expected text is built with the same
        // one instead of being written out.
        EXPECT_EQ(costs.title.value(1),
                  u"Celkem: "_s + QLocale().toString(0.0, 'f', 2) + u' ' + currency());
        for (int chart = 0; chart < 6; ++chart)
            for (const auto &row : screen.chart(Chart(chart))->figure().rows)
                EXPECT_EQ(row.value, 0) << chart;
    });
    record(u"M1"_s, u"Oprava"_s, 0, 123456700);
    withOverview([&](TfrmManazPrehled &screen) {
        // 12345.67 rounded to hundreds, since the screen opens with the period as of today.
        EXPECT_EQ(screen.chart(Chart::Costs)->figure().title.value(1),
                  u"Celkem: "_s + QLocale().toString(12300.0, 'f', 2) + u' ' + currency());
        // The start lies one day after the end. Choosing the range button alone reports nothing;
        // the check comes with the recalculation, which shows the message and sets the choice back
        // to button 0.
        screen.PrepOD()->setDate(QDate(2025, 1, 3));
        screen.PrepDO()->setDate(QDate(2025, 1, 2));
        QTest::mouseClick(screen.rgVyber()->button(2), Qt::LeftButton);
        EXPECT_EQ(screen.rgVyber()->checkedId(), 2) << "the dates are filled in first";
        QTest::mouseClick(screen.btnPrepocet(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Nelze! Nesprávně zadané datumy Od - Do"_s);
        EXPECT_EQ(screen.rgVyber()->checkedId(), 0);
    });
}

TEST_P(OverviewScreenTest, TheMachineFilterAndTheJumpIntoTheRegister)
{
    machine(u"M1"_s, u"Velký lis"_s, true);
    machine(u"M2"_s, u"Lis malý"_s, false);
    machine(u"M3"_s, u"Soustruh"_s, true);
    withOverview([&](TfrmManazPrehled &screen) {
        // True means accepted here, the reverse of OverviewFilters::apply, which returns a text on
        // refusal. The 1 is the filter slot of Machines and not a chart number: the layout test
        // below shows Hours stored as the second chart.
        EXPECT_TRUE(screen.applyChartFilter(1, u"Nazev='*lis*'"_s));
        const auto machines = screen.chart(Chart::Machines)->figure();
        EXPECT_EQ(machines.title.value(2), u"Filtr: Nazev='*lis*'"_s);
        EXPECT_EQ(machines.rows[1].value, 1);
        // The refusal clears the accepted filter too, so the title is back to two lines and the
        // filter button is no longer lit.
        EXPECT_FALSE(screen.applyChartFilter(1, u"Nazev = 'x' OR (Nazev ="_s));
        EXPECT_TRUE(prompt.lastText().startsWith(u"Tento filtr nelze aplikovat!"_s));
        EXPECT_EQ(screen.chart(Chart::Machines)->figure().title.size(), 2);
        EXPECT_FALSE(screen.filterButtons(1)->lit());

        // The jump runs without a chart filter now, so it finds both M1 and M3. Had "*lis*"
        // survived the refusal, only M1 would remain.
        screen.chartItemClicked(Chart::Machines, 1);
        auto &register_ = module<core::modules::TDM>().fftStroje;
        EXPECT_EQ(register_.recordCount(), 2) << "the STOP machines";
    });
}

// Names in the registry count charts from 1, while codes() counts from 0: DBChart1 is codes()[0].
TEST_P(OverviewScreenTest, TheLayoutIsKeptPerUserAndThePresentationWalksIt)
{
    withOverview([&](TfrmManazPrehled &screen) {
        QTest::mouseClick(screen.chart(Chart::Hours)->hideButton(), Qt::LeftButton);
        // Dropping the first chart on the sixth exchanges their cells, so Actions goes to 21 and
        // Stock to 00.
        screen.dropOn(int(Chart::Actions), 6);
        // A hidden chart is listed by its title at the end of the toolbar's menu.
        EXPECT_EQ(screen.pmToolBar()->actions().last()->text(),
                  screen.chart(Chart::Hours)->titleText());
    });
    EXPECT_EQ(registry->value(u"frmManazPrehled/DBChart1.Hint"_s).toString(), u"A21"_s);
    // Hidden, but still holding its cell 10.
    EXPECT_EQ(registry->value(u"frmManazPrehled/DBChart2.Hint"_s).toString(), u"N10"_s);
    withOverview([&](TfrmManazPrehled &screen) {
        EXPECT_EQ(screen.layoutOfCharts().codes()[5], u"A00"_s);
        EXPECT_FALSE(screen.chart(Chart::Hours)->isVisible());
        QTest::mouseClick(screen.Prezentace(), Qt::LeftButton);
        EXPECT_TRUE(screen.presentationRunning());
        // The running presentation shows its position on the button that started it.
        QStringList captions{screen.Prezentace()->text()};
        for (int step = 0; step < 5; ++step) {
            // The timer's handler is called directly, so the test does not wait for real time to
            // pass. Five charts are shown, and the fifth step comes round to the first again.
            screen.TimerPrezentaceTimer();
            captions << screen.Prezentace()->text();
        }
        EXPECT_EQ(captions,
                  (QStringList{u"1/5"_s, u"2/5"_s, u"3/5"_s, u"4/5"_s, u"5/5"_s, u"1/5"_s}));
        EXPECT_EQ(screen.maximisedChart(), int(Chart::Stock)) << "cell 1 holds chart 6";
        // The same button ends the presentation, after which no chart is maximised.
        QTest::mouseClick(screen.Prezentace(), Qt::LeftButton);
        EXPECT_FALSE(screen.presentationRunning());
        EXPECT_FALSE(screen.maximisedChart());
    });
}

TEST_P(OverviewScreenTest, ThePrintoutIsTheChartAreaOnOneLandscapeA4Page)
{
    withOverview([&](TfrmManazPrehled &screen) {
        const QString file = folder.filePath(u"overview.pdf"_s);
        QPrinter printer(QPrinter::HighResolution);
        // Format and file name have to be set before painting starts, because QPrinter does not
        // accept them while it is active. The page setup comes before printChartArea for the same
        // reason.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        screen.setUpPrintPage(printer);
        screen.printChartArea(printer);
        EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
        EXPECT_EQ(printer.docName(), screen.windowTitle());
        QFile pdf(file);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QByteArray text = pdf.readAll();
        // The [^s] leaves out "/Type /Pages", the node that groups the pages in a PDF; without it
        // the count would be too high. Latin-1 turns each byte into one character, so the binary
        // parts of the file do not disturb the search.
        static const QRegularExpression page(u"/Type\\s*/Page[^s]"_s);
        EXPECT_EQ(QString::fromLatin1(text).count(page), 1) << "one page high";
    });
}

// With SMTPfrom1PC set, sending writes a row into the Mail table and contacts no server.
TEST_P(OverviewScreenTest, ThePictureGoesIntoTheMailQueue)
{
    db().exec(u"UPDATE Eparam SET SMTPtype = 2, SMTPfrom1PC = ?, SMTPmail = 'udrzba@firma.cz'"_s,
              {true});
    // On an empty table the UPDATE above changes nothing, so the same settings are inserted as a
    // new row.
    if (db().scalar(u"SELECT COUNT(*) FROM Eparam"_s).toInt() == 0)
        insertRow(
            u"Eparam"_s,
            {{u"SMTPtype"_s, 2}, {u"SMTPfrom1PC"_s, true}, {u"SMTPmail"_s, u"udrzba@firma.cz"_s}});
    const QString file = folder.filePath(u"ManazerskyPrehled.jpg"_s);
    withOverview([&](TfrmManazPrehled &screen) {
        // Stands in for the file dialog. The recipients are queued as well before OdeslatMailem
        // runs, because it asks for them during the call.
        screen.choosePictureFile = [&file] { return file; };
        prompt.queueInput(u"a@firma.cz, b@firma.cz"_s);
        screen.OdeslatMailem();
    });
    EXPECT_TRUE(QFileInfo::exists(file));
    // The row holds the bare file name, without its folder.
    EXPECT_EQ(scalarText(u"SELECT Attachment FROM Mail"_s), u"ManazerskyPrehled.jpg"_s);
    EXPECT_EQ(scalarText(u"SELECT Recipients FROM Mail"_s), u"a@firma.cz, b@firma.cz"_s);
    EXPECT_TRUE(scalarText(u"SELECT Subject FROM Mail"_s).startsWith(u"VELMARIS - "_s));
}

// With SMTPfrom1PC off the mail is sent directly, and a failure must reach the user as a message.
TEST_P(OverviewScreenTest, AMailServerThatDoesNotAnswerIsSaid)
{
    // Here the row is created first, if there is none, so that the UPDATE has something to change.
    if (db().scalar(u"SELECT COUNT(*) FROM Eparam"_s).toInt() == 0)
        insertRow(u"Eparam"_s, {{u"SMTPtype"_s, 2}});
    // Port 1 of the own machine normally has no listener, so the connection fails without any
    // outside network.
    db().exec(u"UPDATE Eparam SET SMTPtype = 2, SMTPfrom1PC = ?, SMTPhost = '127.0.0.1', "
              u"SMTPport = 1, SMTPmail = 'udrzba@firma.cz'"_s,
              {false});
    const QString file = folder.filePath(u"ManazerskyPrehled.jpg"_s);
    withOverview([&](TfrmManazPrehled &screen) {
        screen.choosePictureFile = [&file] { return file; };
        prompt.queueInput(u"a@firma.cz"_s);
        screen.OdeslatMailem();
    });
    EXPECT_TRUE(prompt.lastText().startsWith(u"Sending mail error: "_s))
        << prompt.lastText().toStdString();
    // A failed direct sending leaves nothing behind in the queue.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Mail"_s).toInt(), 0);
}

class TopTenScreenTest : public OverviewScreenTest
{
protected:
    // The screen from the menu, its opening's period dialog closed without a
    // period, the tally done. The screen is handed over for deletion.
    QPointer<QWidget> withTopTen(const std::function<void(TfrmTopTen &)> &check)
    {
        // A QPointer turns null once the widget is destroyed, and it stays null if the screen
        // never came up; deleting the result does no harm in that case.
        QPointer<QWidget> shown;
        openRegisterFromMenu(u"TopTen1"_s, [&](QWidget &w) {
            auto *screen = qobject_cast<TfrmTopTen *>(&w);
            ASSERT_TRUE(screen);
            shown = screen;
            // Has to be armed before the wait below, whose event loop lets the period dialog
            // appear.
            whenModalShows([](QWidget &) {});
            // The tally is not ready when the screen opens, so the check has to wait until the
            // ranking holds rows.
            QTRY_VERIFY(!screen->ranked().empty());
            check(*screen);
        });
        return shown;
    }

    // A repair of M1 ("Lis") of repair type E on that day.
    void repairOfTypeE(int number, const QDate &day, double downtime)
    {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"O"_s},
                   {u"ProfPC"_s, number},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"TypOpr2"_s, u"E"_s},
                   {u"Datum"_s, QDateTime(day, QTime(0, 0))},
                   {u"Prostoj"_s, downtime}});
    }
};

// Eleven machines are one more than the pie shows singly. The first has an apostrophe in its
// number, which has to survive the filter of the drill-down.
TEST_P(TopTenScreenTest, RankingPieAndTheDrillDownOfAQuotedMachine)
{
    for (int i = 1; i <= 11; ++i) {
        const QString number = i == 1 ? u"A'1"_s : u"M%1"_s.arg(i, 2, 10, QChar(u'0'));
        machine(number, number, false);
        // A'1 gets 20 repairs and M02 to M11 get 2 to 11, which is 65, so there are 85 repairs in
        // all.
        for (int r = 0; r < (i == 1 ? 20 : i); ++r)
            record(number, u"Oprava"_s, 1);
    }
    // No repair, so it must not appear in the drill-down although the machine is the same. It is
    // the 86th record of the register.
    record(u"A'1"_s, u"Revize"_s);
    openRegisterFromMenu(u"TopTen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmTopTen *>(&w);
        ASSERT_TRUE(screen);
        // The period dialog of the opening, closed without a period.
        whenModalShows([](QWidget &) {});
        QTRY_VERIFY(!screen->ranked().empty());
        ASSERT_EQ(screen->ranked().size(), 11u);
        EXPECT_EQ(screen->ranked()[0].key, u"A'1"_s);
        EXPECT_EQ(screen->DBGrid1()->item(0, 0)->text(), u"1."_s);
        QTest::mouseClick(screen->RadioGroup2()->button(1), Qt::LeftButton);
        ASSERT_EQ(screen->pieRows().size(), 11u);
        EXPECT_EQ(screen->pieRows().back().key, u"Ostatní"_s);
        // Ten machines keep their own slice; M02, the last in the ranking with 2 repairs, is what
        // remains for "Ostatní".
        EXPECT_EQ(screen->pieRows().back().repairs, 2);
        QTest::mouseClick(screen->RadioGroup2()->button(0), Qt::LeftButton);

        screen->DBChart1ClickSeries(0);
        auto &register_ = module<core::modules::TDM>().fftUdrzbyAll;
        EXPECT_EQ(register_.recordCount(), 20) << "exactly the repairs of A'1";
        screen->close();
        EXPECT_EQ(register_.recordCount(), 86) << "closing takes the drill-down filter away";
    });
}

// A month that cannot be read must leave the list empty, and a valid December must reach across
// its last day.
TEST_P(TopTenScreenTest, TheParetoOfAMonthAndAMonthThatCannotBeRead)
{
    machine(u"M1"_s, u"Lis"_s, false);
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"E"_s}, {u"Nazev"_s, u"Elektro"_s}});
    repairOfTypeE(900, QDate(2024, 12, 31), 4.0);
    openRegisterFromMenu(u"TopTen1"_s, [&](QWidget &w) {
        auto *screen = qobject_cast<TfrmTopTen *>(&w);
        ASSERT_TRUE(screen);
        whenModalShows([](QWidget &) {});
        QTRY_VERIFY(!screen->ranked().empty());
        // Entry 1 is the repair type E inserted above.
        screen->cbTypOpravy()->setCurrentIndex(1);
        screen->cbRok()->setCurrentText(u"2024"_s);
        screen->cbMesic()->setCurrentText(u"13"_s);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        EXPECT_EQ(prompt.lastText(), u"Zadejte rok a měsíc (1 až 12) číslem!"_s);
        EXPECT_TRUE(screen->pareto().empty());
        screen->cbMesic()->setCurrentText(u"12"_s);
        QTest::mouseClick(screen->okButton(), Qt::LeftButton);
        ASSERT_EQ(screen->pareto().size(), 1u) << "the last day of December counts";
        EXPECT_DOUBLE_EQ(screen->pareto()[0].sum, 4);
        EXPECT_EQ(screen->DBGrid2()->rowCount(), 1);
        EXPECT_EQ(screen->DBGrid2()->item(0, 0)->text(), u"M1"_s);
    });
}

// Width, order and visibility are written to a file when the screen goes and read back by the next
// one.
TEST_P(TopTenScreenTest, TheRankedGridKeepsTheUsersColumnsWhenOpenedAnew)
{
    machine(u"M1"_s, u"Lis"_s, false);
    record(u"M1"_s, u"Oprava"_s, 1);
    const QString file = folder.filePath(u"Gridy/MASTER/TfrmTopTen.DBGrid1.grd"_s);
    // The delete matters: the first screen has to be gone, so that the second opening builds a new
    // grid and can take its columns only from the file.
    delete withTopTen([](TfrmTopTen &screen) {
        QHeaderView &header = *screen.DBGrid1()->horizontalHeader();
        header.resizeSection(2, 213);
        // moveSection counts by position on screen, while resizeSection and setSectionHidden count
        // by logical column. The position of column 2 is therefore looked up first.
        header.moveSection(header.visualIndex(2), 0);
        header.setSectionHidden(11, true);
    });
    EXPECT_TRUE(QFile::exists(file)) << "saved when the screen closed";

    withTopTen([](TfrmTopTen &screen) {
        const QHeaderView &header = *screen.DBGrid1()->horizontalHeader();
        EXPECT_EQ(header.sectionSize(2), 213);
        EXPECT_EQ(header.visualIndex(2), 0) << "the name column first";
        EXPECT_EQ(header.visualIndex(0), 1);
        EXPECT_TRUE(header.isSectionHidden(11));
        // The neighbour is checked as well, so a shift by one column while loading would show.
        EXPECT_FALSE(header.isSectionHidden(10));
        EXPECT_EQ(screen.DBGrid1()->horizontalHeaderItem(2)->text(), u"Název"_s);
    });
}

TEST_P(TopTenScreenTest, TheParetoGridKeepsTheUsersWidthsAcrossMonths)
{
    machine(u"M1"_s, u"Lis"_s, false);
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"E"_s}, {u"Nazev"_s, u"Elektro"_s}});
    repairOfTypeE(901, QDate(2024, 11, 5), 2.0);
    // The list is filled only after OK, so each check of the second grid goes through this helper
    // first.
    const auto showMonth = [](TfrmTopTen &screen, const QString &month) {
        screen.cbTypOpravy()->setCurrentIndex(1);
        screen.cbRok()->setCurrentText(u"2024"_s);
        screen.cbMesic()->setCurrentText(month);
        QTest::mouseClick(screen.okButton(), Qt::LeftButton);
    };
    delete withTopTen([&](TfrmTopTen &screen) {
        showMonth(screen, u"11"_s);
        ASSERT_EQ(screen.DBGrid2()->rowCount(), 1);
        screen.DBGrid2()->horizontalHeader()->resizeSection(1, 177);
        // October has no repairs. Filling the grid anew, even with no rows, must not reset the
        // width of 177.
        showMonth(screen, u"10"_s);
        EXPECT_EQ(screen.DBGrid2()->horizontalHeader()->sectionSize(1), 177)
            << "another month keeps the width";
    });
    withTopTen([&](TfrmTopTen &screen) {
        showMonth(screen, u"11"_s);
        EXPECT_EQ(screen.DBGrid2()->horizontalHeader()->sectionSize(1), 177);
    });
}

// TEST_P bodies run only for suites that are instantiated, and the derived suite does not inherit
// this: each class needs its own line.
VELMARIS_INSTANTIATE_BACKENDS(OverviewScreenTest);
VELMARIS_INSTANTIATE_BACKENDS(TopTenScreenTest);

} // namespace
