/*
 * Drives MessagingEngine directly, without sockets. The fixture passes encoded requests to
 * handle() in the name of a session and reads the reply, while a recording target collects what
 * the engine pushes to other sessions. The clock stands still and the file store is a temporary
 * folder. Each test gets a new fixture, so clients, counters and unique numbers start over, but
 * within a test they carry on from call to call.
 */
#include "core/app/Clock.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/MessagingEngine.h"
#include "core/messaging/Protocol.h"
#include "core/messaging/PushTarget.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace core::messaging;

namespace {

// One push: the addressee stands beside the decoded message, whose own sessionId names the sender.
struct RecordedPush
{
    quint32 to;
    RelayedMessage message;
};

class RecordingPushTarget : public PushTarget
{
public:
    void push(quint32 sessionId, const QByteArray &relayedMessage) override
    {
        pushes.append({sessionId, codec::decodeRelayedMessage(relayedMessage)});
    }
    QList<quint32> recipients() const
    {
        QList<quint32> result;
        for (const RecordedPush &p : pushes)
            result.append(p.to);
        return result;
    }
    QList<RecordedPush> pushes;
};

class MessagingEngineTest : public ::testing::Test
{
protected:
    // An empty answer from handle() means the engine does not know the number. That is recorded as
    // a failure, and result -1 is returned so that the caller can still read the fields.
    MessagingEngine::Reply send(quint32 session, MessageNumber number,
                                const QByteArray &request = {})
    {
        const auto reply = engine.handle(session, quint32(number), request);
        EXPECT_TRUE(reply.has_value());
        return reply.value_or(MessagingEngine::Reply{-1, {}});
    }
    void registerClient(quint32 session, const QString &description, bool promiscuous = false)
    {
        // A failed ASSERT leaves only this helper, not the calling test, and needs a function that
        // returns void.
        ASSERT_EQ(send(session, MessageNumber::RegisterClient,
                       codec::encodeRegisterClient({description, promiscuous}))
                      .result,
                  result::ok);
    }
    void relay(quint32 from, quint32 to, const QByteArray &data)
    {
        // In a request the sessionId field holds the addressee, with 0 for all clients; in the
        // push it holds the sender. The message id 77 is fixed so that tests can look for it.
        ASSERT_EQ(
            send(from, MessageNumber::Relay, codec::encodeRelayedMessage({77, to, data})).result,
            result::ok);
    }
    RegisteredClientList listClients()
    {
        RegisteredClientList list;
        // Asks as session 1, which need not be registered to get the list.
        list.loadFromStream(send(1, MessageNumber::ListClients).data);
        return list;
    }

    // The order matters: the engine is built from the three members above it, so they must be
    // declared first. Destruction runs the other way, and the engine goes before them.
    QTemporaryDir store;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 30))};
    RecordingPushTarget pushTarget;
    MessagingEngine engine{clock, FileStore(store.path()), pushTarget};
};

TEST_F(MessagingEngineTest, RegisteringAgainReplacesTheSessionsItem)
{
    registerClient(5, QStringLiteral("first"));
    registerClient(6, QStringLiteral("other"));
    registerClient(5, QStringLiteral("second"), true);

    const RegisteredClientList list = listClients();
    ASSERT_EQ(list.count(), 2);
    // The replaced item does not keep its place: session 5 was first, and after registering again
    // it stands behind session 6.
    EXPECT_EQ(list.item(0), (RegisteredClientItem{6, QStringLiteral("other"), false}));
    EXPECT_EQ(list.item(1), (RegisteredClientItem{5, QStringLiteral("second"), true}));
}

TEST_F(MessagingEngineTest, RelayReachesAddresseesExceptTheSenderAndAlwaysThePromiscuous)
{
    struct Case
    {
        const char *name;
        bool senderPromiscuous;
        quint32 recipient;
        QList<quint32> expected;
    };
    // Session 12 is promiscuous and is expected in each case. The sender, 5, gets its own message
    // only when it is promiscuous itself: addressing itself reaches just 12, and an unknown
    // addressee is no error.
    const Case cases[] = {
        {"to all", false, 0, {3, 9, 12}},
        {"to all, promiscuous sender", true, 0, {3, 5, 9, 12}},
        {"to one", false, 9, {9, 12}},
        {"to the sender itself", false, 5, {12}},
        {"to an unknown session", false, 40, {12}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        pushTarget.pushes.clear();
        // The recipients are compared in order, and pushes follow the order of registration: 3, 5,
        // 9, 12.
        registerClient(3, QStringLiteral("three"));
        registerClient(5, QStringLiteral("sender"), c.senderPromiscuous);
        registerClient(9, QStringLiteral("nine"));
        registerClient(12, QStringLiteral("watcher"), true);

        relay(5, c.recipient, QByteArray("data"));

        EXPECT_EQ(pushTarget.recipients(), c.expected);
        for (const RecordedPush &p : std::as_const(pushTarget.pushes)) {
            EXPECT_EQ(p.message.sessionId, 5u);
            EXPECT_EQ(p.message.messageId, 77u);
            EXPECT_EQ(p.message.data, QByteArray("data"));
        }
        // Lets the next case start without registered clients.
        for (quint32 session : {3u, 5u, 9u, 12u})
            engine.sessionEnded(session);
    }
}

TEST_F(MessagingEngineTest, CountersAddPushesAndTheirBytes)
{
    registerClient(1, QStringLiteral("a"));
    registerClient(2, QStringLiteral("b"));
    registerClient(3, QStringLiteral("c"));
    relay(1, 0, QByteArray(7, 'x'));            // two pushes of 7 + 13 bytes
    // The addressee is the last argument, 2: no session 5 is registered, so a message to it would
    // give no push.
    engine.broadcastTextMessage(u"ahoj", 5, 2); // one push of 4 + 13 bytes, from the server

    // Session 0 as the sender marks a message from the server itself.
    EXPECT_EQ(pushTarget.pushes.last().message.sessionId, 0u);
    EXPECT_EQ(engine.statsCaptions(),
              (QStringList{QStringLiteral("Active Clients"), QStringLiteral("Messages Sent"),
                           QStringLiteral("Bytes Sent")}));
    // Three clients, 2 + 1 pushes, and 2 * 20 + 17 = 57 bytes. Bytes are counted for each push, so
    // one message to two clients counts twice.
    EXPECT_EQ(
        engine.statsValues(),
        (QStringList{QStringLiteral("3"), QStringLiteral("3"), QString::number(2 * 20 + 17)}));
    engine.clearStats();
    EXPECT_EQ(engine.messagesSent(), 0u);
    EXPECT_EQ(engine.bytesSent(), 0u);
}

TEST_F(MessagingEngineTest, RemovingAClientRemovesItsSoftwareRows)
{
    registerClient(4, QStringLiteral("four"));
    registerClient(8, QStringLiteral("eight"));
    const QByteArray sw = codec::encodeSoftware({QStringLiteral("Velmaris"), QStringLiteral("u"),
                                                 QStringLiteral("pc"), QStringLiteral("1.2.3.4")});
    send(4, MessageNumber::RegisterSoftware, sw);
    // The same registration twice gives two rows; the engine does not merge equal ones.
    send(4, MessageNumber::RegisterSoftware, sw);
    send(8, MessageNumber::RegisterSoftware, sw);
    ASSERT_EQ(engine.software().count(), 3);
    // Exact equality works because the fixed clock does not move between the calls.
    EXPECT_EQ(engine.software().item(0).insertTS, clock.now());

    EXPECT_EQ(send(4, MessageNumber::RemoveClient).result, result::ok);

    ASSERT_EQ(engine.clients().count(), 1);
    // Both rows of session 4 must go with its client, and the row of session 8 must stay although
    // its content is the same.
    EXPECT_EQ(engine.clients().item(0).sessionId, 8u);
    RegisteredSWList software;
    software.loadFromStream(send(8, MessageNumber::ListSoftware).data);
    ASSERT_EQ(software.count(), 1);
    EXPECT_EQ(software.item(0).sessionId, 8u);
}

TEST_F(MessagingEngineTest, UniqueNumbersStartAtOneAndOwnSessionIsTheCaller)
{
    // One counter serves all sessions: session 2 gets 2, not a 1 of its own.
    EXPECT_EQ(send(1, MessageNumber::UniqueNumber).data, codec::encodeInt32(1));
    EXPECT_EQ(send(2, MessageNumber::UniqueNumber).data, codec::encodeInt32(2));
    EXPECT_EQ(send(42, MessageNumber::OwnSessionId).data, codec::encodeInt32(42));
}

TEST_F(MessagingEngineTest, ForeignNumbersAreLeftAndShortRequestsRefused)
{
    // An unknown number gives no reply at all, so the caller can tell it from a known number with
    // a bad request, which is answered with badRequest.
    EXPECT_FALSE(engine.handle(1, 5359, {}).has_value());
    EXPECT_FALSE(engine.handle(1, 5355, {}).has_value());
    EXPECT_FALSE(engine.handle(1, 5370, {}).has_value());
    EXPECT_EQ(send(1, MessageNumber::RegisterClient, QByteArray(10, '\0')).result,
              result::badRequest);
    EXPECT_EQ(send(1, MessageNumber::Relay, QByteArray(3, '\0')).result, result::badRequest);
    // A refused registration leaves no client behind.
    EXPECT_EQ(engine.clients().count(), 0);
}

TEST_F(MessagingEngineTest, StoreRefusalsAndMissingFilesAnswerTheStoreResultCodes)
{
    // A name with a folder part is refused even where it would stay below the store folder.
    EXPECT_EQ(
        send(1, MessageNumber::UploadFile, codec::encodeUpload({QStringLiteral("a/b.txt"), "x"}))
            .result,
        result::uploadFailed);
    // A name that leaves the store is answered with the same code as a file that is not there.
    EXPECT_EQ(send(1, MessageNumber::DownloadFile, codec::encodeFileName(u"../x")).result,
              result::notInStore);
    EXPECT_EQ(send(1, MessageNumber::FileAttributes, codec::encodeFileName(u"../x")).result,
              result::notInStore);
    EXPECT_EQ(send(1, MessageNumber::FileAge, codec::encodeFileName(u"a/b.txt")).result,
              result::notInStore);
    EXPECT_EQ(send(1, MessageNumber::ClearArchiveAttribute, codec::encodeFileName(u"..")).result,
              result::notInStore);

    const auto missing = send(1, MessageNumber::DownloadFile, codec::encodeFileName(u"none.txt"));
    EXPECT_EQ(missing.result, result::notInStore);
    EXPECT_TRUE(missing.data.isEmpty());
    // The age of a missing file comes back as -1 in the data as well; encodeInt32() takes an
    // unsigned number, hence the cast.
    EXPECT_EQ(send(1, MessageNumber::FileAge, codec::encodeFileName(u"none.txt")).data,
              codec::encodeInt32(quint32(-1)));

    EXPECT_EQ(
        send(1, MessageNumber::UploadFile, codec::encodeUpload({QStringLiteral("ok.txt"), "data"}))
            .result,
        result::ok);
    const auto downloaded = send(1, MessageNumber::DownloadFile, codec::encodeFileName(u"ok.txt"));
    EXPECT_EQ(downloaded.result, result::ok);
    EXPECT_EQ(downloaded.data, QByteArray("data"));
}

TEST_F(MessagingEngineTest, SoftwareRegistrationsOfOneSessionAreBounded)
{
    const QByteArray software =
        codec::encodeSoftware({QStringLiteral("Velmaris"), QStringLiteral("user"),
                               QStringLiteral("pc"), QStringLiteral("10.0.0.1")});
    // Equal registrations count one by one, so sending the same request repeatedly reaches the
    // bound.
    for (qsizetype i = 0; i < MessagingEngine::maxSoftwarePerSession; ++i)
        ASSERT_EQ(send(1, MessageNumber::RegisterSoftware, software).result, result::ok) << i;
    EXPECT_EQ(send(1, MessageNumber::RegisterSoftware, software).result, result::limitReached);
    EXPECT_EQ(engine.software().count(), MessagingEngine::maxSoftwarePerSession);

    EXPECT_EQ(send(2, MessageNumber::RegisterSoftware, software).result, result::ok)
        << "another session's bound is its own";
    // Ending the session drops its rows, so the same session number can register again.
    engine.sessionEnded(1);
    EXPECT_EQ(send(1, MessageNumber::RegisterSoftware, software).result, result::ok);
}

} // namespace
