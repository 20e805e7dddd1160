/*
 * Checks how an idle user's window is minimised and what happens when it is restored, with the
 * real inactivity watcher, a test database and a fake window. start() joins the parts: watcher
 * signals lead to the handlers, whose effects show in the window's fields and call list. The fake
 * window does not really minimise, so the tests themselves report minimising and restoring to the
 * handlers. Time passes by moving the fixture's clock a second at a time.
 */
#include "LifecycleDatabase.h"

#include "core/lifecycle/InactivityWatcher.h"
#include "core/lifecycle/MinimiseRestore.h"

#include <memory>

using namespace Qt::StringLiterals;
using core::lifecycle::InactivityWatcher;
using core::lifecycle::MinimiseRestore;

namespace lifecycletest {
namespace {

// The time left is minutes * 60 less the idle seconds: 5 * 60 - 263 = 37. One second past the
// limit, 301, still reads 0 and not -1.
TEST(MinimiseRestoreCountdown, ShowsTheSecondsLeftNeverBelowZero)
{
    const struct
    {
        int minutes;
        qint64 idle;
        const char16_t *text;
    } cases[] = {{5, 263, u"minimalizace za 37s"},
                 {5, 300, u"minimalizace za 0s"},
                 {5, 301, u"minimalizace za 0s"},
                 {120, 0, u"minimalizace za 7200s"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idle);
        EXPECT_EQ(MinimiseRestore::countdownText(c.minutes, c.idle), QString::fromUtf16(c.text));
    }
}

class MinimiseRestoreTest : public LifecycleDatabaseTest
{
protected:
    // The settings row is written before the login that reads it, and the signals are connected
    // before startForUser sets the watcher going.
    void start(int autoMinim, bool hesloMax, bool resetInstallation = false)
    {
        setIdle(1, autoMinim, hesloMax);
        logInNovak();
        handlers = std::make_unique<MinimiseRestore>(
            *context, window, watcher, user, resetInstallation,
            MinimiseRestore::Callbacks{[this] {
                                           // The answer is read when the password is asked for, so
                                           // a test may change reauthenticates after start().
                                           ++reauthentications;
                                           return reauthenticates;
                                       },
                                       [this] { window.calls << u"relogin"_s; }});
        // Both signals are needed: the step keeps the countdown text current, and the completion
        // minimises or logs in again.
        QObject::connect(&watcher, &InactivityWatcher::inactivityStep,
                         [this] { handlers->AutoMinimInactivityStep(); });
        QObject::connect(&watcher, &InactivityWatcher::inactivityComplete,
                         [this] { handlers->AutoMinimInactivityComplete(); });
        handlers->startForUser();
    }
    void idle(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            watcher.check();
        }
    }

    InactivityWatcher watcher{clock};
    // Built on the watcher, so it is declared after it and destroyed first.
    std::unique_ptr<MinimiseRestore> handlers;
    bool reauthenticates = true;
    int reauthentications = 0;
};

TEST_P(MinimiseRestoreTest, IdleUserIsMinimisedAfterHisMinutes)
{
    start(5, false);
    EXPECT_TRUE(watcher.Active());
    EXPECT_TRUE(window.countdownVisible);
    idle(263);
    EXPECT_EQ(window.countdown, u"minimalizace za 37s"_s);
    idle(37);
    // The tick that completes still updates the countdown, down to 0s, so the text does not stop
    // at 1s.
    EXPECT_EQ(window.countdown, u"minimalizace za 0s"_s);
    EXPECT_EQ(window.calls, QStringList{u"minimise"_s});

    // Minimising is what switches the watcher off and hides the countdown; completion alone has
    // not done so.
    handlers->applicationMinimised();
    EXPECT_EQ(window.title, u"VELMARIS (novak Novák - novak)"_s);
    EXPECT_FALSE(watcher.Active());
    EXPECT_FALSE(window.countdownVisible);
    EXPECT_TRUE(window.countdown.isEmpty());
}

TEST_P(MinimiseRestoreTest, LongSettingsAreHonoured)
{
    start(120, false);
    idle(3600);
    // Halfway through 120 minutes: 7200 - 3600 = 3600 seconds are left, and nothing has been
    // called yet.
    EXPECT_EQ(window.countdown, u"minimalizace za 3600s"_s);
    EXPECT_TRUE(window.calls.isEmpty());
    idle(3600);
    EXPECT_EQ(window.calls, QStringList{u"minimise"_s});
}

TEST_P(MinimiseRestoreTest, CountdownStaysWhileTheColourButtonIsHidden)
{
    start(5, false);
    idle(10);
    window.colourButton = false;
    idle(10);
    // The text from the tenth second, 300 - 10 = 290, stays; with the button visible it would read
    // 280 by now.
    EXPECT_EQ(window.countdown, u"minimalizace za 290s"_s);
}

TEST_P(MinimiseRestoreTest, ResetInstallationLogsOutAndInInstead)
{
    // One minute makes the limit 60 seconds. The list compared below has "relogin" alone, so the
    // window is not minimised as well.
    start(1, false, true);
    idle(60);
    EXPECT_EQ(window.calls, QStringList{u"relogin"_s});
}

TEST_P(MinimiseRestoreTest, OffWithoutIdleMinutes)
{
    start(0, false);
    EXPECT_FALSE(watcher.Active());
    EXPECT_FALSE(window.countdownVisible);
    // With zero minutes, restoring must not start a watcher that was never on, nor ask for a
    // password.
    handlers->applicationMinimised();
    handlers->applicationRestored();
    EXPECT_FALSE(watcher.Active());
    EXPECT_EQ(reauthentications, 0);
}

TEST_P(MinimiseRestoreTest, RestoreStartsTheCountAgainEvenAfterCompletion)
{
    start(5, false);
    idle(300);
    handlers->applicationMinimised();
    handlers->applicationRestored();
    EXPECT_EQ(reauthentications, 0);
    EXPECT_TRUE(watcher.Active());
    EXPECT_TRUE(window.countdownVisible);
    // Activating a completed watcher would leave it silent until the next key or click, so the
    // restore has to clear the completion too; the second minimise below depends on it.
    EXPECT_FALSE(watcher.completed());
    idle(300);
    EXPECT_EQ(window.count(u"minimise"_s), 2);
}

TEST_P(MinimiseRestoreTest, RestoreWithPasswordAsksForIt)
{
    start(5, true);
    handlers->applicationMinimised();
    handlers->applicationRestored();
    EXPECT_EQ(reauthentications, 1);
    // The password change is switched off before the toolbar is repainted.
    EXPECT_EQ(window.calls, QStringList({u"passwordChangeOff"_s, u"repaintToolbar"_s}));
    EXPECT_TRUE(watcher.Active());
}

TEST_P(MinimiseRestoreTest, FailedPasswordOnRestoreRecordsTheLogoutAndEnds)
{
    // An open login record, begun at 8:00 with no end, for the failed restore to close.
    addLoginRow(1, at(8, 0), {});
    start(5, true);
    reauthenticates = false;
    handlers->applicationMinimised();
    handlers->applicationRestored();
    EXPECT_EQ(window.calls, QStringList{u"endProgram"_s});
    EXPECT_FALSE(watcher.Active());
    // The start stays and the end becomes the clock's present time. The clock does not move in
    // this test, so both sides of the comparison see the same moment.
    EXPECT_EQ(loginRows(1), (QList<LoginRow>{{at(8, 0), clock.now(), u"novak Novák"_s}}));
}

// Supplies the database backends as parameters; without it the TEST_P tests above would have
// nothing to run with.
VELMARIS_INSTANTIATE_BACKENDS(MinimiseRestoreTest);

} // namespace
} // namespace lifecycletest
