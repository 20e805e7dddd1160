#include "ShellDatabase.h"

#include "core/app/AppContext.h"
#include "core/app/Texts.h"
#include "core/db/Connection.h"
#include "core/login/LoginSession.h"
#include "core/login/LoginUi.h"
#include "core/login/PasswordHash.h"
#include "core/login/TdtmLogin.h"
#include "core/login/UserAccounts.h"
#include "shell/forms/MainWindowLifecycle.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

using namespace Qt::StringLiterals;
using core::Prompt;

namespace {

// The restore check and log out and in again are not shown here.
struct NoLoginUi final : core::login::LoginUi
{
    int dialogs = 0;
    bool askFirstAdministrator(core::login::FirstAdministrator &) override { return false; }
    bool showLoginDialog(core::login::LoginDialogLogic &, const QString &, const QStringList &) override
    {
        ++dialogs;
        return false;
    }
};

class MainWindowLifecycleTest : public shelltest::ShellDatabaseTest
{
protected:
    void SetUp() override
    {
        ShellDatabaseTest::SetUp();
        if (IsSkipped())
            return;
        createTables({u"Param"_s, u"Uis"_s, u"UisParam"_s, u"UiStRightFiltry"_s, u"Rights"_s, u"MenuRights"_s,
                      u"Login"_s});
        db().exec(u"UPDATE Param SET ZapisLogin = ?"_s, {true});
        db().exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (1, 'novak', 'Jan Novák', 1)"_s);
        db().exec(u"INSERT INTO UisParam (KodUIS, AutoMinim) VALUES (1, 5)"_s);
        db().exec(u"INSERT INTO Rights (TYPUIS, mniServis, mniStroje, mniUdrzba) VALUES (1, ?, ?, ?)"_s,
                  {true, true, true});
        db().exec(u"INSERT INTO Login (UIS, Jmeno, Od) VALUES (1, 'novak Jan Novák', ?)"_s,
                  {QDateTime(QDate(2024, 3, 26), QTime(8, 0))});
        registry = std::make_unique<QSettings>(folder.filePath(u"registry.ini"_s), QSettings::IniFormat);
        context = std::make_unique<core::AppContext>(
            core::AppContext{db(), *registry, texts, clock, prompt, folder.path() + u'/', {}, true, nullptr});
        session.Acces = core::login::TdtmLogin(db(), prompt).CreateAccesObject(u"novak"_s, u"Velmaris"_s, 2, {});
        session.LoggedUser = session.vLoggedUser = u"novak"_s;
        window = std::make_unique<shell::TfrmMain>(*context);
    }

    void TearDown() override
    {
        window.reset();
        ShellDatabaseTest::TearDown();
    }

    std::unique_ptr<shell::MainWindowLifecycle> makeLifecycle(shell::MainWindowLifecycle::Services services = {})
    {
        auto lifecycle = std::make_unique<shell::MainWindowLifecycle>(
            *context, *window,
            shell::MainWindowLifecycle::Login{session, hasher, {u"Velmaris"_s, {}, 2}, ui, {}},
            std::move(services));
        // As at the start-up: the commands first, then the user's rights.
        window->login(1, 1);
        lifecycle->startUser(*core::login::UserAccounts(db()).findByName(u"novak"_s));
        return lifecycle;
    }

    QVariant logout()
    {
        return db().scalar(u"SELECT "_s + db().dialect().identifier(u"Do"_s) + u" FROM Login WHERE UIS = 1"_s);
    }

    QTemporaryDir folder;
    std::unique_ptr<QSettings> registry;
    core::Texts texts;
    std::unique_ptr<core::AppContext> context;
    core::login::LoginSession session;
    const core::login::PasswordHash hasher;
    NoLoginUi ui;
    std::unique_ptr<shell::TfrmMain> window;
};

TEST_P(MainWindowLifecycleTest, ClosingAsksAndOnlyAConfirmedCloseWritesTheLogoutAndTheToolbar)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    const auto toolbarStored = [&] {
        return !db().scalar(u"SELECT tbKonec FROM UisParam WHERE KodUIS = 1"_s).isNull();
    };
    ASSERT_FALSE(toolbarStored());

    prompt.queueAnswer(Prompt::Answer::No);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(prompt.texts(), QStringList{u"Chcete opravdu ukončit program?"_s});
    EXPECT_TRUE(logout().isNull());
    EXPECT_FALSE(toolbarStored()) << "a refused close stores nothing";

    prompt.queueAnswer(Prompt::Answer::Yes);
    EXPECT_TRUE(window->close());
    EXPECT_EQ(logout().toDateTime(), clock.now());
    EXPECT_TRUE(toolbarStored());
}

TEST_P(MainWindowLifecycleTest, EndingTheProgramClosesWithoutAsking)
{
    const auto lifecycle = makeLifecycle();
    window->show();
    lifecycle->endProgram();
    EXPECT_FALSE(window->isVisible());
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

    Q_EMIT lifecycle->watcher().inactivityStep();
    EXPECT_TRUE(window->lAutoMinimTime()->text().startsWith(u"minimalizace za "_s));

    window->showMinimized();
    EXPECT_FALSE(lifecycle->watcher().Active()) << "a minimised window stops the watch";
    EXPECT_EQ(window->windowTitle(), u"VELMARIS (Jan Novák - novak)"_s);
    window->showNormal();
    EXPECT_TRUE(lifecycle->watcher().Active());
    EXPECT_TRUE(window->lAutoMinimTime()->isVisible());
}

TEST_P(MainWindowLifecycleTest, TheLogOutAndInItemAsksFirstAndADeclineChangesNothing)
{
    int stops = 0;
    shell::MainWindowLifecycle::Services services;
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

    prompt.queueAnswer(Prompt::Answer::Yes);
    window->menuAction(u"Odhlenpihlennovhouivatele1"_s)->trigger();
    EXPECT_EQ(ui.dialogs, 1);
    EXPECT_EQ(logout().toDateTime(), clock.now());
    EXPECT_GE(stops, 1);
    EXPECT_FALSE(lifecycle->watcher().Active());
    EXPECT_FALSE(window->isVisible()) << "the cancelled login ends the program without asking again";
    EXPECT_EQ(prompt.texts().size(), 1);
}

TEST_P(MainWindowLifecycleTest, TheWindowsEndClosesTheConnectionAndFreesTheRights)
{
    makeLifecycle().reset();
    EXPECT_FALSE(db().isOpen());
    EXPECT_EQ(session.Acces, nullptr);
}

VELMARIS_INSTANTIATE_BACKENDS(MainWindowLifecycleTest);

} // namespace
