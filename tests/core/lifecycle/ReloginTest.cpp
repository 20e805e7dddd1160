/*
 * Runs Relogin against a test database and checks the change of user from the first question to
 * the finished login. The fake window records the steps in order, the prompt and login dialog are
 * answered from queues filled beforehand, and the Login rows show who was logged in and when.
 * Answers and key presses must therefore be set before run is called. The outcome is read from the
 * result, the session, the recorded calls and the database together.
 */
#include "LifecycleDatabase.h"

#include "core/lifecycle/Relogin.h"
#include "core/login/TAcces.h"

using namespace Qt::StringLiterals;
using core::Prompt;
using core::lifecycle::Relogin;

namespace lifecycletest {
namespace {

// Numbers the sessions from 1 in list order, so three descriptions get sessions 1, 2 and 3.
core::messaging::RegisteredClientList clientsOf(const QStringList &descriptions)
{
    core::messaging::RegisteredClientList list;
    quint32 session = 1;
    for (const QString &description : descriptions)
        list.append({session++, description, true});
    return list;
}

class ReloginTest : public LifecycleDatabaseTest
{
protected:
    void SetUp() override
    {
        LifecycleDatabaseTest::SetUp();
        // A skip in the base SetUp returns from that function alone, so it has to be tested here
        // before the database is touched.
        if (IsSkipped())
            return;
        logInNovak();
        // An open row, with a login at 8:00 and no logout, which a change of user has to close.
        addLoginRow(1, at(8, 0), {});
        // This copy, registered under novak, and a copy of another user.
        window.clients = clientsOf(
            {u"1/Velmaris[10.0.0.1]"_s, u"7/Velmaris[10.0.0.2]"_s, u"7/Jinde[10.0.0.3]"_s});
    }
    // Builds a new Relogin for the call, but session, user, window and database belong to the
    // fixture, so a second run in one test goes on from the state the first one left.
    Relogin::Result run(bool quick, const QString &takenOver = {}, Relogin::Options options = {},
                        Relogin::Starter starter = Relogin::Starter::MainWindow)
    {
        Relogin relogin(*context, session, user, hasher, {u"Velmaris"_s, {}, 2}, ui, window,
                        options);
        return relogin.OdhlasitPrihlasit(quick, starter, takenOver);
    }
    // The calls expected once the new user is known, in their order. Tests append this to the
    // calls that take the old user down.
    QStringList appliedTo(const QString &name) const
    {
        return {u"setLoggedUser "_s + name, u"loggedUsers 2"_s,         u"registerClient 2"_s,
                u"applyRights "_s + name,   u"applySettings "_s + name, u"applyFilters "_s + name,
                u"startTimers "_s + name,   u"showMainMenu"_s,          u"finishLogin "_s + name};
    }

    logintest::ScriptedLoginUi ui;
};

TEST_P(ReloginTest, AnotherUserTakesOverWithoutARestart)
{
    // Values stored for user 2 that must turn up in the shared user object, which shows that the
    // settings were reloaded and not kept from novak.
    setIdle(2, 15, true);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    ASSERT_EQ(run(false), Relogin::Result::LoggedIn);

    EXPECT_EQ(prompt.texts(),
              QStringList{u"Chcete se opravdu odhlásit a přihlásit se pod jiným uživatelem?"_s});
    // The order matters: the old user leaves and the timers stop before the rebuild, and nothing
    // is applied for svoboda until the plan recalculation has been waited for.
    EXPECT_EQ(window.calls,
              QStringList({u"leaveUser"_s, u"closeScreens"_s, u"stopTimers"_s, u"rebuild"_s,
                           u"programLock"_s, u"waitForPlanRecalculation"_s})
                  + appliedTo(u"svoboda"_s));
    EXPECT_EQ(window.title, u"VELMARIS (svoboda Novák - svoboda)"_s);
    ASSERT_NE(session.Acces, nullptr);
    EXPECT_EQ(session.Acces->UIS, 2);
    EXPECT_EQ(session.Acces->TypUIS, 1);
    EXPECT_EQ(session.vLoggedUser, u"svoboda"_s);
    EXPECT_EQ(user.row.KODUIS, 2);
    EXPECT_EQ(user.AutoMinim, 15);
    EXPECT_TRUE(user.HesloMax);
    // The test clock gives one time for both steps, so novak's logout equals svoboda's login.
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), clock.now(), u"novak Novák"_s}}));
    EXPECT_EQ(loginRows(2), (QList<LoginRow>{{clock.now(), {}, u"svoboda Novák"_s}}));
}

TEST_P(ReloginTest, DeclinedChangesNothing)
{
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_EQ(run(false), Relogin::Result::Declined);
    // No calls at all: the question comes before the window is touched.
    EXPECT_TRUE(window.calls.isEmpty());
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), {}, u"novak Novák"_s}}));
}

TEST_P(ReloginTest, TheSameUserAgainEndsTheProgram)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    // The password is right and the name differs from the logged-in one just in case, so this
    // counts as the same user and not as a new one.
    ui.presses = {{u"NOVAK"_s, u"Heslo1"_s}};
    EXPECT_EQ(run(false), Relogin::Result::ProgramEnds);
    EXPECT_EQ(prompt.lastText(), u"Jste již jednou do Velmarisu přihlášen!"_s);
    EXPECT_EQ(prompt.shown().last().icon, Prompt::Icon::Warning);
    EXPECT_EQ(window.calls.last(), u"endProgram"_s);
    EXPECT_FALSE(window.calls.contains(u"applyRights novak"_s));
}

TEST_P(ReloginTest, NewUserLoggedInElsewhereEndsTheOtherCopyOrThisOne)
{
    // The number before the slash is the user's KODUIS. The second client therefore belongs to
    // svoboda, while the 7 in the default list matches neither user.
    window.clients = clientsOf({u"1/Velmaris[10.0.0.1]"_s, u"2/Velmaris[10.0.0.2]"_s});
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    int reads = 0;
    window.onPause = [&] {
        // Plays the other copy answering: the flag is cleared during the third pause, so the wait
        // ends after 3 pauses instead of running its full length.
        if (++reads == 3)
            db().exec(u"UPDATE Uis SET DoubleUIS = ? WHERE KODUIS = 2"_s, {false});
    };
    EXPECT_EQ(run(false), Relogin::Result::LoggedIn);
    EXPECT_EQ(window.count(u"pause"_s), 3);
    EXPECT_EQ(prompt.texts().mid(1),
              QStringList({u"Jste již jednou do Velmarisu přihlášen!\n"
                           "Chcete ukončit Vaše předchozí přihlášení?"_s,
                           u"Do 30s dojde k ukončení duplicitního přihlášení.\n"
                           "Stiskněte OK a vyčkejte prosím na automatické přihlášení!"_s}));

    window.calls.clear();
    logInNovak();
    prompt.queueAnswer(Prompt::Answer::Yes);
    // The same duplicate again, but the user declines to end the other login, so this program has
    // to end.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_EQ(run(false), Relogin::Result::ProgramEnds);
    EXPECT_EQ(window.calls.last(), u"endProgram"_s);
}

TEST_P(ReloginTest, AnOtherCopyThatNeverAnswersDoesNotHoldTheLoginForever)
{
    window.clients = clientsOf({u"1/Velmaris[10.0.0.1]"_s, u"2/Velmaris[10.0.0.2]"_s});
    prompt.queueAnswer(Prompt::Answer::Yes);
    prompt.queueAnswer(Prompt::Answer::Yes);
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    EXPECT_EQ(run(false), Relogin::Result::LoggedIn);
    // No onPause is set, so the flag is never cleared from outside and the wait runs out: total
    // milliseconds divided by the length of a pause gives the number of pauses. The login then
    // goes ahead.
    EXPECT_EQ(window.count(u"pause"_s),
              Relogin::doubleLoginWaitSeconds * 1000 / Relogin::doubleLoginPauseMs);
    EXPECT_FALSE(db().scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = 2"_s).toBool())
        << "left set, the flag would end this copy at its own next tick";
}

TEST_P(ReloginTest, TakeoverAtRestoreGivesTheUserHisOwnIdentity)
{
    // A quick change with a name given asks nothing and shows no login dialog, since the user has
    // already proved himself elsewhere.
    ASSERT_EQ(run(true, u"svoboda"_s), Relogin::Result::LoggedIn);
    EXPECT_EQ(ui.dialogs, 0);
    EXPECT_TRUE(prompt.shown().isEmpty());
    ASSERT_NE(session.Acces, nullptr);
    EXPECT_EQ(session.Acces->UIS, 2);
    EXPECT_EQ(session.Acces->TypUIS, 1);
    // The rights object must carry svoboda's own password, or a later unlock would still accept
    // novak's.
    EXPECT_TRUE(session.Acces->PasswOK(u"Heslo2"_s));
    EXPECT_EQ(session.LoggedUser, u"svoboda"_s);
    EXPECT_EQ(session.vLoggedUser, u"svoboda"_s);
    EXPECT_TRUE(window.calls.contains(u"applyRights svoboda"_s));
}

TEST_P(ReloginTest, TakeoverOfAUserWithoutARowStopsTheProgram)
{
    EXPECT_EQ(run(true, u"zmizel"_s), Relogin::Result::ProgramEnds);
    EXPECT_EQ(window.calls.last(), u"endProgram"_s);
    // The missing row is noticed before the rebuild, and the session keeps novak as its user.
    EXPECT_FALSE(window.calls.contains(u"rebuild"_s));
    EXPECT_EQ(session.vLoggedUser, u"novak"_s);
    EXPECT_FALSE(prompt.shown().isEmpty());
}

TEST_P(ReloginTest, ResetInstallationShowsTheLoginAndCancelsEntries)
{
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    // With the first option set, the registration is removed before anything else and the screens
    // are closed with "cancel", which the ordinary change does not do.
    ASSERT_EQ(run(true, {}, {true, false}), Relogin::Result::LoggedIn);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_EQ(window.calls.mid(0, 4),
              QStringList({u"removeRegistration"_s, u"leaveUser"_s, u"closeScreens cancel"_s,
                           u"stopTimers"_s}));
    EXPECT_EQ(session.Acces->UIS, 2);
}

TEST_P(ReloginTest, QuickUserChangeFromTheMenuShowsTheLoginDialog)
{
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    Relogin relogin(*context, session, user, hasher, {u"Velmaris"_s, {}, 2}, ui, window,
                    {false, true});
    // Started through the menu entry instead of OdhlasitPrihlasit; with the second option set it
    // skips the question but still asks for a name and password.
    ASSERT_EQ(relogin.menuItemClicked(), Relogin::Result::LoggedIn);
    EXPECT_TRUE(prompt.shown().isEmpty());
    EXPECT_EQ(ui.dialogs, 1);
    ASSERT_NE(session.Acces, nullptr);
    EXPECT_EQ(session.Acces->UIS, 2);
    EXPECT_FALSE(window.calls.contains(u"endProgram"_s));
}

TEST_P(ReloginTest, ExitButtonOfAResetInstallationCancelsNothing)
{
    ui.presses = {{u"svoboda"_s, u"Heslo2"_s}};
    EXPECT_EQ(run(true, {}, {true, true}, Relogin::Starter::ExitButton), Relogin::Result::LoggedIn);
    // Both options are set, yet starting from the exit button gives the plain close without
    // "cancel".
    EXPECT_TRUE(window.calls.contains(u"closeScreens"_s));
}

TEST_P(ReloginTest, ScreensThatCannotCloseStopTheChangeWithTimersRunning)
{
    window.closeScreensFails = true;
    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_EQ(run(false), Relogin::Result::Stopped);
    EXPECT_EQ(prompt.lastText(), u"Chyba odhlášení"_s);
    // The list stops at closeScreens. stopTimers must come after it, because the old user goes on
    // working when the screens stay open.
    EXPECT_EQ(window.calls, QStringList({u"leaveUser"_s, u"closeScreens"_s}));
}

TEST_P(ReloginTest, CancelledLoginEndsTheProgram)
{
    prompt.queueAnswer(Prompt::Answer::Yes);
    ui.presses = {{u"svoboda"_s, u"x"_s}, {u"svoboda"_s, u"y"_s}, {u"svoboda"_s, u"z"_s}};
    EXPECT_EQ(run(false), Relogin::Result::ProgramEnds);
    EXPECT_EQ(window.calls.last(), u"endProgram"_s);
    // Three wrong passwords use up the dialog; the rights object is still novak's because it is
    // replaced after a successful login.
    EXPECT_EQ(session.Acces->UIS, 1);
}

// The TEST_P bodies above run for the parameters instantiated here and not by themselves.
VELMARIS_INSTANTIATE_BACKENDS(ReloginTest);

} // namespace
} // namespace lifecycletest
