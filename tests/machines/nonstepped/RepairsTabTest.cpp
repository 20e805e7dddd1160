/*
 * Tests how repairs get from a machine's repair rows into the plan and on to the maintenance
 * entry. The tests open the register on the repairs tab, add a row through the shared StrojeProf
 * dataset, queue the answers and press the tab's buttons; some call RepairPlanning directly to
 * reach its numbering and its single steps. Results are read from the tables by SQL, which shows
 * what was really stored and not what a dataset still holds. The derived ReportRepairRowTest
 * enters by the shell's screens instead, with a failure report as the starting point. An
 * application-wide event filter counts and closes the maintenance entry, so no test waits on that
 * form.
 */
#include "MachineTabFixture.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/MachineTreeModel.h"
#include "machines/forms/TfrmStroje.h"
#include "machines/nonstepped/RepairPlanning.h"
#include "machines/nonstepped/RepairRows.h"
#include "machines/nonstepped/forms/RepairsTab.h"
#include "maintenance/forms/TfrmDialogPlan.h"
#include "maintenance/forms/TfrmStupneUdrzby.h"
#include "core/planitems/RepairSequence.h"
#include "shell/forms/WindowHost.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/RegisterWindow.h"
#include "ui/kit/RegisterFilter.h"

#include "core/db/Dialect.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"

#include <QAction>
#include <QSemaphore>
#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using core::Prompt;
using machines::nonstepped::RepairPlanning;

QDateTime march(int day)
{
    return QDateTime(QDate(2025, 3, day), QTime(0, 0));
}

// The repairs tab as a user meets it: machine M1, the repair kind "Výměna"
// (calendar driven, two tolerance days before and three after) with a
// profession, its worker and material, the register opened from its menu item
// on "Opravy". The maintenance entry is the program's own; a watcher notes
// that it showed and closes it.
class RepairsTabTest : public nonsteppedtest::MachineTabTest
{
protected:
    // Installed on the application object, so it receives the events of all the widgets and can
    // notice a form that the program opens deep inside a button click. The form is known by its
    // object name.
    class EntryWatch : public QObject
    {
    public:
        explicit EntryWatch(int &entries)
            : m_entries(entries)
        {
        }
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            auto *form = qobject_cast<QDialog *>(watched);
            if (form && form->objectName() == u"TfrmZapisUdrzby"_s
                && event->type() == QEvent::Show) {
                ++m_entries;
                // The Show event arrives while the form is still being opened, so the closing
                // waits for the event loop's next turn. With the form as context the call is
                // dropped if the form is destroyed before.
                QTimer::singleShot(0, form, &QDialog::reject);
            }
            // The event goes on to its receiver, so watching does not change how the program
            // behaves.
            return false;
        }

    private:
        // Refers to the fixture's counter, so the watch must not outlive the fixture.
        int &m_entries;
    };

    void SetUp() override
    {
        MachineTabTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"JeNastroj"_s, false},
                   {u"BodOdstavky"_s, u"B1"_s}});
        // The tolerances set the dates that the plan must show: for a repair on 10 March, Te 2
        // gives 8 March, To 3 gives 13 March and DniPred 1 gives notice on 9 March.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Výměna"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0},
                   {u"Te"_s, 2},
                   {u"To"_s, 3},
                   {u"DniPred"_s, 1},
                   {u"ZodProfese"_s, u"ELE"_s},
                   {u"Popis"_s, u"Výměna ložiska"_s}});
        // This kind and the next have no resources of their own. They let a test tell a chosen
        // kind from "Výměna" and count all three repair kinds in a picker.
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Seřízení"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"Čištění"_s},
                   {u"TypUdr"_s, u"Oprava"_s},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Interval"_s, 0}});
        // One profession, one worker and one material, so each of the three plan tables must gain
        // exactly one row when this kind is planned.
        insertRow(u"StupneUdrzbyProfs"_s,
                  {{u"IDprof"_s, u"Výměna"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"Hodiny"_s, 2.0},
                   {u"PocPrac"_s, 1}});
        insertRow(u"StupneUdrzbyPrac"_s,
                  {{u"IDprof"_s, u"Výměna"_s},
                   {u"KodProfs"_s, u"ELE"_s},
                   {u"OsobniCislo"_s, 17},
                   {u"Hodiny"_s, 2.0}});
        insertRow(u"StupneUdrzbyMat"_s,
                  {{u"IDprof"_s, u"Výměna"_s}, {u"KodMat"_s, u"LOZ-1"_s}, {u"Mnozstvi"_s, 2.0}});
        // With this right the repair may be left in the plan; the report tests switch it off to
        // have the repair written at once.
        db().exec(u"UPDATE Rights SET OpravaDoPlan = ? WHERE TYPUIS = 1"_s, {true});
        watch = std::make_unique<EntryWatch>(entries);
        qApp->installEventFilter(watch.get());
    }

    void TearDown() override
    {
        // Destroying the filter also takes it off the application, so it no longer sees the events
        // of the closing windows. After a skipped SetUp the pointer is null and reset() does
        // nothing.
        watch.reset();
        MachineTabTest::TearDown();
    }

    machines::TfrmStroje *openRepairs()
    {
        machines::TfrmStroje *r = openOn(u"TabSheet22"_s);
        EXPECT_TRUE(r && r->repairsTab()->isVisible());
        return r;
    }

    // The repairs tab works on the same StrojeProf dataset as the non-stepped tab, and the buttons
    // act on its current row.
    core::data::TableDataset &repairs() { return module<core::modules::TDM2>().fftStrojeProf; }

    // A repair row of "Výměna" as the tab's kind choice leaves it, posted.
    void addRepair(const QDateTime &date, QVariantMap more = {})
    {
        // No machine is set here, so the register must already be open on the tab. Going through
        // the dataset leaves the cursor on the new row, which the next button click then plans.
        core::data::TableDataset &rows = repairs();
        rows.append();
        rows[u"IDstupneU"_s] = u"Výměna"_s;
        rows[u"TypUdr"_s] = u"Oprava"_s;
        rows[u"RidU"_s] = u"KAL"_s;
        rows[u"Interval"_s] = QVariant(0);
        rows[u"Te"_s] = 2;
        rows[u"To"_s] = 3;
        // An invalid date is stored as null, which is how the test of refusals gets a repair
        // without a date.
        rows[u"PoslUdrzba"_s] = date.isValid() ? QVariant(date) : QVariant();
        // Applied last, so the caller's values replace the ones set above.
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            rows[it.key()] = it.value();
        rows.post();
    }

    // Puts a row straight into Plan, past the program's own planning. It is a repair of M1 that is
    // not skipped, unless the caller overrides those fields.
    void planRow(int pc, QVariantMap more = {})
    {
        QVariantMap row{
            {u"EvidCisloStroje"_s, u"M1"_s}, {u"DruhUdrzby"_s, u"Výměna"_s}, {u"PC"_s, pc},
            {u"DatumP"_s, march(1)},         {u"TypUdr"_s, u"Oprava"_s},     {u"JeVynech"_s, false},
            {u"Nazev"_s, u"Lis"_s}};
        for (auto it = more.cbegin(); it != more.cend(); ++it)
            row.insert(it.key(), it.value());
        insertRow(u"Plan"_s, row);
    }
    // The table is Udrzby for current records or UdrzbyA for the archive; both take the same
    // columns here.
    void performed(const QString &table, int pc)
    {
        insertRow(table,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Výměna"_s},
                   {u"ProfPC"_s, pc}});
    }
    QVariant scalar(const QString &sql, const QVariantList &values = {})
    {
        return db().scalar(sql, values);
    }
    QPushButton *button(machines::TfrmStroje &r, const QString &name)
    {
        return r.repairsTab()->findChild<QPushButton *>(name);
    }

    std::unique_ptr<EntryWatch> watch;
    int entries = 0;
};

// The number a repair comes after, as the planning run gives it: a new
// repair after everything of its kind, a planned one keeps its counter
// unless more was performed.
TEST_P(RepairsTabTest, TheSequenceNumberIsThePlanningRunsAndNeverLowersTheCounter)
{
    using Row = core::planitems::RepairSequence::Row;
    // Built directly on the program's modules, so the numbering is tested without a register or a
    // dataset row in between.
    RepairPlanning planning(*context->modules, prompt);
    // planned, records and archived become rows of Plan, Udrzby and UdrzbyA. repair and rows go in
    // as arguments: the first number of a Row is its counter, the second is 0 for a new repair and
    // 1 for one already planned.
    struct Case
    {
        const char *what;
        std::vector<int> planned, records, archived;
        Row repair;
        std::vector<Row> rows;
        int expected;
    };
    // A counter is the number that a repair comes after. With the plan at 1 to 3 and records 1 and
    // 2, a new row gets 3. A planned {3, 1} stays at 3 although the plan holds 4 and 6, since 4 is
    // its own place and 6 belongs to {5, 1}. In the last case {5, 1} stands for number 6, so the
    // new row comes after 6 although the records end at 4.
    const Case cases[] = {
        {"nothing anywhere keeps the counter", {}, {}, {}, {5, 1}, {}, 5},
        {"a new row starts from the plan; records below it do not raise it",
         {1, 2, 3},
         {1, 2},
         {},
         {0, 0},
         {},
         3},
        {"the archive alone", {}, {}, {7}, {0, 0}, {}, 7},
        {"a record above the counter raises it", {}, {6}, {}, {4, 1}, {}, 6},
        {"a record below the counter does not lower it", {}, {4}, {}, {9, 1}, {}, 9},
        {"a planned repair keeps its counter above which the plan holds more",
         {4, 6},
         {},
         {},
         {3, 1},
         {{3, 1}, {5, 1}},
         3},
        {"a new row comes after the other planned repair rows of its kind",
         {},
         {4},
         {},
         {0, 0},
         {{5, 1}, {0, 0}},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty tables, or the numbers of the case before would raise the
        // result.
        for (const QString &table : {u"Plan"_s, u"Udrzby"_s, u"UdrzbyA"_s})
            db().exec(u"DELETE FROM "_s + table);
        for (int pc : c.planned)
            planRow(pc);
        for (int pc : c.records)
            performed(u"Udrzby"_s, pc);
        for (int pc : c.archived)
            performed(u"UdrzbyA"_s, pc);
        EXPECT_EQ(planning.PoradiOpravy(u"M1"_s, u"Výměna"_s, c.repair, c.rows), c.expected);
    }
    for (const QString &table : {u"Udrzby"_s, u"UdrzbyA"_s})
        db().exec(u"DELETE FROM "_s + table);
    db().exec(u"UPDATE Plan SET JeVynech = ?"_s, {true});
    EXPECT_EQ(planning.PoradiOpravy(u"M1"_s, u"Výměna"_s, {0, 0}, {}), 0) << "skipped rows";
}

// Two repairs of one kind on the machine: the second goes into the plan after
// the first, and planning the machine afterwards gives both the numbers the
// tab gave them.
TEST_P(RepairsTabTest, ASecondRepairOfAKindIsPlannedAfterTheFirstAndPlanningKeepsTheirNumbers)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    const auto planOnTab = [&](const QDateTime &day) {
        // A successful planning leaves the register on the plan tab, so the second round has to
        // come back to the repairs first.
        r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
        addRepair(day);
        // Queued before the click, because the question is asked while the click is being handled.
        prompt.queueAnswer(Prompt::Answer::Yes);
        button(*r, u"btnOpravaPlan"_s)->click();
        EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
    };
    const auto numbers = [&] {
        std::vector<std::pair<int, QDateTime>> found;
        const auto rows = db().select(u"SELECT PC, Datum FROM Plan WHERE DruhUdrzby = ?"
                                      " ORDER BY PC"_s,
                                      {u"Výměna"_s});
        while (rows->next())
            found.emplace_back(rows->value(0).toInt(), rows->value(1).toDateTime());
        return found;
    };
    planOnTab(march(10));
    planOnTab(march(12));
    // The first repair finds nothing and gets number 1. The second comes after it, so its counter
    // becomes 1 and its plan row gets number 2.
    const std::vector<std::pair<int, QDateTime>> tab{{1, march(10)}, {2, march(12)}};
    EXPECT_EQ(numbers(), tab);
    EXPECT_EQ(scalar(u"SELECT PoslPC FROM StrojeProf WHERE PoslUdrzba = ?"_s, {march(12)}).toInt(),
              1);

    bool shown = false;
    // An ASSERT inside this function leaves the function alone and not the test, which is why
    // shown is checked again outside.
    whenModalShows([&](QWidget &modal) {
        auto *dialog = qobject_cast<maintenance::TfrmDialogPlan *>(&modal);
        ASSERT_TRUE(dialog);
        shown = true;
        dialog->findChild<QPushButton *>(u"btnPlanovatStrojNew"_s)->click();
        QElapsedTimer waited;
        waited.start();
        // The planning goes on while events are processed, so the loop hands out slices of up to
        // 50 ms until it ends. The limit of 60 seconds turns a planning that hangs into a failed
        // test.
        while (dialog->isRunning() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_FALSE(dialog->outcome().error.size()) << dialog->outcome().error.toStdString();
        dialog->close();
    });
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
    r->findChild<QPushButton *>(u"btnSestavPlan"_s)->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
    // The planning run has to arrive at the same pairs of number and date as the tab did: 1 on 10
    // March and 2 on 12 March.
    EXPECT_EQ(numbers(), tab) << "planned again under the tab's numbers";
}

TEST_P(RepairsTabTest, DoPlanuPlansTheRepairWithItsResourcesAndShowsThePlan)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    addRepair(march(10));
    // The plan reaches 3 and the records below reach 2. The higher of the two counts, so the
    // repair comes after 3 and is planned as number 4.
    planRow(1);
    planRow(2);
    planRow(3);
    performed(u"Udrzby"_s, 1);
    performed(u"Udrzby"_s, 2);
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();

    // The first text is the question, with the date written as day.month.year; the last one is the
    // success message.
    EXPECT_EQ(prompt.shown().first().text,
              u"Opravdu zařadit opravu : Výměna do plánu na den "_s + u"10.03.2025?"_s);
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
    const auto row = db().select(u"SELECT Datum, DatE, DatO, DatumP, DatumHlasit, TypUdr, Stupen,"
                                 " BodOdstavky, ZodProfese FROM Plan WHERE PC = 4"_s);
    ASSERT_TRUE(row->next()) << "plan 1-3 and records 1-2 give 4";
    // Datum and DatumP are both the repair's day. The others are worked out from the kind: 10 - 2
    // = 8 for DatE, 10 + 3 = 13 for DatO and 10 - 1 = 9 for DatumHlasit.
    EXPECT_EQ(row->value(0).toDateTime(), march(10));
    EXPECT_EQ(row->value(1).toDateTime(), march(8));
    EXPECT_EQ(row->value(2).toDateTime(), march(13));
    EXPECT_EQ(row->value(3).toDateTime(), march(10));
    EXPECT_EQ(row->value(4).toDateTime(), march(9)) << "one day's notice";
    EXPECT_EQ(row->value(5).toString(), u"Oprava"_s);
    EXPECT_EQ(row->value(6).toInt(), 0);
    EXPECT_EQ(row->value(7).toString(), u"B1"_s);
    EXPECT_EQ(row->value(8).toString(), u"ELE"_s);
    // The resource rows are tied to the plan row by machine, number and date. A row under another
    // number or day would not be counted here.
    for (const QString &table : {u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM "_s + table
                             + u" WHERE IDstroje = 'M1' AND ProfPC = 4 AND Datum = ?"_s,
                         {march(10)})
                      .toInt(),
                  1)
            << table.toStdString();
    // The row stores the number that the repair comes after, 3, and not its own number 4; PocPlan
    // 1 marks it as planned.
    EXPECT_EQ(scalar(u"SELECT PoslPC FROM StrojeProf"_s).toInt(), 3);
    EXPECT_EQ(scalar(u"SELECT PocPlan FROM StrojeProf"_s).toInt(), 1);
    // The register must have moved to the plan tab, with the plan's detail on the new row and not
    // on one of the three older ones.
    EXPECT_EQ(r->tabs()->currentIndex(), r->behaviour().indexOfTab(u"TabSheet6"_s));
    EXPECT_EQ(module<core::modules::TDM>().fftPlanDetail[u"PC"_s].asInt(), 4);
}

TEST_P(RepairsTabTest, RefusalsChangeNothing)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    // An empty date.
    addRepair({});
    // No answer is queued: a missing date is refused before the question is asked.
    button(*r, u"btnOpravaPlan"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Není zadán datum. Opravu nelze zařadit!"_s);
    button(*r, u"btnOpravaZapis"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Není zadán datum. Opravu nelze zařadit!"_s);
    EXPECT_EQ(count(u"Plan"_s), 0);

    // The repair after the last one is planned already.
    repairs().edit();
    repairs()[u"PoslUdrzba"_s] = march(10);
    // A counter of 3 with PocPlan 1 stands for plan number 4, the very row that planRow(4)
    // inserts. A second planning therefore has to find it and add nothing.
    repairs()[u"PoslPC"_s] = 3;
    repairs()[u"PocPlan"_s] = 1;
    repairs().post();
    planRow(4);
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Tato oprava je již v plánu zařazena."_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
    EXPECT_EQ(entries, 0);

    // A kind is chosen from the code list, never typed.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    ui::forms::DatasetGrid *grid = r->repairsTab()->grdOpravy();
    // The cell must be current before the key is sent, as the refusal belongs to the kind column.
    grid->setCurrentIndex(grid->model()->index(repairs().recNo(), grid->columnOf(u"IDstupneU"_s)));
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, u"x"_s);
    QApplication::sendEvent(grid, &typed);
    EXPECT_EQ(prompt.lastText(), u"Druh údržby vyberte z číselníku."_s);
    // Both the stored kind and the dataset's state are checked, since a refused key must not leave
    // the row open for editing either.
    EXPECT_EQ(scalar(u"SELECT IDstupneU FROM StrojeProf"_s).toString(), u"Výměna"_s);
    EXPECT_FALSE(repairs().isEditing());

    // Out of service.
    db().exec(u"UPDATE Stroje SET JeMimoProvoz = ?"_s, {true});
    // The UPDATE went past the dataset, so without a refresh the register would still hold the
    // machine as in service.
    module<core::modules::TDM>().fftStroje.refresh();
    button(*r, u"btnOpravaPlan"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Tento stroj je mimo provoz. Nelze plánovat."_s);
}

// A failure after the plan row takes back the plan row, its resources and
// the repair's counter.
TEST_P(RepairsTabTest, AFailureWhilePlanningLeavesNothingBehind)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    // The archived record makes the repair come after 7, so a counter left behind by the failed
    // attempt would show up as something other than 0.
    performed(u"UdrzbyA"_s, 7);
    addRepair(march(10));
    // The failure comes from the database itself, on the insert into the material table. In
    // SQLite, RAISE(ABORT) undoes the failing statement but leaves the transaction open, so the
    // earlier rows vanish only if the planning rolls them back.
    if (GetParam() == core::db::Backend::Sqlite) {
        db().exec(u"CREATE TRIGGER fail_material BEFORE INSERT ON PlanMat"
                  " BEGIN SELECT RAISE(ABORT, 'material refused'); END"_s);
    } else {
        // PostgreSQL needs a trigger function before the trigger can be created. The exception
        // text is the same as for SQLite, so one check below serves both.
        db().exec(u"CREATE FUNCTION fail_material() RETURNS trigger AS"
                  " $$ BEGIN RAISE EXCEPTION 'material refused'; END $$ LANGUAGE plpgsql"_s);
        db().exec(u"CREATE TRIGGER fail_material BEFORE INSERT ON planmat"
                  " FOR EACH ROW EXECUTE FUNCTION fail_material()"_s);
    }
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // A failure during the click is told to the user with the database's own text and does not
    // leave the click as an exception.
    EXPECT_TRUE(prompt.lastText().contains(u"material refused"_s))
        << prompt.lastText().toStdString();
    for (const QString &table : {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    // The counter was to become 7, and 0 shows that its update was rolled back with the rest.
    EXPECT_EQ(scalar(u"SELECT PoslPC FROM StrojeProf"_s).toInt(), 0);
    EXPECT_EQ(scalar(u"SELECT COALESCE(PocPlan, 0) FROM StrojeProf"_s).toInt(), 0);
    EXPECT_EQ(r->tabs()->currentIndex(), r->behaviour().indexOfTab(u"TabSheet22"_s));

    // PostgreSQL names the table when it drops a trigger, SQLite does not.
    if (GetParam() == core::db::Backend::Sqlite)
        db().exec(u"DROP TRIGGER fail_material"_s);
    else
        db().exec(u"DROP TRIGGER fail_material ON planmat"_s);
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // The second attempt works from the state before the failure: the number is 7 + 1, with no gap
    // and no message that the repair is planned already.
    EXPECT_EQ(scalar(u"SELECT PC FROM Plan"_s).toInt(), 8) << "an archived 7 gives 8";
}

// A failure at any step of putting a repair into the plan leaves the plan
// tables and the repair's counter as they were.
TEST_P(RepairsTabTest, AFailureAtAnyStepOfThePlanningLeavesPlanAndCounter)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    addRepair(march(10));
    using Step = RepairPlanning::Step;
    // Runs one planning with a hook that throws at the given step. An empty optional equals no
    // step, so std::nullopt lets the run go through to its end.
    const auto planFailingAt = [&](std::optional<Step> failing) {
        RepairPlanning planning(*context->modules, prompt);
        planning.setStepHook([failing](Step step) {
            if (step == failing)
                throw std::runtime_error("injected");
        });
        return planning.OpravaDoPlanu(repairs());
    };
    // Ordered from locking the rows to the commit, so each pass has more work behind it that must
    // be undone. For Commit to leave nothing either, its hook has to come before the transaction
    // is really committed.
    for (const Step step : {Step::LockRepairRows, Step::CountRepair, Step::PlanRow,
                            Step::KindResources, Step::Commit}) {
        SCOPED_TRACE(int(step));
        // Called directly, OpravaDoPlanu lets the exception out to its caller; the button's path
        // in the test above turns a failure into a prompt.
        EXPECT_THROW(planFailingAt(step), std::runtime_error);
        for (const QString &table : {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s})
            EXPECT_EQ(count(table), 0) << table.toStdString();
        // COALESCE covers a counter that was not filled in yet, since null and 0 both mean that
        // nothing was counted.
        EXPECT_EQ(scalar(u"SELECT COALESCE(PoslPC, 0) FROM StrojeProf"_s).toInt(), 0);
        EXPECT_EQ(scalar(u"SELECT COALESCE(PocPlan, 0) FROM StrojeProf"_s).toInt(), 0);
    }
    // The same repair plans normally after five failed runs and gets number 1, so none of them
    // used up a number.
    const std::optional<machines::nonstepped::PlannedRepair> planned = planFailingAt(std::nullopt);
    ASSERT_TRUE(planned);
    EXPECT_EQ(planned->pc, 1);
    EXPECT_EQ(count(u"PlanMat"_s), 1);
    EXPECT_EQ(scalar(u"SELECT PocPlan FROM StrojeProf"_s).toInt(), 1);
}

// Another workstation planned the same repair after this one read its rows:
// the plan is read again under the row's lock, so it gets no second row.
TEST_P(RepairsTabTest, ARepairPlannedMeanwhileElsewhereIsNotPlannedTwice)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    addRepair(march(10));
    // Both writes go past the dataset, which still holds the repair as not planned, just as it
    // would after a change made elsewhere. The refusal can come only from reading the tables anew.
    db().exec(u"UPDATE StrojeProf SET PocPlan = ?"_s, {1});
    planRow(1);
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    EXPECT_EQ(prompt.lastText(), u"Tato oprava je již v plánu zařazena."_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
}

// Two workstations plan the same repair at once: the other one holds the
// repair's rows while it plans; this one waits for it and then finds the
// repair planned. Whichever order the two take, one plan row results.
TEST_P(RepairsTabTest, TwoWorkstationsPlanningAtOnceGetOnePlanRow)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    addRepair(march(10));
    // The dialect's own clause for locking the selected rows, added to the SELECT of the other
    // workstation below.
    const QString lockRows = db().dialect().lockRowsSql();
    // Holds the click back until the other workstation has locked the repair and written its
    // changes, so the two overlap on each run and not by chance.
    QSemaphore holding;
    bool otherPlanned = false;
    std::thread other([&] {
        // The thread opens a connection of its own, because a Qt database connection may be used
        // only in the thread that created it.
        const std::unique_ptr<core::db::Connection> second = openSecond(30000);
        {
            core::db::Transaction planning(*second);
            // On a backend with row locks these rows stay locked until the commit, so the planning
            // under test has to wait at this point of its own work.
            second->select(u"SELECT PoslPC FROM StrojeProf WHERE IDstupneU = ?"_s + lockRows,
                           {u"Výměna"_s});
            second->exec(u"INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, TypUdr,"
                         " JeVynech) VALUES (?, ?, ?, ?, ?, ?)"_s,
                         {u"M1"_s, u"Lis"_s, u"Výměna"_s, 1, u"Oprava"_s, false});
            second->exec(u"UPDATE StrojeProf SET PocPlan = ?"_s, {1});
            // Released with the plan row and PocPlan written but not committed, which is the
            // moment when a reader without the lock would not yet see them.
            holding.release();
            // Keeps the transaction open long enough for the main thread to reach the locked rows.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            planning.commit();
            otherPlanned = true;
        }
    });
    holding.acquire();
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // The thread must have ended before the checks: otherPlanned is a plain variable, and the
    // counts need the other side's commit.
    other.join();
    EXPECT_TRUE(otherPlanned);
    EXPECT_EQ(count(u"Plan"_s), 1);
    EXPECT_EQ(scalar(u"SELECT PocPlan FROM StrojeProf"_s).toInt(), 1);
    // PostgreSQL waits for the lock and then finds number 1 in the plan. SQLite locks the database
    // and not single rows, so only the lack of a success message is asked for there.
    if (GetParam() == core::db::Backend::Postgres)
        EXPECT_EQ(prompt.lastText(), u"Tato oprava je již v plánu zařazena."_s);
    else // the tests' file does not wait for the other writer: refused, told
        EXPECT_NE(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
}

TEST_P(RepairsTabTest, ZapsatPlansAndOpensTheEntryCancellingKeepsThePlannedRepair)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    // A day before 3 January 2025, which these tests take as today. The repair is not one still to
    // come, so no question is expected on the way to the entry.
    addRepair(QDateTime(QDate(2025, 1, 2), QTime(0, 0)));
    button(*r, u"btnOpravaZapis"_s)->click();
    // The watch cancels the entry as soon as it shows. The plan row has to be saved by then, since
    // cancelling must not take it back.
    EXPECT_EQ(entries, 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_TRUE(prompt.shown().isEmpty()) << "no question outside the subtree view";
    EXPECT_FALSE(prompt.texts().contains(u"Oprava úspěšně zařazena do plánu!"_s));
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan WHERE PC = 1 AND TypUdr = 'Oprava'"_s).toInt(), 1);
}

// The postpone offer comes after the plan is saved, for a report neither
// resolved nor postponed.
TEST_P(RepairsTabTest, OnlyAnOpenReportIsOfferedForPostponing)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Vyrizeno"_s, true}});
    insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, u"M1"_s}, {u"Vyrizeno"_s, false}});
    // The resolved report was inserted first and so has the lower number; the open one has the
    // higher.
    const int resolved = scalar(u"SELECT MIN(PorHlas) FROM Hlaseni"_s).toInt();
    const int open = scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    const QString offer = u"Chcete odsunout připojené hlášení k právě zaplánované opravě?"_s;

    addRepair(march(10), {{u"PorHlas"_s, resolved}});
    // One answer is enough here, as a resolved report brings no second question.
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // The report's number reaches the plan row although no postponing is offered for it.
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM Plan"_s).toInt(), resolved);
    EXPECT_FALSE(prompt.texts().contains(offer));

    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    // Clears the first repair completely, so the second one does not count as the next of its
    // kind. The deletes go past the dataset, hence the refresh after them.
    for (const QString &table :
         {u"Plan"_s, u"PlanProfs"_s, u"PlanPrac"_s, u"PlanMat"_s, u"StrojeProf"_s})
        db().exec(u"DELETE FROM "_s + table);
    repairs().refresh();
    addRepair(march(11), {{u"PorHlas"_s, open}});
    // Yes puts the repair into the plan, No declines the offer that follows.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::No);
    button(*r, u"btnOpravaPlan"_s)->click();
    // As the last text the offer stands after the planning question and is not followed by another
    // message.
    EXPECT_EQ(prompt.lastText(), offer);
    EXPECT_EQ(prompt.shown().last().kind, core::ScriptedPrompt::Shown::Kind::Question);
}

// A new row's picker offers exactly the machine's assigned repair kinds.
TEST_P(RepairsTabTest, TheKindPickerOfANewRowOffersTheAssignedKinds)
{
    // Two of the three repair kinds are assigned. "Seřízení" is left out, so an unfiltered picker
    // would show itself by a third name.
    insertRow(u"StrojeOpr"_s, {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"Výměna"_s}});
    insertRow(u"StrojeOpr"_s, {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"Čištění"_s}});
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    repairs().append();
    QStringList offered;
    core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
    // The picker shares this dataset, so the rows it holds while the form is open are the kinds on
    // offer. The walk ends past the last row, and locate() then sets the cursor on the choice.
    whenModalShows([&](QWidget &picker) {
        for (kinds.first(); !kinds.eof(); kinds.next())
            offered.append(kinds[u"Nazev"_s].asString());
        kinds.locate(u"Nazev"_s, {u"Čištění"_s});
        if (auto *dialog = qobject_cast<QDialog *>(&picker))
            dialog->accept();
    });
    r->repairsTab()->grdOpravyEditButtonClick(u"IDstupneU"_s);
    // Sorted because the order on offer is not what is tested. QString compares by character code,
    // which puts "V" before "Č".
    offered.sort();
    EXPECT_EQ(offered, (QStringList{u"Výměna"_s, u"Čištění"_s}));
    EXPECT_TRUE(repairs().isEditing());
    EXPECT_EQ(repairs()[u"IDstupneU"_s].asString(), u"Čištění"_s);
    EXPECT_EQ(repairs()[u"TypUdr"_s].asString(), u"Oprava"_s);
    repairs().post();

    // A row with a kind: every repair kind, and an old kind in the plan stays.
    planRow(1, {{u"DruhUdrzby"_s, u"Čištění"_s}});
    // The list is used again, and without clearing it the second walk would add its three names to
    // the two already there.
    offered.clear();
    whenModalShows([&](QWidget &picker) {
        for (kinds.first(); !kinds.eof(); kinds.next())
            offered.append(kinds[u"Nazev"_s].asString());
        kinds.locate(u"Nazev"_s, {u"Seřízení"_s});
        if (auto *dialog = qobject_cast<QDialog *>(&picker))
            dialog->accept();
    });
    r->repairsTab()->grdOpravyEditButtonClick(u"IDstupneU"_s);
    EXPECT_EQ(offered.size(), 3);
    // The choice of "Seřízení" is turned down because "Čištění" has a plan row for this machine,
    // and the stored kind stays as it was.
    EXPECT_TRUE(prompt.lastText().startsWith(u"Druh opravy \"Čištění\" je již v plánu."_s));
    EXPECT_EQ(scalar(u"SELECT IDstupneU FROM StrojeProf"_s).toString(), u"Čištění"_s);
}

// Kinds ticked in the picker are each assigned by a new row; without ticks
// the picked kind replaces the current row's.
TEST_P(RepairsTabTest, TickedKindsAreAssignedInTheirOrder)
{
    insertRow(u"StrojeOpr"_s, {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"Výměna"_s}});
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    core::data::TableDataset &kinds = module<core::modules::TDM>().fftStupneUdrzby;
    // The inner function refers to ticks and current, which is sound because the picker opens and
    // closes inside the edit button call, before pick returns.
    const auto pick = [&](const QStringList &ticks, const QString &current) {
        whenModalShows([&](QWidget &shown) {
            auto *picker = qobject_cast<maintenance::forms::TfrmStupneUdrzby *>(&shown);
            ASSERT_TRUE(picker);
            for (const QString &kind : ticks) {
                ASSERT_TRUE(kinds.locate(u"Nazev"_s, {kind}));
                // A bookmark belongs to the record under the cursor, so each kind is located first
                // and ticked after.
                picker->kindsGrid()->SelectedRows().select(kinds.bookmark());
            }
            // Sets the cursor apart from the ticks. With ticks present this kind has to be
            // ignored.
            kinds.locate(u"Nazev"_s, {current});
            picker->accept();
        });
        r->repairsTab()->SMDBGrid15EditButtonClick(u"IDstupneU"_s);
    };
    const auto assigned = [&] {
        QStringList names;
        const auto rows = db().select(u"SELECT IDstupneU FROM StrojeOpr"_s);
        while (rows->next())
            names << rows->value(0).toString();
        names.sort();
        return names;
    };
    // One row was there and two are added, which gives three with "Výměna" twice. "Čištění" under
    // the cursor is missing from the result, so the ticks alone were used.
    pick({u"Seřízení"_s, u"Výměna"_s}, u"Čištění"_s);
    EXPECT_EQ(assigned(), (QStringList{u"Seřízení"_s, u"Výměna"_s, u"Výměna"_s}))
        << "a kind may be assigned twice";
    pick({}, u"Čištění"_s);
    // Still three rows: one of them changed its kind and none was added.
    const QStringList after = assigned();
    EXPECT_EQ(after.size(), 3);
    EXPECT_EQ(after.count(u"Čištění"_s), 1) << "the current row takes the kind";
}

// "Údržby" shows the machine's records of the assigned kind, filtered with
// the register's lamp lit; without the right it only says so.
TEST_P(RepairsTabTest, TheAssignedKindsJumpShowsTheirRecordsFiltered)
{
    insertRow(u"StrojeOpr"_s, {{u"EvidCislostroje"_s, u"M1"_s}, {u"IDstupneU"_s, u"Výměna"_s}});
    // The number serves as both the record's number and its day in March. Two of the three records
    // are of the assigned kind, so an unfiltered list would show 3 and not 2.
    for (const auto &[kind, number] :
         {std::pair{u"Výměna"_s, 1}, std::pair{u"Čištění"_s, 1}, std::pair{u"Výměna"_s, 2}})
        insertRow(u"Udrzby"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"NazevStroje"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, kind},
                   {u"ProfPC"_s, number},
                   {u"Datum"_s, march(number)},
                   {u"TypUdr"_s, u"Oprava"_s}});
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    r->repairsTab()->BitBtn2Click();
    // Asks for the maintenance register by name to get hold of the window that the jump was to
    // show.
    auto *maintenance = qobject_cast<ui::forms::RegisterWindow *>(
        window->windowHost().openRegister(u"TfrmUdrzby"_s));
    ASSERT_TRUE(maintenance);
    core::data::TableDataset &all = module<core::modules::TDM>().fftUdrzbyAll;
    EXPECT_EQ(all.recordCount(), 2);
    EXPECT_EQ(all[u"DruhUdrzby"_s].asString(), u"Výměna"_s);
    EXPECT_TRUE(maintenance->filter()->lit());
    maintenance->close();

    db().exec(u"UPDATE Rights SET mniUdrzba = ? WHERE TYPUIS = 1"_s, {false});
    // Empties the list of prompts, so the text checked next belongs to the second click.
    prompt.clear();
    r->repairsTab()->BitBtn2Click();
    EXPECT_TRUE(prompt.lastText().startsWith(u"Nemáte přiděleno právo : Údržba"_s));
}

TEST_P(RepairsTabTest, APersonalRepairIsAddedFromTheUsersKindAndPlanned)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    machines::nonstepped::RepairRows &rows = r->repairsTab()->rows();
    const int user = module<core::modules::TDM>().loggedUserCode();
    // The updates below change existing rows only, so the user's parameter row has to be there
    // first.
    if (db().scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {user}).toInt() == 0)
        insertRow(u"UisParam"_s, {{u"KodUIS"_s, user}});

    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = ?"_s, {QString(), user});
    rows.doplnu1Click();
    EXPECT_EQ(prompt.lastText(), u"Osobní kód opravy není v uživ.parametrech zadán."_s);
    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = ?"_s, {u"Neznámá"_s, user});
    rows.doplnu1Click();
    EXPECT_EQ(prompt.lastText(),
              u"Osobní kód opravy \"Neznámá\" není v druzích údržby. Opravte!"_s);
    // Both refusals must come before a row is appended, or an unfinished repair would stay on the
    // machine.
    EXPECT_EQ(count(u"StrojeProf"_s), 0) << "nothing appended";

    db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = ?"_s, {u"Výměna"_s, user});
    // Two questions follow each other: whether to plan the new repair at all, and the planning's
    // own question with the date.
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    rows.doplnu1Click();
    EXPECT_TRUE(prompt.texts().contains(u"Chcete zařadit novou opravu do plánu?"_s));
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
    // The row was filled by the program and not by addRepair: Te 2 can come from the kind alone,
    // and the date is the tests' today.
    const auto row = db().select(u"SELECT Te, PoslUdrzba, PocPlan FROM StrojeProf"
                                 " WHERE IDstupneU = ? AND TypUdr = 'Oprava'"_s,
                                 {u"Výměna"_s});
    ASSERT_TRUE(row->next());
    EXPECT_EQ(row->value(0).toInt(), 2) << "the kind's values";
    EXPECT_EQ(row->value(1).toDateTime().date(), QDate(2025, 1, 3)) << "today";
    EXPECT_EQ(row->value(2).toInt(), 1);
    EXPECT_EQ(count(u"Plan"_s), 1);
}

// A report picked for a repair whose plan row carries another one changes
// both after the question.
TEST_P(RepairsTabTest, APickedReportReplacesThePlannedRepairsReportAfterTheQuestion)
{
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    addRepair(march(10), {{u"PorHlas"_s, 5}});
    // The repair's counter is empty, so plan number 1 is its place, and both rows carry report 5
    // at the start.
    planRow(1, {{u"PorHlas"_s, 5}});
    machines::nonstepped::RepairRows &rows = r->repairsTab()->rows();
    rows.reportChosen(5);
    EXPECT_TRUE(prompt.shown().isEmpty()) << "the same report changes nothing";

    prompt.queueAnswer(Prompt::Answer::No);
    // After No neither side may change: a repair with 8 beside a plan row with 5 would point to
    // two different reports.
    rows.reportChosen(8);
    EXPECT_EQ(prompt.lastText(),
              u"Opraví se pořadí hlášení v plánu\n\rz : 5\n\rna : 8\n\rZměnit?"_s);
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM StrojeProf"_s).toInt(), 5);

    prompt.queueAnswer(Prompt::Answer::Yes);
    // After Yes the repair and its plan row change together.
    rows.reportChosen(8);
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM StrojeProf"_s).toInt(), 8);
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM Plan"_s).toInt(), 8);

    // Without a plan row: a row without a report takes it without a question.
    db().exec(u"DELETE FROM Plan"_s);
    // A 0 stands for no report. The tables were changed past the dataset, so it is refreshed
    // before the next choice.
    db().exec(u"UPDATE StrojeProf SET PorHlas = 0"_s);
    repairs().refresh();
    prompt.clear();
    rows.reportChosen(9);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(scalar(u"SELECT PorHlas FROM StrojeProf"_s).toInt(), 9);
}

// A read-only user who writes repairs from reports writes the repair rows
// while the tab shows, and plans with the tables writable only meanwhile.
TEST_P(RepairsTabTest, AReadOnlyUserWritesTheRepairRowsOnlyWhileTheTabShows)
{
    db().exec(u"UPDATE Uis SET ReadOnly = ?"_s, {true});
    db().exec(u"UPDATE Rights SET HlasZapOpr = ? WHERE TYPUIS = 1"_s, {true});
    // The user is read again and the read-only state applied before the register opens, so the tab
    // meets the changed flag and right from the start.
    module<core::modules::TDM>().copyLoggedUser(1);
    data->readOnly.setUserReadOnly(true);
    data->readOnly.NastavReadOnly();
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    // The exception covers the repair rows and not the machine itself, which stays read-only.
    EXPECT_FALSE(repairs().isReadOnly());
    EXPECT_TRUE(module<core::modules::TDM>().fftStroje.isReadOnly());
    addRepair(march(10));
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // The planning has to write to the plan tables, which are read-only for this user. It succeeds
    // because they are opened for its duration and closed again after it.
    EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
    EXPECT_EQ(count(u"Plan"_s), 1);
    EXPECT_TRUE(module<core::modules::TDM>().fftPlan.isReadOnly()) << "read-only again after";
    // The success moved the register to the plan tab, and leaving the repairs tab takes the right
    // to write away again.
    EXPECT_TRUE(repairs().isReadOnly()) << "the tab was left for the plan";

    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    EXPECT_FALSE(repairs().isReadOnly());
    // Any other tab will do here: the rows must be locked on leaving and not just after a
    // planning.
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet15"_s));
    EXPECT_TRUE(repairs().isReadOnly());
}

// In the whole-subtree view the rows of every member show; a repair of
// another member moves the machine there and asks with its name first.
TEST_P(RepairsTabTest, TheSubtreeViewPlansAMembersRepairOnItsMachine)
{
    // The tree links machines by ID and not by their number, so M3 needs the ID of M1 as its
    // parent.
    const qint64 parent = scalar(u"SELECT ID FROM Stroje WHERE EvidCislo = 'M1'"_s).toLongLong();
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M3"_s},
               {u"Nazev"_s, u"Pila"_s},
               {u"ParentID"_s, parent},
               {u"JeNastroj"_s, false}});
    // Inserted into the table directly, because addRepair would write to the machine on which the
    // register stands.
    insertRow(u"StrojeProf"_s,
              {{u"EvidCislostroje"_s, u"M3"_s},
               {u"IDstupneU"_s, u"Výměna"_s},
               {u"TypUdr"_s, u"Oprava"_s},
               {u"RidU"_s, u"KAL"_s},
               {u"Interval"_s, 0},
               {u"PoslUdrzba"_s, march(12)},
               {u"PoslPC"_s, 0}});
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    r->PageControl7()->setCurrentIndex(1);
    r->tree()->setCurrentIndex(r->treeModel()->indexOfId(parent));
    // Loads the details of the chosen node, after which the register is in the subtree view. The
    // assertion matters: in the plain view the row of M3 would not be among the repairs of M1.
    r->DetailyUzlu();
    ASSERT_TRUE(r->showsSubtree());
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet22"_s));
    // The cursor decides which repair is planned, while the register's own machine is still M1.
    ASSERT_TRUE(repairs().locate(u"EvidCislostroje"_s, {u"M3"_s}));
    prompt.queueAnswer(Prompt::Answer::Yes);
    button(*r, u"btnOpravaPlan"_s)->click();
    // In this view the question starts with the number and name of the member, since the row may
    // belong to another machine than the one chosen in the tree.
    EXPECT_TRUE(
        prompt.texts().first().startsWith(u"M3 - Pila\n\rOpravdu zařadit opravu : Výměna"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(scalar(u"SELECT EvidCisloStroje FROM Plan"_s).toString(), u"M3"_s);
    // The machine dataset has followed the repair from M1 to M3.
    EXPECT_EQ(module<core::modules::TDM>().fftStroje[u"EvidCislo"_s].asString(), u"M3"_s);
}

// "Zkrácený zápis opravy" of the repairs tab writes a finished repair of the
// card's machine, linked to no report.
TEST_P(RepairsTabTest, TheShortEntryWritesARepairOfTheCardsMachine)
{
    // Each of the four type tables gets an entry "T", so that the form's four type boxes have
    // something to choose. arg() fills in both places marked %1, the table's name and its column.
    for (int level = 1; level <= 4; ++level)
        db().exec(u"INSERT INTO TypOpr%1 (Typ%1, Nazev) VALUES (?, ?)"_s.arg(level),
                  {u"T"_s, u"obecná"_s});
    machines::TfrmStroje *r = openRepairs();
    ASSERT_TRUE(r);
    QAction *shortEntry = r->repairsTab()->findChild<QAction *>(u"Zkrcenzpisopravy1"_s);
    ASSERT_TRUE(shortEntry);
    ASSERT_TRUE(shortEntry->isEnabled());
    bool shown = false;
    // The form and its kind picker are nested modal forms: this function runs inside the first and
    // sets up the answer for the second before it presses the picker's button.
    whenModalShows([&](QWidget &form) {
        shown = true;
        EXPECT_TRUE(form.findChild<QLabel *>(u"lblStroj"_s)->text().startsWith(u"M1"_s));
        // The kind from its picker, by a double click on its row.
        bool picked = false;
        whenModalShows([&](QWidget &picker) {
            EXPECT_EQ(picker.objectName(), u"TfrmZkrDruhyUdr"_s);
            auto *grid = picker.findChild<QAbstractItemView *>(u"grdUIS"_s);
            ASSERT_TRUE(grid);
            // Searches the first column for the exact text and stops at one hit, so the double
            // click below lands on the right kind whatever the order of the rows.
            const QModelIndexList rows = grid->model()->match(
                grid->model()->index(0, 0), Qt::DisplayRole, u"Seřízení"_s, 1, Qt::MatchExactly);
            ASSERT_EQ(rows.size(), 1);
            // visualRect gives viewport coordinates, so the clicks must go to the viewport and not
            // to the grid around it.
            const QPoint at = grid->visualRect(rows.first()).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
            // A picker that has disappeared after the double click has taken the choice without an
            // OK button.
            picked = !picker.isVisible();
        });
        form.findChild<QToolButton *>(u"cxDBButtonEdit1Button"_s)->click();
        EXPECT_TRUE(picked);
        EXPECT_EQ(form.findChild<QLineEdit *>(u"cxDBButtonEdit1"_s)->text(), u"Seřízení"_s);
        // From 8:00 to 10:00 on 1 March, which the saved record must show as a Trvani of 2.
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit1"_s)
            ->setDateTime(march(1).addSecs(8 * 3600));
        form.findChild<QDateTimeEdit *>(u"cxDBDateEdit2"_s)
            ->setDateTime(march(1).addSecs(10 * 3600));
        // The four boxes are numbered 2 to 5, one for each of the type tables filled above.
        for (int combo = 2; combo <= 5; ++combo) {
            auto *types = form.findChild<QComboBox *>(u"cxDBLookupComboBox%1"_s.arg(combo));
            types->setCurrentIndex(types->findData(u"T"_s));
        }
        form.findChild<QPlainTextEdit *>(u"Popis"_s)->setPlainText(u"seřízeno"_s);
        form.findChild<QPushButton *>(u"btnUlozit"_s)->click();
        // Saving closes the form; a form still visible would mean that the entry was refused.
        EXPECT_FALSE(form.isVisible());
    });
    shortEntry->trigger();
    EXPECT_TRUE(shown);
    QSqlQuery record = db().exec(
        u"SELECT EvidCisloStroje, DruhUdrzby, Trvani, PorHlas, BodOdstavky FROM Udrzby"_s);
    ASSERT_TRUE(record.next());
    EXPECT_EQ(record.value(0).toString(), u"M1"_s);
    EXPECT_EQ(record.value(1).toString(), u"Seřízení"_s);
    EXPECT_DOUBLE_EQ(record.value(2).toDouble(), 2);
    // Null and 0 both stand for a record without a report.
    EXPECT_TRUE(record.value(3).isNull() || record.value(3).toInt() == 0);
    EXPECT_EQ(record.value(4).toString(), u"B1"_s);
    r->close();
}

// With breakdown analyses on, or for a role without the right of writing
// repairs from reports, the short entry does not open.
TEST_P(RepairsTabTest, TheShortEntryStaysShutWithAnalysesOnOrWithoutTheRight)
{
    const std::vector<std::pair<const char *, QString>> refusals{
        {"breakdown analyses on", u"UPDATE Param SET EWO = ?"_s},
        {"no right", u"UPDATE Rights SET HlasZapOpr = ?"_s},
    };
    for (const auto &[reason, setting] : refusals) {
        SCOPED_TRACE(reason);
        // Both settings return to the state in which the entry opens, so each case tests a single
        // obstacle.
        db().exec(u"UPDATE Param SET EWO = ?"_s, {false});
        db().exec(u"UPDATE Rights SET HlasZapOpr = ?"_s, {true});
        // The same expression gives both values: true for the statement that names EWO, which
        // turns the analyses on, and false for the one that takes the right away.
        db().exec(setting, {setting.contains(u"EWO"_s)});
        machines::TfrmStroje *r = openRepairs();
        ASSERT_TRUE(r);
        // A form shown by mistake is closed, so the test goes on to fail.
        bool shown = false;
        // The timer fires in the loop of a form, if one opens, or else in the processEvents call
        // below. Either way it runs before shown goes out of scope.
        QTimer::singleShot(0, [&shown] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                shown = true;
                modal->close();
            }
        });
        prompt.clear();
        r->repairsTab()->findChild<QAction *>(u"Zkrcenzpisopravy1"_s)->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(shown);
        EXPECT_TRUE(prompt.shown().isEmpty()) << "the item does nothing";
        r->close();
    }
}

VELMARIS_INSTANTIATE_BACKENDS(RepairsTabTest);

} // namespace

// A failure report's repair handed to the register ("pick:<n>",
// "personal:<n>"): the row with the report, its kind picked or the user's
// own, then written or left to a planner.
class ReportRepairRowTest : public RepairsTabTest
{
protected:
    // Reads back the highest report number, which is the row just inserted as the numbers grow
    // with each insert.
    int report(const QString &machine)
    {
        insertRow(u"Hlaseni"_s, {{u"EvidCislo"_s, machine}, {u"Vyrizeno"_s, false}});
        return scalar(u"SELECT MAX(PorHlas) FROM Hlaseni"_s).toInt();
    }
    // Passes for example "pick:7". The result is true when the repair was written or planned, and
    // false when its row was left to a planner or nothing was handed over.
    bool handOver(const QString &path, int number)
    {
        return window->shell().screens.open(u"TfrmStrojeOpravaZHlaseni"_s,
                                            path + u':' + QString::number(number));
    }
    // Only sets up the answer, so it has to be called before the request that opens the picker.
    void pickKind(const QString &kind)
    {
        whenModalShows([kind, this](QWidget &picker) {
            module<core::modules::TDM>().fftStupneUdrzby.locate(u"Nazev"_s, {kind});
            if (auto *dialog = qobject_cast<QDialog *>(&picker))
                dialog->accept();
        });
    }
    // The logged user's personal repair kind (UisParam.ImplOsOpr).
    void personalKind(const QString &kind)
    {
        const int user = module<core::modules::TDM>().loggedUserCode();
        // Without a row for this user the UPDATE below would change nothing and the personal kind
        // would be missing.
        if (scalar(u"SELECT COUNT(*) FROM UisParam WHERE KodUIS = ?"_s, {user}).toInt() == 0)
            insertRow(u"UisParam"_s, {{u"KodUIS"_s, user}});
        db().exec(u"UPDATE UisParam SET ImplOsOpr = ? WHERE KodUIS = ?"_s, {kind, user});
    }
    int rowsOf(int number)
    {
        return scalar(u"SELECT COUNT(*) FROM StrojeProf WHERE PorHlas = ?"_s, {number}).toInt();
    }
};

TEST_P(ReportRepairRowTest, APickedKindGetsARowWithTheReportLeftToThePlannerAndAskedTwice)
{
    const int n = report(u"M1"_s);
    pickKind(u"Čištění"_s);
    // The role may plan repairs, so the row is left on the tab for the planner: no entry opens,
    // and the result is false although the row exists.
    EXPECT_FALSE(handOver(u"pick"_s, n)) << "nothing written yet";
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(scalar(u"SELECT IDstupneU FROM StrojeProf WHERE PorHlas = ?"_s, {n}).toString(),
              u"Čištění"_s);
    machines::TfrmStroje *r =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(r);
    // The register has to stay on the repairs tab, where the planner goes on with the row.
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet22"_s);

    // The same report again: told, and No leaves one row.
    prompt.clear();
    pickKind(u"Seřízení"_s);
    // The No answers the question whether to continue. The first row stays the only one for this
    // report, although another kind was picked.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(handOver(u"pick"_s, n));
    EXPECT_TRUE(prompt.texts().contains(u"Údržba už je jednou zadaná!"_s));
    EXPECT_EQ(prompt.lastText(), u"Chcete pokračovat?"_s);
    EXPECT_EQ(rowsOf(n), 1);
}

TEST_P(ReportRepairRowTest, WithoutPlanningTheRepairIsWrittenAtOnceThroughTheEntry)
{
    db().exec(u"UPDATE Rights SET OpravaDoPlan = ? WHERE TYPUIS = 1"_s, {false});
    const int n = report(u"M1"_s);
    pickKind(u"Seřízení"_s);
    // The entry (closed at once here) leaves its record of the report.
    EXPECT_TRUE(handOver(u"pick"_s, n));
    EXPECT_EQ(entries, 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {n}).toInt(), 1);
    // Writing at once still goes through the plan: beside the record there is a plan row of the
    // same kind.
    EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ?"_s, {u"Seřízení"_s}).toInt(),
              1);
    EXPECT_EQ(rowsOf(n), 1);
}

TEST_P(ReportRepairRowTest, ThePersonalKindIsWrittenAndASecondTimeOffersThePlannedOne)
{
    db().exec(u"UPDATE Rights SET OpravaDoPlan = ? WHERE TYPUIS = 1"_s, {false});
    personalKind(u"Výměna"_s);
    const int n = report(u"M1"_s);
    EXPECT_TRUE(handOver(u"personal"_s, n));
    EXPECT_EQ(entries, 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(scalar(u"SELECT IDstupneU FROM StrojeProf WHERE PorHlas = ?"_s, {n}).toString(),
              u"Výměna"_s);

    prompt.clear();
    // The first No declines going to the repair already planned, the second declines creating
    // another personal one.
    prompt.queueAnswer(Prompt::Answer::No);
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(handOver(u"personal"_s, n));
    // The whole list is compared, so the two questions must come in this order and with nothing
    // between them.
    EXPECT_EQ(
        prompt.texts(),
        (QStringList{u"Údržba už je jednou zadaná!\nChcete přejít do už zaplánované opravy?"_s,
                     u"Vytvořit novou osobní opravu (výjimečný případ!) ?"_s}));
    EXPECT_EQ(rowsOf(n), 1);
    EXPECT_EQ(entries, 1);
}

// "Zaplánovat opravu" in the plan view left its day: the repair is planned on
// it, not written, even a calendar kind by a role that does not plan.
TEST_P(ReportRepairRowTest, AskedFromThePlanViewTheRepairGoesIntoThePlanOnItsDay)
{
    db().exec(u"UPDATE Rights SET OpravaDoPlan = ? WHERE TYPUIS = 1"_s, {false});
    personalKind(u"Výměna"_s);
    const QDate day(2025, 3, 12);
    // Set once before the loop, and the second case is expected on the same day, so the first
    // request must not use the date up.
    window->shell().state.DatumPlanOpravy = day;
    const struct
    {
        QString path;
        QString kind;
    } cases[] = {{u"pick"_s, u"Seřízení"_s}, {u"personal"_s, u"Výměna"_s}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        prompt.clear();
        // Each case gets a report of its own, so the searches by PorHlas below cannot find the row
        // of the other case.
        const int n = report(u"M1"_s);
        // The personal path opens no picker, and an answer prepared for it would be left waiting.
        if (c.path == u"pick"_s)
            pickKind(c.kind);
        EXPECT_TRUE(handOver(c.path, n)) << prompt.texts().join(u" | "_s).toStdString();
        // The same role without a day gets the entry opened, as the tests above show; with the day
        // set the repair is planned and nothing is written.
        EXPECT_EQ(entries, 0);
        EXPECT_EQ(scalar(u"SELECT COUNT(*) FROM Udrzby WHERE PorHlas = ?"_s, {n}).toInt(), 0);
        const auto planned =
            db().select(u"SELECT DruhUdrzby, DatumP FROM Plan WHERE PorHlas = ? AND TypUdr = ?"_s,
                        {n, u"Oprava"_s});
        ASSERT_TRUE(planned->next());
        EXPECT_EQ(planned->value(0).toString(), c.kind);
        EXPECT_EQ(planned->value(1).toDateTime().date(), day);
        EXPECT_EQ(prompt.lastText(), u"Oprava úspěšně zařazena do plánu!"_s);
        QWidget *machines = window->windowHost().openRegister(u"TfrmStroje"_s);
        EXPECT_FALSE(machines && machines->isVisible()) << "the register closed after planning";
    }
}

// The report's planned prevention written instead of a repair: the register
// on the machine's plan row of the report, written off through the entry.
TEST_P(ReportRepairRowTest, ThePlannedPreventionOfAReportIsWrittenOffOnTheMachinesPlan)
{
    const int n = report(u"M1"_s);
    planRow(1, {{u"TypUdr"_s, u"Preventivní"_s}});
    // Both plan rows are preventions of the same kind, and the second alone carries the report.
    // Ending on PC 2 shows that the row is found by its report and not as the first of its kind.
    planRow(2, {{u"TypUdr"_s, u"Preventivní"_s}, {u"PorHlas"_s, n}});
    const auto prevention = [this](const QString &argument) {
        // The argument is the report's number, a tab character and the kind.
        return window->shell().screens.open(u"TfrmStrojePrevenceZHlaseni"_s, argument);
    };
    prompt.queueAnswer(Prompt::Answer::Yes); // a maintenance still to come
    EXPECT_TRUE(prevention(QString::number(n) + u"\tVýměna"_s))
        << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(entries, 1) << prompt.texts().join(u" | "_s).toStdString();
    EXPECT_EQ(module<core::modules::TDM>().fftPlanDetail[u"PC"_s].asInt(), 2);
    auto *r =
        qobject_cast<machines::TfrmStroje *>(window->windowHost().openRegister(u"TfrmStroje"_s));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->tabs()->currentWidget()->objectName(), u"TabSheet6"_s);

    // The report exists but names a machine that does not, so the message can quote the machine's
    // number.
    const int missing = report(u"NENI"_s);
    EXPECT_FALSE(prevention(QString::number(missing) + u"\tVýměna"_s));
    EXPECT_EQ(prompt.lastText(), u"Stroj \"NENI\" nenalezen!"_s);
    // A first part that is not a number is turned down as well, and the entry count stays at 1
    // from the successful call.
    EXPECT_FALSE(prevention(u"x\tVýměna"_s));
    EXPECT_EQ(entries, 1);
}

TEST_P(ReportRepairRowTest, AReportWithoutItsMachineOrAMalformedRequestHandsNothingOver)
{
    const int n = report(u"NENI"_s);
    EXPECT_FALSE(handOver(u"pick"_s, n));
    EXPECT_EQ(prompt.lastText(), u"Stroj nenalezen!"_s);
    // The first request has a known path with an unreadable number, the second a number with an
    // unknown path. Both are refused before a repair row is made.
    EXPECT_FALSE(window->shell().screens.open(u"TfrmStrojeOpravaZHlaseni"_s, u"pick:x"_s));
    EXPECT_FALSE(window->shell().screens.open(u"TfrmStrojeOpravaZHlaseni"_s, u"jiny:1"_s));
    EXPECT_EQ(count(u"StrojeProf"_s), 0);
}

VELMARIS_INSTANTIATE_BACKENDS(ReportRepairRowTest);
