/*
 * Runs the messaging server as a separate process and talks to it over loopback, mostly through
 * MessagingClient, and through plain sockets where a test needs behaviour the client does not
 * offer. The fixture starts a server before each test, and Peer keeps what its client receives.
 * Requests return with their result, while relayed messages come later through the event loop, so
 * tests wait with waitUntil() before they compare. Tests of limits may start a second server with
 * settings of its own. Memory is judged by the peak that /proc reports for the server.
 */
#include "ServerProcess.h"
#include "MemoryCeiling.h"

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/MessageHandler.h"
#include "core/messaging/MessagingClient.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/messaging/RegisteredSWList.h"
#include "core/messaging/SecretProof.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <memory>
#include <vector>

using namespace core::messaging;
using namespace Qt::StringLiterals;

namespace {

// A client with everything it received through processMessage().
struct Peer
{
    // The connection captures this, so a Peer must stay at the address where it was built;
    // connectPeer() therefore hands it out by pointer.
    explicit Peer(const MessagingSettings &settings)
        : client(settings)
    {
        QObject::connect(&client, &MessagingClient::processMessage,
                         [this](const RelayedMessage &message) { received.append(message); });
    }
    QList<QByteArray> receivedData() const
    {
        QList<QByteArray> data;
        for (const RelayedMessage &m : received)
            data.append(m.data);
        return data;
    }
    quint32 session() { return client.getCurrentSessionID().value; }

    MessagingClient client;
    QList<RelayedMessage> received;
};

class MessagingServerTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a server
    // that did not start.
    void SetUp() override { ASSERT_TRUE(server.start()) << server.log().toStdString(); }

    // The port is read at the time of the call, so the server must be running by then. A test may
    // pass another secret to be refused.
    MessagingSettings settings(QByteArray secret = ServerProcess::secret) const
    {
        MessagingSettings s;
        s.port = server.port();
        s.secret = std::move(secret);
        return s;
    }
    std::unique_ptr<Peer> connectPeer(const QString &description, bool promiscuous)
    {
        auto peer = std::make_unique<Peer>(settings());
        // With this short interval a client soon comes back after the server restarts, which the
        // restart test waits for.
        peer->client.setReconnectInterval(100);
        EXPECT_EQ(peer->client.registerClient(description, promiscuous), result::ok);
        return peer;
    }
    RegisteredClientList clientList(MessagingClient &client)
    {
        RegisteredClientList list;
        EXPECT_EQ(client.getMessagingClients(list), result::ok);
        return list;
    }

    ServerProcess server;
};

TEST_F(MessagingServerTest, RelaysToAddresseesAndThePromiscuousOneAndForgetsWhoLeft)
{
    auto a = connectPeer(QStringLiteral("1/DB[10.0.0.1]"), false);
    auto b = connectPeer(QStringLiteral("2/DB[10.0.0.2]"), false);
    auto watcher = connectPeer(QStringLiteral("3/DB[10.0.0.3]"), true);

    // The sender is not promiscuous, so only b and the watcher get this message.
    ASSERT_EQ(a->client.broadcastDataMessage(QByteArray("to all")), result::ok);
    ASSERT_TRUE(
        waitUntil([&] { return b->received.size() == 1 && watcher->received.size() == 1; }));
    EXPECT_EQ(b->received.first().sessionId, a->session());
    EXPECT_EQ(b->received.first().messageId, MessagingClient::defaultMessageId);

    // The watcher is promiscuous and receives its own message too, which makes two for it.
    ASSERT_EQ(watcher->client.broadcastTextMessage(u"od hlídače", 12), result::ok);
    ASSERT_TRUE(waitUntil([&] { return watcher->received.size() == 2; }));

    // Addressed to a alone, yet the watcher sees it as its third message. For a it is the second,
    // after the text; b, the sender, gets nothing.
    ASSERT_EQ(b->client.broadcastDataMessage(QByteArray("to a"), a->session(), 7), result::ok);
    ASSERT_TRUE(waitUntil([&] { return watcher->received.size() == 3; }));
    ASSERT_TRUE(waitUntil([&] { return a->received.size() == 2; }));

    // Gives messages that should not have come a chance to be delivered, so that the comparisons
    // of the whole lists would show them.
    QCoreApplication::processEvents();
    // The text arrives in code page 1250, with ED for í and E8 for č. The literals are split
    // because a hex escape takes every hex digit after it: d, a and e would become part of the
    // number.
    EXPECT_EQ(a->receivedData(),
              (QList<QByteArray>{QByteArray("od hl\xED"
                                            "da\xE8"
                                            "e"),
                                 "to a"}));
    EXPECT_EQ(b->receivedData(),
              (QList<QByteArray>{"to all",
                                 "od hl\xED"
                                 "da\xE8"
                                 "e"}));
    EXPECT_EQ(watcher->receivedData(),
              (QList<QByteArray>{"to all",
                                 "od hl\xED"
                                 "da\xE8"
                                 "e",
                                 "to a"}));
    EXPECT_EQ(a->received.last().messageId, 7u);

    ASSERT_EQ(b->client.registerSW(QStringLiteral("Velmaris"), QStringLiteral("novak"),
                                   QStringLiteral("10.0.0.2"), QStringLiteral("PC-2")),
              result::ok);
    ASSERT_EQ(a->client.registerSW(QStringLiteral("Velmaris"), QStringLiteral("dvorak"),
                                   QStringLiteral("10.0.0.1"), QStringLiteral("PC-1")),
              result::ok);
    // Read while the peer still exists; the id is needed afterwards to look for the session in the
    // list.
    const quint32 bSession = b->session();
    b.reset(); // the connection ends: so does the session

    // The server learns of the closed connection in its own time, so the list is asked for again
    // until the session is gone.
    ASSERT_TRUE(waitUntil([&] { return clientList(a->client).indexOfSessionId(bSession) < 0; }));
    const RegisteredClientList clients = clientList(a->client);
    EXPECT_EQ(clients.count(), 2);
    RegisteredSWList software;
    ASSERT_EQ(a->client.getRegisteredSW(software), result::ok);
    // The software row of b went with its session; only the row registered by a is left.
    ASSERT_EQ(software.count(), 1);
    EXPECT_EQ(software.item(0).userName, QStringLiteral("dvorak"));
}

TEST_F(MessagingServerTest, HandlersComeFirstMostRecentFirstAndDeliveryIsQueued)
{
    // Notes each message it is offered and claims only the wanted one. Returning true ends the
    // round: neither the handlers after it nor processMessage() see that message.
    struct Taker : MessageHandler
    {
        explicit Taker(QByteArray wanted)
            : wanted(std::move(wanted))
        {
        }
        bool handleMessage(const RelayedMessage &message) override
        {
            // Noted before the decision, so seen also holds messages that were passed on.
            seen.append(message.data);
            return message.data == wanted;
        }
        QByteArray wanted;
        QList<QByteArray> seen;
    };
    auto sender = connectPeer(QStringLiteral("sender"), false);
    auto receiver = connectPeer(QStringLiteral("receiver"), false);
    Taker older("old"), newer("new");
    receiver->client.registerMessageProc(&older);
    receiver->client.registerMessageProc(&newer);

    // The newer handler is asked first. It takes "new", which the older one never sees; "old"
    // passes it and is taken by the older; "nobody" passes both and comes out of processMessage().
    for (const char *data : {"new", "old", "nobody"})
        ASSERT_EQ(sender->client.broadcastDataMessage(QByteArray(data)), result::ok);
    // Received during the request below, but delivered only by the event loop.
    ASSERT_EQ(receiver->client.getUniqueNumber().result, result::ok);
    EXPECT_TRUE(newer.seen.isEmpty());

    // Only "nobody" gets as far as received, and it was sent last, so by then the handlers have
    // been offered all three.
    ASSERT_TRUE(waitUntil([&] { return receiver->received.size() == 1; }));
    EXPECT_EQ(newer.seen, (QList<QByteArray>{"new", "old", "nobody"}));
    EXPECT_EQ(older.seen, (QList<QByteArray>{"old", "nobody"}));
    EXPECT_EQ(receiver->receivedData(), (QList<QByteArray>{"nobody"}));

    // Without the newer handler, "new" is offered to the older one, which declines it, and so it
    // reaches processMessage(). The removed handler stays at three messages.
    receiver->client.unRegisterMessageProc(&newer);
    ASSERT_EQ(sender->client.broadcastDataMessage(QByteArray("new")), result::ok);
    ASSERT_TRUE(waitUntil([&] { return receiver->received.size() == 2; }));
    EXPECT_EQ(newer.seen.size(), 3);
}

TEST_F(MessagingServerTest, MessagesArriveOnTheThreadTheClientLivesIn)
{
    auto sender = connectPeer(QStringLiteral("sender"), false);
    QThread worker;
    worker.start();
    // Built without a parent, since Qt does not move an object that has one to another thread.
    auto *client = new MessagingClient(settings());
    client->moveToThread(&worker);
    QThread *deliveredOn = nullptr;
    // A direct connection runs the lambda on the thread that emits the signal, and that is what is
    // measured. A queued one would run on the worker whichever thread emitted, and prove nothing.
    QObject::connect(
        client, &MessagingClient::processMessage, client,
        [&](const RelayedMessage &) { deliveredOn = QThread::currentThread(); },
        Qt::DirectConnection);
    // The client belongs to the worker now, so its calls must run there. The blocking call returns
    // once registration is done, so the broadcast below finds an addressee.
    QMetaObject::invokeMethod(
        client, [client] { client->registerClient(QStringLiteral("worker"), false); },
        Qt::BlockingQueuedConnection);

    ASSERT_EQ(sender->client.broadcastDataMessage(QByteArray("hi")), result::ok);
    ASSERT_TRUE(waitUntil([&] { return deliveredOn != nullptr; }));
    EXPECT_EQ(deliveredOn, &worker);

    // The client is deleted on its own thread, and before quit(): the call needs the worker's
    // event loop, and with that loop ended it would wait forever.
    QMetaObject::invokeMethod(
        client, [client] { delete client; }, Qt::BlockingQueuedConnection);
    worker.quit();
    worker.wait();
}

TEST_F(MessagingServerTest, FileStoreOverTheWireStaysInsideTheStore)
{
    auto peer = connectPeer(QStringLiteral("files"), false);
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("source.txt"));
    {
        // The inner block closes the file, so its content is written out before the upload reads
        // it.
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("stored content");
    }

    // Both a subfolder and a step out of the store are refused, and the check after them makes
    // sure that nothing was written outside.
    EXPECT_EQ(peer->client.uploadFile(QStringLiteral("a/b.txt"), source), result::uploadFailed);
    EXPECT_EQ(peer->client.uploadFile(QStringLiteral("../x"), source), result::uploadFailed);
    EXPECT_FALSE(QFileInfo::exists(server.storeFolder() + u"/../x"));
    EXPECT_EQ(peer->client.downloadFile(QStringLiteral("../server.conf"),
                                        local.filePath(QStringLiteral("c"))),
              result::notInStore);
    // A refused download does not leave an empty local file behind.
    EXPECT_FALSE(QFileInfo::exists(local.filePath(QStringLiteral("c"))));
    EXPECT_EQ(peer->client.getFileAttributes(QStringLiteral("../server.conf")).result,
              result::notInStore);
    EXPECT_EQ(peer->client.getFileAge(QStringLiteral("a/b.txt")).result, result::notInStore);
    EXPECT_EQ(peer->client.clearArchivAttribute(QStringLiteral("../server.conf")),
              result::notInStore);

    ASSERT_EQ(peer->client.uploadFile(QStringLiteral("b.txt"), source), result::ok);
    const Outcome<qint32> attributes = peer->client.getFileAttributes(QStringLiteral("b.txt"));
    EXPECT_EQ(attributes.result, result::ok);
    // A newly stored file reports 32. Clearing the archive attribute gives 128, not 0.
    EXPECT_EQ(attributes.value, 32);
    EXPECT_EQ(peer->client.clearArchivAttribute(QStringLiteral("b.txt")), result::ok);
    EXPECT_EQ(peer->client.getFileAttributes(QStringLiteral("b.txt")).value, 128);
    EXPECT_NE(peer->client.getFileAge(QStringLiteral("b.txt")).value, -1);
    // For a missing file the value is -1, so a caller can tell it from an age without looking at
    // the result.
    EXPECT_EQ(peer->client.getFileAge(QStringLiteral("none.txt")).value, -1);

    const QString target = local.filePath(QStringLiteral("target.txt"));
    ASSERT_EQ(peer->client.downloadFile(QStringLiteral("b.txt"), target), result::ok);
    QFile downloaded(target);
    ASSERT_TRUE(downloaded.open(QIODevice::ReadOnly));
    EXPECT_EQ(downloaded.readAll(), QByteArray("stored content"));

    const QString missing = local.filePath(QStringLiteral("missing.txt"));
    // A missing local file is reported by an exception, unlike refusals by the server, which come
    // back as result codes.
    try {
        peer->client.uploadFile(QStringLiteral("m.txt"), missing);
        ADD_FAILURE() << "no exception";
    } catch (const LocalFileNotFound &error) {
        EXPECT_EQ(error.text(), u"Soubor " + missing + u" nebyl nalezen.");
    }
    // Nothing was stored under that name either.
    EXPECT_EQ(peer->client.getFileAttributes(QStringLiteral("m.txt")).value, -1);
}

TEST_F(MessagingServerTest, UploadOverTheFrameLimitIsRefusedWithoutLosingTheSession)
{
    auto peer = connectPeer(QStringLiteral("big"), false);
    const quint32 session = peer->session();
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("big.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The content alone fills the largest payload, and an upload adds 261 bytes for name,
        // length and closing zero, so this request is just over the limit.
        ASSERT_TRUE(file.resize(Frame::maxPayload)); // sparse: costs no disk
    }

    EXPECT_EQ(peer->client.uploadFile(QStringLiteral("big.bin"), source), result::uploadFailed);
    // The refusal must not cost the connection: the client is still connected, and under the same
    // session id as before.
    EXPECT_TRUE(peer->client.isConnected());
    EXPECT_EQ(peer->session(), session);
    EXPECT_FALSE(QFileInfo::exists(server.storeFolder() + u"/big.bin"));
}

TEST_F(MessagingServerTest, WrongSecretIsRefusedWithoutLeakingTheSecret)
{
    MessagingClient intruder(settings("wrong secret"));
    intruder.setRequestTimeout(2000);
    // A failed proof shows up as notConnected, the same result as for a server that cannot be
    // reached.
    EXPECT_EQ(intruder.registerClient(QStringLiteral("intruder"), true), result::notConnected);
    intruder.disconnectFromServer();

    auto peer = connectPeer(QStringLiteral("honest"), false);
    const RegisteredClientList list = clientList(peer->client);
    // One entry only: the refused client did not get into the list.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0).description, QStringLiteral("honest"));
    // Stopped first, so that the log read below covers the whole run of the server.
    ASSERT_TRUE(server.stop());
    EXPECT_TRUE(server.log().contains(QStringLiteral("authentication failed")));
    EXPECT_FALSE(server.log().contains(QString::fromLatin1(ServerProcess::secret)));
}

TEST_F(MessagingServerTest, NothingIsServedBeforeAuthentication)
{
    QTcpSocket raw;
    FrameDecoder received;
    QList<Frame::Kind> kinds;
    // One readyRead may bring part of a frame or several frames. The decoder keeps the bytes, and
    // the loop takes out the frames that are complete.
    QObject::connect(&raw, &QTcpSocket::readyRead, [&] {
        received.append(raw.readAll());
        while (const std::optional<Frame> frame = received.next())
            kinds.append(frame->kind);
    });
    raw.connectToHost(QHostAddress::LocalHost, server.port());
    // The server speaks first, so its challenge is awaited before anything is sent.
    ASSERT_TRUE(waitUntil([&] { return !kinds.isEmpty(); }));

    // A request takes the place of the proof. The server is expected to close the connection
    // without answering.
    raw.write(Frame{Frame::Kind::Request, quint32(MessageNumber::ListClients), 0, {}}.encode());
    ASSERT_TRUE(waitUntil([&] { return raw.state() == QAbstractSocket::UnconnectedState; }));
    EXPECT_EQ(kinds, QList<Frame::Kind>{Frame::Kind::Challenge}); // no reply came
}

// Peak resident memory of a process, from /proc.
qint64 peakResidentKiB(qint64 pid)
{
    QFile status(u"/proc/" + QString::number(pid) + u"/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // A line such as "VmHWM:    5120 kB" loses its six-character label and the spaces around it,
    // and the part before the next space is 5120. The value is a high-water mark: it still shows a
    // peak after the memory has been given back.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

// A client of our own making on a plain socket, for what MessagingClient never sends.
struct RawClient
{
    // Works without the event loop. Frames already received are handed out first; otherwise it
    // waits up to ten seconds for more bytes, and gives nothing on a timeout or a closed
    // connection.
    std::optional<Frame> nextFrame()
    {
        while (true) {
            received.append(socket.readAll());
            if (std::optional<Frame> frame = received.next())
                return frame;
            if (!socket.waitForReadyRead(10000))
                return std::nullopt;
        }
    }
    // Must come first on a connection. The server's challenge is answered with a proof made from
    // it and the shared secret, followed by a challenge of our own. A Welcome frame means success;
    // its payload is not looked at.
    bool authenticate(quint16 port)
    {
        socket.connectToHost(QHostAddress::LocalHost, port);
        const std::optional<Frame> challenge = nextFrame();
        if (!challenge || challenge->kind != Frame::Kind::Challenge)
            return false;
        socket.write(Frame{
            Frame::Kind::Authenticate, 0, 0,
            secret::proof(ServerProcess::secret, challenge->payload).append(secret::newChallenge())}
                         .encode());
        const std::optional<Frame> welcome = nextFrame();
        return welcome && welcome->kind == Frame::Kind::Welcome;
    }

    QTcpSocket socket;
    FrameDecoder received;
};

TEST_F(MessagingServerTest, RepliesAClientDoesNotReadDoNotPileUpOnTheServer)
{
    constexpr int requests = 32;
    const QByteArray content(8 * 1024 * 1024, 'c'); // 256 MiB of replies in all
    {
        // Written straight into the store folder, so that no upload adds to the server's memory
        // peak.
        QFile file(server.storeFolder() + u"/big.bin");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(content), content.size());
    }
    RawClient raw;
    // Once 64 KiB are waiting, Qt stops reading from the socket. The system's buffers then fill
    // up, and the server cannot send on.
    raw.socket.setReadBufferSize(64 * 1024); // this client reads only when it asks for a frame
    ASSERT_TRUE(raw.authenticate(server.port()));

    const QByteArray request = Frame{Frame::Kind::Request, quint32(MessageNumber::DownloadFile), 0,
                                     codec::encodeFileName(u"big.bin")}
                                   .encode();
    for (int i = 0; i < requests; ++i)
        raw.socket.write(request);
    ASSERT_TRUE(raw.socket.waitForBytesWritten(5000));
    // Without a bound the server would now hold every reply; give it the chance.
    waitUntil([&] { return peakResidentKiB(server.pid()) > 200 * 1024; }, 2000);

    // The replies must all arrive, complete and with result ok: holding them back must not turn
    // into dropping them.
    for (int i = 0; i < requests; ++i) {
        SCOPED_TRACE(i);
        const std::optional<Frame> reply = raw.nextFrame();
        ASSERT_TRUE(reply.has_value()) << "the server resumes once the client reads";
        EXPECT_EQ(reply->result, result::ok);
        EXPECT_EQ(reply->payload.size(), content.size());
    }
    // The ceiling starts from 128 MiB, half of the 256 MiB of replies, so a server that held them
    // all would be over it.
    EXPECT_LT(peakResidentKiB(server.pid()), testsupport::memoryCeilingKiB(128 * 1024));
}

// Sockets that connect and never authenticate, from several addresses and far
// more than the server may open files: a real client still gets in and is served.
TEST_F(MessagingServerTest, AFloodOfUnauthenticatedSocketsLeavesRoomForARealClient)
{
    ServerProcess limited;
    // 64 descriptors against 8 * 20 = 160 sockets: the server cannot hold the flood and has to
    // turn connections away.
    limited.setDescriptorLimit(64);
    ASSERT_TRUE(limited.start()) << limited.log().toStdString();
    std::vector<std::unique_ptr<QTcpSocket>> flood;
    for (int address = 1; address <= 8; ++address) {
        for (int i = 0; i < 20; ++i) {
            auto socket = std::make_unique<QTcpSocket>();
            socket->bind(QHostAddress(u"127.0.0." + QString::number(address)));
            socket->connectToHost(QHostAddress::LocalHost, limited.port());
            flood.push_back(std::move(socket));
        }
    }
    // Well inside the server's wait for a proof: the flood is still there when the client comes.
    waitUntil(
        [&] {
            // Waits until no socket is still connecting. The result is not checked, since the test
            // does not need every one of them to get through.
            return std::none_of(flood.cbegin(), flood.cend(), [](const auto &socket) {
                return socket->state() == QAbstractSocket::ConnectingState;
            });
        },
        1000);

    // settings() carries the port of the fixture's server, so it is replaced by that of the
    // limited one; the secret is the same for both.
    MessagingSettings real = settings();
    real.port = limited.port();
    MessagingClient client(real);
    ASSERT_EQ(client.registerClient(QStringLiteral("real"), false), result::ok);
    RegisteredClientList list;
    ASSERT_EQ(client.getMessagingClients(list), result::ok);
    // The sockets of the flood are connections, not registered clients, so they do not appear in
    // the list.
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0).description, QStringLiteral("real"));
    client.disconnectFromServer();
    EXPECT_TRUE(limited.stop()) << limited.log().toStdString();
    EXPECT_TRUE(
        limited.log().contains(QStringLiteral("too many connections without authentication")));
}

TEST_F(MessagingServerTest, ALargeUploadGoesToTheStoreWithoutBeingHeldInMemory)
{
    constexpr qint64 size = 64 * 1024 * 1024;
    auto peer = connectPeer(QStringLiteral("uploader"), false);
    peer->client.setRequestTimeout(60000);
    // Taken after the connection is made, so that the memory needed for starting and
    // authenticating is not counted as growth.
    const qint64 before = peakResidentKiB(server.pid());
    QTemporaryDir local;
    const QString source = local.filePath(QStringLiteral("big.bin"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing makes a file of zeros without writing 64 MiB. The four bytes at its end show
        // later that the upload arrived up to the last byte.
        ASSERT_TRUE(file.resize(size));
        file.seek(size - 4);
        file.write("last");
    }
    ASSERT_EQ(peer->client.uploadFile(QStringLiteral("big.bin"), source), result::ok);

    QFile stored(server.storeFolder() + u"/big.bin");
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    EXPECT_EQ(stored.size(), size);
    stored.seek(size - 4);
    EXPECT_EQ(stored.read(4), QByteArray("last"));
    // Compares growth, not the whole peak: 24 MiB is well under the 64 MiB sent, so holding the
    // upload in memory would show.
    EXPECT_LT(peakResidentKiB(server.pid()) - before, testsupport::memoryCeilingKiB(24 * 1024))
        << "the upload is " << size / 1024 << " KiB";
    // Hidden files are listed too, so a temporary file left by the upload would fail the test.
    EXPECT_EQ(QDir(server.storeFolder()).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"big.bin"_s});
}

// Requests other than uploads are read whole only up to a small size: a larger
// one ends the connection at once instead of being collected, and the client
// does not send one.
TEST_F(MessagingServerTest, ALargeRequestThatIsNotAnUploadIsNotCollected)
{
    auto peer = connectPeer(QStringLiteral("sender"), false);
    const quint32 session = peer->session();
    // The data alone has the size of the limit, and a relay adds 13 bytes, so the request is over
    // it. The client reports limitReached and keeps its session.
    EXPECT_EQ(peer->client.broadcastDataMessage(QByteArray(Frame::maxBufferedRequest, 'x')),
              result::limitReached);
    EXPECT_EQ(peer->session(), session);

    RawClient raw;
    ASSERT_TRUE(raw.authenticate(server.port()));
    Frame relay{Frame::Kind::Request, quint32(MessageNumber::Relay), 0, QByteArray(1024, 'r')};
    QByteArray bytes = relay.encode();
    // The length at the start of a frame does not count its own four bytes, hence the header size
    // less 4 plus the payload. Only 1024 bytes of payload follow, so the server has to act on the
    // declared length.
    qToLittleEndian(quint32(Frame::headerSize - 4 + 100 * 1024 * 1024),
                    bytes.data()); // declares 100 MiB
    raw.socket.write(bytes);
    EXPECT_TRUE(
        waitUntil([&] { return raw.socket.state() == QAbstractSocket::UnconnectedState; }, 3000));
}

// Authenticated sessions that each send most of a large request and never the
// rest: the server closes those holding the most rather than hold them all,
// and goes on serving.
TEST_F(MessagingServerTest, UnfinishedRequestsOfManySessionsKeepToTheMemoryLimit)
{
    ServerProcess limited;
    // The temporary QSettings writes the file when it is destroyed at the end of this statement,
    // so the setting is there before the server starts.
    QSettings(limited.configFile(), QSettings::IniFormat)
        .setValue(u"Messaging/RequestMemoryMiB"_s, 16);
    ASSERT_TRUE(limited.start()) << limited.log().toStdString();
    const qint64 before = peakResidentKiB(limited.pid());

    // 32 senders with 3 MiB each make 96 MiB, six times the limit set above.
    constexpr int senders = 32;
    constexpr qsizetype sent = 3 * 1024 * 1024;
    QByteArray request = Frame{Frame::Kind::Request, quint32(MessageNumber::Relay), 0, {}}.encode();
    // Declares 1024 bytes less than the largest buffered request, so no single request is refused
    // for its size; only their sum goes over the limit.
    qToLittleEndian(quint32(Frame::headerSize - 4 + Frame::maxBufferedRequest - 1024),
                    request.data());
    request += QByteArray(sent, 'r'); // of nearly 4 MiB declared
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < senders; ++i) {
        clients.push_back(std::make_unique<RawClient>());
        ASSERT_TRUE(clients.back()->authenticate(limited.port()));
        clients.back()->socket.write(request);
    }
    // Counts the sessions the server has ended. Five parts of 3 MiB make 15 MiB and a sixth would
    // make 18, over the limit of 16; so at most five whole parts can stay, and at least 27 of the
    // 32 senders must be closed.
    const auto closed = [&] {
        return std::count_if(clients.cbegin(), clients.cend(), [](const auto &client) {
            return client->socket.state() == QAbstractSocket::UnconnectedState;
        });
    };
    // 16 MiB hold a few of the 3 MiB parts; the others' sessions are closed.
    EXPECT_TRUE(waitUntil([&] { return closed() >= senders - 5; }, 30000)) << closed();
    // 48 MiB is half of what was sent: room for the 16 MiB limit and some overhead, but not for
    // all the parts.
    EXPECT_LT(peakResidentKiB(limited.pid()) - before, testsupport::memoryCeilingKiB(48 * 1024))
        << senders * sent / 1024 << " KiB were sent";

    MessagingSettings real = settings();
    real.port = limited.port();
    MessagingClient client(real);
    ASSERT_EQ(client.registerClient(u"real"_s, false), result::ok);
    // The senders authenticated but never registered, so the real client is the only entry,
    // whether or not some of them are still connected.
    EXPECT_EQ(clientList(client).count(), 1);
    client.disconnectFromServer();
    EXPECT_TRUE(limited.stop()) << limited.log().toStdString();
    EXPECT_TRUE(limited.log().contains(u"unfinished requests would hold more than 16 MiB"_s));
}

TEST_F(MessagingServerTest, UniqueNumbersCountUpAndSessionIdsMatchTheList)
{
    auto peer = connectPeer(QStringLiteral("numbers"), false);
    const quint32 first = peer->client.getUniqueNumber().value;
    // Each test has a newly started server, so the first number is known to be 1.
    EXPECT_EQ(first, 1u);
    EXPECT_EQ(peer->client.getUniqueNumber().value, 2u);
    const RegisteredClientList list = clientList(peer->client);
    ASSERT_EQ(list.count(), 1);
    // The id the client holds for itself must be the one other clients find in the list, because
    // they address messages with it.
    EXPECT_EQ(list.item(0).sessionId, peer->session());
}

TEST_F(MessagingServerTest, StopsOnSigtermAndClientsRegisterAgainAfterARestart)
{
    auto peer = connectPeer(QStringLiteral("7/DB[10.0.0.7]"), true);
    ASSERT_EQ(peer->client.registerSW(QStringLiteral("Velmaris"), QStringLiteral("u"),
                                      QStringLiteral("10.0.0.7"), QStringLiteral("PC-7")),
              result::ok);
    // Kept for the restart: the client goes on trying the port from its settings and would not
    // find a server on another one.
    const quint16 port = server.port();
    ASSERT_TRUE(server.stop()) << server.log().toStdString();
    EXPECT_TRUE(server.log().contains(QStringLiteral("stopped")));
    ASSERT_TRUE(waitUntil([&] { return !peer->client.isConnected(); }));

    ASSERT_TRUE(server.start(port)) << server.log().toStdString();
    // From here on the test calls neither registerClient() nor registerSW() for this peer again.
    // What the list shows below was repeated by the client itself after it reconnected.
    ASSERT_TRUE(waitUntil([&] { return peer->client.isConnected(); }));

    // Connected only after the first peer is back, since the checks below expect that peer at the
    // head of the list.
    auto other = connectPeer(QStringLiteral("other"), false);
    const RegisteredClientList list = clientList(other->client);
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0).description, QStringLiteral("7/DB[10.0.0.7]"));
    // The promiscuous flag must come back with the description, or the client would silently miss
    // messages addressed to others.
    EXPECT_TRUE(list.item(0).promiscuousMode);
    RegisteredSWList software;
    ASSERT_EQ(other->client.getRegisteredSW(software), result::ok);
    ASSERT_EQ(software.count(), 1);
    EXPECT_EQ(software.item(0).computerName, QStringLiteral("PC-7"));
}

TEST(MessagingClient, WithoutAServerRequestsReportNoSession)
{
    MessagingSettings settings;
    settings.port = 1; // nothing listens there
    settings.secret = "s";
    MessagingClient client(settings);
    client.setRequestTimeout(1000);
    RegisteredClientList list;
    // With no server the request returns an error code, throws nothing and leaves the list empty.
    EXPECT_EQ(client.getMessagingClients(list), result::notConnected);
    EXPECT_EQ(list.count(), 0);
}

} // namespace
