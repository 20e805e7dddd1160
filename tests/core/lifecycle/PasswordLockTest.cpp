/*
 * Exercises PasswordLock without a real window or dialog. FakeWindow records the minimise and
 * endProgram calls, ScriptedUnlockUi types the scripted passwords, and the password check runs the
 * real UnlockDialogLogic against a hand-built login session. A test locks first and then calls
 * restoreRequested, whose result says whether the window may come back.
 */
#include "FakeWindow.h"
#include "ScriptedUnlockUi.h"

#include "core/app/ScriptedPrompt.h"
#include "core/lifecycle/CurrentUser.h"
#include "core/lifecycle/PasswordLock.h"
#include "core/login/LoginSession.h"
#include "core/login/PasswordHash.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Qt::StringLiterals;
using core::lifecycle::PasswordLock;

namespace lifecycletest {
namespace {

class PasswordLockTest : public ::testing::Test
{
protected:
    // The members are already built when this body runs, so the hasher can be used here to give
    // the session a stored hash of "Heslo1".
    PasswordLockTest()
    {
        session.Acces = std::make_unique<core::login::TAcces>(1, 2, hasher.hash(u"Heslo1"_s),
                                                              u"velmaris"_s, QString(), 2);
        session.LoggedUser = u"novak"_s;
    }

    // Locks with "Zaheslování" and asks for the window back once per script entry.
    std::vector<bool> lockAndRestore(std::vector<std::optional<QString>> passwords)
    {
        ui.passwords = std::move(passwords);
        // ScriptedUnlockUi picks the next password by shownFor.size(). Without this reset, a
        // second script of two entries after three dialogs would be read at index 3, and at()
        // would throw.
        ui.shownFor.clear();
        lock.Zamenaplikace1Click(user, session.LoggedUser);
        std::vector<bool> passed;
        for (std::size_t i = 0; i < ui.passwords.size(); ++i)
            passed.push_back(lock.restoreRequested());
        return passed;
    }

    const core::login::PasswordHash hasher{1000};
    core::login::LoginSession session;
    core::lifecycle::CurrentUser user;
    core::ScriptedPrompt prompt;
    FakeWindow window;
    ScriptedUnlockUi ui;
    // The session is read when a password is checked, not when the lock is built, so a test can
    // change session.Acces afterwards.
    PasswordLock lock{window, ui, prompt, [this](const QString &password) {
                          return core::login::UnlockDialogLogic::secffDataUnlock(session, password);
                      }};
};

TEST_F(PasswordLockTest, TheUsersPasswordBringsTheProgramBack)
{
    EXPECT_TRUE(lock.restoreRequested()) << "not locked yet";
    // The two entries differ just in the case of the first letter, so the comparison must be
    // case-sensitive.
    EXPECT_EQ(lockAndRestore({u"heslo1"_s, u"Heslo1"_s}), (std::vector<bool>{false, true}));
    EXPECT_EQ(window.calls, QStringList{u"minimise"_s});
    EXPECT_EQ(ui.shownFor, (QStringList{u"novak"_s, u"novak"_s}));
    EXPECT_FALSE(lock.locked());
    EXPECT_TRUE(lock.restoreRequested()) << "unlocked: no further dialog";
    EXPECT_EQ(ui.shownFor.size(), 2);
}

TEST_F(PasswordLockTest, AUserAskedOnEveryRestoreIsOnlyMinimised)
{
    // With HesloMax set, the click minimises but does not lock, and the restore request passes
    // without a dialog.
    user.HesloMax = true;
    lock.Zamenaplikace1Click(user, session.LoggedUser);
    EXPECT_EQ(window.calls, QStringList{u"minimise"_s});
    EXPECT_FALSE(lock.locked());
    EXPECT_TRUE(lock.restoreRequested());
    EXPECT_TRUE(ui.shownFor.isEmpty());
}

TEST_F(PasswordLockTest, TheThirdWrongPasswordEndsTheProgram)
{
    // The third failure ends the program, and the request that caused it is still refused.
    EXPECT_EQ(lockAndRestore({u"a"_s, u"b"_s, u"Heslo2"_s}),
              (std::vector<bool>{false, false, false}));
    EXPECT_EQ(window.calls, (QStringList{u"minimise"_s, u"endProgram"_s}));
}

TEST_F(PasswordLockTest, FailuresCountAgainFromAnUnlock)
{
    EXPECT_EQ(lockAndRestore({u"a"_s, u"b"_s, u"Heslo1"_s}),
              (std::vector<bool>{false, false, true}));
    // Two failures, an unlock, then two more make four wrong passwords in all. Had the unlock not
    // reset the count, the first "a" here would be the third failure and end the program.
    EXPECT_EQ(lockAndRestore({u"a"_s, u"b"_s}), (std::vector<bool>{false, false}));
    EXPECT_EQ(window.count(u"endProgram"_s), 0);
    EXPECT_TRUE(lock.locked());
}

TEST_F(PasswordLockTest, ACancelledDialogEndsTheProgram)
{
    // An empty entry makes the dialog return false without pressing OK; a single cancel is enough,
    // unlike wrong passwords.
    EXPECT_EQ(lockAndRestore({std::nullopt}), std::vector<bool>{false});
    EXPECT_EQ(window.calls, (QStringList{u"minimise"_s, u"endProgram"_s}));
}

TEST_F(PasswordLockTest, ARequestWhileTheDialogIsOpenBringsItToTheFront)
{
    // Starts as true so that the later check for false also proves the nested request was made.
    bool inner = true;
    ui.whileOpen = [&] {
        EXPECT_TRUE(lock.unlockDialogOpen());
        inner = lock.restoreRequested();
    };
    EXPECT_EQ(lockAndRestore({u"Heslo1"_s}), std::vector<bool>{true});
    EXPECT_FALSE(inner);
    EXPECT_EQ(ui.raised, 1);
    EXPECT_EQ(ui.shownFor.size(), 1);
    EXPECT_FALSE(lock.unlockDialogOpen());
}

TEST_F(PasswordLockTest, AFailingDialogLeavesTheProgramLockedAndAbleToAskAgain)
{
    ui.whileOpen = [] { throw std::runtime_error("dialog failed"); };
    // Two entries are needed because the dialog is recorded in shownFor before whileOpen throws,
    // so the failed attempt uses up the first one.
    ui.passwords = {u"Heslo1"_s, u"Heslo1"_s};
    lock.Lock(session.LoggedUser);
    EXPECT_THROW(lock.restoreRequested(), std::runtime_error);
    EXPECT_TRUE(lock.locked());
    // The open mark must be cleared on an exception too; otherwise later requests would try to
    // raise a dialog that is gone.
    EXPECT_FALSE(lock.unlockDialogOpen());
    ui.whileOpen = nullptr;
    EXPECT_TRUE(lock.restoreRequested());
}

TEST_F(PasswordLockTest, NobodyLoggedInUnlocksNothing)
{
    // With no rights object there is nothing to check against, so even the password that was right
    // before is refused.
    session.Acces.reset();
    EXPECT_EQ(lockAndRestore({u"Heslo1"_s}), std::vector<bool>{false});
    EXPECT_TRUE(lock.locked());
}

} // namespace
} // namespace lifecycletest
