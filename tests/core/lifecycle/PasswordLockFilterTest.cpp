/*
 * Drives a shown QWidget through minimise and restore requests with a PasswordLock attached, to
 * see which restores get through. The fixture is itself the LockWindow, so the lock's calls land
 * in minimise and endProgram here. ScriptedUnlockUi supplies the password for a dialog, and the
 * WindowStateWatcher's signal counts the restores that were let past the filter.
 */
#include "ScriptedUnlockUi.h"

#include "core/app/ScriptedPrompt.h"
#include "core/lifecycle/LifecycleWindows.h"
#include "core/lifecycle/PasswordLock.h"
#include "core/lifecycle/forms/PasswordLockFilter.h"
#include "core/lifecycle/forms/WindowStateWatcher.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace lifecycletest {
namespace {

// A real window behind the lock, with the restore watcher the main window has.
class PasswordLockFilterTest : public ::testing::Test, public core::lifecycle::LockWindow
{
protected:
    void SetUp() override
    {
        mainWindow.show();
        QCoreApplication::processEvents();
        // Connected after the first show has been processed, so the count starts from an ordinary
        // visible window.
        QObject::connect(&watcher, &core::lifecycle::WindowStateWatcher::restored,
                         [this] { ++restored; });
    }

    void minimise() override
    {
        mainWindow.showMinimized();
        QCoreApplication::processEvents();
    }
    void endProgram() override { ended = true; }

    // The user brings the window back (or maximises it): the request comes
    // from the window system.
    void askBack(Qt::WindowStates state = Qt::WindowNoState)
    {
        mainWindow.windowHandle()->setWindowStates(state);
        QCoreApplication::processEvents();
        // The second pass handles events that were posted during the first.
        QCoreApplication::processEvents();
    }
    bool minimised() const { return mainWindow.windowState().testFlag(Qt::WindowMinimized); }

    QWidget mainWindow;
    core::lifecycle::WindowStateWatcher watcher{mainWindow};
    core::ScriptedPrompt prompt;
    ScriptedUnlockUi ui;
    // Declared after ui and prompt, which it receives, and before the filter, which receives the
    // lock; members are built in this order and destroyed in reverse.
    core::lifecycle::PasswordLock lock{
        *this, ui, prompt, [](const QString &password) { return password == u"Heslo1"_s; }};
    core::lifecycle::PasswordLockFilter filter{mainWindow, lock};
    int restored = 0;
    bool ended = false;
};

TEST_F(PasswordLockFilterTest, TheWindowStaysDownUntilTheRightPassword)
{
    // The first askBack uses up "spatne" and is held back; the second gets "Heslo1" and must also
    // keep the maximised state it asked for.
    ui.passwords = {u"spatne"_s, u"Heslo1"_s};
    lock.Lock(u"novak"_s);
    ASSERT_TRUE(minimised());

    askBack();
    EXPECT_TRUE(minimised());
    EXPECT_EQ(ui.shownFor.size(), 1);
    EXPECT_EQ(restored, 0) << "a held-back restore reaches no other watcher";

    askBack(Qt::WindowMaximized);
    EXPECT_EQ(ui.shownFor.size(), 2);
    EXPECT_FALSE(minimised());
    EXPECT_TRUE(mainWindow.windowState().testFlag(Qt::WindowMaximized));
    EXPECT_EQ(restored, 1);
    EXPECT_FALSE(ended);
}

TEST_F(PasswordLockFilterTest, AnUnlockedWindowComesBackFreely)
{
    minimise();
    askBack();
    EXPECT_FALSE(minimised());
    EXPECT_TRUE(ui.shownFor.isEmpty());
    EXPECT_EQ(restored, 1);
}

} // namespace
} // namespace lifecycletest
