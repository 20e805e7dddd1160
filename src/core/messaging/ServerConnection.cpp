#include "core/messaging/ServerConnection.h"

#include "core/messaging/MessagingEngine.h"
#include "core/messaging/Logging.h"
#include "core/messaging/Protocol.h"
#include "core/messaging/SecretProof.h"

#include <QTcpSocket>

namespace core::messaging {

namespace {

constexpr int authTimeoutMs = 10000;
// Before authentication only a short proof is expected; more is not a client of ours.
constexpr qsizetype maxUnauthenticatedBytes = 1024;
// Pushes to a client that does not read are dropped once this much waits for it.
constexpr qint64 maxPendingPushBytes = 16 * 1024 * 1024;
// A client that sends requests without reading the replies is not served further
// (nor read from) until it has read them, so its replies cannot pile up here.
constexpr qint64 maxPendingReplyBytes = 16 * 1024 * 1024;
// What the socket buffers while we do not read: the client's sends then wait in TCP.
constexpr qint64 socketReadBufferBytes = 1024 * 1024;

bool isUpload(const std::optional<FrameDecoder::Header> &header)
{
    return header && header->kind == Frame::Kind::Request
        && header->number == quint32(MessageNumber::UploadFile);
}

} // namespace

ServerConnection::ServerConnection(QTcpSocket *socket, quint32 sessionId, QByteArray secret,
                                   MessagingEngine &engine, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_sessionId(sessionId)
    , m_secret(std::move(secret))
    , m_challenge(secret::newChallenge())
    , m_engine(engine)
    , m_peer(socket->peerAddress().toString() + u':' + QString::number(socket->peerPort()))
{
    m_socket->setParent(this);
    // Requests and replies are small and answered one by one.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_socket->setReadBufferSize(socketReadBufferBytes);
    connect(m_socket, &QTcpSocket::readyRead, this, &ServerConnection::readFrames);
    connect(m_socket, &QTcpSocket::bytesWritten, this, [this] {
        if (m_authenticated && m_socket->bytesToWrite() <= maxPendingReplyBytes)
            readFrames();
    });
    connect(m_socket, &QTcpSocket::disconnected, this, [this] { Q_EMIT finished(m_sessionId); });
    m_authTimeout.setSingleShot(true);
    connect(&m_authTimeout, &QTimer::timeout, this, [this] { drop("no authentication in time"); });
    m_authTimeout.start(authTimeoutMs);
    send({Frame::Kind::Challenge, 0, 0, m_challenge});
}

bool ServerConnection::repliesPending() const
{
    return m_authenticated && m_socket->bytesToWrite() > maxPendingReplyBytes;
}

void ServerConnection::readFrames()
{
    if (repliesPending())
        return; // resumed from bytesWritten
    m_decoder.append(m_socket->readAll());
    if (!m_authenticated && m_decoder.buffered() > maxUnauthenticatedBytes) {
        drop("too much data before authentication");
        return;
    }
    reportRequestMemory(); // may close this very connection
    while (m_socket->state() == QAbstractSocket::ConnectedState && !repliesPending()) {
        if (m_upload || (m_authenticated && isUpload(m_decoder.header()))) {
            if (!receiveUpload())
                break;
            continue;
        }
        const std::optional<Frame> frame = m_decoder.next();
        if (!frame)
            break;
        if (m_authenticated)
            serve(*frame);
        else
            authenticate(*frame);
    }
    if (m_decoder.failed())
        drop("malformed frame");
    reportRequestMemory();
}

void ServerConnection::reportRequestMemory()
{
    if (!m_authenticated || m_socket->state() != QAbstractSocket::ConnectedState
        || m_decoder.held() == m_reportedMemory)
        return;
    m_reportedMemory = m_decoder.held();
    Q_EMIT requestMemoryChanged(m_sessionId, m_reportedMemory);
}

// The upload in progress takes what has come; false while more is to come.
bool ServerConnection::receiveUpload()
{
    if (!m_upload) {
        const qsizetype size = m_decoder.header()->payloadSize;
        m_decoder.skipHeader();
        m_upload.emplace(m_engine.beginUpload(size));
    }
    m_upload->receive(m_decoder.take(m_upload->remaining()));
    if (m_upload->remaining() > 0)
        return false;
    const qint32 uploaded = m_upload->finish();
    m_upload.reset();
    send({Frame::Kind::Reply, quint32(MessageNumber::UploadFile), uploaded, {}});
    return true;
}

// The client's answer is its proof followed by its own challenge.
void ServerConnection::authenticate(const Frame &frame)
{
    if (frame.kind != Frame::Kind::Authenticate) {
        drop("authentication failed");
        return;
    }
    const QByteArrayView answer = frame.payload;
    if (answer.size() != 2 * secret::challengeSize
        || !secret::verifyProof(m_secret, m_challenge, answer.first(secret::challengeSize))) {
        // Said before closing, so the client can tell a refusal from a lost connection.
        qCWarning(lcMessaging).noquote()
            << "session" << m_sessionId << "from" << m_peer << "closed: authentication failed";
        send({Frame::Kind::Welcome, 0, result::refused, {}});
        m_socket->disconnectFromHost();
        return;
    }
    m_authenticated = true;
    m_authTimeout.stop();
    qCInfo(lcMessaging).noquote() << "session" << m_sessionId << "authenticated from" << m_peer;
    send({Frame::Kind::Welcome, m_sessionId, 0,
          secret::serverProof(m_secret, answer.sliced(secret::challengeSize), m_challenge)});
    Q_EMIT authenticated(m_sessionId);
}

void ServerConnection::serve(const Frame &frame)
{
    if (frame.kind != Frame::Kind::Request) {
        drop("unexpected frame");
        return;
    }
    const auto reply = m_engine.handle(m_sessionId, frame.number, frame.payload);
    if (reply)
        send({Frame::Kind::Reply, frame.number, reply->result, reply->data});
    else
        send({Frame::Kind::Reply, frame.number, result::unknownMessage, {}});
}

void ServerConnection::push(const QByteArray &relayedMessage)
{
    if (!m_authenticated || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (m_socket->bytesToWrite() > maxPendingPushBytes) {
        if (!m_dropWarned)
            qCWarning(lcMessaging) << "session" << m_sessionId << "does not read; pushes dropped";
        m_dropWarned = true;
        return;
    }
    m_dropWarned = false;
    send({Frame::Kind::Push, quint32(MessageNumber::RelayedMessage), 0, relayedMessage});
}

void ServerConnection::send(const Frame &frame)
{
    m_socket->write(frame.encode());
}

void ServerConnection::drop(const char *reason)
{
    qCWarning(lcMessaging).noquote()
        << "session" << m_sessionId << "from" << m_peer << "closed:" << reason;
    abort();
}

void ServerConnection::abort()
{
    m_upload.reset(); // an unfinished upload leaves nothing in the store
    m_socket->abort();
    Q_EMIT finished(m_sessionId);
}

} // namespace core::messaging
