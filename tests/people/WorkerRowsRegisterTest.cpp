/*
 * Checks the register of work rows: its look-ups, footer totals, sorting, filters, prints, hidden
 * costs, the two batch services and the jump to the maintenance record a row belongs to. Tests
 * write their rows with workRow, open the register from the menu and drive its buttons and actions
 * by object name. The print dialog's period lives in a print state outside the register, so it
 * survives a closed dialog and must be cleared when the filter changes. Installation codes, rights
 * and settings are put in place before the register opens.
 */
#include "PdfText.h"
#include "PeopleFixture.h"
#include "PrintPeriodAnswer.h"

#include "core/app/ScriptedPrompt.h"
#include "core/data/TableDataset.h"
#include "core/services/Money.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "people/forms/WorkerPeriodBar.h"
#include "ui/kit/RegisterFilter.h"
#include "people/workrows/StoredValuesBackFill.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/forms/TfrmDesigner.h"
#include "reporting/reports/LayoutDesigner.h"
#include "reporting/engine/LayoutJson.h"
#include "reporting/reports/PrintState.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/grid/GridColumn.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

class WorkerRowsRegisterTest : public peopletest::PeopleTest
{
protected:
    // Inserts one work row with usable defaults. Minutes follow from the hours, 1.5 giving 90,
    // while the times stay at 6 to 8 whatever the hours are. Entries in more are merged last and
    // replace a default with the same key, so a test can set Minuty or CasOd to a value of its
    // own.
    void workRow(int worker, const QString &machine, int number, QDate day, double hours,
                 const QVariantMap &more = {})
    {
        QVariantMap row{{u"IDstroje"_s, machine},   {u"IDprof"_s, u"OPR"_s},
                        {u"ProfPC"_s, number},      {u"KodProfs"_s, u"ZAM"_s},
                        {u"OsobniCislo"_s, worker}, {u"Datum"_s, day.startOfDay()},
                        {u"CasOd"_s, QTime(6, 0)},  {u"CasDo"_s, QTime(8, 0)},
                        {u"Hodiny"_s, hours},       {u"Minuty"_s, int(hours * 60)}};
        row.insert(more);
        insertRow(u"UdrzbyPrac"_s, row);
    }

    static bool footerShown(ui::forms::DatasetGrid &grid)
    {
        return grid.exOptions().testFlag(ui::forms::TSMDBGrid::eoShowFooter);
    }

    static QVariant footer(ui::forms::DatasetGrid &grid, const QString &field)
    {
        // Reads the total the grid has computed for a column. The field must have a column in the
        // grid, because the index found is used without a check.
        return grid.columns()[grid.columns().indexOfField(field)].footerValue;
    }
};

TEST_P(WorkerRowsRegisterTest, TheMenuItemListsTheWorkerRowsWithTheirLookUpsAndTotals)
{
    const QDate monday(2024, 3, 4);
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s}, {u"Nazev"_s, u"Lis"_s}, {u"JeNastroj"_s, false}});
    insertRow(u"TypyPrace"_s, {{u"Typ"_s, u"P"_s}, {u"JeProduktiv"_s, true}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"Popis40"_s, u"Výměna ložiska"_s},
               {u"PorHlas"_s, 7},
               {u"Datum"_s, monday.startOfDay()}});
    // Worker 20 is written before worker 10, so finding 10 on the first row proves that the
    // register sorts and does not merely keep the order of insertion.
    workRow(20, u"M1"_s, 1, monday, 1.5,
            {{u"TypPrace"_s, u"P"_s},
             {u"HodSazba"_s, core::services::Money::fromWhole(200).toSqlValue()},
             {u"Popis"_s, u"ložisko\r\nvyměněno"_s},
             {u"NaklStredisko"_s, u"S2"_s}});
    // Machine M9 has no row in Stroje and no record in Udrzby, so this row's look-ups have nothing
    // to find.
    workRow(10, u"M9"_s, 2, monday.addDays(1), 0.5, {{u"NaklStredisko"_s, u"S1"_s}});

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        EXPECT_EQ(r.windowTitle(), u"Evidence provedených údržeb - PRACOVNÍCI"_s);
        core::data::TableDataset &rows = r.rows();
        ASSERT_TRUE(rows.isActive());
        ASSERT_EQ(rows.recordCount(), 2);
        EXPECT_EQ(rows[u"OsobniCislo"_s].value().toInt(), 10) << "in the worker's order";
        EXPECT_TRUE(rows[u"NazevStrojeLookUp"_s].value().toString().isEmpty())
            << "a machine not found leaves the field empty";
        rows.next();
        EXPECT_EQ(rows[u"PrijmeniLookUp"_s].value().toString(), u"Beran"_s);
        EXPECT_EQ(rows[u"JmenoLookUp"_s].value().toString(), u"Jan"_s);
        EXPECT_EQ(rows[u"NazevStrojeLookUp"_s].value().toString(), u"Lis"_s);
        EXPECT_EQ(rows[u"Popis40LookUp"_s].value().toString(), u"Výměna ložiska"_s);
        EXPECT_EQ(rows[u"PorHlasLookUp"_s].value().toInt(), 7);
        EXPECT_TRUE(rows[u"JeProduktivLookUp"_s].value().toBool());
        // The calculated text drops the line break without putting a space in its place, so the
        // two words run together.
        EXPECT_EQ(rows[u"PopisCalc"_s].value().toString(), u"ložiskovyměněno"_s);
        // Hours times hourly rate: 1.5 * 200 = 300.
        EXPECT_DOUBLE_EQ(rows[u"CelkemKcCalc"_s].value().toDouble(), 300.0);

        ui::forms::DatasetGrid &grid = *r.masterGrid();
        EXPECT_TRUE(footerShown(grid));
        // Both rows are added up: 1.5 + 0.5 = 2.0 hours, and 90 + 30 = 120 minutes in the next
        // check.
        EXPECT_DOUBLE_EQ(footer(grid, u"Hodiny"_s).toDouble(), 2.0);
        EXPECT_EQ(footer(grid, u"Minuty"_s).toInt(), 120);

        // A title with an index of its own switches to it; the others keep the order.
        struct Click
        {
            QString field;
            QString index;
        };
        // The order of the clicks matters, because each one starts from the index the last one
        // left. PrijmeniLookUp has no index of its own and keeps byNS; Hodiny likewise keeps
        // byDatum.
        for (const Click &click :
             {Click{u"NaklStredisko"_s, u"byNS"_s}, Click{u"PrijmeniLookUp"_s, u"byNS"_s},
              Click{u"Datum"_s, u"byDatum"_s}, Click{u"Hodiny"_s, u"byDatum"_s},
              Click{u"IDstroje"_s, u"byStroj"_s}, Click{u"OsobniCislo"_s, u"byOC&Datum"_s}}) {
            Q_EMIT grid.titleClicked(grid.columns().indexOfField(click.field));
            EXPECT_EQ(rows.indexName(), click.index) << click.field.toStdString();
        }

        // A filter recomputes the totals over the rows it leaves.
        rows.setFilterText(u"OsobniCislo = 10"_s);
        rows.setFiltered(true);
        EXPECT_DOUBLE_EQ(footer(grid, u"Hodiny"_s).toDouble(), 0.5);

        // The print of the period the print dialog asks for.
        rows.setFiltered(false);
        auto *prints = r.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        QFile::remove(printFile);
        // The answer is registered before the action is triggered, because the print dialog blocks
        // until it is closed. The period ends at the very moment the second row is dated, Tuesday
        // at midnight, and that row is expected to be left out, so the end is exclusive.
        whenModalShows(
            peopletest::momentsAnswer(monday.startOfDay(), monday.addDays(1).startOfDay()));
        prints->menu()->findChild<QAction *>(u"Tisk1"_s)->trigger();
        ASSERT_TRUE(QFile::exists(printFile));
        const QString words = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(words.contains(u"Beran"_s)) << words.toStdString();
        EXPECT_FALSE(words.contains(u"M9"_s)) << "the next day's row is outside the period";
        EXPECT_EQ(rows.recordCount(), 2) << "the list keeps its rows";

        // The lamp forgets the period the print dialog was left with.
        const reporting::PrintState &period = this->prints->printState();
        ASSERT_FALSE(period.wholePeriod());
        auto *lamp = r.findChild<QPushButton *>(u"btnFiltr"_s);
        ASSERT_TRUE(lamp);
        // Emits pressed and not clicked, since it is the press that clears the period.
        Q_EMIT lamp->pressed();
        EXPECT_TRUE(period.wholePeriod());
    });
}

TEST_P(WorkerRowsRegisterTest, TheFooterShowsOnlyBelowAThousandRows)
{
    struct Case
    {
        int rows;
        bool footer;
    };
    // Kept outside the loop so that rows add up across the cases: the first writes 999 and the
    // second only one more, which crosses the limit exactly.
    int written = 0;
    for (const Case &c : {Case{999, true}, Case{1000, false}}) {
        for (; written < c.rows; ++written)
            workRow(10, u"M1"_s, written + 1, QDate(2024, 3, 4), 1.0);
        openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
            auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
            EXPECT_EQ(r.rows().recordCount(), c.rows);
            EXPECT_EQ(footerShown(*r.masterGrid()), c.footer) << c.rows;
            // The button and the popup menu's item share one object name; the type given to
            // findChild keeps them apart, and both have to follow the footer.
            auto *totals = r.findChild<QPushButton *>(u"CalculateTotals1"_s);
            ASSERT_TRUE(totals);
            EXPECT_EQ(totals->isEnabled(), c.footer) << c.rows;
            auto *item = r.masterGrid()->popupMenu()->findChild<QAction *>(u"CalculateTotals1"_s);
            ASSERT_TRUE(item);
            EXPECT_EQ(item->isEnabled(), c.footer) << c.rows;
        });
    }
}

TEST_P(WorkerRowsRegisterTest, TheRegisterOpensUnderTheUsersInputFilter)
{
    for (const int worker : {10, 20})
        workRow(worker, u"M1"_s, worker, QDate(2024, 3, 4), 1.0);
    // An input filter is found by the user and the name of the table. Of the two rows written only
    // worker 20's is left, and the footer counts that one hour alone.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"UdrzbyPrac"_s},
               {u"Filter"_s, u"OsobniCislo = 20"_s},
               {u"JeVstupni"_s, true}});
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        EXPECT_TRUE(r.rows().isFiltered());
        EXPECT_EQ(r.rows().recordCount(), 1);
        EXPECT_EQ(r.rows()[u"OsobniCislo"_s].value().toInt(), 20);
        EXPECT_DOUBLE_EQ(footer(*r.masterGrid(), u"Hodiny"_s).toDouble(), 1.0);
    });
}

TEST_P(WorkerRowsRegisterTest, ARoleThatHidesCostsNeverSeesTheCostColumns)
{
    workRow(10, u"M1"_s, 1, QDate(2024, 3, 4), 1.0);
    loginAsUser();
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"B12"_s});
    // The parameter table may already be open with the old installation code, so it is read again
    // after the direct update.
    if (core::data::TableDataset &param = module<core::modules::TDM>().fftParam; param.isActive())
        param.refresh();
    // Costs are hidden by the role's own right or by the EWO right in a listed installation. The
    // installation here is B12. With the list "A1" the EWO right hides nothing, and with "B12" but
    // no EWO right the costs stay too. The hiding right works with an empty list. "A1, b12"
    // matches B12, so spaces and letter case in the list do not matter.
    struct Case
    {
        bool hideRight;
        bool ewoRight;
        QString ewoInstallations;
        bool hidden;
    };
    // Shown first: a closed register keeps its columns in the user's layout.
    for (const Case &c : {Case{false, true, u"A1"_s, false}, Case{false, false, u"B12"_s, false},
                          Case{true, false, {}, true}, Case{false, true, u"A1, b12"_s, true}}) {
        // Changed while the user is logged in: each case opens the register anew and expects the
        // current rights to count without another login.
        db().exec(u"UPDATE Rights SET SkrytNaklady = ?, EditEWO = ? WHERE TYPUIS = ?"_s,
                  {c.hideRight, c.ewoRight, 3});
        registry->setValue(u"CostHidingEwoInstallations"_s, c.ewoInstallations);
        const std::string name = c.ewoInstallations.toStdString() + (c.hideRight ? " hide" : "")
            + (c.ewoRight ? " ewo" : "");
        openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
            auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
            ui::forms::DatasetGrid &grid = *r.masterGrid();
            const auto shown = [&grid](const QString &field) {
                return grid.columns()[grid.columns().indexOfField(field)].visible;
            };
            EXPECT_EQ(shown(u"HodSazba"_s), !c.hidden) << name;
            EXPECT_EQ(shown(u"CelkemKcCalc"_s), !c.hidden) << name;
            // A column without costs serves as the control: it stays visible in each case, so
            // hiding is limited to the cost columns.
            EXPECT_TRUE(shown(u"Hodiny"_s));
            EXPECT_EQ(r.findChild<QToolButton *>(u"btnTisk"_s)->isVisible(), !c.hidden) << name;
            // Leaves only this lambda; the loop goes on with the next case. The rest applies to
            // roles whose costs are hidden.
            if (!c.hidden)
                return;
            // The grid editor showed every column; the costs go again.
            for (int at = 0; at < grid.columns().count(); ++at)
                grid.columns()[at].visible = true;
            // Announces a changed layout as the grid editor does. The register has to hide the
            // cost columns again in response, otherwise the editor would be a way to bring them
            // back.
            Q_EMIT grid.layoutEdited();
            EXPECT_FALSE(shown(u"HodSazba"_s));
            EXPECT_FALSE(shown(u"CelkemKcCalc"_s));
        });
    }
}

TEST_P(WorkerRowsRegisterTest, TheTeamRefreshFillsOnlyTheFilteredRowsWithoutATeam)
{
    // Both workers get a team to copy, so a row that stays empty was left out by the refresh and
    // not for want of a value.
    db().exec(u"UPDATE Pracovnici SET AktTeam = ? WHERE OsobniCislo IN (10, 20)"_s, {u"A"_s});
    workRow(10, u"M1"_s, 1, QDate(2024, 3, 4), 1.0);
    workRow(10, u"M1"_s, 2, QDate(2024, 3, 5), 1.0, {{u"AktTeam"_s, u"B"_s}});
    workRow(20, u"M1"_s, 3, QDate(2024, 3, 4), 1.0);
    // Reads the stored value by the row's number, past the open list, so it shows what was really
    // written.
    const auto team = [this](int number) {
        return stored(u"UdrzbyPrac"_s, u"AktTeam"_s, u"ProfPC = ?"_s, {number}).toString();
    };
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        auto *refresh = r.findChild<QAction *>(u"RefreshAktTeam"_s);
        ASSERT_TRUE(refresh && refresh->isEnabled());
        prompt.clear();
        refresh->trigger();
        // Without a filter the service stops at this message, before its confirmation question; no
        // answer is queued for it.
        EXPECT_EQ(prompt.lastText(), u"Nastavte filtr."_s);
        EXPECT_TRUE(team(1).isEmpty()) << "nothing without a filter";

        r.rows().setFilterText(u"OsobniCislo = 10"_s);
        r.rows().setFiltered(true);
        prompt.queueAnswer(core::Prompt::Answer::No);
        refresh->trigger();
        EXPECT_TRUE(team(1).isEmpty()) << "the service question declined";

        prompt.queueAnswer(core::Prompt::Answer::Yes);
        refresh->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
        EXPECT_EQ(team(1), u"A"_s);
        EXPECT_EQ(team(2), u"B"_s) << "a team already there stays";
        EXPECT_TRUE(team(3).isEmpty()) << "a row outside the filter stays";
        // The refresh writes to the database, so the open list has to be read again to show the
        // new team on its current row.
        EXPECT_EQ(r.rows()[u"AktTeam"_s].asString(), u"A"_s) << "the list read again";
    });
}

TEST_P(WorkerRowsRegisterTest, TheBackFillTakesTheStoredCopiesAgainFromTheirSources)
{
    const QDate monday(2024, 3, 4);
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M1"_s},
               {u"Nazev"_s, u"Lis"_s},
               {u"JeNastroj"_s, false},
               {u"NaklStredisko"_s, u"S1"_s},
               {u"Utvar"_s, u"U1"_s},
               {u"Riziko"_s, u"R1"_s}});
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"TypOpr1"_s, u"01"_s},
               {u"TypOpr6"_s, u"06"_s},
               {u"Datum"_s, monday.startOfDay()}});
    // Only worker 10 gets a rate, which leaves worker 20 as the case with nothing to take over.
    db().exec(u"UPDATE Pracovnici SET HodSazba = ? WHERE OsobniCislo = 10"_s,
              {core::services::Money::fromWhole(150).toSqlValue()});
    // Minuty serves as the row's mark here, 1 to 4, because three of the rows share machine, type
    // and number. Row 1 has no rate and a wrong TypOpr6, row 2 has a rate of its own, row 3
    // belongs to the worker without a rate, and row 4 names a machine that does not exist.
    workRow(10, u"M1"_s, 1, monday, 1.0, {{u"Minuty"_s, 1}, {u"TypOpr6"_s, u"XX"_s}});
    workRow(10, u"M1"_s, 1, monday, 1.0,
            {{u"Minuty"_s, 2},
             {u"CasOd"_s, QTime(9, 0)},
             {u"HodSazba"_s, core::services::Money::fromWhole(200).toSqlValue()}});
    workRow(20, u"M1"_s, 1, monday, 1.0, {{u"Minuty"_s, 3}});
    workRow(10, u"M9"_s, 2, monday, 1.0, {{u"Minuty"_s, 4}, {u"NaklStredisko"_s, u"X"_s}});
    const auto value = [this](int row, const QString &field) {
        return stored(u"UdrzbyPrac"_s, field, u"Minuty = ?"_s, {row});
    };
    // An empty rate converts to 0.0, so that value below means no rate was stored.
    const auto rate = [&](int row) {
        return core::services::Money::fromSqlValue(value(row, u"HodSazba"_s)).toDouble();
    };

    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        auto *backFill = r.findChild<QAction *>(u"Zptnnaplnndaj1"_s);
        ASSERT_TRUE(backFill && backFill->isEnabled());
        prompt.queueAnswer(core::Prompt::Answer::No);
        backFill->trigger();
        EXPECT_TRUE(value(1, u"NaklStredisko"_s).toString().isEmpty())
            << "the service question declined";

        prompt.queueAnswer(core::Prompt::Answer::Yes);
        backFill->trigger();
        EXPECT_EQ(prompt.lastText(), u"Hotovo"_s);
        // The copies are replaced and not just filled in: row 1 started with XX in TypOpr6 and
        // must end with the record's 06. The hourly rate is treated differently and is only filled
        // where it is empty.
        for (const int row : {1, 2, 3}) {
            EXPECT_EQ(value(row, u"NaklStredisko"_s).toString(), u"S1"_s) << row;
            EXPECT_EQ(value(row, u"Utvar"_s).toString(), u"U1"_s) << row;
            EXPECT_EQ(value(row, u"RizikoS"_s).toString(), u"R1"_s) << row;
            EXPECT_EQ(value(row, u"TypOpr1"_s).toString(), u"01"_s) << row;
            EXPECT_EQ(value(row, u"TypOpr6"_s).toString(), u"06"_s) << row;
        }
        EXPECT_DOUBLE_EQ(rate(1), 150.0) << "an empty rate takes the worker's";
        EXPECT_DOUBLE_EQ(rate(2), 200.0) << "a rate of its own stays";
        EXPECT_DOUBLE_EQ(rate(3), 0.0) << "a worker without a rate leaves it empty";
        EXPECT_EQ(value(4, u"NaklStredisko"_s).toString(), u"X"_s) << "its machine is gone";
        EXPECT_EQ(r.rows()[u"NaklStredisko"_s].asString(), u"S1"_s) << "the list read again";
    });
    // A second run finds every row as it should be and writes none.
    const people::workrows::StoredValuesBackFill::Result again =
        people::workrows::StoredValuesBackFill::run(db());
    // The rows that cannot be completed count as well: neither the worker without a rate nor the
    // row with the unknown machine may be reported as changed on each run.
    EXPECT_EQ(again.fromMachines + again.fromRecords + again.hourlyRates, 0);
}

TEST_P(WorkerRowsRegisterTest, TheBarFiltersByAQuickPeriodAndJumpsToTheRowsRecord)
{
    // Taken from the fixture's clock and not from the system date, so the quick periods and the
    // rows agree on what today is.
    const QDate today = clock.now().date();
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"NazevStroje"_s, u"Lis"_s},
               {u"DruhUdrzby"_s, u"OPR"_s},
               {u"ProfPC"_s, 1},
               {u"Datum"_s, today.startOfDay()}});
    workRow(10, u"M1"_s, 1, today, 1.0);
    workRow(20, u"M1"_s, 1, today.addDays(-1), 1.0);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        ASSERT_EQ(rows.recordCount(), 2);

        // A period chosen for a print before is forgotten with the new filter.
        whenModalShows(reportingtest::printPeriodAnswer(std::pair{today, today}));
        r.findChild<QToolButton *>(u"btnTisk"_s)
            ->menu()
            ->findChild<QAction *>(u"Tisk1"_s)
            ->trigger();
        // Makes sure that the print dialog really left a narrowed period behind; otherwise the
        // later check that it was forgotten would prove nothing.
        ASSERT_FALSE(this->prints->printState().wholePeriod());
        auto *yesterday = r.findChild<QAction *>(u"Vcera"_s);
        ASSERT_TRUE(yesterday);
        yesterday->trigger();
        EXPECT_TRUE(rows.isFiltered());
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"OsobniCislo"_s].asInt(), 20);
        EXPECT_TRUE(this->prints->printState().wholePeriod());
        // One of the two hours is left, so the footer follows the quick period just as it follows
        // a typed filter.
        EXPECT_DOUBLE_EQ(footer(*r.masterGrid(), u"Hodiny"_s).toDouble(), 1.0);

        // The tab's caption tells the filter on a double click.
        prompt.clear();
        Q_EMIT r.tabs()->tabBarDoubleClicked(0);
        EXPECT_EQ(prompt.lastText(), rows.filterText());

        // A new quick period replaces the last one. Were the two combined, no row could lie both
        // yesterday and today and the list would be empty.
        r.findChild<QAction *>(u"Dnes"_s)->trigger();
        ASSERT_EQ(rows.recordCount(), 1);
        EXPECT_EQ(rows[u"OsobniCislo"_s].asInt(), 10);

        // "Údržby": the register of performed maintenance stands on the row's record.
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        prompt.clear();
        // The jump starts from worker 10's row, the only one listed, and has to land on its record
        // by machine and number. An empty prompt means that nothing objected on the way.
        jump->click();
        EXPECT_TRUE(prompt.texts().isEmpty()) << prompt.texts().join(u'|').toStdString();
        core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
        EXPECT_EQ(records[u"EvidCisloStroje"_s].asString(), u"M1"_s);
        EXPECT_EQ(records[u"ProfPC"_s].asInt(), 1);
        // Asking for the register returns the window the jump opened, so it can be closed before
        // this one is left.
        if (QWidget *performed = this->window->windowHost().openRegister(u"TfrmUdrzby"_s))
            performed->close();
    });
}

TEST_P(WorkerRowsRegisterTest, AUserOutsideTheRightsFiltersJumpsOnlyToTheMachinesListedForHim)
{
    const QDate today = clock.now().date();
    for (const QString &machine : {u"M1"_s, u"M2"_s}) {
        // Both machines get a record and a work row of the same shape, so only the rights can make
        // the two jumps differ.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, machine},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"Datum"_s, today.startOfDay()}});
        workRow(10, machine, 1, today, 1.0);
    }
    insertRow(u"StrojeRights"_s, {{u"EvidCisloStroje"_s, u"M1"_s}, {u"KODUIS"_s, 2}});
    loginAsUser(10);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        // Both rows are listed although just M1 is assigned to the user: the machine rights limit
        // the jump and not this list.
        ASSERT_EQ(rows.recordCount(), 2);
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        core::data::TableDataset &records = module<core::modules::TDM>().fftUdrzbyAll;
        // The machine of the record the register of performed maintenance
        // shows after the jump; empty when it did not show.
        const auto jumpFrom = [&](const QString &machine) -> QString {
            // ADD_FAILURE stands in for an ASSERT here, because a fatal assertion returns without
            // a value and this lambda has to return a string.
            if (!rows.locate(u"IDstroje"_s, {machine})) {
                ADD_FAILURE() << machine.toStdString();
                return {};
            }
            jump->click();
            QWidget *performed = this->window->windowHost().openRegister(u"TfrmUdrzby"_s);
            if (!performed || !performed->isVisible())
                return {};
            const QString shown = records[u"EvidCisloStroje"_s].asString();
            // Closed after each jump, since a window left open would make the next refused jump
            // look like a successful one.
            performed->close();
            return shown;
        };
        EXPECT_EQ(jumpFrom(u"M1"_s), u"M1"_s) << "listed for him";
        EXPECT_EQ(jumpFrom(u"M2"_s), QString()) << "not listed: no jump";
        // Rights by the filters: the register's own filter decides.
        db().exec(u"UPDATE UisParam SET StrojeRights = ? WHERE KodUIS = 2"_s, {true});
        // The same jump that was refused now succeeds while the register has stayed open, so the
        // setting is read at each jump and not once on opening.
        EXPECT_EQ(jumpFrom(u"M2"_s), u"M2"_s);
    });
}

TEST_P(WorkerRowsRegisterTest, AReadOnlyUserCorrectsOnlyARecentRecordAndOnlyThatRecord)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"B12"_s});
    if (core::data::TableDataset &param = module<core::modules::TDM>().fftParam; param.isActive())
        param.refresh();
    auto &settings = context->modules->context().registry;
    // Points the data modules at this test's settings and keeps the former pointer. The guard puts
    // it back on leaving the test, even when a failed ASSERT returns early, so the context is not
    // left with a pointer set only for this test.
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&settings, before] { settings = before; });
    registry->setValue(u"WorkerRows/FiveDayEditInstallations"_s, u"A1,B12"_s);
    const QDate today = clock.now().date();
    // Written 4 and 6 days ago, and a multi-day record written 10 days ago.
    const struct
    {
        QString machine;
        int writtenDaysAgo;
        bool multiDay;
        bool writable;
    } cases[] = {{u"M1"_s, 4, false, true}, {u"M2"_s, 6, false, false}, {u"M3"_s, 10, true, true}};
    // The limit is five days from the date of writing. M1 at 4 days is inside it and M2 at 6 days
    // is past it. M3 is 10 days old but stays writable because it is a multi-day record.
    for (const auto &c : cases) {
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, c.machine},
                   {u"NazevStroje"_s, c.machine},
                   {u"DruhUdrzby"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"JeNP"_s, c.multiDay},
                   {u"Datum"_s, today.startOfDay()},
                   {u"DatumZapisu"_s, today.addDays(-c.writtenDaysAgo).startOfDay()}});
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, c.machine},
                   {u"IDprof"_s, u"OPR"_s},
                   {u"ProfPC"_s, 1},
                   {u"KodProfs"_s, u"ZAM"_s}});
        // Each record gets a row of worker 20 as well as one of the user, who is worker 10. The
        // jump below starts from the other man's row, which shows that the register then moves to
        // the user's own.
        workRow(20, c.machine, 1, today, 1.0);
        workRow(10, c.machine, 1, today, 1.0);
    }
    loginAsUser(10);
    db().exec(u"UPDATE Uis SET ReadOnly = ? WHERE KODUIS = 2"_s, {true});
    db().exec(u"UPDATE UisParam SET StrojeRights = ? WHERE KodUIS = 2"_s, {true});
    auto &m = module<core::modules::TDM>();
    // The user's rows were changed directly in the database, so the logged user is copied into the
    // module again; the read-only state is then set and applied to the tables.
    m.copyLoggedUser(2);
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    core::data::TableDataset &records = m.fftUdrzbyAll;
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        auto *jump = r.findChild<QPushButton *>(u"LMDButton1"_s);
        ASSERT_TRUE(jump);
        for (const auto &c : cases) {
            SCOPED_TRACE(c.machine.toStdString());
            // Two key fields separated by a semicolon, with their values in the same order.
            ASSERT_TRUE(rows.locate(u"IDstroje;OsobniCislo"_s, {c.machine, 20}));
            prompt.clear();
            jump->click();
            auto *performed = qobject_cast<ui::forms::RegisterWindow *>(
                this->window->windowHost().openRegister(u"TfrmUdrzby"_s));
            ASSERT_TRUE(performed);
            EXPECT_EQ(records[u"EvidCisloStroje"_s].asString(), c.machine);
            EXPECT_EQ(records.isReadOnly(), !c.writable);
            // Compares two conditions at once: the message has to appear when the record is locked
            // and must be absent when it may be changed.
            EXPECT_EQ(prompt.lastText() == u"Údržbu již nelze měnit!"_s, !c.writable)
                << prompt.lastText().toStdString();
            EXPECT_TRUE(m.fftStroje.isReadOnly()) << "the rest of the program stays read-only";
            core::data::TableDataset &workers = module<core::modules::TDM2>().fftUdrzbyPrac;
            EXPECT_EQ(workers[u"OsobniCislo"_s].asInt(), 10) << "on his own worker row";
            if (c.writable) {
                // Writing is opened for one record only, so the table is narrowed to it. The
                // disabled filter buttons, checked below, keep the user from widening the list
                // while it is writable.
                EXPECT_EQ(records.recordCount(), 1) << "the register holds the record alone";
                EXPECT_FALSE(workers.isReadOnly());
                EXPECT_FALSE(performed->listFilterButtons()->isEnabled());
            }
            // Back in the register of worker rows: all read-only again.
            performed->activateWindow();
            // Activation arrives as events, so they are processed after each change. The other
            // window is activated first to make sure that returning to this one is a real change
            // and triggers its handler.
            QApplication::processEvents();
            r.activateWindow();
            QApplication::processEvents();
            EXPECT_TRUE(records.isReadOnly());
            EXPECT_TRUE(module<core::modules::TDM2>().fftUdrzbyPrac.isReadOnly());
            EXPECT_TRUE(performed->listFilterButtons()->isEnabled());
            // The table may be closed at this point; it is opened so that its rows can be counted.
            // Three records mean that the restriction to a single one is gone.
            if (!records.isActive())
                records.open();
            EXPECT_EQ(records.recordCount(), 3);
            performed->close();
        }
    });
}

TEST_P(WorkerRowsRegisterTest, TheLayoutResetOpensTheDesignerOnTheOwnLayoutWhileOthersRemain)
{
    reporting::ReportLayout own;
    own.caption = u"Vlastní"_s;
    // Two stored layouts of the same report. The one named after the report is what the reset
    // deletes; the second has to survive and causes the designer to open.
    for (const QString &name : {u"UdrzbyPrac"_s, u"Druhá"_s})
        insertRow(u"Template"_s,
                  {{u"Report"_s, u"UdrzbyPrac"_s},
                   {u"Name"_s, name},
                   {u"Template"_s, reporting::LayoutJson::write(own)}});
    const auto shownDesigner = []() -> reporting::TfrmDesigner * {
        // Searches the top-level windows and accepts only a visible designer, because a closed one
        // can still exist until its deletion is processed.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<reporting::TfrmDesigner *>(w); d && d->isVisible())
                return d;
        return nullptr;
    };
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto *prints = window.findChild<QToolButton *>(u"btnTisk"_s);
        ASSERT_TRUE(prints && prints->menu());
        auto *reset = prints->menu()->findChild<QAction *>(u"Nastavitzptpvodnablonu1"_s);
        ASSERT_TRUE(reset);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        reset->trigger();
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template WHERE Name = 'UdrzbyPrac'"_s).toInt(),
                  0);
        EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM Template"_s).toInt(), 1)
            << "the other layout stays";
        reporting::TfrmDesigner *designer = shownDesigner();
        ASSERT_TRUE(designer) << "another layout remains: the designer opens; "
                              << prompt.texts().join(u'|').toStdString();
        // Both stored layouts carry this caption, so finding another one proves that neither was
        // loaded into the designer.
        EXPECT_NE(designer->designer().layout().caption, u"Vlastní"_s)
            << "on the report's own layout, no stored one loaded";
        EXPECT_FALSE(
            prompt.texts().contains(u"Změna se projeví až při dalším spuštění programu."_s));
        prompt.queueAnswer(core::Prompt::Answer::No);
        designer->close();

        // The last layout gone: nothing more opens and nothing is said.
        db().exec(u"DELETE FROM Template"_s);
        prompt.clear();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        reset->trigger();
        EXPECT_FALSE(shownDesigner());
        // The one text is the confirmation question itself; a message after the reset would make
        // it two.
        EXPECT_EQ(prompt.texts().size(), 1) << prompt.texts().join(u'|').toStdString();
    });
}

TEST_P(WorkerRowsRegisterTest, TheWorkerPickerNarrowsTheQuickPeriodsToOneWorker)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"B12"_s});
    if (core::data::TableDataset &param = module<core::modules::TDM>().fftParam; param.isActive())
        param.refresh();
    // The data modules read the workstation settings through their own handle.
    auto &settings = context->modules->context().registry;
    const auto before = std::exchange(settings, registry.get());
    const auto restore = qScopeGuard([&settings, before] { settings = before; });
    registry->setValue(people::WorkerPeriodBar::installationSetting, u"A1,B12"_s);
    // Gives the logged user the worker number 10, which decides the worker the register opens on.
    db().exec(u"UPDATE Uis SET OsCis = 10 WHERE KODUIS = 1"_s);
    const QDate today = clock.now().date();
    // Rows 1 and 2 belong to worker 10, today and 20 days ago; rows 3 and 4 to worker 20, today
    // and yesterday. The clock stands in January 2025 on a day for which yesterday is still in the
    // month and 20 days back is not, so row 2 falls outside the month.
    workRow(10, u"M1"_s, 1, today, 1.0);
    workRow(10, u"M1"_s, 2, today.addDays(-20), 1.0);
    workRow(20, u"M1"_s, 3, today, 1.0);
    workRow(20, u"M1"_s, 4, today.addDays(-1), 1.0);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        core::data::TableDataset &rows = r.rows();
        // Lists the numbers of the visible rows in their order. It walks the cursor to the end, so
        // the table no longer stands on a row afterwards.
        const auto listed = [&rows] {
            QList<int> numbers;
            for (rows.first(); !rows.eof(); rows.next())
                numbers << rows[u"ProfPC"_s].asInt();
            return numbers;
        };
        auto *picker = r.findChild<QComboBox *>(u"cxLookupComboBox1"_s);
        ASSERT_TRUE(picker);
        auto *name = r.findChild<QLabel *>(u"lJmenoPrac"_s);
        ASSERT_TRUE(name);
        // Opened on the user's own rows of the month.
        EXPECT_EQ(listed(), QList<int>{1});
        EXPECT_EQ(picker->currentData().toInt(), 10);
        EXPECT_EQ(name->text(), u"Adam Petr"_s);
        EXPECT_TRUE(r.workerPeriod().periodMode());
        EXPECT_EQ(r.workerPeriod().label(), u"1/2025"_s);

        // Setting the index in code does not emit activated, which QComboBox reserves for the
        // user's own choice, so the signal is sent by hand. The worker 0 stands for the empty
        // entry.
        const auto pick = [picker](int worker) {
            const int index = picker->findData(worker);
            picker->setCurrentIndex(index);
            Q_EMIT picker->activated(index);
        };
        // One action with the rows expected after it. The steps run in order on the same window,
        // so each starts from the worker and period the one before it left.
        struct Step
        {
            std::function<void()> act;
            QList<int> listed;
            const char *what;
        };
        // Returns the action to run later, so the item's name is captured by copy; the reference
        // parameter would no longer be valid by then.
        const auto period = [&r](const QString &item) {
            return [&r, item] { r.findChild<QAction *>(item)->trigger(); };
        };
        // Rows come by worker and then by date, which gives 2, 1, 4, 3 for the full list. Emptying
        // the picker drops the period too, since row 2 from the month before is back. Choosing
        // today then lists rows 1 and 3, and picking worker 10 within it leaves row 1.
        for (const Step &step :
             {Step{[&] { pick(20); }, {4, 3}, "another worker within the month"},
              Step{period(u"Dnes"_s), {3}, "today keeps to the worker"},
              Step{[&] { pick(0); }, {2, 1, 4, 3}, "emptied: no filter"},
              Step{period(u"Dnes"_s), {1, 3}, "no worker picked: the period alone"},
              Step{[&] { pick(10); }, {1}, "a pick within the period"}}) {
            step.act();
            EXPECT_EQ(listed(), step.listed) << step.what;
        }
        EXPECT_EQ(rows.filterText().isEmpty(), true) << "bound values, no filter text";
        // The table's own filter text is empty, so the description shown to the user is put
        // together separately, from the period's caption and the worker's condition.
        EXPECT_EQ(r.filter()->text(),
                  r.workerPeriod().days()->caption + u" AND (OsobniCislo=10)"_s);
        EXPECT_EQ(name->text(), u"Adam Petr"_s);
        pick(0);
        EXPECT_FALSE(r.workerPeriod().periodMode());
        EXPECT_FALSE(rows.isFiltered());
        EXPECT_TRUE(name->text().isEmpty());

        // "Výkaz práce" names the worker picked, else the user's own.
        QMenu *prints = r.findChild<QToolButton *>(u"btnTisk"_s)->menu();
        auto *report = prints->findChild<QAction *>(u"VykazPrace1"_s);
        ASSERT_TRUE(report);
        // The report's caption is worked out when the menu is about to show, so the signal is sent
        // again after each pick. With the picker emptied the name falls back to worker 10, the
        // user's own number.
        Q_EMIT prints->aboutToShow();
        EXPECT_EQ(report->text(), u"Výkaz práce [Adam Petr]"_s);
        pick(20);
        Q_EMIT prints->aboutToShow();
        EXPECT_EQ(report->text(), u"Výkaz práce [Beran Jan]"_s);
    });

    // A user without the picker: the quick periods list his own rows.
    loginAsUser(20);
    openRegisterFromMenu(u"PRACOVNCI2"_s, [&](QWidget &window) {
        auto &r = dynamic_cast<people::TfrmEvidUdrPrac &>(window);
        EXPECT_FALSE(r.findChild<QComboBox *>(u"cxLookupComboBox1"_s));
        // Rows 3 and 4, both in the current month; worker 10's row of today is not among them
        // although the user has no picker to narrow the list with.
        EXPECT_EQ(r.rows().recordCount(), 2) << "his own month";
        r.findChild<QAction *>(u"Vcera"_s)->trigger();
        ASSERT_EQ(r.rows().recordCount(), 1);
        EXPECT_EQ(r.rows()[u"ProfPC"_s].asInt(), 4);
    });
}

VELMARIS_INSTANTIATE_BACKENDS(WorkerRowsRegisterTest);

} // namespace
