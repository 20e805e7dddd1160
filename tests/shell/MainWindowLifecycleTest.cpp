/*
 * Drives the main window through its life after login: closing, the idle watch, logging out and in
 * as another user, the password lock and the wait for a plan recalculation. The fixture prepares
 * one user with an open login row, an application context and a window; makeLifecycle then ties a
 * lifecycle to that window and starts the user. Dialogs are replaced by scripted ones and
 * questions are answered from a queue, which has to be filled before the action that asks. The
 * effects are read back from the window, the database and the texts of the prompt.
 */
#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/login/LoginDialogLogic.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginUi.h"
#include "core/login/PasswordHash.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UnlockDialogLogic.h"
#include "core/login/UnlockUi.h"
#include "core/login/UserAccounts.h"
#include "core/startup/PlanRecalculationWait.h"
#include "shell/forms/MainWindowLifecycle.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QToolBar>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// The login dialog of the restore check and of log out and in again: OK with
// the scripted name and password, or cancelled when no name is set.
struct ScriptedLoginUi final : core::login::LoginUi
{
    // Counts the dialogs shown, cancelled ones included.
    int dialogs = 0;
    QString name;
    QString password;
    bool askFirstAdministrator(core::login::FirstAdministrator &) override { return false; }
    bool showLoginDialog(core::login::LoginDialogLogic &logic, const QString &,
                         const QStringList &) override
    {
        ++dialogs;
        // An empty name ends the test of the condition before pressOk, so a cancelled dialog
        // leaves the login logic untouched. An outcome other than LoggedIn counts as a failed
        // login too.
        return !name.isEmpty()
            && logic.pressOk(name, password) == core::login::LoginDialogLogic::Outcome::LoggedIn;
    }
};

// The unlock dialog, scripted: one password per dialog; an empty one cancels it.
struct QueuedUnlockUi final : core::login::UnlockUi
{
    QStringList passwords;
    int dialogs = 0;
    bool showUnlockDialog(core::login::UnlockDialogLogic &logic, const QString &) override
    {
        // value() gives an empty string past the end of the list, so a dialog without a password
        // of its own is cancelled. The counter moves on either way and picks the next password.
        const QString password = passwords.value(dialogs++);
        return !password.isEmpty() && logic.pressOk(password);
    }
    void raiseUnlockDialog() override { }
};

class MainWindowLifecycleTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s,
                      u"MenuRights"_s, u"Login"_s});
        // An UPDATE needs a row to change, so this relies on createTables leaving one in Param.
        db().exec(u"UPDATE Param SET ZapisLogin = ?"_s, {true});
        // The user has role 1 and a stored hash of Heslo123, the password that the unlock test
        // enters later.
        db().exec(
            u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS, HESLO) VALUES (1, 'novak', 'Jan Novák', 1, ?)"_s,
            {hasher.hash(u"Heslo123"_s)});
        // Five idle minutes start the watch. The toolbar columns are left out and stay NULL, which
        // the closing test uses to see whether the toolbar was stored.
        db().exec(u"INSERT INTO UisParam (KodUIS, AutoMinim) VALUES (1, 5)"_s);
        // Rights are kept by role, not by user: this row serves users of role 1, and role 2 gets
        // none here.
        db().exec(
            u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje, mniUdrzba) VALUES (1, ?, ?, ?)"_s,
            {true, true, true});
        // A login row without an end time is an open session; logout() returns NULL until the
        // lifecycle fills it in.
        db().exec(u"INSERT INTO Login (UIS, Jmeno, Od) VALUES (1, 'novak Jan Novák', ?)"_s,
                  {QDateTime(QDate(2024, 3, 26), QTime(8, 0))});
        // The settings object must exist before the context below, which dereferences it.
        registry =
            std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(core::AppContext{
            db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
        // The rights object belongs to the session from here on; the end of the lifecycle has to
        // free it and leave a null pointer.
        session.Acces = core::login::TdtmLogin(db(), prompt)
                            .CreateAccesObject(u"novak"_s, u"Velmaris"_s, 2, {});
        session.LoggedUser = session.vLoggedUser = u"novak"_s;
        window = std::make_unique<shell::TfrmMain>(*context);
    }

    void TearDown() override
    {
        // The window is built on the context and its database, so it has to go before the base
        // class tears the database down.
        window.reset();
        ShellDatabaseTest::TearDown();
    }

    // Builds a lifecycle on the current window and starts it for novak, whichever user a test logs
    // in later. Callers keep the result alive as long as they need the behaviour, since its
    // destruction closes the database connection.
    std::unique_ptr<shell::MainWindowLifecycle>
    makeLifecycle(shell::MainWindowLifecycle::Services services = {})
    {
        auto lifecycle = std::make_unique<shell::MainWindowLifecycle>(
            *context, *window,
            shell::MainWindowLifecycle::Login{
                session, hasher, {u"Velmaris"_s, {}, 2}, ui, {}, unlockUi},
            std::move(services));
        // As at the start-up: the commands first, then the user's rights.
        window->login(1, 1);
        // The lookup result is dereferenced unchecked, so the user inserted in SetUp must still
        // exist under this name.
        lifecycle->startUser(*core::login::UserAccounts(db()).findByName(u"novak"_s));
        return lifecycle;
    }

    // Reads the end time of the login of user 1; NULL means still logged in. "Do" is an SQL
    // keyword, so the dialect has to quote the column name.
    QVariant logout()
    {
        return db().scalar(u"SELECT "_s + db().dialect().identifier(u"Do"_s)
                           + u" FROM Login WHERE UIS = 1"_s);
    }

    // Members are destroyed from the last to the first: the window goes before the context, the
    // context before the settings, and the folder with the settings file goes last.
    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
    core::login::LoginSession session;
    const core::login::PasswordHash hasher;
    ScriptedLoginUi ui;
    QueuedUnlockUi unlockUi;
    std::unique_ptr<shell::TfrmMain> window;
};

TEST_P(MainWindowLifecycleTest, ClosingAsksAndOnlyAConfirmedCloseWritesTheLogoutAndTheToolbar)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    // SetUp leaves the column NULL, so a value here means that the toolbar was written.
    const auto toolbarStored = [&] {
        return !db().scalar(u"SELECT tbKonec FROM UisParam WHERE KodUIS = 1"_s).isNull();
    };
    ASSERT_FALSE(toolbarStored());

    // close() asks while it runs, so the answer has to be in the queue before the call.
    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompt.texts(), QStringList{u"Chcete opravdu ukončit program?"_s});
    EXPECT_TRUE(logout().isNull());
    EXPECT_FALSE(toolbarStored()) << "a refused close stores nothing";

    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(window->close());
    // The end time is compared with the scripted clock, which makes an exact match possible.
    EXPECT_EQ(logout().toDateTime(), clock.now());
    EXPECT_TRUE(toolbarStored());
}

TEST_P(MainWindowLifecycleTest, EndingTheProgramClosesWithoutAsking)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    lifecycle->endProgram();
    EXPECT_FALSE(window->isVisible());
    // No answer was queued and no question may have been asked, unlike a close by the user.
    EXPECT_TRUE(prompt.texts().isEmpty());
}

TEST_P(MainWindowLifecycleTest, TheUsersIdleMinutesStartTheWatchAndItsCountdown)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    EXPECT_EQ(lifecycle->user().AutoMinim, 5);
    EXPECT_EQ(lifecycle->user().title(), u"VELMARIS (Jan Novák - novak)"_s);
    EXPECT_TRUE(lifecycle->watcher().Active());
    EXPECT_TRUE(window->lAutoMinimTime()->isVisible());

    // The signal is raised by hand, so the countdown text can be checked without waiting for real
    // idle time.
    Q_EMIT lifecycle->watcher().inactivityStep();
    EXPECT_TRUE(window->lAutoMinimTime()->text().startsWith(u"minimalizace za "_s));

    window->showMinimized();
    EXPECT_FALSE(lifecycle->watcher().Active()) << "a minimised window stops the watch";
    EXPECT_EQ(window->windowTitle(), u"VELMARIS (Jan Novák - novak)"_s);
    // Restoring the window has to start the watch again and bring the countdown back.
    window->showNormal();
    EXPECT_TRUE(lifecycle->watcher().Active());
    EXPECT_TRUE(window->lAutoMinimTime()->isVisible());
}

TEST_P(MainWindowLifecycleTest, NewIdleMinutesOfTheUsersParametersApplyAtOnce)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    ASSERT_TRUE(lifecycle->watcher().Active());

    // The new minutes come in as text through the screens of the shell. Zero switches the watch
    // off and hides the countdown, without a new login.
    window->shell().screens.open(u"AutoMinim"_s, u"0"_s);
    EXPECT_FALSE(lifecycle->watcher().Active());
    EXPECT_FALSE(window->lAutoMinimTime()->isVisible());

    // 1440 minutes are a whole day. The value must reach the watch and the user's own settings
    // alike.
    window->shell().screens.open(u"AutoMinim"_s, u"1440"_s);
    EXPECT_TRUE(lifecycle->watcher().Active());
    EXPECT_EQ(lifecycle->watcher().InactivityMin(), 1440);
    EXPECT_EQ(lifecycle->user().AutoMinim, 1440);
    EXPECT_TRUE(window->lAutoMinimTime()->isVisible());
}

TEST_P(MainWindowLifecycleTest, TheLogOutAndInItemAsksFirstAndADeclineChangesNothing)
{
    int stops = 0;
    shell::MainWindowLifecycle::Services services;
    // The counter shows whether the session timers were stopped; a declined question must leave it
    // at zero.
    services.stopSessionTimers = [&stops] { ++stops; };
    const auto lifecycle = makeLifecycle(std::move(services));
    window->setStartupMenu(true);
    window->show();

    prompt.queueAnswer(Prompt::Answer::No);
    window->menuAction(u"Odhlenpihlennovhouivatele1"_s)->trigger();
    EXPECT_EQ(prompt.texts(),
              QStringList{u"Chcete se opravdu odhlásit a přihlásit se pod jiným uživatelem?"_s});
    EXPECT_EQ(stops, 0);
    EXPECT_TRUE(window->menuBar()->isVisible());
    // The open login row must be untouched as well: after a No the session simply goes on.
    EXPECT_TRUE(logout().isNull());
    EXPECT_EQ(ui.dialogs, 0);
}

TEST_P(MainWindowLifecycleTest, ACancelledLogOutAndInEndsTheProgramAfterRecordingTheLogout)
{
    int stops = 0;
    shell::MainWindowLifecycle::Services services;
    services.stopSessionTimers = [&stops] { ++stops; };
    const auto lifecycle = makeLifecycle(std::move(services));
    window->setStartupMenu(true);
    window->show();

    // Yes answers the question, but no login name is set, so the scripted dialog that follows is
    // cancelled.
    prompt.queueAnswer(Prompt::Answer::Yes);
    window->menuAction(u"Odhlenpihlennovhouivatele1"_s)->trigger();
    EXPECT_EQ(ui.dialogs, 1);
    // The logout was written although the new login failed: the old session ends before the dialog
    // can succeed or not.
    EXPECT_EQ(logout().toDateTime(), clock.now());
    // At least one stop is asked for, not exactly one, so that stopping the timers again while the
    // program ends does not fail the test.
    EXPECT_GE(stops, 1);
    EXPECT_FALSE(lifecycle->watcher().Active());
    EXPECT_FALSE(window->isVisible())
        << "the cancelled login ends the program without asking again";
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_P(MainWindowLifecycleTest, TheWindowsEndClosesTheConnectionAndFreesTheRights)
{
    // The temporary lifecycle is destroyed in this very statement; the checks below look at what
    // its destructor left behind.
    makeLifecycle().reset();
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(session.Acces, nullptr);
}

// "Zaheslování": the window goes down and comes back only with the user's password.
TEST_P(MainWindowLifecycleTest, ThePasswordLockItemLocksAndOnlyTheRightPasswordUnlocks)
{
    const auto lifecycle = makeLifecycle();
    window->setStartupMenu(true);
    window->show();
    QAction *item = window->menuAction(u"Zamenaplikace1"_s);
    ASSERT_TRUE(item && item->isEnabled());

    item->trigger();
    EXPECT_TRUE(window->isMinimized());
    EXPECT_TRUE(lifecycle->passwordLock().locked());

    // The dialogs take these in order: the first gets the wrong password, the second the right
    // one.
    unlockUi.passwords = {u"spatne"_s, u"Heslo123"_s};
    window->showNormal();
    // The unlock dialog is expected once the restore has been processed, so pending events are run
    // before its counter is read.
    QApplication::processEvents();
    EXPECT_EQ(unlockUi.dialogs, 1);
    EXPECT_TRUE(window->isMinimized()) << "a wrong password keeps it down";
    EXPECT_TRUE(lifecycle->passwordLock().locked());

    // A second attempt brings a second dialog: a wrong password leaves the lock in place but does
    // not use it up.
    window->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(unlockUi.dialogs, 2);
    EXPECT_FALSE(lifecycle->passwordLock().locked());
    EXPECT_FALSE(window->isMinimized());
    EXPECT_TRUE(window->isVisible());
}

// At log out and in again the wait for a running plan recalculation asks on
// its twentieth pass whether to go on; a user who does not may enter.
TEST_P(MainWindowLifecycleTest, ThePlanRecalculationWaitCanBeLeft)
{
    const auto lifecycle = makeLifecycle();
    // The recalculation's owner is reported as connected, so the wait really has someone to wait
    // for.
    window->shell().planRecalculation.ownerConnected = [] { return true; };
    db().exec(u"UPDATE Param SET JeTransPlan = ?, KdoTransPlan = ?"_s, {true, u"svoboda"_s});
    // The loop queues one OK for each pass before the one that asks; with a questionPass of 20
    // these are 19 answers. The No and the Yes below make 21 questions, which is the questionPass
    // + 1 checked further down.
    for (int pass = 1; pass < core::startup::PlanRecalculationWait::questionPass; ++pass)
        prompt.queueAnswer(Prompt::Answer::Ok);
    prompt.queueAnswer(Prompt::Answer::No);  // do not go on waiting
    prompt.queueAnswer(Prompt::Answer::Yes); // enter anyway

    window->show();
    lifecycle->waitForPlanRecalculation();
    EXPECT_EQ(prompt.texts().size(), core::startup::PlanRecalculationWait::questionPass + 1);
    EXPECT_TRUE(prompt.texts().last().startsWith(u"Opravdu chcete vstoupit"_s));
    // Entering anyway also clears the mark of the running recalculation in the database.
    EXPECT_FALSE(db().scalar(u"SELECT JeTransPlan FROM Param"_s).toBool());
    EXPECT_TRUE(window->isVisible()) << "the program goes on";

    // The mark was cleared above, so it is set again for the second wait, which is cancelled on
    // its first question.
    db().exec(u"UPDATE Param SET JeTransPlan = ?"_s, {true});
    prompt.queueAnswer(Prompt::Answer::Cancel);
    lifecycle->waitForPlanRecalculation();
    EXPECT_FALSE(window->isVisible()) << "a cancelled wait ends the program";
}

// Log out and in again applies what every login applies: the new user's
// settings row, his first machine rights, his colours, and the password age.
TEST_P(MainWindowLifecycleTest, ALoginAsAnotherUserAppliesHisSettingsRightsAndPasswordAge)
{
    // Each row is a new user who logs in over novak. Role and password age decide what happens,
    // and goesOn tells whether the program survives the login. Two rows share an age of 70 days
    // and differ just in whether the password gets changed.
    const struct
    {
        const char *name;
        int role;
        int passwordAgeDays;
        bool changesPassword;
        bool goesOn;
        const char16_t *machineFilter;
    } cases[] = {
        {"new worker", 2, 10, false, true, u"EvidCislo is null"},
        {"new administrator", 1, 10, false, true, u"EvidCislo is not null"},
        {"expired password not changed", 2, 70, false, false, u"EvidCislo is null"},
        {"expired password changed", 2, 70, true, true, u"EvidCislo is null"},
    };
    // Turns the check of the password age on; the ages in the table are measured against it.
    db().exec(u"UPDATE Param SET KontrHesla = ?"_s, {true});
    // Each case has a window of its own; a lifecycle's end closes the connection.
    std::vector<std::unique_ptr<shell::TfrmMain>> windows;
    std::vector<std::unique_ptr<shell::MainWindowLifecycle>> lifecycles;
    // The lifecycles were built on these windows, so they have to be destroyed first. The window
    // of the last case stays in the fixture and goes in TearDown.
    const auto keepAlive = qScopeGuard([&] {
        lifecycles.clear();
        windows.clear();
    });
    int code = 10;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The codes run from 11 to 14 and give the names user11 to user14, clear of the fixture's
        // user 1.
        ++code;
        const QString login = u"user"_s + QString::number(code);
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS, HESLO, DatZmenHesla) "
                  u"VALUES (?, ?, 'Petr Svoboda', ?, ?, ?)"_s,
                  {code, login, c.role, hasher.hash(u"Heslo123"_s),
                   clock.today().addDays(-c.passwordAgeDays)});
        // The new window takes the fixture's place, while the old one moves into the list and
        // lives on, because the lifecycle of the previous case still refers to it. In the first
        // round this is the window from SetUp.
        windows.push_back(std::exchange(window, std::make_unique<shell::TfrmMain>(*context)));
        shell::MainWindowLifecycle::Services services;
        int changes = 0;
        // The callback returns nothing, so whether the password was changed shows just in the
        // stored hash. The case that declines leaves the row as it was.
        services.changePassword = [&] {
            ++changes;
            if (c.changesPassword)
                db().exec(u"UPDATE Uis SET HESLO = ? WHERE KODUIS = ?"_s,
                          {hasher.hash(u"Nove456"_s), code});
        };
        lifecycles.push_back(makeLifecycle(std::move(services)));
        window->setStartupMenu(true);
        window->show();
        // Drops earlier texts, so that the ones checked below come from this login alone.
        prompt.clear();
        // The name is set after makeLifecycle, which starts novak; the new user comes in through
        // the menu item.
        ui.name = login;
        ui.password = u"Heslo123"_s;

        prompt.queueAnswer(Prompt::Answer::Yes);
        window->menuAction(u"Odhlenpihlennovhouivatele1"_s)->trigger();

        // The test inserted no settings row for this user, so a value here proves that the login
        // created one. This holds for the refused login too.
        EXPECT_EQ(
            db().scalar(u"SELECT StrojeRights FROM UisParam WHERE KodUIS = ?"_s, {code}).toBool(),
            true);
        // Role 2 starts with a filter for machines without a number, role 1 with one for machines
        // that have a number.
        EXPECT_EQ(
            db().scalar(u"SELECT Filtr FROM UiStRightFiltry WHERE KODUIS = ?"_s, {code}).toString(),
            QString::fromUtf16(c.machineFilter));
        // An age of 70 days is over the limit of 60 and asks for a new password once; 10 days do
        // not ask.
        EXPECT_EQ(changes, c.passwordAgeDays > 60 ? 1 : 0);
        EXPECT_EQ(window->isVisible(), c.goesOn) << prompt.texts().join(u" | "_s).toStdString();
        // An expired password that was not changed ends the program, so there is no window left
        // whose filters, colour or title could be checked.
        if (!c.goesOn) {
            EXPECT_TRUE(prompt.texts().join(u'\n').contains(u"Heslo nebylo změněno."_s));
            continue;
        }
        EXPECT_EQ(window->shell().filters.user().Filtr, QString::fromUtf16(c.machineFilter))
            << "the lists use the new user's rights";
        EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0xE4, 0xE4, 0xE4))
            << "the user's colour";
        EXPECT_TRUE(window->menuBar()->isVisible());
        EXPECT_EQ(window->windowTitle(), u"VELMARIS (Petr Svoboda - "_s + login + u')');
    }
}

// The platform appends an application display name to every title; the
// program sets none, so a title names the program once.
TEST_P(MainWindowLifecycleTest, TitlesNameTheProgramOnce)
{
    const auto lifecycle = makeLifecycle();
    lifecycle->setApplicationTitle(u"VELMARIS (Jan Novák - novak)"_s);
    EXPECT_EQ(window->windowTitle(), u"VELMARIS (Jan Novák - novak)"_s);
    // Qt falls back to the application name when no display name is set, so an application name
    // containing VELMARIS would fail here as well.
    EXPECT_FALSE(
        QGuiApplication::applicationDisplayName().contains(u"VELMARIS"_s, Qt::CaseInsensitive));
}

VELMARIS_INSTANTIATE_BACKENDS(MainWindowLifecycleTest);

} // namespace
