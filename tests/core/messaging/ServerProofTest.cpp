#include "ServerProcess.h"

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/MessageCodec.h"
#include "core/messaging/MessagingClient.h"
#include "core/messaging/SecretProof.h"

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <atomic>
#include <memory>

using namespace core::messaging;

namespace {

// Answers on a port like a messaging server without knowing the secret: it takes
// any proof, welcomes the client with `welcomeProof` and pushes a message at once;
// or, with an empty `welcomeProof`, closes the connection after the proof without
// a word, as a busy server making room does.
class Impostor : public QObject
{
public:
    Impostor(QByteArray challenge, std::optional<QByteArray> welcomeProof)
        : m_challenge(std::move(challenge))
        , m_welcomeProof(std::move(welcomeProof))
    {
        connect(&m_server, &QTcpServer::newConnection, this, &Impostor::accept);
    }

    quint16 listen()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        return m_server.serverPort();
    }
    // In the impostor's thread, before it ends: what is left holds no socket.
    void stop()
    {
        m_server.close();
        qDeleteAll(m_server.findChildren<QTcpSocket *>());
    }

    std::atomic<int> connections = 0;
    std::atomic<int> answers = 0;

private:
    void accept()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++connections;
            auto decoder = std::make_shared<FrameDecoder>();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, decoder] {
                decoder->append(socket->readAll());
                while (const std::optional<Frame> frame = decoder->next()) {
                    if (frame->kind != Frame::Kind::Authenticate)
                        continue;
                    ++answers;
                    if (!m_welcomeProof) {
                        socket->abort();
                        return;
                    }
                    socket->write(Frame{Frame::Kind::Welcome, 1, 0, *m_welcomeProof}.encode());
                    socket->write(Frame{Frame::Kind::Push, quint32(MessageNumber::RelayedMessage),
                                        0, codec::encodeRelayedMessage({7, 0, "from the impostor"})}
                                      .encode());
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->write(Frame{Frame::Kind::Challenge, 0, 0, m_challenge}.encode());
        }
    }

    // A child, so it moves to the impostor's thread with it and the sockets it
    // accepts are its children there, deleted with it.
    QTcpServer m_server{this};
    QByteArray m_challenge;
    std::optional<QByteArray> m_welcomeProof;
};

// An impostor listening on its own thread, where it answers while the client waits.
struct RunningImpostor
{
    RunningImpostor(QByteArray challenge, std::optional<QByteArray> welcomeProof)
        : impostor(std::make_unique<Impostor>(std::move(challenge), std::move(welcomeProof)))
    {
        impostor->moveToThread(&thread);
        thread.start();
        QMetaObject::invokeMethod(
            impostor.get(), [this] { port = impostor->listen(); }, Qt::BlockingQueuedConnection);
    }
    ~RunningImpostor()
    {
        QMetaObject::invokeMethod(impostor.get(), &Impostor::stop, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    QThread thread;
    std::unique_ptr<Impostor> impostor;
    quint16 port = 0;
};

struct ImpostorCase
{
    const char *name;
    QByteArray challenge;
    std::optional<QByteArray> welcomeProof;
    bool answered; // whether the client sends a proof of its own at all
};

const ImpostorCase impostorCases[] = {
    {"welcomes without a proof", QByteArray(32, 'c'), QByteArray(), true},
    {"welcomes with a made-up proof", QByteArray(32, 'c'), QByteArray(32, 'p'), true},
    // The server's proof is longer than a challenge: answering this would compute one.
    {"sends a challenge of another size", QByteArray(47, 'c'), QByteArray(32, 'p'), false},
};

TEST(ServerProof, AClientTakesNothingFromAServerThatCannotProveTheSecret)
{
    for (const ImpostorCase &c : impostorCases) {
        SCOPED_TRACE(c.name);
        RunningImpostor running(c.challenge, c.welcomeProof);
        const Impostor *impostor = running.impostor.get();

        MessagingSettings settings;
        settings.port = running.port;
        settings.secret = ServerProcess::secret;
        MessagingClient client(settings);
        client.setRequestTimeout(2000);
        client.setReconnectInterval(50);
        int refusals = 0;
        int pushes = 0;
        QObject::connect(&client, &MessagingClient::authenticationRefused, [&] { ++refusals; });
        QObject::connect(&client, &MessagingClient::processMessage, [&] { ++pushes; });

        EXPECT_EQ(client.registerClient(QStringLiteral("victim"), true), result::notConnected);
        EXPECT_EQ(client.getUniqueNumber().result, result::notConnected);
        waitUntil([] { return false; }, 500); // time for many reconnects, were there any

        EXPECT_FALSE(client.isConnected());
        EXPECT_TRUE(client.isRefused());
        EXPECT_EQ(pushes, 0);
        EXPECT_EQ(refusals, 1) << "said once";
        EXPECT_EQ(impostor->connections, 2) << "one attempt per request, none on a timer";
        EXPECT_EQ(impostor->answers, c.answered ? 2 : 0);
    }
}

// Not a refusal: the client tries again on its timer and says nothing.
TEST(ServerProof, AConnectionClosedDuringTheHandshakeIsRetried)
{
    RunningImpostor running(QByteArray(32, 'c'), std::nullopt);
    const Impostor *closing = running.impostor.get();
    MessagingSettings settings;
    settings.port = running.port;
    settings.secret = ServerProcess::secret;
    MessagingClient client(settings);
    client.setReconnectInterval(50);
    int refusals = 0;
    QObject::connect(&client, &MessagingClient::authenticationRefused, [&] { ++refusals; });
    EXPECT_EQ(client.registerClient(QStringLiteral("patient"), true), result::notConnected);
    EXPECT_TRUE(waitUntil([&] { return closing->connections >= 4; }, 3000));
    EXPECT_FALSE(client.isRefused());
    EXPECT_EQ(refusals, 0);
    client.disconnectFromServer();
}

TEST(ServerProof, AClientWhoseProofIsRefusedSaysSoOnceAndStopsRetrying)
{
    ServerProcess server;
    ASSERT_TRUE(server.start()) << server.log().toStdString();
    MessagingSettings settings;
    settings.port = server.port();
    settings.secret = "another installation's secret";
    MessagingClient client(settings);
    client.setReconnectInterval(50);
    int refusals = 0;
    QObject::connect(&client, &MessagingClient::authenticationRefused, [&] { ++refusals; });

    EXPECT_EQ(client.registerClient(QStringLiteral("refused"), true), result::notConnected);
    waitUntil([] { return false; }, 1000);
    EXPECT_TRUE(client.isRefused());
    EXPECT_EQ(refusals, 1);
    ASSERT_TRUE(server.stop());
    EXPECT_EQ(server.log().count(QStringLiteral("authentication failed")), 1);
}

} // namespace
