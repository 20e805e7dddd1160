/*
 * Starts a real server process and lets several sessions in this one process stand for copies of
 * the program and handhelds. A test makes its sessions with copy(), registers them under a user
 * code and an alias, and reads the outcome from the client list, a SessionGuard or DoubleLogin's
 * startup check. Guard timer methods are called by hand, so no test waits 30 or 60 seconds.
 * Effects that reach another session through the server in their own time, such as a message, a
 * reconnect or a disconnect, are polled with waitUntil.
 */
#include "SessionDatabase.h"
#include "ServerProcess.h"

#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/session/DoubleLogin.h"
#include "core/session/MessagingSession.h"
#include "core/session/SessionGuard.h"

#include <memory>

using namespace core::session;
using namespace Qt::StringLiterals;
using Answer = core::Prompt::Answer;

namespace {

const QString alias = u"Data"_s;

// Copies of the program and handheld sessions against a real server.
class MessagingSessionTest : public sessiontest::SessionDatabaseTest
{
protected:
    void SetUp() override
    {
        SessionDatabaseTest::SetUp();
        // A skip in the base class leaves only the base SetUp, so without this check the code
        // would go on to a database that is not there.
        if (IsSkipped())
            return;
        // Codes 5 and 6 are the ones the sessions register with; the full name Jan Novák is looked
        // up again through Param.KdoTransPlan.
        addUser(5, u"novak"_s, u"Jan Novák"_s);
        addUser(6, u"svoboda"_s, u"Eva Svobodová"_s);
        // The server must run before copy() is called, because copy() takes the port from it.
        ASSERT_TRUE(server.start());
    }

    std::unique_ptr<MessagingSession> copy()
    {
        core::messaging::MessagingSettings settings;
        settings.port = server.port();
        settings.secret = ServerProcess::secret;
        auto session = std::make_unique<MessagingSession>(settings);
        // A short interval of 100 ms brings the sessions back soon enough for the polling after a
        // server restart.
        session->client().setReconnectInterval(100);
        return session;
    }

    // Returns an empty list when the session gives no client list, so a poll made during a
    // reconnect just fails and is repeated.
    QStringList descriptions(MessagingSession &session)
    {
        QStringList texts;
        if (const auto clients = session.GetMessagingClients()) {
            for (const auto &item : clients->items())
                texts.append(item.description);
        }
        return texts;
    }

    ServerProcess server;
};

TEST_P(MessagingSessionTest, ASecondLoginOfTheSameUserEndsTheFirstCopyAtItsNextTick)
{
    auto first = copy();
    first->RegisterClient(5, alias, u"10.0.0.1"_s);
    SessionGuard guard(db(), prompt, *first, alias);
    guard.setLoggedUser(u"novak"_s);
    int ended = 0;
    QObject::connect(&guard, &SessionGuard::endProgram, [&] { ++ended; });
    guard.start();
    EXPECT_EQ(guard.TimerDoublePrihl().interval(), 30000);
    EXPECT_TRUE(guard.TimerDoublePrihl().isActive());

    // With no second login yet, a tick must leave the program running.
    guard.TimerDoublePrihlTimer();
    EXPECT_EQ(ended, 0);

    // The second copy never registers; it needs just the client list, where the startup check
    // finds user 5 under the same alias.
    auto second = copy();
    const auto clients = second->GetMessagingClients();
    ASSERT_TRUE(clients);
    prompt.queueAnswer(Answer::Yes);
    prompt.queueAnswer(Answer::Yes);
    // The check tells the starting copy to end as well; the running copy learns of it at its own
    // next tick.
    EXPECT_TRUE(DoubleLogin(db(), prompt).startupCheck(*clients, alias, 5).endProgram);

    // Drops the startup questions, so the text checked below can come only from the guard.
    prompt.clear();
    guard.TimerDoublePrihlTimer();
    EXPECT_EQ(ended, 1);
    // The timer is stopped, so it cannot raise the message and the signal a second time.
    EXPECT_FALSE(guard.TimerDoublePrihl().isActive());
    EXPECT_EQ(prompt.lastText(),
              u"Toto přihlášení do Velmarisu bylo ukončeno z jiného počítače.\n"
              u"Dojde k ukončení aplikace."_s)
        << "the first copy says why it ends";
}

TEST_P(MessagingSessionTest, AHandheldSessionOfTheSameUserDoesNotEndTheDesktopCopy)
{
    auto handheld = copy();
    // Same user code and alias as the desktop copy, but with text after the address. It goes
    // straight to the client because RegisterClient takes no such text.
    handheld->client().registerClient(u"5/Data[10.0.0.9]Handova"_s, false);

    auto desktop = copy();
    const auto clients = desktop->GetMessagingClients();
    ASSERT_TRUE(clients);
    const auto result = DoubleLogin(db(), prompt).startupCheck(*clients, alias, 5);

    EXPECT_FALSE(result.endProgram);
    // Only the handheld has registered a description, yet the count is 2.
    EXPECT_EQ(result.loggedUsers, 2);
    EXPECT_TRUE(prompt.shown().isEmpty());
}

TEST_P(MessagingSessionTest, RegistrationsActivitiesAndTheLoggedUsersLabel)
{
    auto first = copy();
    auto second = copy();
    auto other = copy();
    first->RegisterClient(5, alias, u"10.0.0.1"_s);
    second->RegisterClient(6, alias, u"10.0.0.2"_s);
    // User 6 is here under another alias, so this copy must stay out of the label's count: three
    // sessions, label 2.
    other->RegisterClient(6, u"Jina"_s, u"10.0.0.3"_s);

    SessionGuard guard(db(), prompt, *first, alias);
    QStringList labels;
    QObject::connect(&guard, &SessionGuard::loggedUsersChanged,
                     [&](const QString &text) { labels.append(text); });
    guard.PrihlUISTimer();
    EXPECT_EQ(labels, QStringList{u"Přihlášeno uživatelů : 2"_s});
    EXPECT_EQ(guard.PrihlUIS().interval(), 60000);

    second->setActivity(u"SKLAD9:00:00"_s);
    // The activity is appended directly after the closing bracket, with no separator.
    EXPECT_TRUE(descriptions(*first).contains(u"6/Data[10.0.0.2]SKLAD9:00:00"_s));
    // Clearing the activity first leaves a plain description, which the checks below compare as a
    // whole string.
    second->setActivity({});
    // Changes the user code from 6 to 5 and keeps alias and address; the new entry must replace
    // the old one, not join it.
    second->reRegister(5);
    const QStringList after = descriptions(*first);
    EXPECT_TRUE(after.contains(u"5/Data[10.0.0.2]"_s));
    EXPECT_FALSE(after.contains(u"6/Data[10.0.0.2]"_s));
    EXPECT_EQ(after.count(u"5/Data[10.0.0.2]"_s), 1);
}

TEST_P(MessagingSessionTest, MessagesArriveAndCopiesAreListedAgainAfterTheServerRestarts)
{
    auto first = copy();
    auto second = copy();
    first->RegisterClient(5, alias, u"10.0.0.1"_s);
    second->RegisterClient(6, alias, u"10.0.0.2"_s);
    QList<QByteArray> received;
    QObject::connect(
        first.get(), &MessagingSession::processMessage,
        [&](const core::messaging::RelayedMessage &message) { received.append(message.data); });

    second->client().broadcastTextMessage(u"Ahoj"_s);
    EXPECT_TRUE(waitUntil([&] { return !received.isEmpty(); }));

    // The port is read before the stop because the sessions keep the one they were made with; the
    // server has to come back on it.
    const quint16 port = server.port();
    ASSERT_TRUE(server.stop());
    ASSERT_TRUE(server.start(port));
    // Nothing here registers again, so both entries can return only if the sessions reconnect and
    // repeat their registration themselves.
    EXPECT_TRUE(waitUntil([&] {
        return descriptions(*second).contains(u"5/Data[10.0.0.1]"_s)
            && descriptions(*second).contains(u"6/Data[10.0.0.2]"_s);
    }));

    SessionGuard guard(db(), prompt, *second, alias);
    // Names user 5 by full name; that user counts as connected while the first session is listed.
    db().exec(u"UPDATE Param SET KdoTransPlan = ?"_s, {u"Jan Novák"_s});
    EXPECT_TRUE(guard.JePripojenKdoTransPlan());
    // Destroying the session disconnects it, but the server notices in its own time, hence the
    // polling.
    first.reset();
    EXPECT_TRUE(waitUntil([&] { return !guard.JePripojenKdoTransPlan(); }));
}

} // namespace

VELMARIS_INSTANTIATE_BACKENDS(MessagingSessionTest);
