/*
 * Drives the inactivity watcher with a hand-moved clock and direct calls of check(), so minutes of
 * idling take no real time. Events are sent to a plain QObject that the watcher observes, and a
 * connected lambda counts the completions. The tests cover the limit itself, which events restart
 * the count, and what activating, deactivating and changing the minutes do to a running count. Two
 * tests at the end use a watcher without the fixture, for the range of the setting and for a
 * watcher whose completion signal has no receiver.
 */
#include "core/app/Clock.h"
#include "core/lifecycle/InactivityWatcher.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using core::lifecycle::InactivityWatcher;

namespace {

class InactivityWatcherTest : public ::testing::Test
{
protected:
    // The completion signal is connected before the watcher starts; with nobody connected it does
    // not complete at all, as the last test shows. Five minutes make the limit 300 ticks of
    // idle().
    void SetUp() override
    {
        watcher.watch(&application);
        QObject::connect(&watcher, &InactivityWatcher::inactivityComplete,
                         [this] { ++completions; });
        watcher.setInactivityMin(5);
        watcher.setActive(true);
    }
    // Ticks of the check timer, one second apart.
    void idle(int seconds)
    {
        // The clock moves before the check, so the n-th tick sees n idle seconds and idle(300)
        // lands exactly on a five-minute limit.
        for (int i = 0; i < seconds; ++i) {
            clock.advance(1);
            watcher.check();
        }
    }
    void send(QEvent &&event) { QCoreApplication::sendEvent(&application, &event); }

    // The watcher is built on this clock, so the clock is declared first and outlives it.
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};
    QObject application;
    InactivityWatcher watcher{clock};
    int completions = 0;
};

// The same as the fixture's send, but with the target passed in, so the lambdas of the event table
// can stay free of captures.
void deliver(QObject &target, QEvent &&event)
{
    QCoreApplication::sendEvent(&target, &event);
}

QMouseEvent mousePress(Qt::MouseButton button)
{
    return QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), button, button,
                       Qt::NoModifier);
}

TEST_F(InactivityWatcherTest, CompletesOnceAtTheLimit)
{
    // One second short of 5 * 60 = 300; the next single tick has to complete.
    idle(299);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(watcher.DifInactivity(), 299);
    idle(1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(watcher.completed());
    // Twice the limit again, which would give two more completions if the watcher repeated itself.
    idle(600);
    EXPECT_EQ(completions, 1) << "silent until the next activity";
}

TEST_F(InactivityWatcherTest, KeyPressesAndLeftClicksRestartTheCount)
{
    struct Case
    {
        const char *name;
        std::function<void(QObject &)> event;
        // True when the event is expected to restart the count. Keys with Alt and F10 are not, nor
        // are mouse moves and the wheel.
        bool activity;
    };
    const Case cases[] = {
        {"key",
         [](QObject &t) {
             deliver(t,
                     QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
         },
         true},
        {"enter",
         [](QObject &t) {
             deliver(t, QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
         },
         true},
        {"left click", [](QObject &t) { deliver(t, mousePress(Qt::LeftButton)); }, true},
        {"right click", [](QObject &t) { deliver(t, mousePress(Qt::RightButton)); }, false},
        {"middle click", [](QObject &t) { deliver(t, mousePress(Qt::MiddleButton)); }, false},
        {"key release",
         [](QObject &t) { deliver(t, QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier)); },
         false},
        {"alt key",
         [](QObject &t) { deliver(t, QKeyEvent(QEvent::KeyPress, Qt::Key_F, Qt::AltModifier)); },
         false},
        {"F10",
         [](QObject &t) { deliver(t, QKeyEvent(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier)); },
         false},
        {"mouse move",
         [](QObject &t) {
             deliver(t,
                     QMouseEvent(QEvent::MouseMove, QPointF(9, 9), QPointF(9, 9), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier));
         },
         false},
        {"wheel",
         [](QObject &t) {
             deliver(t,
                     QWheelEvent(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120),
                                 Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false));
         },
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An hour passes without a tick. registerActivity must count from the present time, or the
        // first check would already see more than 3600 seconds and complete.
        clock.advance(3600);
        watcher.registerActivity();
        completions = 0;
        idle(200);
        c.event(application);
        idle(100);
        // The event falls at 200 seconds. If it is ignored, 200 + 100 reaches the limit of 300 and
        // completes; if it counts as activity, 100 seconds have passed since it.
        EXPECT_EQ(completions, c.activity ? 0 : 1);
        idle(200);
        // Both kinds end at one: the restarted count reaches 100 + 200 = 300 now, and the ignored
        // one completed earlier and stays silent.
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(InactivityWatcherTest, ActivityAfterCompletionStartsANewCount)
{
    idle(300);
    ASSERT_EQ(completions, 1);
    send(mousePress(Qt::LeftButton));
    // The click clears the completed state at once, without waiting for the next check.
    EXPECT_FALSE(watcher.completed());
    idle(300);
    EXPECT_EQ(completions, 2);
}

TEST_F(InactivityWatcherTest, ReactivatedAfterCompletionStaysSilentUntilActivity)
{
    idle(300);
    // Switching off and on again is no activity: the three further limits of idling below bring no
    // second completion until a key is pressed.
    watcher.setActive(false);
    watcher.setActive(true);
    idle(900);
    EXPECT_EQ(completions, 1);
    send(QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
    idle(300);
    EXPECT_EQ(completions, 2);
}

TEST_F(InactivityWatcherTest, InactiveWatcherNeitherTicksNorCounts)
{
    watcher.setActive(false);
    EXPECT_FALSE(watcher.checkTimer().isActive());
    // idle() calls check() directly, so this shows that an inactive watcher ignores the check
    // itself and does not merely rest on its stopped timer.
    idle(1000);
    EXPECT_EQ(completions, 0);
    watcher.setActive(true);
    EXPECT_TRUE(watcher.checkTimer().isActive());
    // The 1000 seconds spent inactive must not count; if they did, the first tick here would
    // complete.
    idle(299);
    EXPECT_EQ(completions, 0) << "activation restarts the count";
}

TEST_F(InactivityWatcherTest, WritingTheMinutes)
{
    idle(200);
    // Writing the same five minutes leaves the count alone: 200 + 100 seconds reach 300.
    watcher.setInactivityMin(5);
    idle(100);
    EXPECT_EQ(completions, 1) << "the same value does not restart the count";

    watcher.registerActivity();
    idle(200);
    // Four minutes are 240 seconds. The 200 already idled are dropped, so 200 more are too few and
    // the next 40 complete.
    watcher.setInactivityMin(4);
    idle(200);
    EXPECT_EQ(completions, 1) << "another value restarts it";
    idle(40);
    EXPECT_EQ(completions, 2);
}

TEST(InactivityWatcherLimits, TheSettingsWholeRangeIsHonoured)
{
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};
    InactivityWatcher watcher{clock};
    const struct
    {
        // Values are held between 0 and 1440 minutes, one day: 5000 becomes 1440 and -3 becomes 0.
        // The seconds follow from the held value, so 1440 gives 86400.
        int written, minutes, seconds;
    } cases[] = {{75, 75, 4500}, {1440, 1440, 86400}, {5000, 1440, 86400}, {-3, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.written);
        watcher.setInactivityMin(c.written);
        EXPECT_EQ(watcher.InactivityMin(), c.minutes);
        EXPECT_EQ(watcher.TotalInactivity(), c.seconds);
    }
}

TEST(InactivityWatcherLimits, WithoutACompletionHandlerTheCountGoesOn)
{
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(8, 0))};
    InactivityWatcher watcher{clock};
    int steps = 0;
    // Just the step signal gets a receiver here; the missing completion receiver is the point of
    // the test.
    QObject::connect(&watcher, &InactivityWatcher::inactivityStep, [&] { ++steps; });
    watcher.setInactivityMin(1);
    watcher.setActive(true);
    // One leap beyond the 60-second limit and a single check: the idle time still reads 90, and
    // there is one step for the check, not one for each second.
    clock.advance(90);
    watcher.check();
    EXPECT_FALSE(watcher.completed());
    EXPECT_EQ(watcher.DifInactivity(), 90);
    EXPECT_EQ(steps, 1);
}

} // namespace
