/*
 * Drives the permit register and the plan view's permit command through their real windows, then
 * checks the database, the shared datasets and the printed PDF. Since the pickers are modal, a
 * test first arms a list of steps and then clicks; a timer hands each newly active modal window to
 * the next step while the click is still waiting. Steps usually move the dataset behind a picker,
 * tick rows in its grid and accept or reject the window. The datasets belong to shared modules, so
 * several tests also check that no filter stays on them. The second fixture builds on the first
 * and adds plan rows, so that a permit can be made from the maintenance plan.
 */
#include "PdfText.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "failures/forms/TfrmHlaseni.h"
#include "failures/forms/TfrmPovolenky.h"
#include "failures/forms/TfrmPovolenkyIntJou.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/forms/TfrmPlan.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// "Hromadné povolenky hlášení" opened from its menu item: permit 1, unfixed
// once, with report 10; reports 11 to 13 on no permit.
class PermitRegisterTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Later tests change settings with UPDATE Param, which would touch nothing if the table
        // had no row.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"L-01"_s}, {u"Nazev"_s, u"Lis"_s}});
        // No number is given: the first permit stored becomes 1, and the tests count on the next
        // one being 2.
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"MASTER"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, false},
                   {u"JeOdfix"_s, true},
                   {u"PocHlas"_s, 1}});
        // PocHlas above is 1 because only report 10 is put on the permit; a change here must keep
        // the two in step.
        for (int number : {10, 11, 12, 13}) {
            QVariantMap row{{u"PorHlas"_s, number},
                            {u"EvidCislo"_s, u"L-01"_s},
                            {u"Kdy"_s, clock.now()},
                            {u"Kdo"_s, u"MASTER"_s},
                            {u"Vyrizeno"_s, false}};
            if (number == 10)
                row[u"CisPovolenky"_s] = 1;
            insertRow(u"Hlaseni"_s, row);
        }
    }

    // Many queries passed here have no WHERE clause, so they hold only while the table has a
    // single row.
    QVariant value(const QString &sql) { return db().scalar(sql); }

    // State of one armed list of steps. It lives on the heap because the timer's handler keeps a
    // pointer to it after steps() has returned.
    struct StepRunner
    {
        std::vector<std::function<void(QWidget &)>> list;
        // Index of the step to run next, and so also the number of steps already started.
        size_t next = 0;
        // The pointer clears itself when the window is destroyed, so a later dialog that happens
        // to get the same address is not mistaken for the one already answered.
        QPointer<QWidget> answered;
        QTimer timer;
    };
    std::unique_ptr<StepRunner> runner;

    void TearDown() override
    {
        // The runner goes before the base takes its windows down: its steps may refer to locals of
        // a test that has ended, and no timeout may reach them now.
        runner.reset();
        ScreenTest::TearDown();
    }

    // Runs each step on the next modal window that is not the one before;
    // answers how many have run. The fixture owns the runner, so nothing of
    // it outlives the test whether or not every step ran.
    const size_t *steps(std::vector<std::function<void(QWidget &)>> list)
    {
        // Arming again destroys the former runner with its timer, so a counter pointer from an
        // earlier call must not be read after this. The list must hold at least one step, as the
        // first modal window takes entry 0.
        runner = std::make_unique<StepRunner>();
        runner->list = std::move(list);
        // An interval of zero fires whenever the event loop has nothing else to do. A modal dialog
        // runs an event loop of its own, so the steps are reached while the click that opened it
        // is still blocked.
        runner->timer.setInterval(0);
        // The handler holds a plain pointer to the runner. That is enough because the timer is the
        // runner's own member, and the connection ends with it.
        QObject::connect(&runner->timer, &QTimer::timeout, [r = runner.get()] {
            QWidget *modal = QApplication::activeModalWidget();
            // With no dialog up yet, or the last one still closing, the timer just goes on
            // polling. Without the second check one window would use up several steps.
            if (!modal || modal == r->answered)
                return;
            r->answered = modal;
            // A step may open a window of its own: no step starts inside another.
            r->timer.stop();
            // The index moves on before the step runs, so a step counts even if one of its
            // assertions ends it early.
            r->list[r->next++](*modal);
            // Once the last step has run the timer stays stopped, so the index cannot run past the
            // end of the list.
            if (r->next < r->list.size())
                r->timer.start();
        });
        runner->timer.start();
        // Steps run later, inside the click or trigger that follows, so the caller gets a pointer
        // and reads the count through it afterwards.
        return &runner->next;
    }

    // The report picker shows this shared dataset, so moving its cursor moves the picker's current
    // row.
    core::data::TableDataset &reports() { return module<core::modules::TDMdiag>().fftHlaseniAll; }
    // The report picker left on a report with OK, or without OK.
    std::function<void(QWidget &)> pickReport(int number)
    {
        // Captured by value, since the step runs long after this function has returned.
        return [this, number](QWidget &picker) {
            // Leaves the cursor on the report; with nothing ticked, OK takes the current row.
            ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
            qobject_cast<QDialog *>(&picker)->accept();
        };
    }
    // The picker left with OK after ticking these reports.
    std::function<void(QWidget &)> tickReports(QList<int> numbers)
    {
        return [this, numbers](QWidget &picker) {
            auto *window = qobject_cast<failures::TfrmHlaseni *>(&picker);
            ASSERT_NE(window, nullptr);
            // Ticks are kept by the grid as bookmarks, so each report must first be made current.
            ui::forms::DatasetGrid *grid = window->masterGrid();
            // Reports are ticked in the order given, which is also the order in which the journal
            // lines are expected.
            for (const int number : numbers) {
                ASSERT_TRUE(reports().locate(u"PorHlas"_s, {number}));
                grid->SelectedRows().select(reports().bookmark());
            }
            window->accept();
        };
    }
    // Static, so that it can stand in a list of steps as a plain function.
    static void leave(QWidget &picker) { qobject_cast<QDialog *>(&picker)->reject(); }
    // The workers' or the partners' list as the crew picker of permit 1.
    struct CrewList
    {
        // In this order: the name under which a filter is stored, the permit's crew table, the
        // register's button that opens the picker, and the column by which a row is found.
        QString file, table, button, key;
        QString picker; // the list's name, when checked
        // A reference to a module's shared dataset, the one the picker itself shows.
        core::data::TableDataset &rows;
    };
    struct CrewCase
    {
        const char *name;
        QString inputFilter; // empty: none stored
        // Number of rows the picker must show once the stored filter and the list's own rules are
        // applied.
        int listed;
        QList<int> ticked; // none: the current row
        // The whole expected journal text. Ticked rows give one line each with a line break after
        // it; a single current row gives its text without one.
        QString journal;
    };
    // "Přidat" under the stored input filter: the rows listed, those ticked
    // on the permit and in its journal.
    void pickCrew(const CrewList &list, const CrewCase &c)
    {
        SCOPED_TRACE(c.name);
        // Each case starts with an empty crew, journal and filter store, so the counts at the end
        // are those of this case alone.
        db().exec(u"DELETE FROM "_s + list.table);
        db().exec(u"DELETE FROM PovolenkyHlasJou"_s);
        db().exec(u"DELETE FROM UISFiltr"_s);
        if (!c.inputFilter.isEmpty())
            insertRow(u"UISFiltr"_s,
                      {{u"User"_s, 1},
                       {u"File"_s, list.file},
                       {u"JeVstupni"_s, true},
                       {u"Filter"_s, c.inputFilter}});
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            // Locals can be captured by reference here because the step runs inside the click()
            // below, before they go out of scope.
            const auto ran = steps({[&](QWidget &picker) {
                if (!list.picker.isEmpty())
                    EXPECT_EQ(picker.objectName(), list.picker);
                // Counted while the picker is open, as this is when the user's filter narrows the
                // list.
                EXPECT_EQ(list.rows.recordCount(), c.listed);
                auto *grid = picker.findChild<ui::forms::DatasetGrid *>();
                ASSERT_TRUE(grid);
                // With nothing to tick the loop does nothing, and OK below then takes the current
                // row.
                for (const int row : c.ticked) {
                    ASSERT_TRUE(list.rows.locate(list.key, {row}));
                    grid->SelectedRows().select(list.rows.bookmark());
                }
                qobject_cast<QDialog *>(&picker)->accept();
            }});
            form.findChild<QPushButton *>(list.button)->click();
            // Also shows that the picker opened at all; without a modal window no check in the
            // step would have run.
            EXPECT_EQ(*ran, 1u);
        });
        // No ticks still means one row, the current one.
        EXPECT_EQ(count(list.table), c.ticked.isEmpty() ? 1 : c.ticked.size());
        EXPECT_EQ(value(u"SELECT Zmeny FROM PovolenkyHlasJou"_s).toString(), c.journal);
    }
    static void leaveReportPicker(QWidget &picker)
    {
        EXPECT_TRUE(qobject_cast<failures::TfrmHlaseni *>(&picker));
        leave(picker);
    }
    static void closeRegister(QWidget &shown)
    {
        // Used as the last step where a command shows the register modally: closing it lets that
        // command return to the test.
        EXPECT_EQ(shown.objectName(), u"TfrmPovolenky"_s);
        shown.close();
    }
};

TEST_P(PermitRegisterTest, AReportPickedIsAttachedJournalledAndCounted)
{
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        EXPECT_EQ(form.objectName(), u"TfrmPovolenky"_s);
        auto *add = form.findChild<QPushButton *>(u"btnPridatHlas"_s);
        // The button is enabled because the seeded permit is not fixed.
        ASSERT_TRUE(add && add->isEnabled());
        // The step has to be armed before the click, which does not return until the picker is
        // closed.
        steps({pickReport(11)});
        add->click();
        EXPECT_EQ(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 11"_s).toInt(), 1);
        // The seeded count of 1 plus report 11 makes 2.
        EXPECT_EQ(value(u"SELECT PocHlas FROM PovolenkyHlas WHERE CisPovolenky = 1"_s).toInt(), 2);
        EXPECT_EQ(value(u"SELECT Zmeny FROM PovolenkyHlasJou"_s).toString(),
                  u"Přidáno hlášení č.11"_s);
        // The list shows the report, and detaching the current one counts again.
        form.findChild<QPushButton *>(u"btnOdstranitHlas"_s)->click();
        // Taking a report off brings the count from 2 back to 1.
        EXPECT_EQ(value(u"SELECT PocHlas FROM PovolenkyHlas WHERE CisPovolenky = 1"_s).toInt(), 1);
    });
}

TEST_P(PermitRegisterTest, ThreeTickedReportsMakeOneJournalRowOfThreeLines)
{
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        steps({tickReports({11, 12, 13})});
        form.findChild<QPushButton *>(u"btnPridatHlas"_s)->click();
        // Report 10 was there already, so three more make 4.
        EXPECT_EQ(value(u"SELECT PocHlas FROM PovolenkyHlas WHERE CisPovolenky = 1"_s).toInt(), 4);
        // Several ticked reports share one journal row, and each line ends with a line break,
        // unlike the single pick in the test before.
        EXPECT_EQ(value(u"SELECT Zmeny FROM PovolenkyHlasJou"_s).toString(),
                  u"Přidáno hlášení č.11\nPřidáno hlášení č.12\nPřidáno hlášení č.13\n"_s);
        EXPECT_EQ(count(u"PovolenkyHlasJou"_s), 1);
        // "Žurnál příkazu", "k příkazu": the panel on the permit's last row.
        form.findChild<QAction *>(u"kpkazu1"_s)->trigger();
        EXPECT_TRUE(form.findChild<QWidget *>(u"gpZurnal"_s)->isVisible());
        // The panel shows the text just written, so its data must be read afresh when it opens and
        // not when the register did.
        EXPECT_EQ(form.findChild<QPlainTextEdit *>(u"DBMemo1"_s)->toPlainText(),
                  u"Přidáno hlášení č.11\nPřidáno hlášení č.12\nPřidáno hlášení č.13\n"_s);
        // The panel's own button hides it again while the register stays open.
        form.findChild<QPushButton *>(u"btnZavritZurnal"_s)->click();
        EXPECT_FALSE(form.findChild<QWidget *>(u"gpZurnal"_s)->isVisible());
    });
}

TEST_P(PermitRegisterTest, ANewPermitLeftAtAnyPickerWritesNothing)
{
    // One type and one worker are enough here: each list then has a current row that a plain OK
    // can take.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    const auto accept = [](QWidget &picker) { qobject_cast<QDialog *>(&picker)->accept(); };
    struct Case
    {
        // The picker that is cancelled; the ones before it are answered with OK. The order is
        // reports, first repair type, workers.
        const char *leftAt;
        std::vector<std::function<void(QWidget &)>> pickers;
    } cases[] = {
        {"reports", {&PermitRegisterTest::leave}},
        {"repair type 1", {pickReport(11), &PermitRegisterTest::leave}},
        {"workers", {pickReport(11), accept, &PermitRegisterTest::leave}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.leftAt);
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            // The steps are passed as a copy, so the size of the case's own list can still be
            // compared afterwards.
            const auto ran = steps(c.pickers);
            form.findChild<QPushButton *>(u"btnNovaPovolenka"_s)->click();
            EXPECT_EQ(*ran, c.pickers.size());
            // Only the seeded permit 1 is there.
            EXPECT_EQ(count(u"PovolenkyHlas"_s), 1);
            EXPECT_EQ(count(u"PovolenkyHlasPrac"_s), 0);
            // Report 11 was picked in two of the cases and is still free: picks are held back
            // until the whole walk has been completed.
            EXPECT_TRUE(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 11"_s).isNull());
        });
    }
}

TEST_P(PermitRegisterTest, ANewPermitThroughEveryPickerIsWrittenWhole)
{
    // The three levels form a chain, A7 under EL and S1A7 under A7, so at each level the current
    // row fits the choice made before it.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"A7"_s}, {u"TypOpr1"_s, u"EL"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"S1A7"_s}, {u"TypOpr2"_s, u"A7"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    const auto accept = [](QWidget &picker) { qobject_cast<QDialog *>(&picker)->accept(); };
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        // Five pickers follow each other: reports, first type, workers, second type, third type.
        // Plain OK takes the single row of each list after the reports.
        const auto ran = steps({tickReports({11, 12}), accept, accept, accept, accept});
        form.findChild<QPushButton *>(u"btnNovaPovolenka"_s)->click();
        EXPECT_EQ(*ran, 5u);
        QSqlQuery permit = db().exec(u"SELECT PocHlas, TypOpr1, TypOpr2, TypOpr3, Poznamka, JeFix "
                                     "FROM PovolenkyHlas WHERE CisPovolenky = 2"_s);
        // On failure the recorded prompts are printed, as they may tell why no permit was written.
        ASSERT_TRUE(permit.next()) << prompt.texts().join(u'|').toStdString();
        EXPECT_EQ(permit.value(0).toInt(), 2);
        EXPECT_EQ(permit.value(1).toString(), u"EL"_s);
        EXPECT_EQ(permit.value(2).toString(), u"A7"_s);
        EXPECT_EQ(permit.value(3).toString(), u"S1A7"_s);
        // The remark is filled from the picked worker, surname first.
        EXPECT_EQ(permit.value(4).toString(), u"Dvořák Petr"_s);
        EXPECT_FALSE(permit.value(5).toBool());
        // Reports that come with a new permit are not journalled, whereas those added to an
        // existing one are.
        EXPECT_EQ(count(u"PovolenkyHlasJou"_s), 0);
    });
}

TEST_P(PermitRegisterTest, ANewPermitDropsTheListsFilterAndStandsOnIt)
{
    // Each type level needs a row, as the walk must reach its end for a permit to be written.
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"A7"_s}, {u"TypOpr1"_s, u"EL"_s}});
    insertRow(u"TypOpr3"_s, {{u"Typ3"_s, u"S1A7"_s}, {u"TypOpr2"_s, u"A7"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    // The user's list shows permit 1 only, which the new one would not pass.
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"PovolenkyHlas"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[CisPovolenky] = 1"_s}});
    const auto accept = [](QWidget &picker) { qobject_cast<QDialog *>(&picker)->accept(); };
    core::data::TableDataset &permits = module<core::modules::TDMdiag>().nxPovolenkyHlas;
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        auto &window = dynamic_cast<failures::TfrmPovolenky &>(form);
        // The stored filter has to be in force at first, otherwise finding it off later would
        // prove nothing.
        ASSERT_TRUE(window.filter() && window.filter()->lit());
        steps({pickReport(11), accept, accept, accept, accept});
        form.findChild<QPushButton *>(u"btnNovaPovolenka"_s)->click();
        // Permit 2 does not satisfy the condition for permit 1, so the filter must go before the
        // list can stand on the new row.
        EXPECT_FALSE(window.filter()->lit());
        EXPECT_EQ(permits[u"CisPovolenky"_s].value().toInt(), 2);
    });
}

TEST_P(PermitRegisterTest, OneInstallationsLevel3TypesAreThoseOfTheReportsCostCentre)
{
    // The installation's own code, looked up in the list that the setting below holds.
    db().exec(u"UPDATE Param SET AdrKod = 'K1'"_s);
    // The picked report brings the cost centre S1 into the choice of third-level types.
    db().exec(u"UPDATE Hlaseni SET NaklStredisko = 'S1' WHERE PorHlas = 11"_s);
    insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
    insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"A7"_s}, {u"TypOpr1"_s, u"EL"_s}});
    // With cost centre S1 and second type A7, S1A7 and S1B7 fit. S2A7 has another cost centre and
    // S1A8 another last digit, so each of them shows one half of the pattern.
    for (const QString type : {u"S1A7"_s, u"S1B7"_s, u"S2A7"_s, u"S1A8"_s})
        insertRow(u"TypOpr3"_s, {{u"Typ3"_s, type}, {u"TypOpr2"_s, u"A7"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    core::data::TableDataset &level3 = module<core::modules::TDM2>().fftTypOpr3;
    const auto accept = [](QWidget &picker) { qobject_cast<QDialog *>(&picker)->accept(); };
    struct Case
    {
        // The setting is a list separated by commas, with spaces allowed: "X, K1" contains this
        // installation, "X" does not, and then all four types are offered.
        QString installations;
        QStringList offered;
    } cases[] = {{u"X, K1"_s, {u"S1A7"_s, u"S1B7"_s}},
                 {u"X"_s, {u"S1A7"_s, u"S1A8"_s, u"S1B7"_s, u"S2A7"_s}}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.installations.toStdString());
        // Set before the register is opened, so that each case runs under its own value.
        registry->setValue(u"Permits/Level3ByCostCentre"_s, c.installations);
        QStringList offered;
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            // The fifth step reads the list while its picker is open, since the narrowing lasts no
            // longer than that.
            const auto ran = steps({pickReport(11), accept, accept, accept, [&](QWidget &picker) {
                                        for (level3.first(); !level3.eof(); level3.next())
                                            offered << level3[u"Typ3"_s].asString();
                                        // Closing the last picker abandons the walk, which is why
                                        // report 11 is still free for the next case.
                                        picker.close();
                                    }});
            form.findChild<QPushButton *>(u"btnNovaPovolenka"_s)->click();
            EXPECT_EQ(*ran, 5u);
        });
        // The order of the list is not under test; the expected lists are written in sorted order.
        offered.sort();
        EXPECT_EQ(offered, c.offered);
        EXPECT_FALSE(level3.isFiltered()) << "the pattern does not stay on the shared list";
        EXPECT_TRUE(value(u"SELECT CisPovolenky FROM Hlaseni WHERE PorHlas = 11"_s).isNull());
    }
}

TEST_P(PermitRegisterTest, TheReportFormsNewWorkOrderRunsBeforeTheRegisterShows)
{
    // "Založit opravu" runs this command with the report: "Nový příkaz"
    // opens the report picker, then the register shows.
    const auto ran = steps({leaveReportPicker, closeRegister});
    // The call returns after both modal windows have been closed, so the count can be read right
    // away.
    window->shell().screens.open(u"TfrmPovolenkyNovyPrikaz"_s, u"11"_s);
    EXPECT_EQ(*ran, 2u);
    // Leaving the report picker gives up the new permit, but the register is still shown.
    EXPECT_EQ(count(u"PovolenkyHlas"_s), 1);
}

TEST_P(PermitRegisterTest, TheStartWithANewPermitShowsTheRegisterFirst)
{
    // One installation's "Vystavení povolenky" runs this command: the
    // register shows, then "Nový příkaz" opens the report picker on it.
    const auto ran = steps({[](QWidget &shown) {
                                // This step leaves the register open on purpose. The picker then
                                // comes up over it, and once that is left the register is the
                                // active window again. As the last window answered was the picker,
                                // the register is taken as a new one by the third step.
                                EXPECT_EQ(shown.objectName(), u"TfrmPovolenky"_s);
                                EXPECT_TRUE(shown.isVisible());
                            },
                            leaveReportPicker, closeRegister});
    window->shell().screens.open(u"TfrmPovolenkyStart"_s, u"11"_s);
    // Three steps for two windows: the register is met before and after the picker.
    EXPECT_EQ(*ran, 3u);
    EXPECT_EQ(count(u"PovolenkyHlas"_s), 1);
}

TEST_P(PermitRegisterTest, UnfixingAFixedPermitEnablesItsChanges)
{
    // Turns the seeded state round, from once unfixed to fixed and not yet unfixed.
    db().exec(u"UPDATE PovolenkyHlas SET JeFix = ?, JeOdfix = ?"_s, {true, false});
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        auto *add = form.findChild<QPushButton *>(u"btnPridatHlas"_s);
        // A fixed permit takes no more reports.
        EXPECT_FALSE(add->isEnabled());
        form.findChild<QAction *>(u"Odfixace"_s)->trigger();
        // The button changes in the open window, without the register being opened again.
        EXPECT_TRUE(add->isEnabled());
        EXPECT_TRUE(value(u"SELECT JeOdfix FROM PovolenkyHlas"_s).toBool());
        // Unfixing leaves a journal row naming the user who did it.
        EXPECT_EQ(value(u"SELECT KdoOdfix FROM PovolenkyHlasJou"_s).toString(), u"MASTER"_s);
    });
}

TEST_P(PermitRegisterTest, FixingWithoutTheSecondRepairTypeIsRefused)
{
    // Just the first type is filled in, so the second is the one the refusal has to name.
    db().exec(u"UPDATE PovolenkyHlas SET TypOpr1 = 'EL'"_s);
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        auto *fix = form.findChild<QAction *>(u"Fixace1"_s);
        ASSERT_TRUE(fix && fix->isEnabled());
        fix->trigger();
        EXPECT_EQ(prompt.lastText(), u"Vyplňte TypOpr2"_s);
        // A refusal leaves the permit as it was and the command ready for another try.
        EXPECT_FALSE(value(u"SELECT JeFix FROM PovolenkyHlas"_s).toBool());
        EXPECT_TRUE(fix->isEnabled());
    });
}

TEST_P(PermitRegisterTest, ThePrintSaysUnfixedUntilThePermitIsFixed)
{
    // Both types are needed, as fixing is refused without the second.
    db().exec(u"UPDATE PovolenkyHlas SET TypOpr1 = 'EL', TypOpr2 = 'A7'"_s);
    // Fixing writes a maintenance record for the permit's report. The kind of maintenance named in
    // this setting must exist, so the next line adds it.
    db().exec(u"UPDATE UisParam SET ImplOsOpr = 'OPR'"_s);
    insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, u"OPR"_s}, {u"Interval"_s, 0}, {u"RidU"_s, u"O"_s}});
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        form.findChild<QAction *>(u"Povolenka1"_s)->trigger();
        // The PDF sets "fi" as one glyph.
        const auto text = [this] {
            // The joined glyph has to be split again, otherwise the search for the word
            // "nefixováno" would miss it in either print.
            return reportingtest::PdfText(printFile).words().replace(QChar(0xFB01), u"fi"_s);
        };
        const QString before = text();
        EXPECT_TRUE(before.contains(u"Povolenka č. 1"_s)) << before.toStdString();
        EXPECT_TRUE(before.contains(u"nefixováno!"_s)) << before.toStdString();
        // With the first file gone, the second text can only come from the print that fixing
        // starts.
        QFile::remove(printFile);
        // Fixing prints once it is committed.
        form.findChild<QAction *>(u"Fixace1"_s)->trigger();
        ASSERT_TRUE(value(u"SELECT JeFix FROM PovolenkyHlas"_s).toBool())
            << prompt.texts().join(u'|').toStdString();
        const QString after = text();
        EXPECT_TRUE(after.contains(u"Povolenka č. 1"_s)) << after.toStdString();
        EXPECT_FALSE(after.contains(u"nefixováno!"_s));
        EXPECT_TRUE(after.contains(u"L-01"_s));
        // One record for report 10, the only one on the permit.
        EXPECT_EQ(count(u"Udrzby"_s), 1);
        // Fixing locks the permit in the open window as well.
        EXPECT_FALSE(form.findChild<QPushButton *>(u"btnPridatHlas"_s)->isEnabled());
    });
}

TEST_P(PermitRegisterTest, TheUsersInputFilterAndFindAnyPartOfARemark)
{
    // Adds permits 2 and 3, in this order.
    for (const QString remark : {u"Dvořák Petr"_s, u"Malá Eva"_s})
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"MASTER"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, false},
                   {u"Poznamka"_s, remark},
                   {u"PocHlas"_s, 0}});
    insertRow(u"UISFiltr"_s,
              {{u"User"_s, 1},
               {u"File"_s, u"PovolenkyHlas"_s},
               {u"JeVstupni"_s, true},
               {u"Filter"_s, u"[CisPovolenky] >= 2"_s}});
    core::data::TableDataset &permits = module<core::modules::TDMdiag>().nxPovolenkyHlas;
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        auto &window = dynamic_cast<failures::TfrmPovolenky &>(form);
        // Three permits are stored; the filter hides number 1.
        EXPECT_EQ(permits.recordCount(), 2);
        ASSERT_TRUE(window.filter());
        EXPECT_TRUE(window.filter()->lit());
        EXPECT_EQ(permits[u"CisPovolenky"_s].value().toInt(), 3) << "on the last permit";
        // "Najít": part of a name, case aside, from the first row; then a
        // text that is nowhere is told and the list stays.
        prompt.queueInput(u"DVOŘ"_s);
        // The dialog asks again after a search, so a second entry is queued with which it is left.
        prompt.queueInput(QString());
        form.findChild<QPushButton *>(u"LMDButton1"_s)->click();
        // The list stood on permit 3 and the match is on 2, so the search began at the first row
        // and not at the current one.
        EXPECT_EQ(permits[u"CisPovolenky"_s].value().toInt(), 2);
        prompt.queueInput(u"nikdo"_s);
        form.findChild<QPushButton *>(u"LMDButton1"_s)->click();
        // A search without a match leaves the cursor where the last one put it.
        EXPECT_EQ(permits[u"CisPovolenky"_s].value().toInt(), 2);
        EXPECT_FALSE(prompt.texts().isEmpty());
    });
    // The dataset outlives the window, so a filter left behind would narrow it for its next user.
    EXPECT_FALSE(permits.isFiltered()) << "no filter is left on the shared permits";
}

TEST_P(PermitRegisterTest, FindGoesOnBackwardsOnceItReachesTheLastPermit)
{
    // These become permits 2, 3 and 4, and all of them match "oprava"; permit 1 has no remark.
    for (const QString remark : {u"Oprava lisu"_s, u"Oprava pily"_s, u"Oprava lisu 2"_s})
        insertRow(u"PovolenkyHlas"_s,
                  {{u"KdoZalozil"_s, u"MASTER"_s},
                   {u"KdyZalozil"_s, clock.now()},
                   {u"JeFix"_s, false},
                   {u"Poznamka"_s, remark},
                   {u"PocHlas"_s, 0}});
    core::data::TableDataset &permits = module<core::modules::TDMdiag>().nxPovolenkyHlas;
    struct Case
    {
        // The walk goes 2, 3, 4, then turns back over 3 to 2. The sixth search finds no match
        // before permit 2, so it stays there and the message appears.
        int searches; // "oprava" typed so many times, then the dialog left
        int permit;   // where the list stands
        bool told;    // "nebyl nalezen"
    } cases[] = {{1, 2, false}, {2, 3, false}, {3, 4, false},
                 {4, 3, false}, {5, 2, false}, {6, 2, true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.searches);
        // Messages from the case before would otherwise be found by the check below.
        prompt.clear();
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            // One opening of the dialog serves all searches of a case, so it is the repeated
            // search within it that moves on.
            for (int i = 0; i < c.searches; ++i)
                prompt.queueInput(u"oprava"_s);
            prompt.queueInput(QString());
            form.findChild<QPushButton *>(u"LMDButton1"_s)->click();
            EXPECT_EQ(permits[u"CisPovolenky"_s].value().toInt(), c.permit);
            EXPECT_EQ(prompt.texts().contains(u"Hledaný text \"oprava\" nebyl nalezen."_s), c.told)
                << prompt.texts().join(u'|').toStdString();
        });
    }
}

TEST_P(PermitRegisterTest, WorkersTickedInTheirListUnderTheUsersInputFilter)
{
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8}, {u"Prijmeni"_s, u"Malá"_s}, {u"Jmeno"_s, u"Eva"_s}});
    // Worker 9 is inactive, and the two cases treat him differently.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 9},
               {u"Prijmeni"_s, u"Novák"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"JeNeaktivni"_s, true}});
    // The picker's name is left empty, which leaves out the check of the window's name.
    const CrewList workers{u"Pracovnici"_s,
                           u"PovolenkyHlasPrac"_s,
                           u"btnPridatPrac"_s,
                           u"OsobniCislo"_s,
                           {},
                           module<core::modules::TDM>().fftPracovnici};
    // Three are listed without a filter, the inactive one included. With "[OsobniCislo] >= 8"
    // workers 8 and 9 would fit, but 9 is inactive, so 8 is the one row left and becomes the
    // current one.
    const CrewCase cases[] = {
        // Without a stored filter the list is as the workers' list keeps it.
        {"two ticked",
         {},
         3,
         {7, 8},
         u"Přidán pracovník č.7 Dvořák Petr\nPřidán pracovník č.8 Malá Eva\n"_s},
        // The stored filter keeps the inactive worker out too.
        {"input filter", u"[OsobniCislo] >= 8"_s, 1, {}, u"Přidán pracovník č.8 Malá Eva"_s},
    };
    for (const CrewCase &c : cases)
        pickCrew(workers, c);
}

TEST_P(PermitRegisterTest, PartnersTickedInTheirListUnderTheUsersInputFilter)
{
    // Partner 5 is inactive and must not be offered in either case.
    for (const auto &[code, name, inactive] :
         {std::tuple{3, u"Alfa"_s, false}, std::tuple{4, u"Beta"_s, false},
          std::tuple{5, u"Gama"_s, true}})
        insertRow(u"Partneri"_s,
                  {{u"Kod"_s, code}, {u"Nazev"_s, name}, {u"JeNeaktivni"_s, inactive}});
    const CrewList partners{u"Partneri"_s,          u"PovolenkyHlasPartneri"_s,
                            u"btnPridatPartnera"_s, u"Kod"_s,
                            u"TfrmCisPartneri"_s,   module<core::modules::TDM2>().fftPartneri};
    // Unlike the workers' list, this one hides the inactive partner even with no stored filter:
    // two of three are listed.
    const CrewCase cases[] = {
        {"two ticked", {}, 2, {3, 4}, u"Přidán partner č.3 Alfa\nPřidán partner č.4 Beta\n"_s},
        // The stored filter keeps the inactive partner out too.
        {"input filter", u"[Kod] >= 4"_s, 1, {}, u"Přidán partner č.4 Beta"_s},
    };
    for (const CrewCase &c : cases)
        pickCrew(partners, c);
}

// Reports 10 (on permit 1), 11 and 12 by NOVAK, 12 resolved; 13 by MASTER.
TEST_P(PermitRegisterTest, TheReportPickerOffersFreeReportsUnderTheUsersInputFilter)
{
    // Report 10 is already on a permit and 12 becomes resolved, so neither may be offered, though
    // both match the filter on NOVAK.
    db().exec(u"UPDATE Hlaseni SET Kdo = 'NOVAK' WHERE PorHlas IN (10, 11, 12)"_s);
    db().exec(u"UPDATE Hlaseni SET Vyrizeno = ? WHERE PorHlas = 12"_s, {true});
    struct Case
    {
        const char *name;
        QString inputFilter; // empty: none stored
        // Without a filter 11 and 13 are left. The filter then drops 13, which is by MASTER, and
        // does not bring 10 or 12 back.
        QList<int> offered;
    } cases[] = {
        {"no stored filter", {}, {11, 13}},
        {"one reporter", u"[Kdo] = 'NOVAK'"_s, {11}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case stored.
        db().exec(u"DELETE FROM UISFiltr"_s);
        if (!c.inputFilter.isEmpty())
            insertRow(u"UISFiltr"_s,
                      {{u"User"_s, 1},
                       {u"File"_s, u"Hlaseni"_s},
                       {u"JeVstupni"_s, true},
                       {u"Filter"_s, c.inputFilter}});
        QList<int> offered;
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            const auto ran = steps({[&](QWidget &picker) {
                // Read inside the step, as the narrowing to free reports is meant for the open
                // picker.
                for (reports().first(); !reports().eof(); reports().next())
                    offered << reports()[u"PorHlas"_s].value().toInt();
                leave(picker);
            }});
            form.findChild<QPushButton *>(u"btnPridatHlas"_s)->click();
            EXPECT_EQ(*ran, 1u);
        });
        // The numbers are compared in the order in which the picker lists them.
        EXPECT_EQ(offered, c.offered);
        // The failure register's own list is as it was.
        EXPECT_FALSE(reports().filterText().contains(u"CisPovolenky"_s));
    }
}

TEST_P(PermitRegisterTest, TheOtherPrintsAndTheResetOfTheirLayouts)
{
    struct Case
    {
        // Object name of the print's menu item; the item that resets its layout has the same name
        // with "Nastavit" in front.
        QString print;
        QString title;
    } cases[] = {{u"Pracovnprkaz1"_s, u"Pracovní příkaz . 1"_s},
                 {u"Povolenka2"_s, u"Povolenka č. 1"_s}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.print.toStdString());
        // Each print writes to the same file, so the old one is removed lest its text be read
        // again.
        QFile::remove(printFile);
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            form.findChild<QAction *>(c.print)->trigger();
            const QString text =
                reportingtest::PdfText(printFile).words().replace(QChar(0xFB01), u"fi"_s);
            EXPECT_TRUE(text.contains(c.title)) << text.toStdString();
            EXPECT_TRUE(text.contains(u"nefixováno!"_s));
            // With no layout of its own stored the reset still tells its effect.
            prompt.queueAnswer(core::Prompt::Answer::Yes);
            // The confirmation is asked inside this trigger, so its answer had to be queued
            // before.
            form.findChild<QAction *>(u"Nastavit"_s + c.print)->trigger();
            EXPECT_TRUE(prompt.texts().contains(
                u"Chcete opravdu nastavit zpět původní šablonu pracovního příkazu?"_s));
            EXPECT_EQ(prompt.lastText(), u"Změna se projeví až při dalším spuštění programu."_s);
        });
    }
}

TEST_P(PermitRegisterTest, ThePrintsCarryTheFormAndTheTablesOfReportsWorkersAndPartners)
{
    // Worker 7 and partner 5 are first entered in their lists and then put on permit 1, as the
    // prints take names and trade from the lists.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Prijmeni"_s, u"Dvořák"_s},
               {u"Jmeno"_s, u"Petr"_s},
               {u"KodProfs"_s, u"ZAM"_s}});
    insertRow(u"Partneri"_s, {{u"Kod"_s, 5}, {u"Nazev"_s, u"Stavby Brno"_s}});
    insertRow(u"PovolenkyHlasPrac"_s, {{u"CisPovolenky"_s, 1}, {u"OsobniCislo"_s, 7}});
    insertRow(u"PovolenkyHlasPartneri"_s,
              {{u"CisPovolenky"_s, 1}, {u"Dodavatel"_s, 5}, {u"PocPrac"_s, 3}});
    // The short text of report 10 appears as its description of work in the printed table.
    db().exec(u"UPDATE Hlaseni SET ZkratkaHlas = 'Výměna ložiska' WHERE PorHlas = 10"_s);
    // Headings and the single row as one run of words, the way they are taken out of the PDF.
    const QString reports = u"číslo hlášení Popis práce Evid. číslo aparátu Název aparátu "
                            "Čárový kód hlášení příloha 10 Výměna ložiska L-01"_s;
    const QString crew = u"Práci provádí : Jméno Osobní číslo Profese Dvořák Petr 7 ZAM "
                         "Partneřií : Název Kód počet pracovníků Stavby Brno 5 3"_s;
    struct Case
    {
        QString print;
        // Exact page count. Both permits take three pages with their tables on the last; the work
        // order has everything on one.
        int pages;
        QString first;  // the first page
        int tablesPage; // where the tables start
    } cases[] = {
        {u"Povolenka1"_s, 3,
         u"Povolenka č. 1 nefixováno! Vystavil : Jana Správcová Dne : 3.1.2025 "
         "Platí dne : 03.01. 2025 Popis práce : viz příloha"_s,
         3},
        {u"Povolenka2"_s, 3, u"Povolenka č. 1 nefixováno! Vystavil : Jana Správcová"_s, 3},
        {u"Pracovnprkaz1"_s, 1, u"Pracovní příkaz . 1 nefixováno!"_s, 1},
    };
    // The three prints run from one opened register, so none may change the permit for the next.
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        for (const Case &c : cases) {
            SCOPED_TRACE(c.print.toStdString());
            QFile::remove(printFile);
            form.findChild<QAction *>(c.print)->trigger();
            const reportingtest::PdfText pdf(printFile);
            EXPECT_EQ(pdf.pages(), c.pages) << prompt.texts().join(u'|').toStdString();
            // The PDF sets "fi" as one glyph.
            const QString first = pdf.words(1).replace(QChar(0xFB01), u"fi"_s);
            EXPECT_TRUE(first.contains(c.first)) << first.toStdString();
            // The same report and crew tables are expected in all three prints, just on different
            // pages.
            const QString tables = pdf.words(c.tablesPage);
            EXPECT_TRUE(tables.contains(reports)) << tables.toStdString();
            EXPECT_TRUE(tables.contains(crew)) << tables.toStdString();
        }
        // Without workers and partners their tables keep their titles.
        db().exec(u"DELETE FROM PovolenkyHlasPrac"_s);
        // The links to the permit are removed, while the worker and the partner stay in their own
        // lists.
        db().exec(u"DELETE FROM PovolenkyHlasPartneri"_s);
        QFile::remove(printFile);
        form.findChild<QAction *>(u"Pracovnprkaz1"_s)->trigger();
        const QString text = reportingtest::PdfText(printFile).words();
        // Here the headings follow directly on the report row and on each other, with no crew row
        // between them.
        EXPECT_TRUE(text.contains(u"L-01 Práci provádí : Jméno Osobní číslo Profese Partneřií : "
                                  "Název Kód počet pracovníků"_s))
            << text.toStdString();
    });
}

TEST_P(PermitRegisterTest, TheQuestionnaireJournalsOnlyAChange)
{
    // The questionnaire is opened for a fixed permit. Column names that begin with a digit must be
    // quoted in SQL.
    db().exec(u"UPDATE PovolenkyHlas SET JeFix = ?, \"2_3\" = ?"_s, {true, u"Přilba"_s});
    // The choices offered for answer 2_3; the stored one is among them, so the box can show it at
    // first.
    for (const QString choice : {u"Kukla"_s, u"Přilba"_s})
        insertRow(u"CisPovolenkyHlas"_s, {{u"CisUdaj"_s, u"2_3"_s}, {u"Hodnota"_s, choice}});
    struct Case
    {
        const char *name;
        QString chosen; // empty: nothing chosen
        // A change gives a pair of rows, one with the state before and one with the state after;
        // opening and closing alone gives none.
        int rows;
    } cases[] = {{"no change", {}, 0}, {"2_3 changed", u"Kukla"_s, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is emptied so that the count belongs to this case.
        db().exec(u"DELETE FROM PovolenkyHlasIntJou"_s);
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            auto *fill = form.findChild<QPushButton *>(u"btnVyplnPovolenku"_s);
            ASSERT_TRUE(fill && fill->isEnabled());
            // Hidden unless the user's form overrides show it.
            EXPECT_FALSE(fill->isVisibleTo(&form));
            const auto ran = steps({[&](QWidget &questionnaire) {
                EXPECT_EQ(questionnaire.objectName(), u"TfrmPovolenkaInt"_s);
                auto *list = questionnaire.findChild<QComboBox *>(u"cb2_3"_s);
                ASSERT_TRUE(list);
                EXPECT_EQ(list->currentText(), u"Přilba"_s);
                if (!c.chosen.isEmpty()) {
                    const int index = list->findText(c.chosen);
                    // Setting the index from code does not emit activated(), which Qt keeps for a
                    // choice by the user. It is emitted by hand so that the form takes the answer.
                    list->setCurrentIndex(index);
                    Q_EMIT list->activated(index);
                }
                questionnaire.close();
            }});
            // A click from code works on an enabled button even when it is hidden.
            fill->click();
            EXPECT_EQ(*ran, 1u);
        });
        // Counted after the register has closed, so whatever was written on leaving is included.
        EXPECT_EQ(count(u"PovolenkyHlasIntJou"_s), c.rows);
        if (c.rows)
            EXPECT_EQ(
                value(u"SELECT \"2_3\" FROM PovolenkyHlasIntJou WHERE Stav = 'NEW'"_s).toString(),
                c.chosen);
    }
}

// The answers without a list: a tick and typed texts, a text that is no
// answer told and left unwritten.
TEST_P(PermitRegisterTest, TheQuestionnairesOtherAnswersAreWrittenByTheirTypes)
{
    // The questionnaire is opened on a fixed permit, as in the test before.
    db().exec(u"UPDATE PovolenkyHlas SET JeFix = ?"_s, {true});
    openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
        const auto ran = steps({[&](QWidget &questionnaire) {
            auto *tick = questionnaire.findChild<QCheckBox *>(u"cb0_3"_s);
            auto *count = questionnaire.findChild<QLineEdit *>(u"edt1_12_2"_s);
            // Section 4 is on the second page.
            auto *date = questionnaire.findChild<QWidget *>(u"TabSheet2"_s)
                             ->findChild<QLineEdit *>(u"edt4_3_1"_s);
            ASSERT_TRUE(tick && count && date);
            tick->click();
            // Text set from code neither counts as modified nor emits editingFinished(). Both are
            // supplied so that the field is handled as if the user had typed and left it.
            const auto type = [](QLineEdit *edit, const QString &text) {
                edit->setText(text);
                edit->setModified(true);
                Q_EMIT edit->editingFinished();
            };
            // 300 is refused with a message that begins with the field's name, and the column
            // stays empty.
            type(count, u"300"_s);
            EXPECT_TRUE(prompt.lastText().startsWith(u"1_12_2: "_s));
            EXPECT_TRUE(value(u"SELECT \"1_12_2\" FROM PovolenkyHlas"_s).isNull());
            // The same field takes a valid number right after the refusal.
            type(count, u"12"_s);
            // Typed as day, month, year; it must be stored as 3 May 2024.
            type(date, u"3.5.2024"_s);
            questionnaire.close();
        }});
        form.findChild<QPushButton *>(u"btnVyplnPovolenku"_s)->click();
        EXPECT_EQ(*ran, 1u);
    });
    QSqlQuery row = db().exec(u"SELECT \"0_3\", \"1_12_2\", \"4_3_1\" FROM PovolenkyHlas"_s);
    ASSERT_TRUE(row.next());
    EXPECT_TRUE(row.value(0).toBool());
    EXPECT_EQ(row.value(1).toInt(), 12);
    EXPECT_EQ(row.value(2).toDate(), QDate(2024, 5, 3));
    // Three answers were written but there are just two rows: the pair covers the whole visit to
    // the questionnaire, not each answer.
    EXPECT_EQ(count(u"PovolenkyHlasIntJou"_s), 2);
}

TEST_P(PermitRegisterTest, TheQuestionnaireJournalOfThePermitOrOfAll)
{
    // Two rows for permit 1 and one for permit 7, so the journal of the current permit and the
    // journal of all differ in length.
    for (const int permit : {1, 1, 7})
        insertRow(u"PovolenkyHlasIntJou"_s,
                  {{u"State"_s, u"edit"_s},
                   {u"Stav"_s, u"OLD"_s},
                   {u"KodUIS"_s, 1},
                   {u"Kdo"_s, u"MASTER"_s},
                   {u"Kdy"_s, clock.now()},
                   {u"CisPovolenky"_s, permit}});
    struct Case
    {
        // The first menu item shows the current permit's rows, 2; the second shows all, 3.
        QString item;
        int rows;
    } cases[] = {{u"kpovolence1"_s, 2}, {u"ve2"_s, 3}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.item.toStdString());
        openFromMenu(u"Hromadnpovolenkyhlen1"_s, [&](QWidget &form) {
            // Minus one stands for a journal that was not opened, so that it cannot pass for an
            // empty one.
            int shown = -1;
            const auto ran = steps({[&](QWidget &journal) {
                auto *view = qobject_cast<failures::TfrmPovolenkyIntJou *>(&journal);
                ASSERT_TRUE(view);
                // The rows are counted only if the query is open; otherwise the mark above stays
                // and the check below fails.
                if (view->rows().isActive())
                    shown = view->rows().recordCount();
                journal.close();
            }});
            form.findChild<QAction *>(c.item)->trigger();
            EXPECT_EQ(*ran, 1u);
            EXPECT_EQ(shown, c.rows) << prompt.texts().join(u"|"_s).toStdString();
        });
    }
}

// The plan view's "Povolenka": machines L-01 to L-03 each with a free row
// of kind "M1" (2 hours), L-04 with a skipped one.
class PermitFromPlanViewTest : public PermitRegisterTest
{
protected:
    void SetUp() override
    {
        // Brings permit 1, reports 10 to 13 and machine L-01. The check for a skip is repeated
        // here because the base's return does not end this function.
        PermitRegisterTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // There is no third-level type in this fixture, and the walks below have no picker for
        // one.
        insertRow(u"TypOpr1"_s, {{u"Typ1"_s, u"EL"_s}, {u"Nazev"_s, u"Elektro"_s}});
        insertRow(u"TypOpr2"_s, {{u"Typ2"_s, u"A7"_s}, {u"TypOpr1"_s, u"EL"_s}});
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7}, {u"Prijmeni"_s, u"Dvořák"_s}, {u"Jmeno"_s, u"Petr"_s}});
        // Relies on the row in Param that the base fixture makes sure of.
        db().exec(u"UPDATE Param SET TypHlasProPrevenci = 'PREV'"_s);
        db().exec(u"UPDATE UisParam SET ImplOsOpr = 'OPR'"_s);
        // The kind named in ImplOsOpr has to exist, as the walk ends with fixing the permit.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"OPR"_s}, {u"Interval"_s, 0}, {u"RidU"_s, u"O"_s}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"M1"_s},
                   {u"Interval"_s, 30},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Popis40"_s, u"Mazání"_s},
                   {u"ImplHodin"_s, 2}});
        // L-01 is already there from the base fixture.
        for (const QString &machine : {u"L-02"_s, u"L-03"_s, u"L-04"_s})
            insertRow(u"Stroje"_s, {{u"EvidCislo"_s, machine}, {u"Nazev"_s, u"Lis"_s}});
        for (const QString &machine : {u"L-01"_s, u"L-02"_s, u"L-03"_s, u"L-04"_s})
            insertRow(u"Plan"_s,
                      {{u"EvidCisloStroje"_s, machine},
                       {u"DruhUdrzby"_s, u"M1"_s},
                       {u"PC"_s, 4},
                       {u"DatumP"_s, clock.now()},
                       {u"Stupen"_s, 1},
                       {u"RadaStup"_s, 0},
                       {u"RidU"_s, u"KAL"_s},
                       {u"TypUdr"_s, u"Stupnovita"_s},
                       {u"JeKzapisu"_s, true},
                       {u"JeVynech"_s, machine == u"L-04"_s},
                       {u"JeZapis"_s, false},
                       {u"Nazev"_s, u"Lis"_s}});
    }

    // The plan view from its screen, as the user opens it.
    maintenance::TfrmPlan *openPlan()
    {
        window->shell().screens.open(u"TfrmPlan"_s);
        // The view is found by its class among the top-level windows; the callers stop if there is
        // none.
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (auto *plan = qobject_cast<maintenance::TfrmPlan *>(shown))
                return plan;
        return nullptr;
    }
    // Both the plan view and its picker show this shared dataset, so locating a row here moves the
    // picker.
    core::data::TableDataset &plan() { return module<core::modules::TDM>().fftPlan; }

    // The plan picker left with OK after ticking these machines' rows.
    std::function<void(QWidget &)> tickPlanRows(QStringList machines)
    {
        // The list of machines is copied into the step, which runs after this function has
        // returned.
        return [this, machines](QWidget &picker) {
            auto *view = qobject_cast<maintenance::TfrmPlan *>(&picker);
            ASSERT_NE(view, nullptr);
            // The picker is of the same class as the plan view and is told apart by its selection
            // mode.
            EXPECT_TRUE(view->selectionMode());
            // Only rows free to write are offered.
            EXPECT_FALSE(plan().locate(u"EvidCisloStroje"_s, {u"L-04"_s}));
            // The order of ticking is the order in which the reports are expected to be numbered.
            for (const QString &machine : machines) {
                ASSERT_TRUE(plan().locate(u"EvidCisloStroje"_s, {machine}));
                view->masterGrid()->SelectedRows().select(plan().bookmark());
            }
            view->accept();
        };
    }
    // Takes the current row of whatever picker is open; static, so that it can be listed as a
    // step.
    static void accept(QWidget &picker) { qobject_cast<QDialog *>(&picker)->accept(); }
    QAction *permitItem(maintenance::TfrmPlan &view)
    {
        // The command sits in the popup menu of the grid, so it is looked up there by its object
        // name.
        return view.masterGrid()->popupMenu()->findChild<QAction *>(u"Povolenka"_s);
    }
};

TEST_P(PermitFromPlanViewTest, TickedRowsGetReportsEntriesAndAFixedPermit)
{
    maintenance::TfrmPlan *view = openPlan();
    ASSERT_TRUE(view);
    int entries = 0;
    // Counts the entry forms and leaves each without saving, which must not undo the permit.
    const auto entry = [&entries](QWidget &form) {
        EXPECT_EQ(form.objectName(), u"TfrmZapisUdrzby"_s);
        ++entries;
        leave(form);
    };
    // Seven windows: plan rows, first type, workers, second type, then one entry form for each of
    // the three machines.
    const auto ran = steps({tickPlanRows({u"L-01"_s, u"L-02"_s, u"L-03"_s}), accept, accept, accept,
                            entry, entry, entry});
    // The whole walk, from the picker to the last entry form, runs inside this call.
    permitItem(*view)->trigger();
    EXPECT_EQ(*ran, 7u) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(entries, 3);
    QSqlQuery permit = db().exec(
        u"SELECT PocHlas, TypOpr1, TypOpr2, JeFix FROM PovolenkyHlas WHERE CisPovolenky = 2"_s);
    ASSERT_TRUE(permit.next()) << prompt.texts().join(u'|').toStdString();
    // The count covers the three new reports; the permit seeded before keeps its own.
    EXPECT_EQ(permit.value(0).toInt(), 3);
    EXPECT_EQ(permit.value(1).toString(), u"EL"_s);
    EXPECT_EQ(permit.value(2).toString(), u"A7"_s);
    // The permit ends up fixed although all three entry forms were left.
    EXPECT_TRUE(permit.value(3).toBool()) << prompt.texts().join(u'|').toStdString();
    // Each row is linked to its own report, told in turn.
    QSqlQuery rows = db().exec(u"SELECT Plan.EvidCisloStroje, Hlaseni.PorHlas, Hlaseni.KdoAna4 "
                               "FROM Plan JOIN Hlaseni ON Hlaseni.PorHlas = Plan.PorHlas "
                               "WHERE Hlaseni.CisPovolenky = 2 ORDER BY Hlaseni.PorHlas"_s);
    // Gathers one expected message for each report, built from the number actually stored.
    QStringList told;
    for (const QString &machine : {u"L-01"_s, u"L-02"_s, u"L-03"_s}) {
        ASSERT_TRUE(rows.next());
        EXPECT_EQ(rows.value(0).toString(), machine);
        EXPECT_EQ(rows.value(2).toString(), u"M1"_s);
        told << u"Bylo automaticky vytvořeno nové hlášení č."_s + rows.value(1).toString();
    }
    for (const QString &text : told)
        EXPECT_TRUE(prompt.texts().contains(text)) << text.toStdString();
    // The fixing wrote a placeholder record for every report left without one.
    EXPECT_EQ(value(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas IS NOT NULL"_s).toInt(), 3);
    // The view the user started from must be back to normal use afterwards.
    EXPECT_FALSE(view->selectionMode());
}

// The walk's entry is a multi-day record of the permit's types and crew;
// its save postpones the row's report where a plain entry resolves it.
TEST_P(PermitFromPlanViewTest, TheWalksEntryTakesThePermitsCrewAndPostponesItsReport)
{
    maintenance::TfrmPlan *view = openPlan();
    ASSERT_TRUE(view);
    bool saved = false;
    // Runs as the last step, on the entry form itself, so it can look at the record both before
    // and after saving.
    const auto save = [&](QWidget &form) {
        auto *entry = qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(&form);
        ASSERT_NE(entry, nullptr);
        // The record is already in the table while the form is open, with the permit's types and
        // the link to its report filled in.
        QSqlQuery record = db().exec(u"SELECT JeNP, TypOpr1, TypOpr2, PorHlas FROM Udrzby "
                                     "WHERE EvidCisloStroje = 'L-01' AND DruhUdrzby = 'M1'"_s);
        ASSERT_TRUE(record.next());
        EXPECT_TRUE(record.value(0).toBool());
        EXPECT_EQ(record.value(1).toString(), u"EL"_s);
        EXPECT_EQ(record.value(2).toString(), u"A7"_s);
        EXPECT_GT(record.value(3).toInt(), 0);
        // Worker 7, picked for the permit, is carried over to the record's crew exactly once.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = 'L-01' AND "
                        "OsobniCislo = 7"_s)
                      .toInt(),
                  1);
        // Saving asks a question, so the answer has to be ready before the call.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        saved = entry->BitBtn5Click();
        // If the save is refused the form would stay open and the trigger below would not return;
        // leaving it lets the test fail on its checks.
        if (!saved)
            leave(form);
    };
    // A single row is ticked, so a single entry form follows the four pickers.
    const auto ran = steps({tickPlanRows({u"L-01"_s}), accept, accept, accept, save});
    permitItem(*view)->trigger();
    EXPECT_EQ(*ran, 5u) << prompt.texts().join(u'|').toStdString();
    EXPECT_TRUE(saved) << prompt.texts().join(u'|').toStdString();
    QSqlQuery report = db().exec(u"SELECT Odsunuto, Vyrizeno, KdyVyr FROM Hlaseni "
                                 "WHERE CisPovolenky = 2"_s);
    ASSERT_TRUE(report.next());
    // The report is postponed and not resolved, and yet KdyVyr takes the time of the fixture's
    // clock.
    EXPECT_TRUE(report.value(0).toBool());
    EXPECT_FALSE(report.value(1).toBool());
    EXPECT_EQ(report.value(2).toDateTime(), clock.now());
    // The walk is over: the next entry is a plain one.
    EXPECT_EQ(module<core::modules::TDMdiag>().permitInWalk, 0);
}

TEST_P(PermitFromPlanViewTest, LeftAtAnyPickerNothingIsWrittenAndNoRowMarked)
{
    maintenance::TfrmPlan *view = openPlan();
    ASSERT_TRUE(view);
    // One step object serves three of the cases: each opening of the picker ticks the same two
    // rows again.
    const auto tick = tickPlanRows({u"L-01"_s, u"L-02"_s});
    struct Case
    {
        const char *leftAt;
        // The order is plan rows, first type, workers, second type, each case going one picker
        // further than the one before.
        std::vector<std::function<void(QWidget &)>> pickers;
    } cases[] = {
        {"plan rows", {&PermitRegisterTest::leave}},
        {"repair type 1", {tick, &PermitRegisterTest::leave}},
        {"workers", {tick, accept, &PermitRegisterTest::leave}},
        {"repair type 2", {tick, accept, accept, &PermitRegisterTest::leave}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.leftAt);
        const auto ran = steps(c.pickers);
        permitItem(*view)->trigger();
        EXPECT_EQ(*ran, c.pickers.size());
        EXPECT_EQ(count(u"PovolenkyHlas"_s), 1);
        // The seeded reports have no M1 in KdoAna4, so any found here would come from the walk.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Hlaseni WHERE KdoAna4 = 'M1'"_s).toInt(), 0);
        // No plan row is seeded with a report, so one number would betray a row marked too early,
        // and it would also be missing from the next case's picker.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Plan WHERE PorHlas IS NOT NULL"_s).toInt(), 0);
        // Cancelling must lead out of selection mode as well, or the next case would not start
        // from the normal view.
        EXPECT_FALSE(view->selectionMode());
    }
}

VELMARIS_INSTANTIATE_BACKENDS(PermitRegisterTest);
// The derived fixture needs an instantiation of its own; it runs the tests declared for it and
// does not repeat those of its base.
VELMARIS_INSTANTIATE_BACKENDS(PermitFromPlanViewTest);

} // namespace
