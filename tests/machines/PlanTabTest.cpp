/*
 * Checks the maintenance plan of one machine: first the row colouring as a pure function of facts,
 * settings and time, then the tab itself in a running program window over a real database. Each
 * screen test writes its rows with SQL, opens the machine register on M1, acts through the tab,
 * its gate or its prints, and then compares the stored rows, the dataset and the texts that were
 * prompted. The datasets belong to the shared data module, so a change made by SQL after the tab
 * is open has to be followed by a refresh before the screen can know it. Answers to questions are
 * queued before the call that asks them, because the call returns only when the question is
 * answered. An application-wide event filter closes the modal dialogs and records what the
 * database looked like when the entry opened.
 */
#include "PdfText.h"
#include "PlanRowSeed.h"
#include "ScreenFixture.h"

#include "core/data/Abort.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/HoursDelegate.h"
#include "maintenance/plan/forms/PlanPrints.h"
#include "maintenance/plan/forms/PlanResourcesTab.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "maintenance/plan/PlanWorkerChoice.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/plan/PlanRowColours.h"
#include "maintenance/plan/WriteOffGate.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimeEdit>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using machines::plan::PlanColourSettings;
using machines::plan::PlanRowColours;
using machines::plan::PlanRowFacts;
using machines::plan::PlanRowLook;

// The colour rules, edge cases included; today is 3 January 2025 08:00.
TEST(PlanRowColoursTest, RowsAreColouredByDueDateToleranceControlAndFinish)
{
    const QDateTime now(QDate(2025, 1, 3), QTime(8, 0));
    PlanColourSettings s;
    // The warning reaches two days ahead. The three colour pairs use small distinct numbers, so a
    // look that mixes up two rules or swaps background and font cannot compare equal.
    s.warningDays = 2;
    s.overdue = 1, s.overdueFont = 11;
    s.dueSoon = 2, s.dueSoonFont = 12;
    s.withinTolerance = 3, s.withinToleranceFont = 13;
    // Builds a due date relative to 3 January, at midnight unless an hour is given. So at(0) lies
    // eight hours before now and at(0, 14) six hours after it.
    const auto at = [](int days, int hour = 0) {
        return QDateTime(QDate(2025, 1, 3).addDays(days), QTime(hour, 0));
    };
    struct Case
    {
        const char *what;
        PlanRowFacts row;
        bool special;
        PlanRowLook look;
    };
    // The expected looks repeat the numbers set above: 1 with 11 for overdue, 2 with 12 for due
    // soon, 3 with 13 for within tolerance. A row that matches no rule gets the
    // default-constructed look.
    const PlanRowLook none{};
    const PlanRowLook overdue{true, 1, false, true, 11, true};
    const PlanRowLook soon{true, 2, false, true, 12, true};
    const PlanRowLook within{true, 3, false, true, 13, true};
    // Days count from midnight, so at(-2) is exactly 2 days late and still inside a To of 2, while
    // at(-3) is outside it. In the other direction at(2) equals the warning of 2 and is coloured,
    // and at(3) is not. The special cases share one late date and differ just in the count and the
    // setting, which shows that both are needed before DatO replaces To.
    const Case cases[] = {
        {"due exactly today counts as overdue, within tolerance",
         {at(0), {}, 0, 0, u"KAL"_s},
         false,
         within},
        {"overdue beyond the To days", {at(-3), {}, 2, 0, u"KAL"_s}, false, overdue},
        {"overdue on the last day of To", {at(-2), {}, 2, 0, u"KAL"_s}, false, within},
        {"today at 14:00 is 0.58 days away: due soon",
         {at(0, 14), {}, 0, 0, u"KAL"_s},
         false,
         soon},
        {"as many days as the warning", {at(2), {}, 0, 0, u"KAL"_s}, false, soon},
        {"one day more: no colours", {at(3), {}, 0, 0, u"KAL"_s}, false, none},
        {"special tolerance ends at DatO", {at(-3), at(1), 0, 1, u"KAL"_s}, true, within},
        {"special tolerance without a count uses To",
         {at(-3), at(1), 0, 0, u"KAL"_s},
         true,
         overdue},
        {"special count without the setting uses To",
         {at(-3), at(1), 0, 1, u"KAL"_s},
         false,
         overdue},
        {"DG is navy",
         {at(5), {}, 0, 0, u"DG"_s},
         false,
         {false, 0, false, true, PlanRowColours::navy, false}},
        {"DGK is maroon over due soon",
         {at(1), {}, 0, 0, u"DGK"_s},
         false,
         {true, 2, false, true, PlanRowColours::maroon, true}},
        {"finished DG is white on the system background",
         {at(-9), {}, 0, 0, u"DG"_s, true},
         false,
         {true, 1, true, true, PlanRowColours::white, false}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The settings object is shared by the whole loop, so the flag is written for each case;
        // otherwise a case would inherit it from the one before.
        s.specialTolerance = c.special;
        EXPECT_EQ(PlanRowColours::look(c.row, s, now), c.look);
    }
    // The distance runs from the start of today, not from the current hour: 14:00 today is 14/24,
    // about 0.58 days away, although the clock already says 08:00. This is why a date at midnight
    // today gives 0 and counts as due.
    EXPECT_NEAR(PlanRowColours::daysUntil(at(0, 14), now), 14.0 / 24.0, 1e-9);
}

// The plan tab as a user meets it: machine M1 with its plan, the register
// opened from its menu item on "Plán údržeb"; the planning dialog is a
// stand-in registered under its name, the entry the program's own.
class PlanTabTest : public apptest::ScreenTest
{
protected:
    // Stands in for the user at the two dialogs. It recognises them by object name, stores what it
    // finds in the fixture and closes them, so that a gate run or a planning command returns by
    // itself.
    class EntryWatch : public QObject
    {
    public:
        explicit EntryWatch(PlanTabTest &test)
            : m_test(test)
        {
        }
        // Installed on the application, this sees the events of all its objects, so anything that
        // is not one of the two dialogs has to pass through untouched. Each path returns false, so
        // the dialog still handles its own Show and Hide.
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *form = qobject_cast<QDialog *>(watched);
            if (form && form->objectName() == u"TfrmDialogPlan"_s
                && event->type() == QEvent::Show) {
                // The planning dialog: noted and closed unused.
                m_test.plannedMachines.append(form->objectName());
                // The zero timer lets the dialog finish its Show event and closes it from the
                // event loop afterwards. Passing the form as context drops the call if the dialog
                // is destroyed first.
                QTimer::singleShot(0, form, &QDialog::reject);
                return false;
            }
            if (!form || form->objectName() != u"TfrmZapisUdrzby"_s)
                return false;
            if (event->type() == QEvent::Show) {
                ++m_test.entries;
                // Samples the mark while the entry is opening, since the gate may change it again
                // once the entry closes. The query looks at PC 5 alone, so the result means
                // something only in tests that write off that row.
                m_test.markedAtEntry =
                    m_test.db().scalar(u"SELECT JeZapis FROM Plan WHERE PC = 5"_s).toBool();
                m_test.writableAtEntry =
                    !m_test.module<core::modules::TDM>().fftStroje.isReadOnly();
                QTimer::singleShot(0, form, &QDialog::reject);
            } else if (event->type() == QEvent::Hide) {
                // Empties the tables of performed maintenance when the entry goes. A record left
                // in Udrzby for the same PC would make the next run of that row stop at the
                // question about a half-saved record. Rows a test put into these tables itself go
                // as well, so they have to be inserted again after a run that reached the entry.
                for (const QString &table : {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                                             u"UdrzbyMat"_s, u"UkonyUdrzby"_s})
                    m_test.db().exec(u"DELETE FROM %1"_s.arg(table));
            }
            return false;
        }

    private:
        // A plain reference, so the watcher must not outlive the fixture that owns it.
        PlanTabTest &m_test;
    };

    void TearDown() override
    {
        // The watcher goes first: its destructor takes it out of the application's filters, so an
        // entry hidden during the base teardown can no longer run SQL through the fixture.
        entryWatch.reset();
        ScreenTest::TearDown();
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or a fatal failure inside the base SetUp returns from that function alone, so it
        // has to be asked for here before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The tests change settings with UPDATE Param, which does nothing on an empty table, so
        // one row must exist.
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // The starting point of the stepped series: level 1 was last done as number 4 on 1
        // December 2024, so PC 5 is the row whose turn it is. No name of a level-1 kind is set,
        // which makes planning refuse this machine until a test fills NazevUdrzba1.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"JeNastroj"_s, false},
                   {u"PCUdrzba1"_s, 4},
                   {u"PCUdrzba2"_s, 1},
                   {u"PCUdrzba3"_s, 0},
                   {u"DatumUdrzba1"_s, QDateTime(QDate(2024, 12, 1), QTime(0, 0))}});
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M2"_s}, {u"Nazev"_s, u"Fréza"_s}, {u"JeNastroj"_s, false}});
        // The program's context reaches its print services (ProgramWindow).
        context->services.set<reporting::ReportingServices>(prints.get());
        // The real entry shows; the watcher notes what the gate left for it
        // and closes it (the planning dialog too), and its half-saved record goes, so every gate run
        // starts from the plan the test wrote.
        entryWatch = std::make_unique<EntryWatch>(*this);
        // Filtering at the application reaches dialogs that are created deep inside a gate run,
        // where the test never holds a pointer to them.
        qApp->installEventFilter(entryWatch.get());
    }

    void planRow(const QString &kind, int pc, const QDateTime &date, int level,
                 QVariantMap more = {})
    {
        // Entries in more win over the date and level given here, because inserting a map replaces
        // the values of keys already present. The row goes straight into the table, past any open
        // dataset.
        QVariantMap row{{u"DatumP"_s, date}, {u"Stupen"_s, level}};
        row.insert(more);
        insertRow(u"Plan"_s, apptest::planRowSeed(u"M1"_s, kind, pc, row));
    }

    // Midnight on a day of January 2025, so the argument must be 1 to 31; 9 February is written
    // out in full where it is needed. The tests count 3 January as today: day(3) is due and
    // day(10) is still to come.
    static QDateTime day(int d) { return QDateTime(QDate(2025, 1, d), QTime(0, 0)); }

    // Goes the user's way: menu item, register window, machine M1, plan page. Plan rows should be
    // written before the call, or plan() refreshed after it. It returns null when the menu item or
    // the window is missing, and each caller stops on that with ASSERT_TRUE, since a function with
    // a return value cannot use a fatal assertion itself.
    machines::TfrmStroje *openPlanTab()
    {
        QAction *item = window->menuAction(u"Kartastroje1"_s);
        EXPECT_TRUE(item && item->isEnabled());
        if (!item)
            return nullptr;
        item->trigger();
        auto *r = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        if (!r)
            return nullptr;
        // M1 is made current before the page changes, so the plan page comes up for the right
        // machine.
        EXPECT_TRUE(module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
        EXPECT_TRUE(machines::PlanTab::of(*r) && machines::PlanTab::of(*r)->isVisible());
        return r;
    }

    // The dataset behind the tab's grid. Its current row is the one the tab's commands act on, so
    // tests call standOn before unfixing or writing off.
    core::data::TableDataset &plan() { return module<core::modules::TDM>().fftPlanDetail; }
    // Writes the right for user type 1, so it has no effect on the logged-in user while a test has
    // changed the type. The column name is pasted into the statement and has to be a literal from
    // the test; the value is bound. The gate and the planning commands notice the change at their
    // next call, without copyLoggedUser.
    void setRight(const QString &right, bool value)
    {
        db().exec(u"UPDATE Rights SET %1 = ? WHERE TYPUIS = 1"_s.arg(right), {value});
    }
    // PC numbers repeat from kind to kind, so a row is found by machine, kind and number together.
    // It returns false when no such row is shown, for instance because it is marked as skipped.
    bool standOn(int pc, const QString &kind = u"Revize1"_s)
    {
        return plan().locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {u"M1"_s, kind, pc});
    }
    // Reads the table rather than the dataset, so it proves what was really stored and does not
    // see an edit that is not yet posted. A missing row gives an invalid value, while a stored
    // NULL gives a null one; tests use both. The machine is not part of the condition.
    QVariant planValue(const QString &field, int pc, const QString &kind = u"Revize1"_s)
    {
        return db().scalar(u"SELECT %1 FROM Plan WHERE DruhUdrzby = ? AND PC = ?"_s.arg(field),
                           {kind, pc});
    }

    std::unique_ptr<EntryWatch> entryWatch;
    int entries = 0;
    // The whole plan's view shows.
    static bool planViewShown()
    {
        for (QWidget *shown : QApplication::topLevelWidgets())
            if (shown->objectName() == u"TfrmPlan"_s && shown->isVisible())
                return true;
        return false;
    }
    // Overwritten at each entry and not cleared between runs, so these two are worth reading only
    // right after a run that reached the entry.
    bool markedAtEntry = false;
    bool writableAtEntry = false;
    QStringList plannedMachines;
};

TEST_P(PlanTabTest, TheTabShowsTheMachinesPlanWithItsColoursAndButtons)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    // Marked JeVynech, so it exists in the table but must not be counted or drawn.
    planRow(u"Revize1"_s, 6, day(20), 1, {{u"JeVynech"_s, true}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::PlanTab &tab = *machines::PlanTab::of(*r);
    EXPECT_EQ(plan().recordCount(), 1) << "skipped rows are not shown";
    EXPECT_TRUE(tab.SMDBGrid1()->isEnabled());
    EXPECT_TRUE(tab.rowLook(0).coloured) << "due today";
    auto *write = tab.findChild<QPushButton *>(u"btnZapsat"_s);
    ASSERT_TRUE(write);
    EXPECT_TRUE(write->isEnabled());
    EXPECT_TRUE(tab.findChild<QPushButton *>(u"btnSestavPlan"_s)->text().startsWith(u"Plánovat"_s));
    EXPECT_EQ(tab.count(), 3);
}

// "n / total" under the grid: the total holds while the user moves and
// follows rows deleted, added on the tab or read again after another
// workstation's change.
TEST_P(PlanTabTest, TheCountUnderTheGridFollowsRowsThatComeAndGo)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    planRow(u"Revize1"_s, 6, day(10), 1);
    planRow(u"Revize1"_s, 7, day(20), 1);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    auto *label = machines::PlanTab::of(*r)->findChild<QLabel *>(u"JvDBStatusLabel7"_s);
    ASSERT_TRUE(label);
    ASSERT_TRUE(standOn(5));
    // recNo starts at 0 and the label at 1, hence the added one. The position is computed rather
    // than fixed, so the test does not depend on the sort order of the grid.
    const int first = plan().recNo() + 1;
    EXPECT_EQ(label->text(), u"%1 / 3"_s.arg(first));
    plan().next();
    EXPECT_EQ(label->text(), u"%1 / 3"_s.arg(plan().recNo() + 1)) << "moved";

    ASSERT_TRUE(standOn(6));
    // Removed through the dataset, so the total has to drop from 3 to 2 without a refresh.
    plan().remove();
    EXPECT_TRUE(label->text().endsWith(u" / 2"_s)) << label->text().toStdString();

    // These two rows arrive behind the dataset's back, as from another workstation. The total can
    // reach 2 + 2 = 4 only after the refresh below.
    planRow(u"Revize1"_s, 8, day(25), 1);
    planRow(u"Revize1"_s, 9, day(28), 1);
    plan().refresh();
    EXPECT_TRUE(label->text().endsWith(u" / 4"_s)) << "read again: " << label->text().toStdString();

    // Added through the dataset this time: the total follows the post by itself, from 4 to 5.
    plan().append();
    plan()[u"EvidCisloStroje"_s] = u"M1"_s;
    plan()[u"DruhUdrzby"_s] = u"Revize1"_s;
    plan()[u"PC"_s] = 10;
    plan()[u"DatumP"_s] = day(30);
    plan()[u"Stupen"_s] = 1;
    plan()[u"RidU"_s] = u"KAL"_s;
    plan()[u"TypUdr"_s] = u"Stupnovita"_s;
    plan()[u"Nazev"_s] = u"Lis"_s;
    plan().post();
    EXPECT_TRUE(label->text().endsWith(u" / 5"_s)) << "added: " << label->text().toStdString();
}

// The rows differ in one point each: PC 5 was moved earlier, PC 6 is moved by hand during the
// test, PC 7 has an original date but no changed one, and the Mazání row belongs to another kind.
// Unfixing from PC 5 must reset the first two and leave the others.
TEST_P(PlanTabTest, DatesMoveOnlyWithTheRightAndUnfixingTakesBackOneKindThenPlans)
{
    planRow(u"Revize1"_s, 5, day(10), 1, {{u"DatumZmena"_s, day(12)}, {u"DatumPuv"_s, day(10)}});
    planRow(u"Revize1"_s, 6, day(20), 1);
    planRow(u"Revize1"_s, 7, day(25), 1, {{u"DatumPuv"_s, day(18)}});
    planRow(
        u"Mazání"_s, 1, day(15), 0,
        {{u"DatumZmena"_s, day(15)}, {u"DatumPuv"_s, day(11)}, {u"TypUdr"_s, u"Nestupnovita"_s}});
    setRight(u"ChangeCalPlan"_s, false);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::PlanTab &tab = *machines::PlanTab::of(*r);
    EXPECT_FALSE(tab.mayChangeDates());
    // The column is looked up by field name, so the test survives a different column order. It is
    // kept as an index for the second check after the right is given.
    const int date = tab.SMDBGrid1()->columns().indexOfField(u"DatumZmena"_s);
    ASSERT_GE(date, 0);
    EXPECT_TRUE(tab.SMDBGrid1()->columns()[date].isReadOnly()) << "no editor without the right";

    setRight(u"ChangeCalPlan"_s, true);
    // Leaving the page and coming back makes the tab look at the right again, as it would for a
    // user whose rights changed meanwhile.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet4"_s));
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
    EXPECT_TRUE(tab.mayChangeDates());
    EXPECT_FALSE(tab.SMDBGrid1()->columns()[date].isReadOnly());

    // A date typed by hand keeps the planned one.
    ASSERT_TRUE(standOn(6));
    const QModelIndex changed =
        tab.SMDBGrid1()->model()->index(plan().recNo(), tab.SMDBGrid1()->columnOf(u"DatumZmena"_s));
    // Setting the value through the grid's model takes the same path as the cell editor. After the
    // post the new date, 22 January, is also the planned one, and 20 January is kept in DatumPuv
    // so that unfixing can restore it.
    ASSERT_TRUE(tab.SMDBGrid1()->model()->setData(changed, day(22)));
    plan().post();
    EXPECT_EQ(planValue(u"DatumP"_s, 6).toDateTime(), day(22));
    EXPECT_EQ(planValue(u"DatumPuv"_s, 6).toDateTime(), day(20));

    ASSERT_TRUE(standOn(5));
    // Called by hand because no menu is really opened; it puts the kind of the current row into
    // the caption of the action.
    tab.pmPlanPopup();
    EXPECT_EQ(tab.unfixAction()->text(), u"Odfixuj datum pro tento druh údržby : Revize1"_s);
    setRight(u"SpoustetPlan"_s, true);
    // Works on the whole kind, not on the current row alone. PC 5 returns from 12 to 10 January
    // and PC 6 from 22 to 20, each from its own DatumPuv.
    tab.Odfixujdatumprotentodruhdrby1Click();
    EXPECT_EQ(planValue(u"DatumP"_s, 5).toDateTime(), day(10));
    EXPECT_TRUE(planValue(u"DatumZmena"_s, 5).isNull());
    EXPECT_TRUE(planValue(u"DatumPuv"_s, 5).isNull());
    EXPECT_EQ(planValue(u"DatumP"_s, 6).toDateTime(), day(20)) << "the kind's other moved row";
    EXPECT_EQ(planValue(u"DatumZmena"_s, 1, u"Mazání"_s).toDateTime(), day(15)) << "other kind";
    EXPECT_EQ(planValue(u"DatumPuv"_s, 7).toDateTime(), day(18)) << "no changed date: untouched";
    EXPECT_TRUE(plannedMachines.isEmpty()) << "no dialog: the machine is planned at once";
    // M1 has a date of the last level-1 maintenance but no kind name here, so replanning stops at
    // its check. The unfixed rows therefore stay in the table and the dates above can be compared.
    EXPECT_TRUE(prompt.lastText().contains(u"M1: Lis"_s))
        << "the check refused it: a date without kind";
}

TEST_P(PlanTabTest, UnfixingReplansTheMachineAtOnceAndAFailureKeepsTheOldPlan)
{
    // With a kind and an interval the check passes and planning really runs, unlike in the test
    // before.
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ?, Interval1 = ? WHERE EvidCislo = 'M1'"_s,
              {u"Revize1"_s, 30});
    planRow(u"Revize1"_s, 5, day(10), 1, {{u"DatumZmena"_s, day(12)}, {u"DatumPuv"_s, day(10)}});
    planRow(u"Revize1"_s, 9, day(28), 1);
    setRight(u"SpoustetPlan"_s, true);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::PlanTab &tab = *machines::PlanTab::of(*r);
    ASSERT_TRUE(standOn(5));
    tab.Odfixujdatumprotentodruhdrby1Click();
    EXPECT_TRUE(plannedMachines.isEmpty());
    // Planned again from the last maintenance on 1 December, every 30 days.
    EXPECT_EQ(planValue(u"DatumP"_s, 5).toDateTime(), QDateTime(QDate(2024, 12, 31), QTime(0, 0)));
    EXPECT_TRUE(planValue(u"DatumZmena"_s, 5).isNull());
    EXPECT_FALSE(planValue(u"PC"_s, 9).isValid()) << "the old generated row is gone";
    // Both sides leave out the skipped rows, so the numbers agree only if the dataset was read
    // again after planning.
    EXPECT_EQ(plan().recordCount(),
              db().scalar(u"SELECT COUNT(*) FROM Plan WHERE JeVynech = ?"_s, {false}).toInt())
        << "the tab shows the new plan";

    // A failure while planning takes the dates back neither.
    db().exec(u"UPDATE Plan SET DatumZmena = ?, DatumPuv = DatumP WHERE PC = 5"_s, {day(20)});
    // The changed date was set by SQL, so the dataset has to read it before the tab can unfix it.
    plan().refresh();
    // Planning needs this table and fails without it. By then the dates have been taken back, so
    // finding 20 January still stored shows that unfixing and planning succeed or fail as one.
    db().exec(u"DROP TABLE Zarazky"_s);
    ASSERT_TRUE(standOn(5));
    prompt.clear();
    tab.Odfixujdatumprotentodruhdrby1Click();
    EXPECT_FALSE(prompt.shown().isEmpty()) << "the error is shown";
    EXPECT_EQ(planValue(u"DatumZmena"_s, 5).toDateTime(), day(20));
}

TEST_P(PlanTabTest, ReplanningPlansTheNonSteppedKindsAroundExceptionDaysAndShutdowns)
{
    // The point B1 ties the machine to the shutdown inserted below. The shutdown flag is set in
    // the general settings and on the kind as well, and the kind also carries the flag for
    // exception days.
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = ?, Interval1 = ?, BodOdstavky = ?"
              " WHERE EvidCislo = 'M1'"_s,
              {u"Revize1"_s, 30, u"B1"_s});
    db().exec(u"UPDATE Param SET PlanovatDnu = ?, JePlanOdstavek = ?"_s, {30, true});
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Mazání"_s},
               {u"Interval"_s, 10},
               {u"KalVyj"_s, true},
               {u"JePlanOdstavek"_s, true}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"Mazání"_s},
               {u"PoslUdrzba"_s, day(1)},
               {u"Interval"_s, 10},
               {u"Te"_s, 2},
               {u"TypUdr"_s, u"Nestupnovita"_s},
               {u"RidU"_s, u"KAL"_s}});
    // The first due day is a plan exception day; the second falls beside a
    // shutdown of the machine's point.
    insertRow(u"KalVyj"_s, {{u"Datum"_s, day(11)}});
    insertRow(u"PlanOdstavLin"_s,
              {{u"BodOdstavky"_s, u"B1"_s}, {u"DatumOd"_s, day(19)}, {u"DatumDo"_s, day(25)}});
    // This row is only the handle: unfixing its kind replans the whole machine, and with it the
    // Mazání kind that the test is about.
    planRow(u"Revize1"_s, 5, day(10), 1, {{u"DatumZmena"_s, day(12)}, {u"DatumPuv"_s, day(10)}});
    setRight(u"SpoustetPlan"_s, true);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    ASSERT_TRUE(standOn(5));
    machines::PlanTab::of(*r)->Odfixujdatumprotentodruhdrby1Click();
    QList<QDateTime> dates;
    const auto rows =
        db().select(u"SELECT DatumP FROM Plan WHERE DruhUdrzby = ? ORDER BY PC"_s, {u"Mazání"_s});
    // Read in PC order, so the list checks the numbering of the new rows together with their
    // dates.
    while (rows->next())
        dates.append(rows->value(0).toDateTime());
    // Ten days after 1 January is the 11th, an exception day, so the first date moves to the 10th.
    // Ten days on is the 20th, inside the shutdown of 19 to 25 January, and it moves to its first
    // day. The next date is the 30th and not the 29th, so the series goes on from the 20th; ten
    // more days give 9 February.
    EXPECT_EQ(
        dates,
        (QList<QDateTime>{day(10), day(19), day(30), QDateTime(QDate(2025, 2, 9), QTime(0, 0))}));
}

TEST_P(PlanTabTest, PlanningCanBeStartedAtOnceAndIsGreenOnlyWhileItCan)
{
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    // This local name hides the fixture's plan() for the rest of the test.
    auto *plan = machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnSestavPlan"_s);
    ASSERT_TRUE(plan);
    EXPECT_TRUE(plan->isEnabled()) << "the planning dialog is there before any planning ran";
    // Paints the button anew at each call and tests one pixel near its left edge at half height,
    // so it judges the colour as drawn in the current state. The limits leave room for shading:
    // much green, little red and blue.
    const auto green = [plan] {
        const QColor middle =
            plan->grab().toImage().pixelColor(plan->width() / 8, plan->height() / 2);
        return middle.green() > 200 && middle.red() < 100 && middle.blue() < 100;
    };
    EXPECT_TRUE(green());
    plan->setEnabled(false);
    EXPECT_FALSE(green()) << "no grey text on green";
    plan->setEnabled(true);
}

TEST_P(PlanTabTest, PlanningIsRefusedWithoutTheRightAndForAMachineOutOfService)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    setRight(u"SpoustetPlan"_s, false);
    machines::PlanTab::of(*r)->btnSestavPlan1Click();
    EXPECT_EQ(prompt.lastText(), u"Požádejte správce programu o přidělení práva."_s);
    setRight(u"SpoustetPlan"_s, true);
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'M1'"_s, {true});
    // The machine was changed by SQL, so the open machine table has to be read again before the
    // command can see that it is out of service.
    module<core::modules::TDM>().fftStroje.refresh();
    machines::PlanTab::of(*r)->btnSestavPlan1Click();
    EXPECT_EQ(prompt.lastText(), u"Tento stroj je mimo provoz. Nelze plánovat."_s);
    EXPECT_TRUE(plannedMachines.isEmpty());
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ? WHERE EvidCislo = 'M1'"_s, {false});
    module<core::modules::TDM>().fftStroje.refresh();
    machines::PlanTab::of(*r)->btnSestavPlan1Click();
    // Comparing the whole list also proves that the two refused attempts opened no dialog and that
    // this one opened exactly one.
    EXPECT_EQ(plannedMachines, QStringList{u"TfrmDialogPlan"_s}) << "the planning dialog opens";
}

TEST_P(PlanTabTest, TheGateRefusesInOrderWithItsTextsAndTakesTheMarkBack)
{
    using Outcome = machines::plan::WriteOffGate::Outcome;
    planRow(u"Revize1"_s, 5, day(3), 1);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::plan::WriteOffGate &gate = machines::PlanTab::of(*r)->gate();
    // Machine, kind and PC name the plan row. The fourth value is empty for a single write-off and
    // set in a bulk one; the last is true for a personal repair.
    const machines::plan::WriteOffRequest request{u"M1"_s, u"Revize1"_s, 5, {}, false};

    // Both rights are taken away for the first refusal. Giving back mniUdrzba alone is enough for
    // the later runs, which get past this check while HlasZapOpr stays off.
    setRight(u"mniUdrzba"_s, false);
    setRight(u"HlasZapOpr"_s, false);
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    EXPECT_EQ(
        prompt.lastText(),
        u"Nemáte přiděleno právo : Údržba\n\rPožádejte správce programu o přidělení práva."_s);
    setRight(u"mniUdrzba"_s, true);

    // Once a kind has a row in DrUdrRights it is closed to users who are not listed; here user 99
    // is and user 1 is not. Without rows it is open again. The logged-in user is read anew after
    // each change so that the gate works with the new list.
    insertRow(u"DrUdrRights"_s, {{u"IDprof"_s, u"Revize1"_s}, {u"KODUIS"_s, 99}});
    module<core::modules::TDM>().copyLoggedUser(1);
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Nemáte přiděleno právo na tento druh údržby!"_s);
    db().exec(u"DELETE FROM DrUdrRights"_s);
    module<core::modules::TDM>().copyLoggedUser(1);

    // A record of this PC already written: the counter follows it.
    insertRow(u"Udrzby"_s,
              {{u"EvidCisloStroje"_s, u"M1"_s},
               {u"DruhUdrzby"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"Datum"_s, day(2)},
               {u"DatumZapisu"_s, day(2)},
               {u"Zapsal"_s, u"MASTER"_s},
               {u"NazevStroje"_s, u"Lis"_s}});
    // Cleared so that the two messages of this run stand at positions 0 and 1.
    prompt.clear();
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    ASSERT_EQ(prompt.shown().size(), 2);
    EXPECT_TRUE(prompt.shown()[0].text.startsWith(
        u"Údržba s tímto PC již existuje v prov.údržbách. Nelze zapsat!"_s));
    EXPECT_EQ(prompt.shown()[1].text,
              u"Revize1 - změna PC z [4] na [5]\n\rPřeplánujte stroj a údržbu zapište znovu."_s);
    // The written record carries PC 5 while the machine still stood at 4. The refusal brings the
    // counter up to 5, which is why the user is told to replan and write off again.
    EXPECT_EQ(db().scalar(u"SELECT PCUdrzba1 FROM Stroje WHERE EvidCislo = 'M1'"_s).toInt(), 5);
    EXPECT_FALSE(planValue(u"JeZapis"_s, 5).toBool()) << "nothing marked";

    // A half-saved record: No keeps it, Yes deletes it with what hangs on it.
    db().exec(u"UPDATE Udrzby SET DatumZapisu = NULL, Zapsal = NULL"_s);
    // A dependent row, so that the Yes answer has something more to remove than the record itself.
    insertRow(u"UdrzbyProfs"_s,
              {{u"IDstroje"_s, u"M1"_s},
               {u"IDprof"_s, u"Revize1"_s},
               {u"ProfPC"_s, 5},
               {u"KodProfs"_s, u"EL"_s}});
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    EXPECT_EQ(count(u"Udrzby"_s), 1);
    // The counter was raised to 5 by the refusal above. It goes back to 4 so that PC 5 is again
    // the next one and the run can get as far as the entry.
    db().exec(u"UPDATE Stroje SET PCUdrzba1 = 4"_s);
    module<core::modules::TDM>().fftStroje.refresh();
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    EXPECT_EQ(gate.run(request), Outcome::Entered);
    EXPECT_EQ(count(u"Udrzby"_s), 0);
    EXPECT_EQ(count(u"UdrzbyProfs"_s), 0);
    EXPECT_EQ(entries, 1) << "the entry is reached";
    EXPECT_TRUE(markedAtEntry) << "marked while the entry is open";

    // The date order of the stepped series, after marking: the mark is taken back.
    db().exec(u"UPDATE Plan SET JeZapis = ?"_s, {false});
    // The mark was reset by SQL, so the dataset reads the row again; otherwise the gate could take
    // it for one that is already being written off.
    plan().refresh();
    // The last recorded date now equals the due date of the row, 3 January. The same day is
    // already refused, not just an older one.
    db().exec(u"UPDATE Stroje SET DatumUdrzba1 = ?"_s, {day(3)});
    module<core::modules::TDM>().fftStroje.refresh();
    setRight(u"SpoustetPlan"_s, true);
    prompt.clear();
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    ASSERT_FALSE(prompt.texts().isEmpty());
    EXPECT_TRUE(prompt.texts().front().startsWith(
        u"Datum údržby je starší nebo stejné jak datum posl.zapsané údržby!\r\n"_s));
    EXPECT_FALSE(planValue(u"JeZapis"_s, 5).toBool());
    EXPECT_TRUE(plannedMachines.isEmpty()) << "the machine is planned again at once";
    // The refusal is followed by replanning, which adds its own message about M1. The first text
    // is therefore checked with front() and this one anywhere in the list, where lastText() would
    // find only one of them.
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"M1: Lis"_s)) << "here the check refuses it";
}

TEST_P(PlanTabTest, OrderChecksFutureDatesAndAnotherUsersMark)
{
    using Outcome = machines::plan::WriteOffGate::Outcome;
    // Level 1 counter 4: PC 6 waits for the older PC 5.
    planRow(u"Revize1"_s, 5, day(2), 1);
    planRow(u"Revize1"_s, 6, day(3), 1);
    // A main-series level-3 row waits for a pending earlier level-1 row ...
    planRow(u"Revize3"_s, 1, day(3), 3);
    // ... but not for one of a further series.
    planRow(u"Revize1R"_s, 1, day(1), 1, {{u"RadaStup"_s, 2}});
    // Number 3 does not follow the stored PoslPC of 0. An assigned kind would be held back by
    // that, and the repair is written off all the same.
    planRow(u"Oprava"_s, 3, day(2), 0, {{u"TypUdr"_s, u"Oprava"_s}});
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M1"_s},
               {u"IDstupneU"_s, u"Oprava"_s},
               {u"PoslPC"_s, 0},
               {u"TypUdr"_s, u"Oprava"_s}});
    planRow(u"Budouci"_s, 1, day(10), 0, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::plan::WriteOffGate &gate = machines::PlanTab::of(*r)->gate();

    EXPECT_EQ(gate.run({u"M1"_s, u"Revize1"_s, 6, {}, false}), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(),
              u"Tuto  údržbu nelze zapsat!\n\rV plánu je dřívější dosud nezapsaná údržba!"_s);
    EXPECT_FALSE(planValue(u"JeZapis"_s, 6).toBool()) << "marked, then taken back";

    // The level-1 row of 2 January is still pending and lies before this level-3 row of 3 January,
    // so the lower level has to be done first.
    EXPECT_EQ(gate.run({u"M1"_s, u"Revize3"_s, 1, {}, false}), Outcome::Refused);
    EXPECT_EQ(
        prompt.lastText(),
        u"Tuto  údržbu nelze zapsat!\n\rV plánu je dřívější dosud nezapsaná údržba nižšího stupně!"_s);
    // Removes both rows of the main series but not Revize1R. That one is level 1 and earlier
    // still, on 1 January, and belongs to series 2, so it must not block the run.
    db().exec(u"DELETE FROM Plan WHERE DruhUdrzby = 'Revize1'"_s);
    plan().refresh();
    EXPECT_EQ(gate.run({u"M1"_s, u"Revize3"_s, 1, {}, false}), Outcome::Entered)
        << "the further series' level-1 row does not hold it";

    EXPECT_EQ(gate.run({u"M1"_s, u"Oprava"_s, 3, {}, false}), Outcome::Entered)
        << "repairs skip the assigned kinds' checks";

    prompt.clear();
    // The row is due on 10 January, a week ahead, so the gate asks before it goes on. The answer
    // has to be waiting already, as the question comes up inside run.
    prompt.queueAnswer(core::Prompt::Answer::No);
    EXPECT_EQ(gate.run({u"M1"_s, u"Budouci"_s, 1, {}, false}), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Skutečně chcete zapsat údržbu, která teprve bude?"_s);
    EXPECT_FALSE(planValue(u"JeZapis"_s, 1, u"Budouci"_s).toBool());
    prompt.clear();
    // The same future row with the fourth value set: nothing is queued and nothing is asked.
    EXPECT_EQ(gate.run({u"M1"_s, u"Budouci"_s, 1, u"A"_s, false}), Outcome::Entered);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "no question in a bulk write-off";

    // Another user's mark: No keeps it.
    db().exec(u"UPDATE Plan SET JeZapis = ? WHERE DruhUdrzby = 'Budouci'"_s, {true});
    plan().refresh();
    prompt.queueAnswer(core::Prompt::Answer::No);
    const int before = entries;
    // The question about a foreign mark comes up even in a bulk write-off. After No the mark
    // stays, unlike the gate's own mark, which it takes back when it refuses.
    EXPECT_EQ(gate.run({u"M1"_s, u"Budouci"_s, 1, u"A"_s, false}), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Údržba je již někým z plánu odepisována!\n\rPřesto vstoupit?"_s);
    EXPECT_TRUE(planValue(u"JeZapis"_s, 1, u"Budouci"_s).toBool());
    EXPECT_EQ(entries, before);
}

TEST_P(PlanTabTest, TheGateSwitchesTheMaintenanceRegistersFilterOff)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    ASSERT_TRUE(window->shell().screens.create(u"TfrmUdrzby"_s));
    auto *performed = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(performed);
    // A filter on repairs would hide a new record of another type, so the gate has to clear it in
    // the open register. The lit check makes sure that there was a filter to switch off.
    performed->filter()->applyText(u"TypUdr = 'Oprava'"_s);
    ASSERT_TRUE(performed->filter()->lit());
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    EXPECT_EQ(machines::PlanTab::of(*r)->gate().run({u"M1"_s, u"Revize1"_s, 5, {}, false}),
              machines::plan::WriteOffGate::Outcome::Entered);
    EXPECT_FALSE(performed->filter()->lit()) << "the new record is to be seen in the register";
}

TEST_P(PlanTabTest, TheWriteButtonGoesThroughTheGate)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    // The button takes its request from the current row of the grid, so the row is chosen first.
    ASSERT_TRUE(standOn(5));
    machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnZapsat"_s)->click();
    EXPECT_EQ(entries, 1);

    // While another session recalculates the whole plan nothing is written off.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Eva Malá"_s});
    // The flag and the name in Param say who recalculates. The replaced callback answers that this
    // owner is still connected, so the flag counts as held, and the message names the person.
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    machines::PlanTab::of(*r)->findChild<QPushButton *>(u"btnZapsat"_s)->click();
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(prompt.lastText().contains(u"Eva Malá"_s));
}

TEST_P(PlanTabTest, PlanPrintsShowOnlyThisMachineAndPutThePlanBack)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    // A row of another machine under a kind that M1 does not have, so a single word in the printed
    // text shows whether foreign rows got in.
    insertRow(u"Plan"_s,
              {{u"EvidCisloStroje"_s, u"M2"_s},
               {u"Nazev"_s, u"Fréza"_s},
               {u"DruhUdrzby"_s, u"CiziDruh"_s},
               {u"PC"_s, 1},
               {u"DatumP"_s, day(4)},
               {u"JeVynech"_s, false},
               {u"RidU"_s, u"KAL"_s}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    QMenu *menu = machines::PlanTab::of(*r)->PopupMenu1();
    const QStringList items{u"Pracpkaz1"_s, u"Jednodkov1"_s, u"Strun1"_s, u"Podrobn1"_s};
    for (const QString &name : items)
        ASSERT_TRUE(menu->findChild<QAction *>(name)) << name.toStdString();
    struct Case
    {
        const char *item;
        const char *heading;
    };
    for (const Case &c :
         {Case{"Strun1", "Plán údržeb - stručný"}, Case{"Podrobn1", "Plán údržeb - podrobný"},
          Case{"Jednodkov1", "Plán údržeb"}}) {
        SCOPED_TRACE(c.item);
        // All three prints go to the same file. Removing it first keeps the output of the previous
        // case from passing for this one.
        QFile::remove(printFile);
        // Has to be arranged before the trigger, which does not return while the print dialog is
        // open. A failed assertion in here leaves only the lambda, not the test.
        whenModalShows([](QWidget &dialog) {
            auto *button = dialog.findChild<QPushButton *>(u"btnPlan1stroj"_s);
            ASSERT_TRUE(button && button->isVisible());
            button->click();
        });
        menu->findChild<QAction *>(QString::fromLatin1(c.item))->trigger();
        const QString printed = reportingtest::PdfText(printFile).words();
        EXPECT_TRUE(printed.contains(QString::fromUtf8(c.heading)))
            << printed.toStdString() << prompt.texts().join(u"|"_s).toStdString();
        EXPECT_TRUE(printed.contains(u"Revize1"_s));
        EXPECT_FALSE(printed.contains(u"CiziDruh"_s)) << "only this machine's items";
        // The prints narrow the dataset of the whole plan, which the plan view uses too. Filter
        // and index must be as before after each print, or that view would later show one machine
        // only.
        auto &wholePlan = module<core::modules::TDM>().fftPlan;
        EXPECT_EQ(wholePlan.filterText(), u"JeVynech = false"_s);
        EXPECT_TRUE(wholePlan.isFiltered());
        EXPECT_EQ(wholePlan.indexName(), u"byDatum"_s);
    }
}

TEST_P(PlanTabTest, TheWorkOrderIsMarkedPrintedOnlyWhenAskedAndAnsweredYes)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    // A stored layout that cannot be read: the built-in one prints.
    insertRow(u"Template"_s,
              {{u"Report"_s, u"PracPrikaz"_s},
               {u"Name"_s, u"Jiny"_s},
               {u"Template"_s, QByteArray("no layout")}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    ASSERT_TRUE(standOn(5));
    machines::PlanPrints &prints = machines::PlanTab::of(*r)->prints();
    // PrintedPP is not switched on yet, so the order prints without a question and the row stays
    // unmarked.
    prints.Pracpkaz1Click();
    EXPECT_TRUE(prompt.shown().isEmpty()) << "no question with PrintedPP off";
    EXPECT_TRUE(planValue(u"UisTiskPP"_s, 5).isNull());
    const QString printed = reportingtest::PdfText(printFile).words();
    EXPECT_TRUE(printed.contains(u"Pracovní příkaz"_s)) << printed.toStdString();
    EXPECT_TRUE(printed.contains(u"Revize1"_s));

    // The setting changes while the tab is open and counts from the next print on, with no need to
    // open the tab again.
    db().exec(u"UPDATE Param SET PrintedPP = ?"_s, {true});
    prompt.queueAnswer(core::Prompt::Answer::No);
    prints.Pracpkaz1Click();
    EXPECT_EQ(prompt.lastText(), u"Chcete prac.příkaz označit jako vytisknutý?"_s);
    EXPECT_TRUE(planValue(u"UisTiskPP"_s, 5).isNull()) << "No leaves it";
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prints.Pracpkaz1Click();
    EXPECT_EQ(planValue(u"UisTiskPP"_s, 5).toInt(), 1);
}

TEST_P(PlanTabTest, ResourcesMoveMinutesWithHoursAndTakeTickedWorkers)
{
    planRow(u"Revize1"_s, 5, day(3), 1);
    insertRow(u"Profese"_s, {{u"KodProfs"_s, u"EL"_s}, {u"NazevProfs"_s, u"Elektrikář"_s}});
    for (int worker : {11, 12, 13})
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Prijmeni"_s, QString(u"P"_s + QString::number(worker))},
                   {u"Jmeno"_s, u"Jan"_s},
                   {u"KodProfs"_s, u"EL"_s}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    ASSERT_TRUE(standOn(5));
    machines::PlanTab &tab = *machines::PlanTab::of(*r);
    // The resource datasets are open only while this page shows, so they can be used from here
    // until the page is left at the end.
    tab.setCurrentIndex(1);
    auto &dm = module<core::modules::TDM>();
    ASSERT_TRUE(dm.fftPlanProfsForm.isActive()) << "open while the sub-tab shows";
    EXPECT_TRUE(dm.fftPlanProfsForm.isEmpty());
    // A worker row hangs on a profession row, and there is none yet, so the append is broken off
    // with Abort instead of leaving a row without a parent.
    EXPECT_THROW(dm.fftPlanPracForm.append(), core::data::Abort)
        << "no worker without a profession";

    // The callback tells the profession of each worker. All three are EL, so they share one
    // profession row: one row in PlanProfs, three in PlanPrac.
    machines::plan::PlanWorkerChoice::take(
        {dm.fftPlanDetail, dm.fftPlanProfsForm, dm.fftPlanPracForm}, {11, 12, 13},
        [](quint32) { return u"EL"_s; });
    EXPECT_EQ(count(u"PlanProfs"_s), 1);
    EXPECT_EQ(count(u"PlanPrac"_s), 3);

    struct Case
    {
        double hours;
        int minutes;
    };
    // Hours times 60, rounded: 1.5 gives 90, 0.025 gives 1.5 and so 2, 0.0375 gives 2.25 and so 2,
    // 0.0125 gives 0.75 and so 1. The last case leaves 0.0125 hours in the row for the editor
    // check below.
    for (const Case c : {Case{1.5, 90}, Case{0.025, 2}, Case{0.0375, 2}, Case{0.0125, 1}}) {
        SCOPED_TRACE(c.hours);
        dm.fftPlanProfsForm.edit();
        dm.fftPlanProfsForm[u"Hodiny"_s].setValue(c.hours);
        EXPECT_EQ(dm.fftPlanProfsForm[u"Minuty"_s].asInt(), c.minutes) << "halves to even";
        dm.fftPlanProfsForm.post();
    }

    // Hours up to a day are edited as a time, above it as a number.
    EXPECT_TRUE(ui::forms::HoursDelegate::byTime(24.0));
    EXPECT_FALSE(ui::forms::HoursDelegate::byTime(24.5));
    EXPECT_TRUE(ui::forms::HoursDelegate::byTime(QVariant()));
    ui::forms::DatasetGrid *professions =
        tab.findChild<machines::PlanResourcesTab *>()->RxDBGrid3();
    const QModelIndex hours = professions->model()->index(0, professions->columnOf(u"Hodiny"_s));
    auto *delegate = qobject_cast<ui::forms::HoursDelegate *>(
        professions->itemDelegateForColumn(hours.column()));
    ASSERT_TRUE(delegate);
    // The editor is made by hand here and not by the view, so the test also fills it, writes it
    // back and deletes it.
    QWidget *editor = delegate->createEditor(professions->viewport(), {}, hours);
    auto *time = qobject_cast<QTimeEdit *>(editor);
    ASSERT_TRUE(time) << "0.0125 hours: the time editor";
    delegate->setEditorData(time, hours);
    // 1:30 becomes 1.5 hours, and the minutes follow to 90. Writing back through the delegate also
    // posts the row, so both values can be read from the table.
    time->setTime(QTime(1, 30));
    delegate->setModelData(time, professions->model(), hours);
    delete editor;
    EXPECT_FALSE(dm.fftPlanProfsForm.isEditing()) << "posted when left";
    EXPECT_DOUBLE_EQ(db().scalar(u"SELECT Hodiny FROM PlanProfs"_s).toDouble(), 1.5);
    EXPECT_EQ(db().scalar(u"SELECT Minuty FROM PlanProfs"_s).toInt(), 90);

    // A responsible worker becomes the plan row's.
    ASSERT_TRUE(dm.fftPlanPracForm.locate(u"OsobniCislo"_s, {12}));
    dm.fftPlanPracForm.edit();
    dm.fftPlanPracForm[u"ZodOsoba"_s].setValue(true);
    dm.fftPlanPracForm.post();
    machines::plan::PlanWorkerChoice::take(
        {dm.fftPlanDetail, dm.fftPlanProfsForm, dm.fftPlanPracForm}, {13},
        [](quint32) { return u"EL"_s; });
    dm.fftPlanPracForm.post();
    EXPECT_EQ(planValue(u"ZodOsoba"_s, 5).toInt(), 13);

    tab.setCurrentIndex(0);
    EXPECT_FALSE(dm.fftPlanProfsForm.isActive()) << "closed when the sub-tab goes";
}

TEST_P(PlanTabTest, TheFailureReportOfARowShowsAmongTheMachinesReportsOnly)
{
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M2"_s}, {u"PorHlas"_s, 7}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"PorHlas"_s, 8}});
    // A machine number that merely begins like M1 and has quotes in it. Only the exact number
    // belongs to the machine, so this report must not be counted.
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M1' OR 'x' = 'x"_s}, {u"PorHlas"_s, 9}});
    planRow(u"Oprava"_s, 1, day(3), 0, {{u"TypUdr"_s, u"Oprava"_s}, {u"PorHlas"_s, 8}});
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    ASSERT_TRUE(standOn(1, u"Oprava"_s));
    // Acts like the button in the cell: it opens the failure reports, limits them to the machine
    // and goes to the number found in the row, here 8.
    machines::PlanTab::of(*r)->SMDBGrid1EditButtonClick(u"PorHlas"_s);
    auto &reports = module<core::modules::TDMdiag>().fftHlaseniAll;
    EXPECT_EQ(reports[u"PorHlas"_s].asInt(), 8);
    EXPECT_EQ(reports.recordCount(), 1) << "only the machine's reports";
    QWidget *shown = window->windowHost().openRegister(u"TfrmHlaseni"_s);
    ASSERT_TRUE(shown);
    shown->close();
    // The window is deleted by an event that is still waiting after close. Sending it now runs the
    // clean-up before the condition is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(reports.requiredCondition()) << "the condition goes with the window";
}

TEST_P(PlanTabTest, TheInstallationsChecksComeFirstAndTheWholePlanOpensWithItsRight)
{
    using Outcome = machines::plan::WriteOffGate::Outcome;
    planRow(u"Revize1"_s, 5, day(3), 1);
    db().exec(u"UPDATE Param SET AdrKod = 'X1'"_s);
    // Both lists contain X1, the code just given to this installation, so both extra checks apply.
    // In the second it comes after a comma and a space, which must not matter.
    registry->setValue(u"WriteOffUnfinishedWorkInstallations"_s, u"X1"_s);
    registry->setValue(u"WriteOffMasterOnlyInstallations"_s, u"Y2, X1"_s);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::plan::WriteOffGate &gate = machines::PlanTab::of(*r)->gate();
    const machines::plan::WriteOffRequest request{u"M1"_s, u"Revize1"_s, 5, {}, false};

    EXPECT_EQ(gate.run(request), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Nejste zadaný jako pracovník!"_s);
    db().exec(u"UPDATE Uis SET OsCis = 5"_s);
    // Work with a start time and no end, on another machine, by worker 5, whose number the user
    // has just been given. The message is put together from this row: machine M2, kind and number
    // Mazání/3.
    insertRow(u"UdrzbyPrac"_s,
              {{u"IDstroje"_s, u"M2"_s},
               {u"IDprof"_s, u"Mazání"_s},
               {u"ProfPC"_s, 3},
               {u"OsobniCislo"_s, 5},
               {u"KodProfs"_s, u"EL"_s},
               {u"Datum"_s, day(2)},
               {u"CasOd"_s, QTime(7, 30)}});
    module<core::modules::TDM>().copyLoggedUser(1);
    EXPECT_EQ(gate.run(request), Outcome::Refused);
    EXPECT_TRUE(prompt.lastText().startsWith(
        u"Máte započatou jinou nedokončenou práci. Nelze.\r\nStroj: M2\r\nÚdržba: Mazání/3"_s))
        << prompt.lastText().toStdString();
    // The personal repair skips it; a preventive row needs a MASTER user.
    db().exec(u"UPDATE Uis SET TypUIS = 2"_s);
    module<core::modules::TDM>().copyLoggedUser(1);
    // The last value marks a personal repair, so the unfinished work no longer stops the run and
    // the next check is reached. User type 2 is refused there, and no mark has been set by then.
    EXPECT_EQ(gate.run({u"M1"_s, u"Revize1"_s, 5, {}, true}), Outcome::Refused);
    EXPECT_EQ(prompt.lastText(), u"Prevenci může odepsat jen uživatel typu MASTER!"_s);
    EXPECT_FALSE(planValue(u"JeZapis"_s, 5).toBool());
    EXPECT_EQ(entries, 0);
    // The type goes back to 1 before the rights are changed, as setRight touches only the row of
    // that type.
    db().exec(u"UPDATE Uis SET TypUIS = 1"_s);
    module<core::modules::TDM>().copyLoggedUser(1);

    setRight(u"mniPlanovani"_s, false);
    machines::PlanTab::of(*r)->LMDButton16Click();
    EXPECT_EQ(
        prompt.lastText(),
        u"Nemáte přiděleno právo : Plánování\n\rPožádejte správce programu o přidělení práva."_s);
    EXPECT_FALSE(planViewShown());
    setRight(u"mniPlanovani"_s, true);
    machines::PlanTab::of(*r)->LMDButton16Click();
    EXPECT_TRUE(planViewShown());
    auto &wholePlan = module<core::modules::TDM>().fftPlan;
    EXPECT_EQ(wholePlan.filterText(), u"JeVynech = false"_s);
    // The view opens on the same row as the tab, though it reads the whole plan through a dataset
    // of its own.
    EXPECT_EQ(wholePlan[u"PC"_s].asInt(), 5) << "on the tab's row";
}

TEST_P(PlanTabTest, AReadOnlyUserWritesOnlyWhileTheGateAndTheEntryRun)
{
    using Outcome = machines::plan::WriteOffGate::Outcome;
    planRow(u"Revize1"_s, 5, day(3), 1);
    planRow(u"Budouci"_s, 1, day(10), 0, {{u"TypUdr"_s, u"Nestupnovita"_s}});
    db().exec(u"UPDATE Uis SET ReadOnly = ?"_s, {true});
    module<core::modules::TDM>().copyLoggedUser(1);
    // The user is made read-only in two places: in the user's record, which is read again, and in
    // the data layer's own switch.
    data->readOnly.setUserReadOnly(true);
    machines::TfrmStroje *r = openPlanTab();
    ASSERT_TRUE(r);
    machines::plan::WriteOffGate &gate = machines::PlanTab::of(*r)->gate();
    auto &machinesTable = module<core::modules::TDM>().fftStroje;

    // A writable machine table: written off without a mark.
    EXPECT_EQ(gate.run({u"M1"_s, u"Revize1"_s, 5, {}, false}), Outcome::Entered);
    EXPECT_FALSE(markedAtEntry);

    // Read-only tables: writable for the mark and the entry, read-only again after.
    machinesTable.close();
    machinesTable.setReadOnly(true);
    machinesTable.open();
    EXPECT_EQ(gate.run({u"M1"_s, u"Revize1"_s, 5, {}, false}), Outcome::Entered);
    EXPECT_TRUE(markedAtEntry);
    EXPECT_TRUE(writableAtEntry);
    EXPECT_TRUE(machinesTable.isReadOnly()) << "read-only again when the entry closed";

    // A refusal after the mark ends the permission too and takes the mark back.
    prompt.queueAnswer(core::Prompt::Answer::No);
    // The question about the future date comes after the mark was set, so No has to undo two
    // things: the mark and the permission to write.
    EXPECT_EQ(gate.run({u"M1"_s, u"Budouci"_s, 1, {}, false}), Outcome::Refused);
    EXPECT_TRUE(machinesTable.isReadOnly());
    EXPECT_FALSE(planValue(u"JeZapis"_s, 1, u"Budouci"_s).toBool());
}

// Runs each TEST_P body against the backends that the macro provides; without it none of them
// would run. The colour test is a plain TEST and needs no database.
VELMARIS_INSTANTIATE_BACKENDS(PlanTabTest);

} // namespace
