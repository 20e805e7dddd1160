/*
 * Drives the planning dialog with real button clicks and checks the database, the prompts and the
 * outcome after each run. The fixture seeds one machine due for planning and one old plan item,
 * whose survival or disappearance tells whether a run took effect. Helpers open the dialog, press
 * a button and process events until the run ends. The tests cover success, an empty plan,
 * cancelling, failure, a lock held by another session, a single machine and the unattended run.
 */
#include "ScreenFixture.h"

#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/log/VypisLog.h"
#include "core/services/SystemCritical.h"
#include "maintenance/forms/MaintenanceScreens.h"
#include "maintenance/forms/TfrmDialogPlan.h"
#include "maintenance/planning/PlanRunStart.h"
#include "shell/Shell.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;
using maintenance::TfrmDialogPlan;
using maintenance::planning::PlanningRun;
using maintenance::planning::PlanRunStart;

namespace {

// The planning run as a user starts it: "Sestavit plán údržeb / odstávek",
// the plan tab's "Plánovat" (the dialog for one machine) and the nightly job.
class PlanningDialogTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped())
            return;
        // Leaves exactly one settings row after the insert, since the tests read Param without a
        // WHERE clause.
        db().exec(u"DELETE FROM Param"_s);
        // A horizon of 365 days with an interval of 30 gives about 12 dates (365 / 30), which is
        // why the tests expect more than 10 items.
        insertRow(u"Param"_s, {{u"PlanovatDnu"_s, 365}, {u"JeTransPlan"_s, false}});
        insertRow(u"StupneUdrzby"_s,
                  {{u"Nazev"_s, u"L1"_s},
                   {u"Interval"_s, 30},
                   {u"RidU"_s, u"KAL"_s},
                   {u"Prostoj"_s, 2.0}});
        // BodOdstavky is filled so that the full run also has a shutdown point to plan for.
        insertRow(u"Stroje"_s,
                  {{u"EvidCislo"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"BodOdstavky"_s, u"B1"_s},
                   {u"NazevUdrzba1"_s, u"L1"_s},
                   {u"DatumUdrzba1"_s, clock.now()},
                   {u"Interval1"_s, 30},
                   {u"PCUdrzba1"_s, 0}});
        // No machine uses the kind "Staré", so a run never creates it again: a count of 0 means
        // the old plan was replaced, 1 that it was kept.
        insertRow(u"Plan"_s,
                  {{u"EvidCisloStroje"_s, u"M1"_s},
                   {u"Nazev"_s, u"Lis"_s},
                   {u"DruhUdrzby"_s, u"Staré"_s},
                   {u"PC"_s, 1},
                   {u"DatumP"_s, clock.now()},
                   {u"TypUdr"_s, u"Stupnovita"_s}});
        // Reads ownerAlive at the time of the call, so a test can change the answer between two
        // runs.
        window->shell().planRecalculation.ownerConnected = [this] { return ownerAlive; };
    }

    // Presses a button of the dialog and waits until its run ended.
    void press(TfrmDialogPlan &dialog, const QString &button, bool cancelAtOnce = false)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on, so its own checks
        // still run.
        auto *b = dialog.findChild<QPushButton *>(button);
        ASSERT_TRUE(b);
        ASSERT_TRUE(b->isVisible()) << button.toStdString();
        b->click();
        // Clicked before any events are processed here, so the cancel request is in place before
        // the loop below lets the run go on.
        if (cancelAtOnce)
            dialog.findChild<QPushButton *>(u"btnZrusit"_s)->click();
        QElapsedTimer waited;
        waited.start();
        // The run advances while events are processed, in slices of up to 50 ms. After 120 seconds
        // the loop gives up, and the next check fails instead of hanging the test.
        while (dialog.isRunning() && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        ASSERT_FALSE(dialog.isRunning());
        // One more pass delivers what was queued when the run ended, so the callers see the final
        // texts.
        QCoreApplication::processEvents();
    }

    // The checks live in a callback that would be silently left out if no dialog came up; the
    // shown flag turns that into a failure.
    void fromMenu(const std::function<void(TfrmDialogPlan &)> &use)
    {
        bool shown = false;
        openFromMenu(u"sESTAVITPLN1"_s, [&](QWidget &modal) {
            auto *dialog = qobject_cast<TfrmDialogPlan *>(&modal);
            ASSERT_TRUE(dialog);
            shown = true;
            use(*dialog);
        });
        QCoreApplication::processEvents();
        EXPECT_TRUE(shown);
    }

    // Counts over all machines, so a test that adds a machine with the same kind cannot tell them
    // apart with it.
    int planned(const QString &kind)
    {
        return db().scalar(u"SELECT COUNT(*) FROM Plan WHERE DruhUdrzby = ?"_s, {kind}).toInt();
    }
    // The mark that a recalculation is under way; it has to be clear again after every ending of a
    // run.
    bool marked() { return db().scalar(u"SELECT JeTransPlan FROM Param"_s).toBool(); }

    bool ownerAlive = false;
};

// The whole path for all machines: the old item goes, new ones and the shutdown plan appear, the
// mark is cleared and the plan date is set.
TEST_P(PlanningDialogTest, TheMenuRunPlansEveryMachineAndBuildsTheShutdownPlan)
{
    fromMenu([&](TfrmDialogPlan &dialog) {
        EXPECT_FALSE(dialog.findChild<QPushButton *>(u"btnPlanovatStrojNew"_s)->isVisible());
        press(dialog, u"btnPlanovatAllnew"_s);
        EXPECT_EQ(dialog.outcome().result, PlanningRun::Result::Done)
            << dialog.outcome().error.toStdString();
    });
    EXPECT_EQ(planned(u"Staré"_s), 0);
    EXPECT_GT(planned(u"L1"_s), 10);
    EXPECT_GT(count(u"PlanOdstavky"_s), 10);
    EXPECT_FALSE(marked());
    EXPECT_FALSE(db().scalar(u"SELECT DatumPlan FROM Param"_s).isNull());
}

// A new plant: no horizon set yet and no machine with a kind to plan. The
// dialog says where the horizon is set, and a run that plans nothing says so
// instead of reporting success.
TEST_P(PlanningDialogTest, ARunThatPlansNothingSaysSoAndTheDialogTellsWhereTheHorizonIsSet)
{
    db().exec(u"UPDATE Param SET PlanovatDnu = NULL"_s);
    db().exec(u"UPDATE Stroje SET NazevUdrzba1 = NULL, DatumUdrzba1 = NULL, Interval1 = 0"_s);
    // With the old item gone too, the count of 0 at the end shows that the run wrote nothing.
    db().exec(u"DELETE FROM Plan"_s);
    fromMenu([&](TfrmDialogPlan &dialog) {
        auto *horizon = dialog.findChild<QLabel *>(u"Label1"_s);
        ASSERT_TRUE(horizon);
        // A horizon of NULL is shown as 0 days, and the same 0 is passed to nothingPlannedText
        // below.
        EXPECT_TRUE(horizon->text().startsWith(u"Plán na 0 dní"_s));
        EXPECT_TRUE(horizon->text().contains(u"„Plánovat na dnů“"_s))
            << horizon->text().toStdString();
        // Drops earlier prompts, so the texts checked below come from this run.
        prompt.clear();
        press(dialog, u"btnPlanovatAllnew"_s);
        // Planning nothing is not an error: the result is still Done, and only the status text and
        // the prompt differ from a normal run.
        EXPECT_EQ(dialog.outcome().result, PlanningRun::Result::Done);
        auto *status = dialog.findChild<QLineEdit *>(u"edStav"_s);
        ASSERT_TRUE(status);
        EXPECT_NE(status->text(), PlanningRun::doneText());
        EXPECT_TRUE(prompt.texts().contains(PlanRunStart::nothingPlannedText(0)))
            << prompt.texts().join(u" | "_s).toStdString();
    });
    EXPECT_EQ(count(u"Plan"_s), 0);
}

TEST_P(PlanningDialogTest, TheComputerStaysAwakeWhileTheDialogStands)
{
    // Stands in for the platform and records each switch, so that the number and order of calls
    // can be checked as well as the final state.
    struct Recording final : core::services::KeepAwake
    {
        void setKeepAwake(bool on) override { calls.push_back(on); }
        std::vector<bool> calls;
    } platform;
    core::services::SystemCritical critical(platform);
    context->systemCritical = &critical;
    // No button is pressed: the open dialog alone has to keep the computer awake, not a run.
    fromMenu([&](TfrmDialogPlan &) { EXPECT_TRUE(critical.IsCritical()); });
    // The context must not keep a pointer to an object that lives on this test's stack.
    context->systemCritical = nullptr;
    EXPECT_FALSE(critical.IsCritical());
    // Exactly one switch on and one off; a repeated call would fail as well.
    EXPECT_EQ(platform.calls, (std::vector<bool>{true, false}));
}

TEST_P(PlanningDialogTest, ZrusitLeavesThePlanAndClearsTheMark)
{
    fromMenu([&](TfrmDialogPlan &dialog) {
        press(dialog, u"btnPlanovatAllnew"_s, true);
        EXPECT_EQ(dialog.outcome().result, PlanningRun::Result::Cancelled);
    });
    // The old item is still there and no new one is, so a cancelled run leaves no half-built plan.
    EXPECT_EQ(planned(u"Staré"_s), 1);
    EXPECT_EQ(planned(u"L1"_s), 0);
    EXPECT_FALSE(marked());
}

TEST_P(PlanningDialogTest, AFailureRollsBackAndSaysSo)
{
    // Without this table the run fails when it comes to the shutdown plan; the counts below show
    // that the changes to Plan are undone with it.
    db().exec(u"DROP TABLE PlanOdstavky"_s);
    fromMenu([&](TfrmDialogPlan &dialog) { press(dialog, u"btnPlanovatAllnew"_s); });
    EXPECT_TRUE(prompt.lastText().startsWith(u"Chyba plánování! Zkuste znovu.\n"_s))
        << prompt.lastText().toStdString();
    // The database's own words follow, naming what failed.
    EXPECT_TRUE(prompt.lastText().contains(u"PlanOdstavky"_s, Qt::CaseInsensitive))
        << prompt.lastText().toStdString();
    EXPECT_EQ(planned(u"Staré"_s), 1);
    EXPECT_FALSE(marked());
}

TEST_P(PlanningDialogTest, ARecalculationOfAnotherSessionKeepsTheDialogClosedAndADeadOneIsCleared)
{
    // The state another session leaves while it is planning: the mark is set and its user is
    // named.
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"Eva Malá"_s});
    ownerAlive = true;
    QAction *action = window->menuAction(u"sESTAVITPLN1"_s);
    ASSERT_TRUE(action);
    // Triggered directly, because fromMenu would report a failure when no dialog opens, and here
    // none should.
    action->trigger();
    QCoreApplication::processEvents();
    // What stands between the user's name and the closing sentence is left open, so only the
    // beginning and the end are compared.
    EXPECT_TRUE(
        prompt.lastText().startsWith(u"Plán je již spuštěn!\nSpustil ho uživatel:\nEva Malá v "_s))
        << prompt.lastText().toStdString();
    EXPECT_TRUE(prompt.lastText().endsWith(u"\nVyčkejte prosím na dokončení transakce."_s));
    EXPECT_EQ(planned(u"Staré"_s), 1);

    // The mark in Param is unchanged; only the answer about its owner differs. The dialog must now
    // open and the run replace the old plan.
    ownerAlive = false;
    fromMenu([&](TfrmDialogPlan &dialog) {
        press(dialog, u"btnPlanovatAllnew"_s);
        EXPECT_EQ(dialog.outcome().result, PlanningRun::Result::Done);
    });
    EXPECT_FALSE(marked());
    EXPECT_EQ(planned(u"Staré"_s), 0);
}

TEST_P(PlanningDialogTest, ThePlanTabsDialogPlansItsMachine)
{
    // A second machine beside M1, so the test can show that a run for one machine leaves the other
    // alone.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M2"_s},
               {u"Nazev"_s, u"Fréza"_s},
               {u"NazevUdrzba1"_s, u"L1"_s},
               {u"DatumUdrzba1"_s, clock.now()},
               {u"Interval1"_s, 30},
               {u"PCUdrzba1"_s, 0}});
    bool shown = false;
    // Registered before the screen is opened, since the dialog is handled while it is showing.
    // fromMenu does not serve here: this dialog is opened with a machine as its key.
    whenModalShows([&](QWidget &modal) {
        auto *dialog = qobject_cast<TfrmDialogPlan *>(&modal);
        ASSERT_TRUE(dialog);
        shown = true;
        EXPECT_FALSE(dialog->findChild<QPushButton *>(u"btnPlanovatAllnew"_s)->isVisible());
        press(*dialog, u"btnPlanovatStrojNew"_s);
        EXPECT_EQ(dialog->outcome().result, PlanningRun::Result::Done)
            << dialog->outcome().error.toStdString();
    });
    window->shell().screens.open(u"TfrmDialogPlan"_s, u"M2"_s);
    QCoreApplication::processEvents();
    EXPECT_TRUE(shown);
    EXPECT_GT(
        db().scalar(u"SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = ?"_s, {u"M2"_s}).toInt(),
        0);
    EXPECT_EQ(planned(u"Staré"_s), 1) << "another machine's plan stays";
    // A run for one machine sets the plan date on that machine's own row, whereas the full run is
    // checked through Param.
    EXPECT_FALSE(
        db().scalar(u"SELECT DatumPlan FROM Stroje WHERE EvidCislo = ?"_s, {u"M2"_s}).isNull());
}

TEST_P(PlanningDialogTest, TheNightlyRunAsksNothingAndMailsOnlyTheMessageList)
{
    // A machine whose level-2 date is later than its level-1 date fails its
    // check; a machine without maintenance gives an information line.
    insertRow(u"Stroje"_s,
              {{u"EvidCislo"_s, u"M3"_s},
               {u"Nazev"_s, u"Vrtačka"_s},
               {u"NazevUdrzba1"_s, u"L1"_s},
               {u"DatumUdrzba1"_s, clock.now()},
               {u"Interval1"_s, 30},
               {u"NazevUdrzba2"_s, u"L1"_s},
               {u"DatumUdrzba2"_s, clock.now().addDays(3)},
               {u"Interval2"_s, 60}});
    insertRow(u"Stroje"_s, {{u"EvidCislo"_s, u"M4"_s}, {u"Nazev"_s, u"Prázdný"_s}});
    // Leaves one row, so the recipient is certain to be the address inserted next.
    db().exec(u"DELETE FROM Eparam"_s);
    insertRow(u"Eparam"_s, {{u"MailPlanErr"_s, u"udrzba@zavod.cz"_s}});
    std::vector<std::tuple<QString, QString, QString>> mails;
    // Collects the mails instead of sending them and returns true, so the run sees them as
    // delivered.
    window->shell().generalMail = [&](const QString &to, const QString &subject,
                                      const QString &body) {
        mails.emplace_back(to, subject, body);
        return true;
    };
    int logShown = 0;
    // The listing may be null; the counter then simply stays 0.
    core::log::VypisLog *listing = context->modules->context().listing;
    if (listing)
        QObject::connect(listing, &core::log::VypisLog::showRequested, listing,
                         [&logShown] { ++logShown; });
    prompt.clear();
    // automaticPlanning returns a callable that is invoked at once. No events are processed
    // afterwards, so the run has to be complete when the call returns.
    maintenance::automaticPlanning(window->shell(), *context)();
    EXPECT_TRUE(prompt.shown().isEmpty()) << prompt.texts().join(u'|').toStdString();
    EXPECT_EQ(logShown, 0);
    EXPECT_FALSE(QApplication::activeModalWidget());
    // M3 failing its check does not stop the run: M1 is still planned, about 12 times in the year.
    EXPECT_GT(planned(u"L1"_s), 10);
    // An ASSERT, because the lines below index the first mail.
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(std::get<0>(mails[0]), u"udrzba@zavod.cz"_s);
    EXPECT_EQ(std::get<1>(mails[0]), u"Výpis chyb plánování"_s);
    EXPECT_TRUE(std::get<2>(mails[0]).contains(u"M3"_s));
    EXPECT_FALSE(std::get<2>(mails[0]).contains(u"M4"_s)) << "no information lines";
}

VELMARIS_INSTANTIATE_BACKENDS(PlanningDialogTest);

} // namespace
