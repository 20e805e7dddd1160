/*
 * Opens the screen of logged-in users from the main menu while a started server holds six
 * registered clients, and compares its lines and counts with those connections. The observer
 * session supplies the client list both to the program under test and to the tests themselves.
 * Logging others out passes through the database: the screen sets DoubleUIS in the Uis row, and
 * the SessionGuard of the marked user then signals the end of its program at a timer call. The
 * server has to run before a session is made, since each session takes its port from it.
 */
#include "QStringPrinter.h"
#include "ScreenFixture.h"
#include "ServerProcess.h"

#include "admin/users/forms/TfrmPrihlaseniUIS.h"
#include "core/messaging/MessagingClient.h"
#include "core/modules/TDM.h"
#include "core/session/LoggedUsers.h"
#include "core/session/MessagingSession.h"
#include "core/session/SessionGuard.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString alias = u"Data"_s;

// "Přihlášení uživatelé" against a real velmaris-server: copies of the program
// on this database and on another one, the application server, a client of a
// number no user has.
class LoggedUsersTest : public apptest::ScreenTest
{
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A fatal failure in the base SetUp, like a skip, returns from that function alone, so
        // both are tested here.
        if (IsSkipped() || HasFatalFailure())
            return;
        insertRow(u"Uis"_s, {{u"KODUIS"_s, 7},
                             {u"JMENOUIS"_s, u"novak"_s},
                             {u"CELEJMENO"_s, u"Jan Novák"_s},
                             {u"Tel"_s, u"555"_s},
                             {u"TypUIS"_s, 2}});
        ASSERT_TRUE(server.start());
        observer = copy();
        // The order fixes the indexes in sessions: 0 is user 1, 1 and 2 are user 7 at two
        // addresses, 3 is user 7 on another database, and 4 is the number without a user. The
        // first test relies on sessions[1] being user 7 on this database.
        for (const auto &[code, where, address] :
             {std::tuple{1, alias, u"10.0.0.1"_s}, {7, alias, u"10.0.0.7"_s},
              {7, alias, u"10.0.0.8"_s}, {7, u"Jina"_s, u"10.0.0.9"_s},
              {99, alias, u"10.0.0.99"_s}}) {
            sessions.push_back(copy());
            sessions.back()->RegisterClient(code, where, address);
        }
        sessions.push_back(copy());
        sessions.back()->client().registerClient(u"QvxAppServ/DATA[10.0.0.2]"_s, false);
        // The test waits until the server lists the clients, because registering does not
        // guarantee that they are visible at once. Five sessions and the application server make
        // six; the comparison is "at least", so further connections do not disturb it.
        ASSERT_TRUE(waitUntil([this] {
            const auto clients = observer->GetMessagingClients();
            return clients && clients->count() >= 6;
        }));
    }

    app::ProgramServices programServices() override
    {
        app::ProgramServices services = ScreenTest::programServices();
        // The lambda looks up observer when it is called, not when the services are built, so the
        // services may be created before SetUp has made the observer.
        services.registeredClients = {[this] { return observer->GetMessagingClients(); }, alias};
        return services;
    }

    std::unique_ptr<core::session::MessagingSession> copy()
    {
        core::messaging::MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;
        return std::make_unique<core::session::MessagingSession>(settings);
    }

    // Members are destroyed in reverse order, so the sessions and the observer go before the
    // server they are connected to.
    ServerProcess server;
    std::unique_ptr<core::session::MessagingSession> observer;
    std::vector<std::unique_ptr<core::session::MessagingSession>> sessions;
};

TEST_P(LoggedUsersTest, ListsThisDatabasesConnectionsAndTheAdministratorLogsTheOthersOut)
{
    // This guard plays the copy of the program that user 7 runs at 10.0.0.7.
    core::session::SessionGuard novak(db(), prompt, *sessions[1], alias);
    novak.setLoggedUser(u"novak"_s);
    int ended = 0;
    QObject::connect(&novak, &core::session::SessionGuard::endProgram, [&] { ++ended; });
    // The total is asked from the server instead of being written as a number, since the summary
    // line counts all its clients, whatever their database.
    int total = 0;
    if (const auto clients = observer->GetMessagingClients())
        total = int(clients->count());

    openFromMenu(u"Pihlenuivatel1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrihlaseniUIS &>(screen);
        QStringList lines;
        for (int row = 0; row < form.list()->count(); ++row)
            lines.append(form.list()->item(row)->text());
        // One user at two addresses gives two separate lines.
        EXPECT_EQ(lines.count(u"Jan Novák (Kód:7) tel.: 555 IP=[10.0.0.7]"_s), 1);
        EXPECT_EQ(lines.count(u"Jan Novák (Kód:7) tel.: 555 IP=[10.0.0.8]"_s), 1);
        EXPECT_FALSE(lines.contains(u"Jan Novák (Kód:7) tel.: 555 IP=[10.0.0.9]"_s))
            << "another database";
        EXPECT_TRUE(lines.contains(u"QvxAppServ IP=[10.0.0.2]"_s));
        // Of the six registered clients, the one on the other database and number 99 are not
        // counted, which leaves four.
        EXPECT_EQ(form.LoggedClientCount(), 4) << "user 1, Novák twice and the application server";
        EXPECT_EQ(lines.last(), u"Celkem přihl.uživatelů k db(Data):4; k serveru:%1"_s.arg(total));
        EXPECT_EQ(form.lockLabel()->text(), u"Velmaris není uzamčen!"_s);

        ASSERT_TRUE(form.logOutOthersAction()->isVisible());
        form.logOutOthersAction()->trigger();
    });
    // The mark belongs to the user, not to a connection, so one column covers both copies of user
    // 7. User 1 stays unmarked.
    EXPECT_TRUE(db().scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = 7"_s).toBool());
    EXPECT_FALSE(db().scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = 1"_s).toBool());
    // The timer's handler is called directly, so the test need not wait for the interval.
    novak.TimerDoublePrihlTimer();
    EXPECT_EQ(ended, 1) << "Novák's copy logs out";
    EXPECT_EQ(window->shell().loggedUsersText(), core::session::LoggedUsers::labelText(4))
        << "the main window counts them too";
}

TEST_P(LoggedUsersTest, OnlyAnAdministratorMayLogTheOthersOut)
{
    // User 7, with role 2 as in the inserted row, becomes the logged-in user before the screen is
    // opened.
    module<core::modules::TDM>().copyLoggedUser(7);
    window->login(7, 2);
    openFromMenu(u"Pihlenuivatel1"_s, [&](QWidget &screen) {
        auto &form = dynamic_cast<admin::users::TfrmPrihlaseniUIS &>(screen);
        EXPECT_FALSE(form.logOutOthersAction()->isVisible());
        form.logOutOthers();
    });
    EXPECT_FALSE(db().scalar(u"SELECT DoubleUIS FROM Uis WHERE KODUIS = 1"_s).toBool());
}

VELMARIS_INSTANTIATE_BACKENDS(LoggedUsersTest);

} // namespace
