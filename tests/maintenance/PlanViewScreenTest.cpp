/*
 * Exercises the whole plan view as a window: its list, filters, marks and write-offs, its
 * calendar, personal and multi-day tabs, and the worker planning opened from it. Most tests reach
 * the view through the machine register's plan tab, act on its widgets, and compare the shared
 * plan dataset, the prompt's texts and the stored rows. Modal windows stop the calling line, so
 * zero timers, polling timers or handlers are set up before the call that opens them. An
 * application-wide event filter counts the maintenance entries a write-off opens and closes them,
 * unless a test lets them save themselves. The window is kept between showings, so tests that
 * reopen it also check that its mode and rights are worked out again.
 */
#include "PdfText.h"
#include "PlanItemRow.h"
#include "ScreenFixture.h"

#include "core/data/TableDataset.h"
#include "core/db/ResultRows.h"
#include "core/modules/TDM.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/forms/PlanSideTabs.h"
#include "maintenance/entry/forms/TfrmZapisUdrzby.h"
#include "maintenance/forms/TfrmPlan.h"
#include "ui/kit/PeriodChoice.h"
#include "maintenance/forms/TfrmVyberRok.h"
#include "maintenance/forms/calendar/PlanCalendarTab.h"
#include "maintenance/forms/calendar/PlanCalendarView.h"
#include "maintenance/forms/calendar/PlanEventEditor.h"
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"
#include "maintenance/forms/calendar/WorkerDayView.h"
#include "maintenance/planning/PlanMarker.h"
#include "maintenance/planview/WorkerPlanning.h"
#include "maintenance/planview/calendar/CalendarWorkerHours.h"
#include "people/forms/TfrmPrac.h"
#include "people/forms/WorkerTimeTab.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/FilterCaptions.h"
#include "shell/forms/WindowHost.h"
#include "ui/filters/ListFilter.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/DatasetNavigator.h"
#include "ui/forms/DocumentsTab.h"
#include "ui/forms/FieldEditor.h"
#include "ui/forms/FilterButtons.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/FieldForm.h"
#include "ui/forms/GridPopupMenu.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/GridFind.h"
#include "ui/kit/ListSort.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QButtonGroup>
#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QProcess>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

using namespace Qt::StringLiterals;
using maintenance::TfrmPlan;
using Item = maintenance::planview::PlanQuickFilters::Item;

namespace {

// The whole plan as a user meets it on 3 January 2025: machines M1 and M2,
// reached from "Celkový plán" on the machine register's plan tab, from the
// personal plan's jump and from its own buttons. The maintenance entry the
// write-off opens is noted and closed unused.
class PlanViewScreenTest : public apptest::ScreenTest
{
protected:
    // Installed on the application object, it sees the events of every widget and picks out the
    // entry by its object name. It talks to the test through the entries counter and the
    // entriesSave switch, so the entry itself needs no change for testing.
    class EntryWatch : public QObject
    {
    public:
        explicit EntryWatch(PlanViewScreenTest &test)
            : m_test(test)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            // Events of all kinds of objects pass here, so anything that is not a dialog of this
            // name leaves at once.
            auto *form = qobject_cast<QDialog *>(watched);
            if (!form || form->objectName() != u"TfrmZapisUdrzby"_s)
                return false;
            // On Show the dialog's modal loop is not yet running. A zero timer fires as soon as
            // that loop turns and rejects the dialog there. The form is the timer's context, so
            // the call is dropped if the dialog has gone by then.
            if (event->type() == QEvent::Show) {
                ++m_test.entries;
                // An entry meant to save itself that does not would hold its
                // modal loop until ctest's timeout; it is closed so the test
                // fails on the records instead.
                QTimer::singleShot(m_test.entriesSave ? 30000 : 0, form, &QDialog::reject);

            } else if (event->type() == QEvent::Hide && !m_test.entriesSave) {
                // Its half-saved record goes, so every write-off starts afresh.
                for (const QString &table : {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s,
                                             u"UdrzbyMat"_s, u"UkonyUdrzby"_s})
                    m_test.db().exec(u"DELETE FROM %1"_s.arg(table));
            }
            // Returning false lets the event go on to its widget; the filter watches and does not
            // swallow.
            return false;
        }

    private:
        // Refers back to the fixture, so the filter has to be destroyed before the fixture's
        // database is; TearDown() keeps that order.
        PlanViewScreenTest &m_test;
    };

    // Two machines and four plan rows, one of them skipped. The base set-up can skip or fail the
    // test, and the check keeps the rest from running then.
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        if (count(u"Param"_s) == 0)
            db().exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        // Three warning days decide which rows count as due. 255 is stored as the first plan
        // colour and comes back as the background of a due row in the personal plan.
        db().exec(u"UPDATE Param SET VarovatDniPred = ?, ColPlanGrid1 = ?"_s, {3, 255});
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
        planRow(u"M1"_s, u"Revize1"_s, 5, day(3), {{u"Utvar"_s, u"U1"_s}});
        planRow(u"M1"_s, u"Revize1"_s, 6, day(20), {{u"Utvar"_s, u"U2"_s}});
        // RZapDrUdr is false for this repair, so its kind has no quick write-off; the marking
        // tests need such a row beside the ordinary ones.
        planRow(u"M2"_s, u"Oprava"_s, 1, day(4),
                {{u"TypUdr"_s, u"Oprava"_s}, {u"RZapDrUdr"_s, false}, {u"Utvar"_s, u"U1"_s}});
        // Dated today but skipped. It would turn up in the today list and in the totals if the
        // base filter were ever lost.
        planRow(u"M2"_s, u"Revize1"_s, 2, day(3), {{u"JeVynech"_s, true}});
        // The program's context reaches its print services (ProgramWindow).
        context->services.set<reporting::ReportingServices>(prints.get());
        // The filter goes in last, when the rows its counter and clean-up refer to are in place.
        // After an early return it stays empty, and resetting it in TearDown() does no harm.
        entryWatch = std::make_unique<EntryWatch>(*this);
        qApp->installEventFilter(entryWatch.get());
    }

    // Destroying the watch takes it off the application first. The other way round, windows closed
    // by the base tear-down could still call it, and it would reach for a database that is going
    // away.
    void TearDown() override
    {
        entryWatch.reset();
        ScreenTest::TearDown();
    }

    void planRow(const QString &machine, const QString &kind, int pc, const QDateTime &date,
                 const QVariantMap &more = {})
    {
        insertRow(u"Plan"_s, plantest::planItemRow(machine, kind, pc, date, more));
    }

    // Midnight of a day in January 2025, the month in which these tests take place.
    static QDateTime day(int d) { return QDateTime(QDate(2025, 1, d), QTime(0, 0)); }

    core::data::TableDataset &plan() { return module<core::modules::TDM>().fftPlan; }

    // Gives the rows sorted as text, so the comparisons say which rows are listed and not in what
    // order. The walk leaves the cursor at the end; tests that need a current row locate it
    // afterwards.
    QStringList listed()
    {
        QStringList rows;
        for (plan().first(); !plan().eof(); plan().next())
            rows.append(plan()[u"EvidCisloStroje"_s].asString() + u'/'
                        + plan()[u"PC"_s].asString());
        rows.sort();
        return rows;
    }

    // "Celkový plán" on the machine register's plan tab, standing on M1/5.
    TfrmPlan *openFromMachinePlan()
    {
        // Goes the user's way: the register from the menu, the machine, its plan tab, the item,
        // then the button. The order matters, since the tab's detail rows belong to the machine
        // chosen before.
        window->menuAction(u"Kartastroje1"_s)->trigger();
        auto *machines = qobject_cast<machines::TfrmStroje *>(
            window->windowHost().openRegister(u"TfrmStroje"_s));
        EXPECT_TRUE(machines);
        // An ASSERT cannot be used in a function that returns a value, so the failed expectation
        // is followed by a null return, which the callers assert on.
        if (!machines)
            return nullptr;
        auto &m = module<core::modules::TDM>();
        EXPECT_TRUE(m.fftStroje.locate(u"EvidCislo"_s, {u"M1"_s}));
        machines->tabs()->setCurrentIndex(machines->behaviour().indexOfTab(u"TabSheet6"_s));
        // The detail is put on PC 6, the later of the machine's two items. The plan view is then
        // expected to open on this row, as the first test and the calendar's selection check.
        EXPECT_TRUE(
            m.fftPlanDetail.locate(u"EvidCisloStroje;DruhUdrzby;PC"_s, {u"M1"_s, u"Revize1"_s, 6}));
        machines::PlanTab::of(*machines)->LMDButton16Click();
        return qobject_cast<TfrmPlan *>(window->windowHost().openRegister(u"TfrmPlan"_s));
    }

    // The view opened from "Celkový plán", on its calendar.
    maintenance::forms::PlanCalendarTab *openCalendar()
    {
        TfrmPlan *view = openFromMachinePlan();
        if (!view)
            return nullptr;
        // The tab is shown before calendar() is asked for, the order the callers here keep
        // throughout.
        view->showTab(u"TabSheet5"_s);
        return view->calendar();
    }

    // Eva Malá, maintenance worker 7.
    void eva()
    {
        // She has no KodProfs. The test of the picker relies on that, and the test of the time
        // axis sets one itself.
        insertRow(u"Pracovnici"_s,
                  {{u"OsobniCislo"_s, 7},
                   {u"Prijmeni"_s, u"Malá"_s},
                   {u"Jmeno"_s, u"Eva"_s},
                   {u"JePracUdrzby"_s, true},
                   {u"JeNeaktivni"_s, false}});
    }

    // A worker's available time of a day typed in as a user does: the workers
    // register's "Disp.čas", a new row, its day and times into the editors
    // over their cells, posted.
    void typeAvailableTime(int worker, const QDate &day, const QTime &from, const QTime &to)
    {
        openRegisterFromMenu(u"Kartapracovnka1"_s, [&](QWidget &window) {
            auto &r = dynamic_cast<people::TfrmPrac &>(window);
            // The worker is located before the time tab is shown, so that the new row is added
            // under the right person.
            ASSERT_TRUE(
                module<core::modules::TDM>().fftPracovnici.locate(u"OsobniCislo"_s, {worker}));
            r.tabs()->setCurrentWidget(r.page(people::TfrmPrac::timeTab));
            people::WorkerTimeTab &tab = *r.workerTime();
            ui::forms::DatasetGrid &grid = *tab.grid();
            using Button = ui::forms::DatasetNavigator::Button;
            auto *navigator = window.findChild<ui::forms::DatasetNavigator *>(u"DBNavigator2"_s);
            ASSERT_TRUE(navigator);
            // Insert starts a new row that becomes current; the cells below are found through the
            // current record number.
            navigator->button(Button::Insert)->click();
            // The day goes in before its two times, and the three values are of different types,
            // which decides how each one is typed in.
            for (const auto &[field, value] :
                 {std::pair{u"Datum"_s, QVariant(day)}, std::pair{u"CasOd"_s, QVariant(from)},
                  std::pair{u"CasDo"_s, QVariant(to)}}) {
                // Row and column are worked out anew for each field, from the record number and
                // the field's place in the grid.
                const QModelIndex cell =
                    grid.model()->index(tab.rows().recNo(), grid.columnOf(field));
                grid.setCurrentIndex(cell);
                // Making the cell current places a date-time editor over it; the cast yields null
                // when the column offers no such editor, and the test then names the field.
                auto *editor = qobject_cast<QDateTimeEdit *>(grid.indexWidget(cell));
                ASSERT_TRUE(editor) << field.toStdString();
                if (value.typeId() == QMetaType::QDate)
                    editor->setDate(value.toDate());
                else
                    editor->setTime(value.toTime());
                // As the editor's losing the focus hands its value over.
                grid.commitEditing();
            }
            // Post saves the row. A row still in editing afterwards was refused, and the prompt's
            // last text gives the reason.
            navigator->button(Button::Post)->click();
            ASSERT_FALSE(tab.rows().isEditing()) << prompt.lastText().toStdString();
        });
    }

    // Worker 7's row of a plan item (PlanPrac) or of a record (UdrzbyPrac).
    void workerRow(const QString &table, const QString &machine, const QString &kind, int pc,
                   QVariantMap more = {})
    {
        // Both tables share these key columns, so one helper serves them. The fixed values are
        // written over whatever the caller passed under the same names, and more is a copy, so his
        // map stays as it was.
        more.insert(u"IDstroje"_s, machine);
        more.insert(u"IDprof"_s, kind);
        more.insert(u"ProfPC"_s, pc);
        more.insert(u"KodProfs"_s, u"ZAM"_s);
        more.insert(u"OsobniCislo"_s, 7);
        insertRow(table, more);
    }

    // A maintenance record of Revize1 on the day after its number.
    void record(const QString &machine, int pc, bool unfinished)
    {
        // With number 4 the date is 5 January. JeNP carries the unfinished flag, by which the
        // multi-day tab chooses its records, and the machine needs no row in Stroje.
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, machine},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Revize1"_s},
                   {u"ProfPC"_s, pc},
                   {u"Datum"_s, day(pc + 1)},
                   {u"JeNP"_s, unfinished}});
    }

    // The logged user as worker 7.
    void userIsWorker7()
    {
        // There is no WHERE, so it holds for whichever user is logged in. The module works from
        // its own copy of the logged user, and the copy is taken again after the change.
        db().exec(u"UPDATE Uis SET OsCis = 7"_s);
        auto &m = module<core::modules::TDM>();
        m.copyLoggedUser(m.loggedUserCode());
    }

    // Owned by the fixture and reset by hand in TearDown(), before the database goes.
    std::unique_ptr<EntryWatch> entryWatch;
    // Raised by the watch each time an entry shows; a write-off that was refused leaves it as it
    // was.
    int entries = 0;
    bool entriesSave = false; // the entries shown save themselves (the bulk run)
};

// Walks through the view once from its opening: the row it stands on, its tabs, the row colours,
// the detail, the documents, the footer, and the closing.
TEST_P(PlanViewScreenTest, CelkovyPlanOpensTheOneViewOnTheMachinesRow)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->isModal());
    EXPECT_EQ(view->windowTitle(), u"Plán údržeb / odstávek"_s);
    EXPECT_EQ(view->tabs()->currentWidget()->objectName(), u"TabSheet1"_s);
    EXPECT_EQ(plan()[u"PC"_s].asInt(), 6) << "on the plan tab's row";
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/6"_s, u"M2/1"_s}))
        << "skipped rows never show";
    // The side tabs are checked through their pages, since the index of a tab says nothing about
    // whether it is shown.
    for (const QString &side : {u"TabSheet5"_s, u"TabSheet2"_s, u"TabSheet4"_s, u"TabSheet7"_s})
        EXPECT_TRUE(view->tabs()->isTabVisible(view->tabs()->indexOf(view->page(side))));
    EXPECT_TRUE(view->tabs()->isTabVisible(view->tabs()->indexOf(view->page(u"TabSheet6"_s))));

    // Due today: overdue within no tolerance; in 17 days: no colours.
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    EXPECT_TRUE(view->rowLook(plan().recNo()).coloured);
    ASSERT_TRUE(plan().locate(u"PC"_s, {6}));
    EXPECT_FALSE(view->rowLook(plan().recNo()).coloured);

    // The detail shows the row, only its message editable; the documents tab
    // lists the kind's documents.
    insertRow(u"DokumentyUdr"_s,
              {{u"DruhUdrzby"_s, u"Revize1"_s},
               {u"FileName"_s, u"navod.pdf"_s},
               {u"FilePath"_s, u"/tmp/navod.pdf"_s}});
    view->showTab(u"TabSheet6"_s);
    auto *detail = view->page(u"TabSheet6"_s)->findChild<ui::forms::FieldForm *>();
    ASSERT_TRUE(detail);
    // One editable and one locked editor stand for the rule that the detail is for reading apart
    // from the message.
    EXPECT_TRUE(detail->editor(u"Message"_s)->isEnabled());
    EXPECT_FALSE(detail->editor(u"EvidCisloStroje"_s)->isEnabled());
    view->showTab(u"TabSheet3"_s);
    auto *documents = view->page(u"TabSheet3"_s)->findChild<ui::forms::DocumentsTab *>();
    ASSERT_TRUE(documents);
    auto *files = documents->findChild<ui::forms::DatasetGrid *>();
    ASSERT_TRUE(files);
    EXPECT_EQ(files->dataset().recordCount(), 1) << "the documents of the row's kind";
    view->showTab(u"TabSheet1"_s);

    // The footer sums the listed rows' hours when asked.
    db().exec(u"UPDATE Plan SET ImplHodin = ?"_s, {1.5});
    view->showTotals();
    // The column is looked up by field, as its position depends on the grid's layout; a missing
    // one gives a negative index and must stop the test before it is used.
    const int hours = view->masterGrid()->columns().indexOfField(u"ImplHodin"_s);
    ASSERT_GE(hours, 0);
    // The UPDATE gave 1.5 hours to four rows, but three are listed: 3 x 1.5 = 4.5. With the
    // skipped row it would be 6.
    EXPECT_DOUBLE_EQ(view->masterGrid()->columns()[hours].footerValue.toDouble(), 4.5)
        << "three listed rows; the skipped one does not count";
    // Narrowing the list to the one repair has to renew the footer by itself; showTotals() is not
    // called again.
    view->quickFilter(Item::Repairs);
    EXPECT_DOUBLE_EQ(view->masterGrid()->columns()[hours].footerValue.toDouble(), 1.5);

    view->close();
    // Closing hides the window and keeps it, so the host still returns the same object.
    EXPECT_EQ(window->windowHost().openRegister(u"TfrmPlan"_s), view) << "kept between showings";
}

// A jump to a named row has precedence over the user's filter: a filter that hides the row is
// taken off.
TEST_P(PlanViewScreenTest, ThePersonalPlansJumpStandsOnItsRowThroughTheUsersFilter)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // The repairs filter leaves M2/1 alone, so the row asked for below is hidden at the moment of
    // the jump.
    view->quickFilter(Item::Repairs);
    EXPECT_EQ(listed(), (QStringList{u"M2/1"_s}));
    // The argument names machine, kind and number, separated by tabs.
    window->shell().screens.open(u"TfrmPlan"_s, u"M1\tRevize1\t5"_s);
    EXPECT_EQ(plan()[u"EvidCisloStroje"_s].asString(), u"M1"_s);
    EXPECT_EQ(plan()[u"PC"_s].asInt(), 5);
    EXPECT_FALSE(view->filter()->lit()) << "the filter that hid it went";
    EXPECT_TRUE(view->FiltrPlanPopis().isEmpty());
}

// Follows one filter through its life: a stored one with its caption, the return to the base
// filter, the quick filter over midnight, and the exceptions calendar.
TEST_P(PlanViewScreenTest, LampStoredAndQuickFiltersDescribeTheListAndTodayRollsOver)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // The stored filter's name goes in brackets before its text in the caption. In the dataset the
    // text itself is bracketed and joined with the base filter, so the skipped rows stay out
    // whatever the user wrote.
    view->filter()->apply({.Filter = u"Utvar = 'U1'"_s, .Filtered = true}, u"Moje"_s);
    EXPECT_EQ(view->FiltrPlanPopis(), u"(Moje) Utvar = 'U1'"_s);
    EXPECT_EQ(prints->filterCaptions().AktFiltrPlan, u"(Moje) Utvar = 'U1'"_s)
        << "the prints join the view's filter";
    EXPECT_EQ(plan().filterText(), u"(Utvar = 'U1') AND (JeVynech = false)"_s);
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M2/1"_s}));
    view->filterClicked(); // lit: back to the base filter
    EXPECT_FALSE(view->filter()->lit());
    EXPECT_EQ(plan().filterText(), u"JeVynech = false"_s);
    EXPECT_TRUE(view->FiltrPlanPopis().isEmpty());
    // The print captions are emptied together with the view's, otherwise a later print would name
    // a filter that is no longer applied.
    EXPECT_TRUE(prints->filterCaptions().AktFiltrPlan.isEmpty());

    view->quickFilter(Item::Today);
    EXPECT_TRUE(view->filter()->lit());
    EXPECT_EQ(view->FiltrPlanPopis(), u"(today)"_s);
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s}));

    // Left on over midnight: the next refresh shows the new day's items.
    clock.set(QDateTime(QDate(2025, 1, 4), QTime(0, 5)));
    // "Today" has to be worked out from the clock at each refresh. With the date fixed at the
    // click, the list would still show M1/5 of the 3rd instead of M2/1 of the 4th.
    view->TimerRefreshTimer();
    EXPECT_EQ(listed(), (QStringList{u"M2/1"_s}));
    EXPECT_EQ(view->FiltrPlanPopis(), u"(today)"_s);

    // The exceptions calendar: only the rows on its days.
    insertRow(u"KalVyj"_s, {{u"Datum"_s, day(20)}});
    // The calendar holds just 20 January, so PC 6 is the one item to remain.
    view->LMDButton3Click();
    EXPECT_TRUE(view->filter()->lit());
    EXPECT_EQ(listed(), (QStringList{u"M1/6"_s}));
}

// The rights filter has to hold whatever text the user types into his own. The test logs in a
// second user limited to M1 and tries two filters that would also match M2.
TEST_P(PlanViewScreenTest, ATypedTextNeverShowsARowOutsideTheRights)
{
    db().exec(
        u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (2, 'PETR', 'Petr Novák', 3)"_s);
    db().exec(u"INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (2, ?)"_s, {true});
    db().exec(u"INSERT INTO UiStRightFiltry (KODUIS, Filtr, FiltrPlan) VALUES (2, ?, ?)"_s,
              {u"EvidCislo = 'M1'"_s, u"EvidCisloStroje = 'M1'"_s});
    db().exec(u"INSERT INTO Rights (TYPUIS, mniStroje, mniPlanovani, FiltrPlan, ChangeCalPlan) "
              "VALUES (3, ?, ?, ?, ?)"_s,
              {true, true, true, false});
    // The module's copy of the user and the window's login are set separately, and both before the
    // view opens, since its rights are taken from them.
    module<core::modules::TDM>().copyLoggedUser(2);
    window->login(2, 3);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    EXPECT_EQ(listed(), (QStringList{u"M1/5"_s, u"M1/6"_s}));
    // The changed date is the column that depends on ChangeCalPlan, which this user type lacks, so
    // it must be read-only for him.
    const int changed = view->masterGrid()->columns().indexOfField(u"DatumZmena"_s);
    ASSERT_GE(changed, 0);
    EXPECT_TRUE(view->masterGrid()->columns()[changed].isReadOnly())
        << "no changed date without ChangeCalPlan";
    EXPECT_TRUE(view->listFilterButtons()->isEnabled()) << "FiltrPlan";
    // Put between brackets as it stands, this text would give (Utvar = 'U1') OR (1 = 1) AND the
    // rights. AND binds tighter, so the first part would escape the rights and show M2/1, which
    // has Utvar U1. How many rows remain is left open; none may be outside M1.
    view->filter()->apply({.Filter = u"Utvar = 'U1') OR (1 = 1"_s, .Filtered = true});
    for (const QString &row : listed())
        EXPECT_TRUE(row.startsWith(u"M1/"_s)) << row.toStdString();
    // The SQL mode takes its own way to the list, so the same rule is tested there with a plain
    // top-level OR.
    view->filter()->apply({.Filter = u"Utvar = 'U1' OR 1 = 1"_s, .Filtered = true, .SQL = true});
    for (const QString &row : listed())
        EXPECT_TRUE(row.startsWith(u"M1/"_s)) << "SQL mode too: " << row.toStdString();
}

// Covers the marks for the bulk write-off: when the menu allows them, which rows they pass over,
// how the grid's cell behaves, and the refusals before the run.
TEST_P(PlanViewScreenTest, MarksNeedAFilterSkipOtherKindsAndStayTheOwners)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    QMenu *marks = view->marksMenu();
    // The menu works out its enabled items when it is about to show. Emitting the signal triggers
    // that without opening a menu, which would wait for the user.
    Q_EMIT marks->aboutToShow();
    EXPECT_FALSE(marks->findChild<QAction *>(u"OznacitA"_s)->isEnabled()) << "lamp unlit";
    EXPECT_TRUE(marks->findChild<QAction *>(u"Hromadnzpis1"_s)->isEnabled());

    // Gives PC 6 a mark of user 7, who is not the logged one.
    db().exec(u"UPDATE Plan SET RZap = 'N', RZapUIS = 7 WHERE PC = 6"_s);
    // Every fixture row fulfils this condition. The filter is there to light the lamp, not to
    // narrow the list.
    view->filter()->applyText(u"DatumP >= '01.01.2025'"_s);
    Q_EMIT marks->aboutToShow();
    EXPECT_TRUE(marks->findChild<QAction *>(u"OznacitA"_s)->isEnabled());
    marks->findChild<QAction *>(u"OznacitA"_s)->trigger();
    // Of the three listed rows, PC 5 is marked and the repair is counted as not marked. PC 6 keeps
    // its owner and does not enter the count.
    EXPECT_EQ(prompt.lastText(), u"Neoznačeno vět: 1 !"_s)
        << "the repair kind has no quick write-off";
    EXPECT_EQ(
        db().scalar(u"SELECT RZap FROM Plan WHERE PC = 5 AND EvidCisloStroje = 'M1'"_s).toString(),
        u"A"_s);
    EXPECT_EQ(db().scalar(u"SELECT RZapUIS FROM Plan WHERE PC = 6"_s).toInt(), 7)
        << "another user's mark stays";

    // The mark's cell offers its choice only where the kind allows quick write-off.
    ui::forms::DatasetGrid *grid = view->masterGrid();
    // The delegate of this column is asked for an editor directly; no editor at all is how the
    // grid shows that a row offers no choice.
    const int markColumn = grid->columnOf(u"RZap"_s);
    ASSERT_TRUE(plan().locate(u"PC"_s, {1}));
    QStyleOptionViewItem option;
    // Becomes the parent of the editor created below and deletes it with itself at the end of the
    // test.
    QWidget editorParent;
    EXPECT_EQ(
        grid->itemDelegateForColumn(markColumn)
            ->createEditor(&editorParent, option, grid->model()->index(plan().recNo(), markColumn)),
        nullptr)
        << "the repair's kind has no quick write-off";
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    EXPECT_NE(
        grid->itemDelegateForColumn(markColumn)
            ->createEditor(&editorParent, option, grid->model()->index(plan().recNo(), markColumn)),
        nullptr);

    // Editing another user's mark in the list is refused by the plan's rule.
    ASSERT_TRUE(plan().locate(u"PC"_s, {6}));
    // The rule sits on the field, so the assignment itself throws and the row is left in editing.
    plan().edit();
    EXPECT_ANY_THROW(plan()[u"RZap"_s].setValue(u"A"_s));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Větu už označil uživatel č.7"_s))
        << prompt.lastText().toStdString();
    // Ends the edit the refused assignment left open, so the steps below start with a dataset that
    // is only browsing.
    plan().cancel();

    // One installation refuses repairs in bulk, before the question.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"K2"_s});
    // The installation code was changed by SQL behind the open dataset, which has to be read again
    // before the code can take effect.
    module<core::modules::TDM>().fftParam.refresh();
    // The refusal depends on the installation's code being listed in the registry, so this key is
    // what turns it on.
    registry->setValue(u"Plan/BulkWithoutRepairsInstallations"_s, u"K2"_s);
    db().exec(u"UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE EvidCisloStroje = 'M2' AND PC = 1"_s);
    view->marksMenu()->findChild<QAction *>(u"Hromadnzpis1"_s)->trigger();
    EXPECT_EQ(prompt.lastText(), u"Nelze hromadně odepsat, výběr obsahuje opravu!"_s);
    // No entry was opened, which shows that the check looks over the whole selection before the
    // first row is written off.
    EXPECT_EQ(entries, 0);
    // Takes the repair's mark away, leaving PC 5 as the user's single mark for the run that
    // follows.
    db().exec(u"UPDATE Plan SET RZap = NULL, RZapUIS = NULL WHERE EvidCisloStroje = 'M2'"_s);

    // "Hromadný zápis" asks with the user's count and writes the row off.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    marks->findChild<QAction *>(u"Hromadnzpis1"_s)->trigger();
    EXPECT_TRUE(prompt.texts().contains(
        u"Spustit pro vámi označené věty hromadný rychlý zápis údržby?\n\rPočet vět ve výběru : 1"_s));
    // The run reached the entry for the one marked row; the watch closed it unused.
    EXPECT_EQ(entries, 1);
}

// "Hromadný zápis" hands each of the user's marks to the entry, which saves
// the record by itself: performed for "A", not performed for "N".
TEST_P(PlanViewScreenTest, TheBulkWriteOffsEntriesSaveTheirRecordsByThemselves)
{
    // The marks are written straight into the table before the view opens, one for work performed
    // and one for work not performed, the latter with a message.
    db().exec(u"UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE EvidCisloStroje = 'M1' AND PC = 5"_s);
    db().exec(u"UPDATE Plan SET RZap = 'N', RZapUIS = 1, Message = 'stroj stál' "
              "WHERE EvidCisloStroje = 'M1' AND PC = 6"_s);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // Keeps the watch from closing the entries at once and from deleting their records when they
    // hide.
    entriesSave = true;
    // The run's question, then each record's own confirmation.
    for (int answer = 0; answer < 3; ++answer)
        prompt.queueAnswer(core::Prompt::Answer::Yes);
    view->marksMenu()->findChild<QAction *>(u"Hromadnzpis1"_s)->trigger();
    EXPECT_EQ(entries, 2) << prompt.texts().join(u'|').toStdString();
    // JeNeprov is read beside the item number, so "5/0" is performed and "6/1" not performed,
    // matching the marks A and N.
    const auto rows = db().select(
        u"SELECT ProfPC, JeNeprov FROM Udrzby WHERE EvidCisloStroje = 'M1' ORDER BY ProfPC"_s);
    QStringList saved;
    while (rows->next())
        saved << rows->value(0).toString() + u'/' + QString::number(rows->value(1).toBool());
    EXPECT_EQ(saved, (QStringList{u"5/0"_s, u"6/1"_s})) << prompt.texts().join(u'|').toStdString();
}

// A bulk batch with the current date for prevention dates its records today;
// the installations that choose the date ask once, on the batch's first row,
// and every record of the batch takes the chosen date.
TEST_P(PlanViewScreenTest, ABulkBatchDatesItsRecordsTodayOrByTheChoiceAskedOnce)
{
    // The code K3 stays the same for both rounds; what changes between them is whether the
    // registry's list names it.
    db().exec(u"UPDATE Param SET AktDatPrevence = ?, AdrKod = ?"_s, {true, u"K3"_s});
    // The modules get the test's registry, since the entry reads its settings through their
    // context.
    context->modules->context().registry = registry.get();
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    entriesSave = true;
    // Today's date comes first, then the chosen one. Both rounds run in the same view, so a date
    // remembered from an earlier batch would be noticed.
    for (const bool choosing : {false, true}) {
        SCOPED_TRACE(choosing ? "the date chosen" : "today");
        // "K1" leaves this installation out and "K1, K3" takes it in; the names are separated by a
        // comma and a blank.
        registry->setValue(u"EntryBulkDateInstallations"_s, choosing ? u"K1, K3"_s : u"K1"_s);
        db().exec(u"UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE EvidCisloStroje = 'M1' "
                  "AND PC IN (5, 6)"_s);
        // The marks were set by SQL, so the list has to be read again before the menu looks for
        // them.
        plan().refresh();
        // The choice shows between the batch's entries, whenever it comes.
        int asked = 0;
        // Polls every 10 ms, because the question appears in the middle of the batch, after other
        // modal windows have come and gone. The timer keeps firing inside their event loops.
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&asked] {
            // During most ticks another window or none is active; the cast then gives null and the
            // tick does nothing.
            auto *picker =
                qobject_cast<maintenance::TfrmVyberRok *>(QApplication::activeModalWidget());
            if (!picker)
                return;
            // Counted, since asking twice in a batch of two would be as wrong as not asking at
            // all.
            ++asked;
            EXPECT_EQ(picker->windowTitle(), u"Zadejte datum zápisu"_s);
            // The "other date" choice is made before the date is set, and accept() then closes the
            // window so that the batch can go on.
            picker->dateChoice()->button(ui::kit::PeriodChoice::OtherDate)->click();
            picker->otherDate()->setDate(QDate(2025, 1, 10));
            picker->accept();
        });
        watch.start();
        for (int answer = 0; answer < 3; ++answer)
            prompt.queueAnswer(core::Prompt::Answer::Yes);
        view->marksMenu()->findChild<QAction *>(u"Hromadnzpis1"_s)->trigger();
        EXPECT_EQ(asked, choosing ? 1 : 0);
        // 3 January is the test's today; 10 January is the date picked above. Both records must
        // carry the same one, although the question came just once.
        const QDate expected = choosing ? QDate(2025, 1, 10) : QDate(2025, 1, 3);
        for (int pc : {5, 6})
            EXPECT_EQ(db().scalar(u"SELECT Datum FROM Udrzby WHERE EvidCisloStroje = 'M1' "
                                  "AND ProfPC = ?"_s,
                                  {pc})
                          .toDateTime()
                          .date(),
                      expected)
                << pc << " " << prompt.texts().join(u'|').toStdString();
        // Clears the records and puts both items into the plan again, so that the second round
        // starts from the same two rows as the first.
        db().exec(u"DELETE FROM Udrzby"_s);
        planRow(u"M1"_s, u"Revize1"_s, 5, day(3), {{u"Utvar"_s, u"U1"_s}});
        planRow(u"M1"_s, u"Revize1"_s, 6, day(20), {{u"Utvar"_s, u"U2"_s}});
    }
}

// Where the installation offers it, the batch's first record becomes the
// pattern: completed and saved by hand, the next record takes its note, times
// and workers and saves itself.
TEST_P(PlanViewScreenTest, TheFirstRecordOfABatchIsThePatternOfTheNext)
{
    // Three settings switch the pattern on: the installation code, the registry within reach of
    // the modules, and the key that names the installation.
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"K3"_s});
    context->modules->context().registry = registry.get();
    registry->setValue(u"EntryBulkPatternInstallation"_s, u"K3"_s);
    eva();
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    entriesSave = true;
    db().exec(u"UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE EvidCisloStroje = 'M1' "
              "AND PC IN (5, 6)"_s);
    plan().refresh();
    // The first entry stays open: the user writes it and saves it.
    const QString patternQuestion =
        u"Chcete vyplnit zápis 1.hromadné údržby a použít ho jako vzor pro další zápisy?"_s;
    // Doubles as the guard that lets the timer fill in the pattern one time and as proof that it
    // did.
    int completed = 0;
    QTimer watch;
    watch.setInterval(10);
    // Plays the user in the first entry. The timer ticks inside the entry's modal loop and waits
    // until the question about the pattern has been put and answered.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *form =
            qobject_cast<maintenance::entry::TfrmZapisUdrzby *>(QApplication::activeModalWidget());
        // Once it was made the pattern.
        if (!form || completed > 0 || !prompt.texts().contains(patternQuestion))
            return;
        core::data::TableDataset &record = module<core::modules::TDM>().fftUdrzbyAll;
        // Makes sure that the entry stands on item 5 before it is written to; the second record
        // must be left to fill itself.
        if (record[u"ProfPC"_s].asInt() != 5)
            return;
        // Raised before the work begins. The save below can run an event loop of its own, and a
        // further tick there must not fill in the record again.
        ++completed;
        record.edit();
        record[u"Poznamka"_s] = u"Mazání dle vzoru"_s;
        record[u"Trvani"_s] = 2.0;
        // The note and the duration are posted before OK is pressed, so the entry finds them
        // saved.
        record.post();
        // The profession and the worker are added directly in the tables. They are the part of the
        // pattern that lives outside the record's own row.
        insertRow(u"UdrzbyProfs"_s,
                  {{u"IDstroje"_s, u"M1"_s},
                   {u"IDprof"_s, u"Revize1"_s},
                   {u"ProfPC"_s, 5},
                   {u"KodProfs"_s, u"ZAM"_s},
                   {u"Hodiny"_s, 2.0}});
        workerRow(u"UdrzbyPrac"_s, u"M1"_s, u"Revize1"_s, 5,
                  {{u"Hodiny"_s, 2.0}, {u"Datum"_s, day(3)}, {u"CasOd"_s, QTime(6, 0)}});
        // This is the confirmation for the first record. The queue then holds Yes answers alone,
        // so it does not matter which question takes which of them.
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        form->okButton()->click();
    });
    watch.start();
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the batch
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the first record as the pattern
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the second record's save
    view->marksMenu()->findChild<QAction *>(u"Hromadnzpis1"_s)->trigger();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(prompt.texts().contains(patternQuestion))
        << prompt.texts().join(u'|').toStdString();
    // Nothing wrote this note into record 6, so it can only have come from the pattern.
    EXPECT_EQ(db().scalar(u"SELECT Poznamka FROM Udrzby WHERE ProfPC = 6"_s).toString(),
              u"Mazání dle vzoru"_s)
        << prompt.texts().join(u'|').toStdString();
    // One row of worker 7 also under item 6 means that the people were copied too, and not twice.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE ProfPC = 6 AND OsobniCislo = 7"_s)
                  .toInt(),
              1);
    // A value in Zapsal shows that the second record was really completed and not just opened and
    // filled.
    EXPECT_FALSE(db().scalar(u"SELECT Zapsal FROM Udrzby WHERE ProfPC = 6"_s).isNull());
}

// The write-off of a row needs its machine in the machine register. The test tries it first with
// the register unfiltered, then with a filter that hides the machine.
TEST_P(PlanViewScreenTest, WriteOffGoesThroughTheMachineRegisterAndItsFilter)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    view->findChild<QPushButton *>(u"btnZapsat"_s)->click();
    EXPECT_EQ(entries, 1) << "the entry opens on the row";

    // The machine register's filter hides M1: Yes lifts it, and the row goes.
    auto *machines =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(machines);
    // Leaves M2 in the register, so the machine of the plan row located next cannot be found
    // there.
    machines->filter()->applyText(u"EvidCislo = 'M2'"_s);
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    // The first Yes lifts the register's filter. Both answers are queued together, since the two
    // questions follow one another inside the same click.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    prompt.queueAnswer(core::Prompt::Answer::Yes); // the first, closed entry left its mark
    view->btnZapsatClick();
    EXPECT_TRUE(prompt.texts().contains(
        u"Na strojích je aplikován filtr. Tento stroj je mimo filtr.\n\rNelze zapsat! Chcete zrušit filtr na strojích?"_s));
    EXPECT_FALSE(machines->filter()->lit());
    EXPECT_EQ(entries, 2) << prompt.texts().join(u" | "_s).toStdString();

    // A job named in the message, none here.
    db().exec(u"UPDATE Plan SET Message = ? WHERE PC = 5"_s, {u"viz [123]"_s});
    plan().refresh();
    // Located again after the refresh, so the command certainly works on the row with the changed
    // message.
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    view->Dozakzek1Click();
    EXPECT_EQ(prompt.lastText(), u"Žádná navigace do zakázek!"_s);
}

// The command depends on the installation and on the row. The test separates the two: a foreign
// installation hides it, an unsuitable row merely disables it.
TEST_P(PlanViewScreenTest, TheInstallationsNewReportIsMadeFromThePlanRowsMachine)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"K1"_s});
    // These two values are expected again in the new report, where they show that it was filled
    // from the machine and not from the plan row alone.
    db().exec(u"UPDATE Stroje SET Utvar = ?, NaklStredisko = ? WHERE EvidCislo = 'M1'"_s,
              {u"U9"_s, u"NS1"_s});
    // The list has two names, so the code must be found as a member of the list and not by
    // comparing the whole text.
    registry->setValue(u"Plan/NewReportInstallations"_s, u"X, K1"_s);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    QMenu *menu = view->masterGrid()->popupMenu();
    auto *report = menu->findChild<QAction *>(u"KerritvytvoritHlas"_s);
    ASSERT_TRUE(report);
    ASSERT_TRUE(plan().locate(u"PC"_s, {1}));
    // Visibility and state are worked out when the menu is about to show, for the row that is then
    // current; hence the signal after each change of row.
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(report->isVisible());
    EXPECT_FALSE(report->isEnabled()) << "a repair";
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(report->isEnabled());
    report->trigger();
    // The number of the new report is written back to the plan row, which ties the two together
    // and blocks a second report for the same item.
    const int number =
        db().scalar(u"SELECT PorHlas FROM Plan WHERE EvidCisloStroje = 'M1' AND PC = 5"_s).toInt();
    ASSERT_GT(number, 0);
    EXPECT_EQ(prompt.lastText(), u"Vytvořeno nové hlášení č."_s + QString::number(number));
    const auto rows = db().select(
        u"SELECT EvidCislo, ZkratkaHlas, TypHlas, Utvar, NaklStredisko FROM Hlaseni WHERE PorHlas = ?"_s,
        {number});
    // The report is found by that number, so this also proves that the plan row points to a record
    // that exists.
    ASSERT_TRUE(rows->next());
    EXPECT_EQ(rows->value(0).toString(), u"M1"_s);
    EXPECT_EQ(rows->value(1).toString(), u"hlášení vytvořené v plánu"_s);
    EXPECT_EQ(rows->value(2).toString(), u"UDRZBA"_s);
    EXPECT_EQ(rows->value(3).toString(), u"U9"_s);
    EXPECT_EQ(rows->value(4).toString(), u"NS1"_s);
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(report->isEnabled()) << "the row has its report now";

    // The registry is read at each showing of the menu: the command vanishes without the view
    // being reopened.
    registry->setValue(u"Plan/NewReportInstallations"_s, u"X"_s);
    Q_EMIT menu->aboutToShow();
    EXPECT_FALSE(report->isVisible()) << "another installation";
}

// The same window serves the work permits as a picker. In that mode the buttons for writing off,
// filtering and marking go, and OK with a multiple choice takes their place.
TEST_P(PlanViewScreenTest, TheWorkPermitsChooseTicksAndCloseWithOk)
{
    // The argument alone decides the mode; the later opening without it has to bring the ordinary
    // view back.
    window->shell().screens.open(u"TfrmPlan"_s, TfrmPlan::selectionArgument);
    auto *view = qobject_cast<TfrmPlan *>(window->windowHost().openRegister(u"TfrmPlan"_s));
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->selectionMode());
    auto *ok = view->findChild<QPushButton *>(u"btnOK"_s);
    ASSERT_TRUE(ok);
    // Tested with isHidden(), which tells an explicit hide from a widget that is out of sight for
    // some other reason.
    EXPECT_FALSE(ok->isHidden());
    EXPECT_TRUE(view->findChild<QPushButton *>(u"btnZapsat"_s)->isHidden());
    EXPECT_TRUE(view->listFilterButtons()->isHidden());
    EXPECT_FALSE(view->marksMenu()->menuAction()->isVisible());
    ui::forms::DatasetGrid *grid = view->masterGrid();
    EXPECT_TRUE(grid->multiSelect());
    ASSERT_TRUE(plan().locate(u"PC"_s, {6}));
    // Emits the grid's signal for the current row instead of aiming a mouse at it.
    Q_EMIT grid->rowDoubleClicked(plan().recNo());
    EXPECT_FALSE(view->isVisible()) << "a double click presses OK";
    // The result has to be Accepted, since the window closes the same way when the user gives up.
    EXPECT_EQ(view->result(), QDialog::Accepted);

    // The window is the same object as before, so the mode and the hidden buttons must be set anew
    // at each opening.
    window->shell().screens.open(u"TfrmPlan"_s);
    EXPECT_FALSE(view->selectionMode()) << "another opening is the plain view";
    EXPECT_FALSE(view->findChild<QPushButton *>(u"btnZapsat"_s)->isHidden());
}

// A title click turns the order of the columns with two indexes and sets
// the one index of the others.
TEST_P(PlanViewScreenTest, TitleClicksTurnOrSetTheListsIndex)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // Built from the view's own declaration, so the cases test the indexes that the list really
    // uses.
    const ui::kit::ListSort sort(view->behaviour().declaration().list.sort);
    // marked means that the column is already the sorted one, and descending is its present
    // direction. Nazev unmarked gives the rising index, marked and rising the falling one, marked
    // and falling the rising one again. Umisteni has one index and keeps it.
    const struct
    {
        const char *field;
        bool marked, descending;
        const char *expected; // nullptr: the column does not sort
    } cases[] = {
        {"Nazev", false, false, "byNazevAsc"},    {"Nazev", true, false, "byNazevDes"},
        {"Nazev", true, true, "byNazevAsc"},      {"Umisteni", false, false, "byUmisteni"},
        {"Umisteni", true, false, "byUmisteni"},  {"Str01", false, false, "byStr01"},
        {"DatumPuv", false, false, "byDatumPuv"}, {"Message", false, false, nullptr},
    };
    for (const auto &c : cases) {
        const auto choice = sort.afterClick(QString::fromLatin1(c.field), c.marked, c.descending);
        // A null name in the table becomes an empty QString, which equals the empty text used when
        // there is no choice; both sides then say "does not sort".
        EXPECT_EQ(choice ? choice->index : QString(), QString::fromLatin1(c.expected))
            << c.field << ' ' << c.marked << c.descending;
        // Setting the index on the dataset proves that the name in the declaration exists there.
        if (choice)
            EXPECT_NO_THROW(plan().setIndexName(choice->index)) << c.field;
    }
}

// "SOP/SMP" opens the row's kind on its documents; the kind button of a row
// without a kind stands on the first kind named after the machine.
TEST_P(PlanViewScreenTest, SopSmpShowsTheRowsKindsDocumentsAndAnEmptyKindTheMachinesFirstKind)
{
    db().exec(u"UPDATE Param SET AdrKod = ?"_s, {u"S1"_s});
    // The abbreviation is what the kinds are compared with below when the row has none of its own.
    db().exec(u"UPDATE Stroje SET Zkratka = ? WHERE EvidCislo = 'M1'"_s, {u"LIS"_s});
    registry->setValue(u"SopSmpInstallations"_s, u"S1"_s);
    // ALFA sorts before the others but has a different beginning, and LIS-C also starts with LIS.
    // LIS-B is right only if the first name with the machine's abbreviation is taken.
    for (const QString &kind : {u"ALFA"_s, u"LIS-B"_s, u"LIS-C"_s, u"Revize1"_s})
        insertRow(u"StupneUdrzby"_s, {{u"Nazev"_s, kind}, {u"Interval"_s, 30}});
    planRow(u"M1"_s, QString(), 9, day(10));
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    auto *sop = view->findChild<QPushButton *>(u"btnSolvanesop"_s);
    ASSERT_TRUE(sop);
    EXPECT_FALSE(sop->isHidden());
    // Registers a handler that notes the kind and the tab of the window about to open. It has to
    // be called before each click, and its two references must live until the window has shown.
    const auto openedOn = [this](QString &kind, QString &tab) {
        whenModalShows([&](QWidget &modal) {
            auto *kinds = qobject_cast<ui::forms::RegisterWindow *>(&modal);
            ASSERT_TRUE(kinds);
            EXPECT_EQ(kinds->objectName(), u"TfrmStupneUdrzby"_s);
            kind = module<core::modules::TDM>().fftStupneUdrzby[u"Nazev"_s].asString();
            tab = kinds->tabs()->currentWidget()->objectName();
        });
    };
    QString kind, tab;
    ASSERT_TRUE(plan().locate(u"PC"_s, {5}));
    openedOn(kind, tab);
    sop->click();
    EXPECT_EQ(kind, u"Revize1"_s);
    EXPECT_EQ(tab, u"tabDokumenty"_s);

    // PC alone would do here, but the machine is given too, since this row is told from its
    // neighbours by having no kind.
    ASSERT_TRUE(plan().locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 9}));
    // Emptied, so that a window that failed to open could not pass with the values of the first
    // one.
    kind.clear();
    tab.clear();
    openedOn(kind, tab);
    view->SMDBGrid1EditButtonClick(u"DruhUdrzby"_s);
    EXPECT_EQ(kind, u"LIS-B"_s) << "the machine's abbreviation starts its name";
    // Through the kind button the window must not jump to the documents; that is reserved for the
    // other button.
    EXPECT_NE(tab, u"tabDokumenty"_s);

    registry->setValue(u"SopSmpInstallations"_s, u"X"_s);
    // The setting takes effect when the view is opened again, and the kept window has to hide a
    // button it showed before.
    view->close();
    window->shell().screens.open(u"TfrmPlan"_s);
    EXPECT_TRUE(sop->isHidden()) << "another installation";
}

// "Najít" finds the start of a value in the chosen column, from the first
// row, and says when nothing starts so.
TEST_P(PlanViewScreenTest, FindMatchesTheStartOfTheValueAndSaysWhenNothingIsFound)
{
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // Puts the cursor on a row of M1, so that reaching M2 is the work of the search.
    plan().first();
    // Chooses the column by its data and not by its caption or position, types the text and
    // presses the button.
    const auto search = [](QWidget &dialog, const QString &text) {
        auto *fields = dialog.findChild<QComboBox *>(u"cbField"_s);
        fields->setCurrentIndex(fields->findData(u"EvidCisloStroje"_s));
        dialog.findChild<QLineEdit *>(u"edtText"_s)->setText(text);
        dialog.findChild<QPushButton *>(u"btnFind"_s)->click();
    };
    QVariant match;
    QString afterFirst;
    // The dialogs come one after the other, so the handlers are nested: each one registers the
    // next before it presses the button that leads there.
    whenModalShows([&](QWidget &dialog) {
        match = dialog.findChild<QComboBox *>(u"cbMatch"_s)->currentData();
        whenModalShows([&](QWidget &next) {
            // Read when the dialog comes back after the failed search; the cursor must not have
            // moved from M1.
            afterFirst = plan()[u"EvidCisloStroje"_s].asString();
            whenModalShows(
                [](QWidget &last) { last.findChild<QPushButton *>(u"btnZpet"_s)->click(); });
            search(next, u"m2"_s);
        });
        search(dialog, u"2"_s); // inside "M2", not at its start
    });
    view->findChild<QPushButton *>(u"btnNajit"_s)->click();
    // The match choice was noted before anything was changed, so this is the dialog's default: the
    // start of the value.
    EXPECT_EQ(match.toInt(), int(ui::kit::GridFind::Match::Start));
    EXPECT_EQ(afterFirst, u"M1"_s) << "nothing starts with 2";
    EXPECT_TRUE(prompt.texts().join(u'|').contains(u"nebyl nalezen"_s))
        << prompt.texts().join(u'|').toStdString();
    // Typed as "m2" and found as "M2", so the search ignores case.
    EXPECT_EQ(plan()[u"EvidCisloStroje"_s].asString(), u"M2"_s);
}

// googletest pairs the tests with their parameters when it starts up, so the tests of this fixture
// further down are covered as well.
VELMARIS_INSTANTIATE_BACKENDS(PlanViewScreenTest);

} // namespace

namespace {

using maintenance::forms::PlanCalendarTab;
using maintenance::forms::PlanCalendarView;

// Machine and PC pick one row in these tests. The calendar works with the ID instead, which stays
// the same when an item is moved; a row that is not found gives 0.
qint64 idOf(core::db::Connection &db, const QString &machine, int pc)
{
    return db.scalar(u"SELECT ID FROM Plan WHERE EvidCisloStroje = ? AND PC = ?"_s, {machine, pc})
        .toLongLong();
}

} // namespace

// Checks the calendar against numbers prepared for its limits: frames by the count of items, a
// worker's planned hours against his available ones, and the way back to the list.
TEST_P(PlanViewScreenTest, TheCalendarFramesDaysShowsAWorkersHoursAndGoesBackToTheList)
{
    // Five limits with five colours, 1, 3, 5, 8 and 12 items with 11 to 15. Four items lie between
    // 3 and 5 and get colour 12; twelve reach the last limit and get 15; one item gets 11.
    db().exec(u"UPDATE Param SET PocUdrKal1 = 1, PocUdrKal2 = 3, PocUdrKal3 = 5, PocUdrKal4 = 8, "
              "PocUdrKal5 = 12, ColUdrKal1 = 11, ColUdrKal2 = 12, ColUdrKal3 = 13, "
              "ColUdrKal4 = 14, ColUdrKal5 = 15"_s);
    // PC 10 to 13 make four items on 10 January, PC 20 to 31 twelve on the 15th.
    for (int pc = 10; pc < 14; ++pc)
        planRow(u"M2"_s, u"Revize1"_s, pc, day(10));
    for (int pc = 20; pc < 32; ++pc)
        planRow(u"M2"_s, u"Revize1"_s, pc, day(15));
    eva();
    // Nine planned hours against the 7.5 typed in next, so that the day is overbooked.
    workerRow(u"PlanPrac"_s, u"M2"_s, u"Oprava"_s, 1, {{u"Hodiny"_s, 9.0}, {u"Datum"_s, day(4)}});
    // From 6:00 to 13:30 is 7.5 hours, worked out by the register and not written by the test,
    // which the assertion below confirms before it is used.
    typeAvailableTime(7, QDate(2025, 1, 4), QTime(6, 0), QTime(13, 30));
    ASSERT_EQ(db().scalar(u"SELECT DispCas FROM PracDispCas WHERE OsobniCislo = 7"_s).toDouble(),
              7.5);

    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->tabs()->isTabVisible(view->tabs()->indexOf(view->page(u"TabSheet5"_s))));
    view->showTab(u"TabSheet5"_s);
    PlanCalendarTab *tab = view->calendar();
    ASSERT_TRUE(tab);
    PlanCalendarView *calendar = tab->view();
    EXPECT_EQ(calendar->view(), PlanCalendarView::Kind::Month) << "the month view first";
    // The calendar opens on the list's current item, PC 6, and therefore on its date, 20 January.
    EXPECT_EQ(calendar->selectedId(), idOf(db(), u"M1"_s, 6)) << "on the list's item";
    EXPECT_EQ(tab->KalendarDatum(), QDate(2025, 1, 20));
    EXPECT_EQ(calendar->frameOf(QDate(2025, 1, 10)), 12) << "4 items";
    EXPECT_EQ(calendar->frameOf(QDate(2025, 1, 15)), 15) << "12 items";
    EXPECT_EQ(calendar->frameOf(QDate(2025, 1, 3)), 11) << "the skipped row does not count";
    // A day without items has no frame, which is nullopt and not a colour of 0.
    EXPECT_EQ(calendar->frameOf(QDate(2025, 1, 5)), std::nullopt);
    EXPECT_EQ(calendar->sideText(QDate(2025, 1, 10)), u"(4)"_s);
    EXPECT_TRUE(tab->workerGrid()->isVisibleTo(tab)) << "one item selected";
    EXPECT_EQ(tab->workerGrid()->rowCount(), 0);

    // Eva: only her item, her hours on its day.
    QComboBox *box = tab->workerBox();
    // Index 0 stands for no worker, so a worker's entry has to lie above it; findData() would give
    // -1 for one who is missing.
    const int eva = box->findData(7u);
    ASSERT_GT(eva, 0);
    box->setCurrentIndex(eva);
    ASSERT_EQ(calendar->items().size(), 1u);
    EXPECT_EQ(calendar->items()[0].machine, u"M2"_s);
    // The expected text is made by the same formatter from 7.5 available and 9 planned hours; the
    // check of its ending then pins down the mark for too many hours.
    EXPECT_EQ(calendar->sideText(QDate(2025, 1, 4)),
              maintenance::planview::calendar::CalendarWorkerHours::text({7.5, 9}, QLocale()));
    EXPECT_TRUE(calendar->sideText(QDate(2025, 1, 4)).endsWith(u"h!!!]"_s));
    // The worker grid follows the selected item, so her item is selected before its rows are
    // counted.
    ASSERT_TRUE(calendar->goToEventById(calendar->items()[0].id));
    EXPECT_EQ(tab->workerGrid()->rowCount(), 1);
    box->setCurrentIndex(0);
    // 19 is the fixture's three listed items plus the four and the twelve added above.
    EXPECT_EQ(calendar->items().size(), 19u) << "all items of the list's filter again";

    // Leaving the tab stands the list on the item chosen there.
    ASSERT_TRUE(calendar->goToEventById(idOf(db(), u"M2"_s, 1)));
    view->showTab(u"TabSheet1"_s);
    EXPECT_EQ(plan()[u"EvidCisloStroje"_s].asString(), u"M2"_s);
    EXPECT_EQ(plan()[u"PC"_s].asInt(), 1);
}

// A worker chosen in the calendar offers the list only his items; the prints
// are told whose they are.
TEST_P(PlanViewScreenTest, AWorkerChosenInTheCalendarFiltersTheListToHisItems)
{
    // She has one item, M2/1, so a list filtered to her shrinks to a single row.
    eva();
    workerRow(u"PlanPrac"_s, u"M2"_s, u"Oprava"_s, 1, {{u"Hodiny"_s, 2.0}, {u"Datum"_s, day(4)}});
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // Kept to compare with after the answer No, which must leave the list at its full length.
    const int all = plan().recordCount();
    ASSERT_GT(all, 1);
    // No comes first, because Yes leaves the list filtered and would spoil the comparison with the
    // full count.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        view->showTab(u"TabSheet5"_s);
        PlanCalendarTab *tab = view->calendar();
        ASSERT_TRUE(tab);
        tab->workerBox()->setCurrentIndex(tab->workerBox()->findData(7u));
        // Cleared in each round, so that the exact comparison below proves a single question.
        prompt.clear();
        prompt.queueAnswer(yes ? core::Prompt::Answer::Yes : core::Prompt::Answer::No);
        view->showTab(u"TabSheet1"_s);
        EXPECT_EQ(
            prompt.texts(),
            QStringList{u"Chcete vyfiltrovat plán pouze pro pracovníka:\r\n[7] Malá Eva ?"_s});
        if (!yes) {
            EXPECT_EQ(plan().recordCount(), all);
            EXPECT_TRUE(view->FiltrPlanPopis().isEmpty());
        }
    }
    // Outside the loop the state is that of the answer Yes: one row, and a caption that names the
    // worker by number and name.
    ASSERT_EQ(plan().recordCount(), 1);
    EXPECT_EQ(plan()[u"EvidCisloStroje"_s].asString(), u"M2"_s);
    EXPECT_EQ(view->FiltrPlanPopis(), u"[7] Malá Eva"_s);
    // Back to the list without a worker in the calendar: nothing is asked.
    view->showTab(u"TabSheet5"_s);
    prompt.clear();
    view->showTab(u"TabSheet1"_s);
    EXPECT_TRUE(prompt.texts().isEmpty());
}

// "Zaplánovat opravu" leaves its day for the failure reports until the view
// closes.
TEST_P(PlanViewScreenTest, ARepairPlannedFromTheCalendarLeavesItsDayUntilTheViewCloses)
{
    PlanCalendarTab *tab = openCalendar();
    ASSERT_TRUE(tab);
    auto *view = qobject_cast<TfrmPlan *>(window->windowHost().openRegister(u"TfrmPlan"_s));
    ASSERT_TRUE(view);
    // Read before the button is pressed, as the day the repair has to be planned for.
    const QDate day = tab->view()->date();
    prompt.queueAnswer(core::Prompt::Answer::No);
    tab->btnPlanOpravuClick();
    // After No the shared state must stay without a day, or a report opened later would be planned
    // by mistake.
    EXPECT_FALSE(window->shell().state.DatumPlanOpravy);

    prompt.queueAnswer(core::Prompt::Answer::Yes);
    tab->btnPlanOpravuClick();
    // The day is kept in the shell's state, where other screens can reach it, and the view has to
    // give the same one.
    EXPECT_EQ(window->shell().state.DatumPlanOpravy, day);
    EXPECT_EQ(view->ZaplanovaniOpravy(), day);
    QWidget *reports = window->windowHost().openRegister(u"TfrmHlaseni"_s);
    EXPECT_TRUE(reports && reports->isVisible()) << "the failure reports to pick one from";
    if (reports)
        reports->close();
    // Closing the view is what ends the planning; the day must not wait there for the next
    // opening.
    view->close();
    EXPECT_FALSE(window->shell().state.DatumPlanOpravy);
}

// Tries the same move three times: declined, blocked by a recalculation on another workstation,
// and carried out. The first two must leave the row untouched.
TEST_P(PlanViewScreenTest, MovingAnItemAsksChangesItsDatesAndIsRefusedDuringARecalculation)
{
    // Gives the rows a start date equal to the planned one, as the starting point for the move.
    db().exec(u"UPDATE Plan SET DatumStart = DatumP"_s);
    // DniPred 3 sets how many days ahead the item is reported, from which the last date checked
    // below is worked out.
    insertRow(u"StupneUdrzby"_s,
              {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"DniPred"_s, 3}});
    PlanCalendarTab *tab = openCalendar();
    ASSERT_TRUE(tab);
    const qint64 id = idOf(db(), u"M1"_s, 6);

    prompt.queueAnswer(core::Prompt::Answer::No);
    // The move is called directly with the item's ID and new day; dragging with the mouse has a
    // test of its own.
    tab->moveItem(id, QDate(2025, 1, 24));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chcete opravdu přesunout \""_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(db().scalar(u"SELECT DatumZmena FROM Plan WHERE ID = ?"_s, {id}).isNull())
        << "No keeps everything";

    // Another workstation runs the total planning: nothing changes.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Petr"_s});
    // Stands in for the check whether the owner of the recalculation is still connected. With true
    // the lock counts as held.
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    tab->moveItem(id, QDate(2025, 1, 24));
    // The refusal wins over the user's Yes.
    EXPECT_EQ(prompt.lastText(), maintenance::planning::PlanMarker::heldText());
    EXPECT_TRUE(db().scalar(u"SELECT DatumZmena FROM Plan WHERE ID = ?"_s, {id}).isNull());

    // Releases the lock; the same move with the same answer has to succeed now.
    db().exec(u"UPDATE Param SET JeTransPlan = ?"_s, {false});
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    tab->moveItem(id, QDate(2025, 1, 24));
    const auto row = db().select(
        u"SELECT DatumP, DatumZmena, DatumPuv, DatumHlasit FROM Plan WHERE EvidCisloStroje = ? "
        "AND PC = ?"_s,
        {u"M1"_s, 6});
    ASSERT_TRUE(row->next()) << prompt.texts().join(u" | "_s).toStdString();
    // Planned and changed date are the new 24 January, the original date keeps the 20th, and the
    // reporting date is three days before the new one: 24 - 3 = 21.
    EXPECT_EQ(row->value(0).toDateTime().date(), QDate(2025, 1, 24));
    EXPECT_EQ(row->value(1).toDateTime().date(), QDate(2025, 1, 24));
    EXPECT_EQ(row->value(2).toDateTime().date(), QDate(2025, 1, 20));
    EXPECT_EQ(row->value(3).toDateTime().date(), QDate(2025, 1, 21));
}

// Adds a worker to an item through the modal picker and takes her off again, checking the sums
// that the plan row keeps about its workers.
TEST_P(PlanViewScreenTest, WorkersAreAddedThroughThePickerAndRemovedFromTheItemsGrid)
{
    eva();
    PlanCalendarTab *tab = openCalendar();
    ASSERT_TRUE(tab);
    const qint64 id = idOf(db(), u"M1"_s, 6);
    // The picker closes with OK on the worker it stands on.
    QTimer::singleShot(0, [] {
        // Runs from a zero timer inside the picker's event loop, since addWorkers() does not
        // return before the picker is closed. It finds the window by its object name among the
        // visible dialogs.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *d = qobject_cast<QDialog *>(w);
                d && d->isVisible() && d->objectName() == u"TfrmCisPrac"_s)
                d->accept();
    });
    tab->addWorkers(id);
    // The worker has no profession, and the row made for her in PlanProfs carries the word Empty
    // in its place.
    EXPECT_EQ(db().scalar(u"SELECT KodProfs FROM PlanProfs"_s).toString(), u"Empty"_s)
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(db().scalar(u"SELECT PocPrac FROM Plan WHERE ID = ?"_s, {id}).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT LabelColor FROM Plan WHERE ID = ?"_s, {id}).toInt(), 0);
    // Selecting the item fills the grid of its workers, from which the removal takes the chosen
    // row.
    ASSERT_TRUE(tab->view()->goToEventById(id));
    ASSERT_EQ(tab->workerGrid()->rowCount(), 1);
    tab->workerGrid()->selectRow(0);
    tab->removeWorker();
    // Both sums go back to zero with the last worker; they are stored in the plan row and have to
    // be kept in step with the worker rows.
    EXPECT_EQ(db().scalar(u"SELECT PocPrac FROM Plan WHERE ID = ?"_s, {id}).toInt(), 0);
    EXPECT_EQ(db().scalar(u"SELECT SumaClovHod FROM Plan WHERE ID = ?"_s, {id}).toDouble(), 0.0);
}

TEST_P(PlanViewScreenTest, ThePersonalPlanAlternatesTodayAndAllColoursAndStandsTheListOnItsRow)
{
    // The logged user is worker 7 on M1/5 (due today), M1/6 (in 17 days) and
    // M2/1 (tomorrow, its work finished).
    userIsWorker7();
    // Background and font colours for the states of a row; 255 from the set-up stays the
    // background of a due one.
    db().exec(u"UPDATE Param SET ColPlanGrid2 = ?, ColPlanGridF1 = ?, ColPlanGridF2 = ?"_s,
              {65280, 1, 2});
    db().exec(u"UPDATE Plan SET JeKonVyk = ? WHERE EvidCisloStroje = 'M2'"_s, {true});
    // The user is put on every listed item, so his personal plan has three rows, ordered by date:
    // M1/5, M2/1 and M1/6.
    for (const auto &[machine, kind, pc] : {std::tuple{u"M1"_s, u"Revize1"_s, 5},
                                            {u"M1"_s, u"Revize1"_s, 6},
                                            {u"M2"_s, u"Oprava"_s, 1}})
        workerRow(u"PlanPrac"_s, machine, kind, pc);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    view->showTab(u"TabSheet4"_s);
    maintenance::forms::PlanPersonalTab *personal = view->personalPlan();
    ASSERT_TRUE(personal);
    using Kind = maintenance::planview::PersonalPlanRows::Look::Kind;
    ASSERT_EQ(personal->rows().size(), 3u);
    EXPECT_EQ(personal->look(0).kind, Kind::Due);
    // The number comes from ColPlanGrid1 in the set-up, which links the look to the setting and
    // not to a fixed colour.
    EXPECT_EQ(personal->look(0).background, 255);
    // M2/1 lies within the three warning days and would count as nearly due; that its work is
    // finished has precedence.
    EXPECT_EQ(personal->look(1).kind, Kind::FinishedWork) << "tomorrow, but its work finished";
    EXPECT_EQ(personal->look(2).kind, Kind::Plain);
    // The button names what the next press will show: today's items while everything is listed,
    // everything while today is.
    EXPECT_EQ(personal->dayButton()->text(), u"Aktuální den"_s);

    personal->dayButton()->click();
    EXPECT_EQ(personal->rows().size(), 1u) << "today's items";
    EXPECT_EQ(personal->dayButton()->text(), u"Vše"_s);
    personal->dayButton()->click();
    EXPECT_EQ(personal->rows().size(), 3u);
    EXPECT_EQ(personal->dayButton()->text(), u"Aktuální den"_s);

    // Index 2 is M1/6, the last by date. Opening it moves the shared plan to that row and brings
    // the list to the front.
    personal->open(2);
    EXPECT_EQ(view->tabs()->currentWidget()->objectName(), u"TabSheet1"_s);
    EXPECT_EQ(plan()[u"PC"_s].asInt(), 6);
    // A row the list's filter hides: no tab change.
    view->quickFilter(Item::Repairs);
    view->showTab(u"TabSheet4"_s);
    // Index 0 is M1/5, which the repairs filter hides, so there is no row to stand on and the user
    // is left where he was.
    personal->open(0);
    EXPECT_EQ(view->tabs()->currentWidget()->objectName(), u"TabSheet4"_s);
}

// Combines the choice of unfinished records, the mark for those the user took part in, and the way
// from a row to its record in the register.
TEST_P(PlanViewScreenTest, MultiDayRecordsMarkTheUsersOwnAndOpenInTheRegisterWithinHisRights)
{
    userIsWorker7();
    // Two unfinished records and a finished one. The worker row below makes the second of them the
    // user's own.
    record(u"M1"_s, 1, true);
    record(u"M2"_s, 2, true);
    record(u"M1"_s, 3, false);
    workerRow(u"UdrzbyPrac"_s, u"M2"_s, u"Revize1"_s, 2);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    view->showTab(u"TabSheet7"_s);
    maintenance::forms::PlanMultiDayTab *multiDay = view->multiDay();
    ASSERT_TRUE(multiDay);
    ASSERT_EQ(multiDay->rows().size(), 2u) << "only the unfinished ones";
    EXPECT_FALSE(multiDay->rows()[0].ownParticipation);
    EXPECT_TRUE(multiDay->rows()[1].ownParticipation);
    // His own record is told apart by its colour, read from the first cell of the row.
    EXPECT_EQ(multiDay->grid()->item(1, 0)->foreground().color(), QColor(Qt::darkGreen));

    // Called with the row's index, as the double click would; the register then has to stand on
    // the same machine and number.
    multiDay->SMDBGrid4DblClick(1);
    auto &m = module<core::modules::TDM>();
    EXPECT_TRUE(window->windowHost().openRegister(u"TfrmUdrzby"_s));
    EXPECT_EQ(m.fftUdrzbyAll[u"EvidCisloStroje"_s].asString(), u"M2"_s);
    EXPECT_EQ(m.fftUdrzbyAll[u"ProfPC"_s].asInt(), 2);
}

// The multi-day list's "Filtr": the user's filter narrows the unfinished
// records and cannot reach past them (a top-level OR included); cancelling
// the dialog keeps the list; the lit lamp goes back to the base filter.
TEST_P(PlanViewScreenTest, TheMultiDayFilterStaysWithinTheUnfinishedRecords)
{
    // The finished M1/3 is there as the record a filter might let in wrongly.
    record(u"M1"_s, 1, true);
    record(u"M2"_s, 2, true);
    record(u"M1"_s, 3, false);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    view->showTab(u"TabSheet7"_s);
    maintenance::forms::PlanMultiDayTab *multiDay = view->multiDay();
    ASSERT_TRUE(multiDay);
    ui::forms::FilterButtons *buttons = multiDay->filterButtons();
    // The object names show that these are the tab's own buttons and not those of the main list.
    ASSERT_EQ(buttons->lamp()->objectName(), u"btnFiltr2"_s);
    ASSERT_EQ(buttons->storedButton()->objectName(), u"LMDButton44"_s);
    // Reads the tab's rows and not the plan dataset; within this test it takes the place of the
    // fixture's helper of the same name.
    const auto listed = [multiDay] {
        QStringList shown;
        for (const auto &row : multiDay->rows())
            shown << row.machine + u'/' + QString::number(row.pc);
        return shown;
    };
    // Puts a text into the dialog's advanced page and ends it with Apply or with a cancel. The
    // handler is set before the lamp is pressed, because the press opens the dialog and waits for
    // it.
    const auto filterWith = [&](const QString &text, bool ok) {
        whenModalShows([&, text, ok](QWidget &shown) {
            auto *form = qobject_cast<ui::forms::TFilterDlg *>(&shown);
            ASSERT_TRUE(form);
            form->pages()->setCurrentIndex(1);
            form->advancedMemo()->setPlainText(text);
            if (ok)
                form->applyButton()->click();
            else
                form->reject();
        });
        buttons->lamp()->click();
    };
    ASSERT_EQ(listed(), (QStringList{u"M1/1"_s, u"M2/2"_s}));

    // The text fits M1/1 and M1/3. Joined to the base condition without brackets, its second half
    // would let the finished record through.
    filterWith(u"EvidCisloStroje = 'M1' OR ProfPC = 3"_s, true);
    EXPECT_EQ(listed(), QStringList{u"M1/1"_s}) << "the finished M1/3 stays out";
    EXPECT_TRUE(buttons->lit());

    // The lamp works both ways: unlit it opens the dialog, lit it drops the filter, and so no
    // handler is needed here.
    buttons->lamp()->click();
    EXPECT_FALSE(buttons->lit());
    EXPECT_EQ(listed(), (QStringList{u"M1/1"_s, u"M2/2"_s}));

    // The typed text would leave M2/2 alone; after the cancel both records must still be listed
    // and the lamp unlit.
    filterWith(u"EvidCisloStroje = 'M2'"_s, false);
    EXPECT_FALSE(buttons->lit());
    EXPECT_EQ(listed(), (QStringList{u"M1/1"_s, u"M2/2"_s}));
}

namespace {

// The lowest resolution (pixels per inch) of the pictures of a PDF, as the
// poppler tools list them.
int lowestPictureResolution(const QString &pdf)
{
    // Needs the pdfimages program on the path. When it cannot be run, the wait fails and the
    // result stays 0.
    QProcess list;
    list.start(u"pdfimages"_s, {u"-list"_s, pdf});
    EXPECT_TRUE(list.waitForFinished(30000));
    // 0 stands for no picture found, so a print without one fails the caller's lower limit too.
    int lowest = 0;
    const QStringList lines = QString::fromUtf8(list.readAllStandardOutput()).split(u'\n');
    // The first two lines of the listing are its headings and the rule under them.
    for (const QString &line : lines.mid(2)) {
        const QStringList columns = line.simplified().split(u' ');
        // Column 12, counted from 0, is the horizontal resolution. Short lines, such as the empty
        // last one, are passed over, and the first picture sets the minimum before later ones can
        // lower it.
        if (columns.size() > 13)
            lowest = lowest == 0 ? columns[12].toInt() : std::min(lowest, columns[12].toInt());
    }
    return lowest;
}

} // namespace

// The calendar's own menu prints a picture of the calendar ("Tisk kalendáře")
// and of the whole tab, one landscape page each, sharp enough for paper.
TEST_P(PlanViewScreenTest, TheCalendarPrintsItsPicture)
{
    PlanCalendarTab *tab = openCalendar();
    ASSERT_TRUE(tab);
    const std::pair<QString, QString> items[] = {{u"Print1"_s, u"Tisk kalendáře"_s},
                                                 {u"Print2"_s, u"Tisk celé záložky"_s}};
    for (const auto &[item, text] : items) {
        SCOPED_TRACE(item.toStdString());
        // Both prints go to the same file, so the first one is removed; otherwise a second print
        // that wrote nothing would pass on the old page.
        QFile::remove(printFile);
        QAction *action = tab->viewMenu()->findChild<QAction *>(item);
        ASSERT_TRUE(action);
        EXPECT_EQ(action->text(), text);
        action->trigger();
        ASSERT_TRUE(QFile::exists(printFile)) << prompt.lastText().toStdString();
        EXPECT_EQ(reportingtest::PdfText(printFile).pages(), 1);
        // 200 pixels per inch is the limit for every picture in the file, tested through the
        // lowest one.
        EXPECT_GE(lowestPictureResolution(printFile), 200);
    }
}

// The editor is given to a runner of the test, which types a message and reports OK; the calendar
// then has to save what the editor holds.
TEST_P(PlanViewScreenTest, TheEventEditorShowsTheKindsDescriptionAndSavesWhenClosed)
{
    insertRow(
        u"StupneUdrzby"_s,
        {{u"Nazev"_s, u"Revize1"_s}, {u"Interval"_s, 30}, {u"Popis"_s, u"Vyčistit filtry"_s}});
    PlanCalendarTab *tab = openCalendar();
    ASSERT_TRUE(tab);
    const qint64 id = idOf(db(), u"M1"_s, 6);
    bool shown = false;
    // Takes the place of showing the dialog: it gets the finished editor, and the number it
    // returns counts as the dialog's result.
    tab->setEditorRunner([&](QDialog &dialog) {
        auto &editor = static_cast<maintenance::forms::PlanEventEditor &>(dialog);
        // The dialog itself is not on the screen, so isVisible() would be false in any case.
        // isVisibleTo() asks whether the part would show along with its dialog.
        shown = editor.descriptionItem()->isVisibleTo(&editor);
        EXPECT_EQ(editor.description()->toPlainText(), u"Vyčistit filtry"_s);
        EXPECT_TRUE(editor.description()->isReadOnly());
        editor.findChild<QPlainTextEdit *>(u"meMessage"_s)->setPlainText(u"olej"_s);
        // Accepted leads to the save; the message is read back from the table below.
        return int(QDialog::Accepted);
    });
    tab->openEditor(id);
    EXPECT_TRUE(shown) << "opened from the plan calendar";
    EXPECT_EQ(db().scalar(u"SELECT Message FROM Plan WHERE ID = ?"_s, {id}).toString(), u"olej"_s);

    // Elsewhere the editor has no description.
    QString error;
    // Loads the same item with the flag for the description turned off, so the difference lies in
    // the flag and not in the data.
    const auto values =
        maintenance::planview::calendar::PlanEventData::load(*context->modules, id, false, error);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(values.withDescription);
}

// Drags the item with real mouse events, once as a user without the right and once with it. A
// refused drag must leave the item on 20 January, where the second one picks it up.
TEST_P(PlanViewScreenTest, DraggingNeedsTheCalendarRightAndAMoveAsksFirst)
{
    db().exec(u"UPDATE Plan SET DatumStart = DatumP"_s);
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    // A fixed size gives the day cells enough room, so that the item has a rectangle to be grasped
    // by.
    view->resize(1200, 800);
    view->showTab(u"TabSheet5"_s);
    PlanCalendarTab *tab = view->calendar();
    ASSERT_TRUE(tab);
    PlanCalendarView *calendar = tab->view();
    const qint64 id = idOf(db(), u"M1"_s, 6);
    // Takes the positions from the calendar itself: from the middle of the item to the middle of
    // the target day.
    const auto drag = [&](QDate to) {
        const QPoint from = calendar->itemRect(id, QDate(2025, 1, 20)).center();
        ASSERT_FALSE(from.isNull());
        const QPoint target = calendar->cellRect(to).center();
        QTest::mousePress(calendar, Qt::LeftButton, {}, from);
        // The first short move goes beyond the distance at which a press turns into a drag; the
        // second one carries the item to its target.
        QTest::mouseMove(calendar, from + QPoint(20, 0));
        QTest::mouseMove(calendar, target);
        QTest::mouseRelease(calendar, Qt::LeftButton, {}, target);
    };

    // A user without the right to change the calendar.
    db().exec(u"UPDATE Uis SET TypUIS = 2"_s);
    auto &m = module<core::modules::TDM>();
    // The type was changed in the table, so the module's copy of the user is taken again. Without
    // it the old rights would go on applying.
    m.copyLoggedUser(m.loggedUserCode());
    drag(QDate(2025, 1, 22));
    // The user is told with both texts, one under the other, and the row has no changed date.
    EXPECT_EQ(prompt.lastText(), PlanCalendarTab::text39() + u'\n' + PlanCalendarTab::text40());
    EXPECT_TRUE(db().scalar(u"SELECT DatumZmena FROM Plan WHERE ID = ?"_s, {id}).isNull());

    db().exec(u"UPDATE Uis SET TypUIS = 1"_s);
    m.copyLoggedUser(m.loggedUserCode());
    // Queued for the second drag alone; the first one is refused before the user is asked to
    // confirm the move.
    prompt.queueAnswer(core::Prompt::Answer::Yes);
    drag(QDate(2025, 1, 22));
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chcete opravdu přesunout"_s))
        << prompt.lastText().toStdString();
    EXPECT_EQ(db().scalar(u"SELECT DatumP FROM Plan WHERE EvidCisloStroje = 'M1' AND PC = 6"_s)
                  .toDateTime()
                  .date(),
              QDate(2025, 1, 22));
}

// A read-only user may finish his multi-day record. The register opens writable for that one
// record, narrowed to it, and everything has to be locked again when he leaves.
TEST_P(PlanViewScreenTest, AReadOnlyUsersMultiDayRecordOpensWritableAndNarrowedUntilHeIsBack)
{
    // The apostrophe in the machine's number would end a quoted text too early if it were pasted
    // into a filter, so it tests that the value is passed as a bound one.
    record(u"O'Neil"_s, 4, true);
    record(u"M2"_s, 2, true);
    db().exec(u"UPDATE Uis SET ReadOnly = ?"_s, {true});
    auto &m = module<core::modules::TDM>();
    m.copyLoggedUser(m.loggedUserCode());
    // The state is set first and then applied to the datasets; both steps are needed to bring the
    // program to where a read-only user works.
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    view->showTab(u"TabSheet7"_s);
    maintenance::forms::PlanMultiDayTab *multiDay = view->multiDay();
    ASSERT_TRUE(multiDay);
    ASSERT_EQ(multiDay->rows().size(), 2u);
    // Confirms which row is which before the row index is used for the double click.
    ASSERT_EQ(multiDay->rows()[1].machine, u"O'Neil"_s);

    multiDay->SMDBGrid4DblClick(1);
    auto *records = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(records);
    core::data::TableDataset &all = m.fftUdrzbyAll;
    EXPECT_FALSE(all.isReadOnly()) << "writable for the one record";
    // Another table of the same module stays locked, so the exception was made for the records
    // alone.
    EXPECT_TRUE(m.fftStroje.isReadOnly()) << "and for nothing else";
    EXPECT_EQ(all.recordCount(), 1) << "narrowed to it, the apostrophe bound";
    EXPECT_EQ(all[u"EvidCisloStroje"_s].asString(), u"O'Neil"_s);
    // With the filter buttons enabled the user could leave his one record and reach others that
    // are still writable.
    EXPECT_FALSE(records->listFilterButtons()->isEnabled());

    // Closing the register is a way back: the filters and the read-only state return.
    records->close();
    EXPECT_TRUE(all.isReadOnly());
    // The way back may leave the dataset closed, and a closed one has no records to count.
    if (!all.isActive())
        all.open();
    // Both records again: the narrowing went together with the right to write.
    EXPECT_EQ(all.recordCount(), 2);
    EXPECT_TRUE(records->listFilterButtons()->isEnabled());
}

// The overview is opened at a time within the first shift, and has to find the team from the
// worker's available time and the working hours from the shift.
TEST_P(PlanViewScreenTest, TheDailyOverviewShowsTheCurrentShiftsTeamAndItsWork)
{
    eva();
    insertRow(u"CisTeam"_s, {{u"Team"_s, u"A"_s}, {u"Popis"_s, u"Ranní"_s}});
    // The shift runs from 5:00 while the worker is available from 6:00. The two differ on purpose,
    // so the check of the working time shows which one was used.
    insertRow(u"DefiniceSmen"_s, {{u"Smena1od"_s, QTime(5, 0)}, {u"Smena1do"_s, QTime(13, 0)}});
    insertRow(u"PracDispCas"_s,
              {{u"OsobniCislo"_s, 7},
               {u"Datum"_s, QDate(2025, 1, 3)},
               {u"CasOd"_s, QTime(6, 0)},
               {u"CasDo"_s, QTime(14, 0)},
               {u"Smena"_s, 1},
               {u"Team"_s, u"A"_s}});
    // One hour of planned work today, from 9:00 to 10:00, the single event expected in the grid.
    workerRow(u"PlanPrac"_s, u"M1"_s, u"Revize1"_s, 5,
              {{u"Datum"_s, day(3)}, {u"CasOd"_s, QTime(9, 0)}, {u"CasDo"_s, QTime(10, 0)}});
    openRegisterFromMenu(u"DenniPrehledPrace"_s, [](QWidget &form) {
        auto *overview = qobject_cast<maintenance::forms::TfrmSchedulerPlanPrac *>(&form);
        ASSERT_TRUE(overview);
        EXPECT_FALSE(overview->isModal());
        EXPECT_EQ(overview->windowTitle(), u"Denní přehled práce"_s);
        EXPECT_EQ(overview->planLabel()->text(), u"Ranní"_s);
        EXPECT_FALSE(overview->findChild<QToolButton *>(u"btnNextPage"_s)->isVisibleTo(overview))
            << "the time grid shows every worker at once";
        // The overview keeps itself up to date, so its timer must be running as soon as it is
        // shown.
        EXPECT_TRUE(overview->timer()->isActive());
        ASSERT_EQ(overview->view()->day().resources.size(), 1u);
        EXPECT_EQ(overview->view()->day().resources[0].work.from, QTime(5, 0))
            << "the shift's working time";
        ASSERT_EQ(overview->view()->day().events.size(), 1u);
        EXPECT_TRUE(overview->view()->day().events[0].caption.endsWith(u"Prevence v plánu"_s));
    });
}

// Goes through a worker's whole day on the time axis: planning, a refused time, typed times, a
// drag to another worker, a failed deletion and a successful one. Each step works on the entry the
// one before it left.
TEST_P(PlanViewScreenTest, TheRowsWorkerPlanningPlansAndRemovesAWorkerOnTheTimeAxis)
{
    eva();
    db().exec(u"UPDATE Pracovnici SET KodProfs = 'ZAM'"_s);
    {
        // Her photo, a tall one.
        QImage photo(30, 90, QImage::Format_RGB32);
        photo.fill(Qt::red);
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        photo.save(&buffer, "PNG");
        db().exec(u"UPDATE Pracovnici SET Foto = ? WHERE OsobniCislo = 7"_s, {png});
    }
    // Two hours for the item decide the length of the planned entry; the quarter of an hour
    // selected on the axis gives just its start.
    db().exec(u"UPDATE Plan SET ImplHodin = 2 WHERE EvidCisloStroje = 'M1' AND PC = 6"_s);
    // The second worker has another profession and no photo, and takes over the entry later.
    insertRow(u"Pracovnici"_s,
              {{u"OsobniCislo"_s, 8},
               {u"Prijmeni"_s, u"Bílý"_s},
               {u"Jmeno"_s, u"Jan"_s},
               {u"KodProfs"_s, u"ELE"_s},
               {u"JeNeaktivni"_s, false}});
    // Both are available from 6:00 to 14:00 on the item's day, which sets the limits for the times
    // tried below.
    for (const int worker : {7, 8})
        insertRow(u"PracDispCas"_s,
                  {{u"OsobniCislo"_s, worker},
                   {u"Datum"_s, QDate(2025, 1, 20)},
                   {u"CasOd"_s, QTime(6, 0)},
                   {u"CasDo"_s, QTime(14, 0)}});
    TfrmPlan *view = openFromMachinePlan();
    ASSERT_TRUE(view);
    ASSERT_EQ(plan()[u"PC"_s].asInt(), 6);
    QAction *workers = view->findChild<QAction *>(u"PlanovaniPracovniku1"_s);
    ASSERT_TRUE(workers);
    // The results are collected inside the timer and checked after the window has closed. Their
    // starting values differ from the expected ones, so a window that was not found cannot pass.
    int planned = -1;
    int left = -1;
    QString refusal;
    bool removeAfterRefusal = true;
    int moved = 0;
    int responsible = 0;
    double hours = 0;
    // Set before the trigger: the planning window is modal, and the timer fires within its event
    // loop.
    QTimer::singleShot(0, [&] {
        maintenance::forms::TfrmSchedulerPlanPrac *scheduler = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *s = qobject_cast<maintenance::forms::TfrmSchedulerPlanPrac *>(w))
                scheduler = s;
        if (!scheduler)
            return;
        EXPECT_EQ(scheduler->planLabel()->text(), u"M1/Revize1/6"_s);
        EXPECT_TRUE(scheduler->findChild<QToolButton *>(u"btnNextPage"_s)->isVisibleTo(scheduler))
            << "the day view pages its workers";
        const QDate day(2025, 1, 20);
        const auto photo = scheduler->findChild<QLabel *>(u"imgFoto"_s);
        ASSERT_TRUE(photo);
        EXPECT_FALSE(photo->isVisibleTo(scheduler)) << "nobody chosen yet";
        // Selects a quarter of an hour in her column, which offers the planning and brings up her
        // photo.
        scheduler->view()->selectTime(7, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 15)));
        EXPECT_TRUE(scheduler->planButton()->isVisibleTo(scheduler));
        EXPECT_TRUE(photo->isVisibleTo(scheduler)) << "the chosen worker's photo";
        // The photo was made 30 wide and 90 high, and the picture shown has to fill the fixed
        // frame of 80 by 60 all the same.
        EXPECT_EQ(photo->pixmap().size(), QSize(80, 60));
        EXPECT_EQ(scheduler->findChild<QLabel *>(u"lPracovnik"_s)->text(), u"Malá Eva"_s);
        scheduler->view()->selectTime(8, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 15)));
        EXPECT_FALSE(photo->isVisibleTo(scheduler)) << "Jan has none";
        // Back to Eva after the look at Jan, since the planning goes to the worker selected at
        // that moment.
        scheduler->view()->selectTime(7, QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(8, 15)));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        scheduler->naplanovat();
        // Two stored hours show that the item's length was used: the entry runs from 8:00 to
        // 10:00.
        planned = db().scalar(u"SELECT COUNT(*) FROM PlanPrac WHERE OsobniCislo = 7 AND "
                              "Hodiny = 2"_s)
                      .toInt();
        // Outside his shift: refused.
        scheduler->view()->selectTime(7, QDateTime(day, QTime(15, 0)),
                                      QDateTime(day, QTime(15, 15)));
        // 15:00 lies after the end of her availability at 14:00, so the button for planning is not
        // offered.
        EXPECT_FALSE(scheduler->planButton()->isVisibleTo(scheduler));
        const auto &events = scheduler->view()->day().events;
        ASSERT_EQ(events.size(), 1u);
        // Empty times take the selection away, so the click that follows chooses the entry and
        // nothing is left over from before.
        scheduler->view()->selectTime(7, {}, {});
        QTest::mouseClick(scheduler->view(), Qt::LeftButton, {},
                          scheduler->view()->pointOf(7, QDateTime(day, QTime(9, 0))));
        EXPECT_TRUE(scheduler->removeButton()->isVisibleTo(scheduler));
        // Typed times: past his shift refused, inside it saved with its hours.
        EXPECT_EQ(scheduler->startEdit()->time(), QTime(8, 0));
        // Makes the entry end at 15:00, an hour past her availability; the save must refuse it
        // with the text for times outside.
        scheduler->endEdit()->setTime(QTime(15, 0));
        scheduler->btnUlozitClick();
        EXPECT_EQ(prompt.lastText(), maintenance::planview::WorkerPlanning::outsideText());
        // From 8:00 to 9:30 is 1.5 hours, the figure read back next.
        scheduler->endEdit()->setTime(QTime(9, 30));
        scheduler->btnUlozitClick();
        hours = db().scalar(u"SELECT Hodiny FROM PlanPrac"_s).toDouble();
        // Dragged to Jan an hour later: his row, and he is responsible now.
        const QPoint from = scheduler->view()->pointOf(7, QDateTime(day, QTime(8, 30)));
        // Picked up at 8:30 and dropped at 9:30, the entry moves by the hour between them, from
        // 8:00 to 9:00, and keeps its own length.
        const QPoint to = scheduler->view()->pointOf(8, QDateTime(day, QTime(9, 30)));
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        QTest::mousePress(scheduler->view(), Qt::LeftButton, {}, from);
        QTest::mouseRelease(scheduler->view(), Qt::LeftButton, {}, to);
        // Found by its new start of 9:00, so the query checks both the moved time and the new
        // worker.
        moved = db().scalar(u"SELECT OsobniCislo FROM PlanPrac WHERE CasOd = ?"_s, {QTime(9, 0)})
                    .toInt();
        responsible = db().scalar(u"SELECT ZodOsoba FROM Plan WHERE EvidCisloStroje = 'M1' AND "
                                  "PC = 6"_s)
                          .toInt();
        // 9:30 falls within the moved entry, which runs from 9:00 to 10:30. It is a helper because
        // the choice is lost between the two deletions.
        const auto chooseMoved = [&] {
            QTest::mouseClick(scheduler->view(), Qt::LeftButton, {},
                              scheduler->view()->pointOf(8, QDateTime(day, QTime(9, 30))));
        };
        // A delete the database refuses says so with the database's text.
        chooseMoved();
        // With the table renamed the deletion fails in the database itself. The name is put back
        // right after the attempt, before anything else reads the table.
        db().exec(u"ALTER TABLE PlanPrac RENAME TO PlanPracStranou"_s);
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        scheduler->odstranit();
        db().exec(u"ALTER TABLE PlanPracStranou RENAME TO PlanPrac"_s);
        refusal = prompt.lastText();
        // After the failure nothing is chosen any more, so the button is gone and the entry has to
        // be clicked again.
        removeAfterRefusal = scheduler->removeButton()->isVisibleTo(scheduler);
        chooseMoved();
        prompt.queueAnswer(core::Prompt::Answer::Yes);
        scheduler->odstranit();
        left = db().scalar(u"SELECT COUNT(*) FROM PlanPrac"_s).toInt();
        // Ends the modal window; the trigger below returns then and the checks can run.
        scheduler->reject();
    });
    workers->trigger();
    EXPECT_EQ(planned, 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_DOUBLE_EQ(hours, 1.5);
    EXPECT_EQ(moved, 8) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(responsible, 8);
    // The fixed beginning is 40 characters long with its line break, so a text of more than 44
    // must carry the database's own words behind it.
    EXPECT_TRUE(refusal.startsWith(u"Větu z PlanPrac se nepodařilo vymazat!\r\n"_s)
                && refusal.size() > 44)
        << refusal.toStdString();
    EXPECT_FALSE(removeAfterRefusal);
    EXPECT_EQ(left, 0);
    // Jan became responsible through the drag; with his removal the item has nobody left, and the
    // field goes back to null.
    EXPECT_TRUE(db().scalar(u"SELECT ZodOsoba FROM Plan WHERE EvidCisloStroje = 'M1' AND PC = 6"_s)
                    .isNull())
        << "the last worker gone";
}
