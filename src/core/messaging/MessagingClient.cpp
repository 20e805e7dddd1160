#include "core/messaging/MessagingClient.h"

#include "core/messaging/Logging.h"
#include "core/messaging/MessageHandler.h"
#include "core/messaging/RegisteredClientList.h"
#include "core/messaging/RegisteredSWList.h"
#include "core/messaging/SecretProof.h"
#include "core/messaging/ListStreamReader.h"
#include "core/text/CodePage1250.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTcpSocket>

namespace core::messaging {

namespace {

constexpr int defaultReconnectIntervalMs = 2000;

// Appends a list reply to `list`; a reply that is not a list stream is badReply.
template<typename List>
qint32 appendListReply(qint32 replyResult, const QByteArray &data, List &list)
{
    if (replyResult != result::ok)
        return replyResult;
    try {
        list.loadFromStream(data);
    } catch (const StreamFormatError &) {
        return result::badReply;
    }
    return result::ok;
}

} // namespace

LocalFileNotFound::LocalFileNotFound(QString text)
    : std::runtime_error(text.toStdString())
    , m_text(std::move(text))
{
}

MessagingClient::MessagingClient(MessagingSettings settings, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_socket(new QTcpSocket(this))
{
    connect(m_socket, &QTcpSocket::readyRead, this, &MessagingClient::readFrames);
    // Requests and replies are small and answered one by one.
    connect(m_socket, &QTcpSocket::connected, this,
            [this] { m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    connect(m_socket, &QTcpSocket::disconnected, this, &MessagingClient::onDisconnected);
    connect(m_socket, &QTcpSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            onDisconnected();
    });
    m_reconnectTimer.setInterval(defaultReconnectIntervalMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, [this] {
        if (m_socket->state() == QAbstractSocket::UnconnectedState)
            startConnecting();
    });
}

MessagingClient::~MessagingClient()
{
    disconnect(m_socket, nullptr, this, nullptr);
    m_socket->abort();
}

bool MessagingClient::connectToServer()
{
    m_wanted = true;
    if (isConnected())
        return true;
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        startConnecting();
    if (!waitFor([this] { return isConnected(); }) && !m_reconnectTimer.isActive() && !m_refused)
        m_reconnectTimer.start();
    return isConnected();
}

void MessagingClient::disconnectFromServer()
{
    m_wanted = false;
    m_reconnectTimer.stop();
    m_socket->abort();
}

void MessagingClient::startConnecting()
{
    m_decoder = FrameDecoder();
    m_repliesToSkip = 0;
    m_ownChallenge.clear();
    m_socket->abort();
    m_socket->connectToHost(m_settings.host, m_settings.port);
}

bool MessagingClient::waitFor(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(m_requestTimeoutMs);
    while (!done()) {
        const QAbstractSocket::SocketState state = m_socket->state();
        if (state == QAbstractSocket::UnconnectedState || deadline.hasExpired())
            return false;
        const int remaining = int(deadline.remainingTime());
        if (state == QAbstractSocket::ConnectedState)
            m_socket->waitForReadyRead(remaining);
        else if (state == QAbstractSocket::ClosingState)
            m_socket->waitForDisconnected(remaining);
        else
            m_socket->waitForConnected(remaining);
    }
    return true;
}

void MessagingClient::readFrames()
{
    m_decoder.append(m_socket->readAll());
    // A frame may end the connection (a server that failed its proof): nothing after it counts.
    while (m_socket->state() == QAbstractSocket::ConnectedState) {
        const std::optional<Frame> frame = m_decoder.next();
        if (!frame)
            break;
        handleFrame(*frame);
    }
    if (m_decoder.failed()) {
        qCWarning(lcMessaging) << "malformed data from the messaging server; reconnecting";
        m_socket->abort();
    }
}

void MessagingClient::handleFrame(const Frame &frame)
{
    // Before the welcome has proved the server, only the handshake is read.
    if (!isConnected() && frame.kind != Frame::Kind::Challenge
        && frame.kind != Frame::Kind::Welcome) {
        refuse("the messaging server sent data before proving the shared secret");
        return;
    }
    switch (frame.kind) {
    case Frame::Kind::Challenge: answerChallenge(frame.payload); break;
    case Frame::Kind::Welcome:
        if (frame.result != result::ok) {
            refuse("the messaging server refused the shared secret");
            break;
        }
        if (m_ownChallenge.isEmpty()
            || !secret::verifyServerProof(m_settings.secret, m_ownChallenge, m_serverChallenge,
                                          frame.payload)) {
            refuse("the messaging server did not prove the shared secret");
            break;
        }
        m_ownChallenge.clear();
        m_refused = false;
        m_sessionId = frame.number;
        m_reconnectTimer.stop();
        restoreRegistrations();
        Q_EMIT connectedChanged(true);
        break;
    case Frame::Kind::Reply:
        if (m_repliesToSkip > 0)
            --m_repliesToSkip;
        else
            m_reply = Reply{frame.result, frame.payload};
        break;
    case Frame::Kind::Push: try { m_received.enqueue(codec::decodeRelayedMessage(frame.payload));
        } catch (const BadRequestError &) {
            qCWarning(lcMessaging) << "malformed relayed message dropped";
            break;
        }
        if (!m_deliveryPosted) {
            m_deliveryPosted = true;
            QMetaObject::invokeMethod(this, &MessagingClient::deliverReceived,
                                      Qt::QueuedConnection);
        }
        break;
    case Frame::Kind::Authenticate:
    case Frame::Kind::Request: break;
    }
}

// Only a challenge of the expected size is answered: a proof of anything else
// could serve an impostor as the server's own proof.
void MessagingClient::answerChallenge(const QByteArray &challenge)
{
    if (challenge.size() != secret::challengeSize || !m_ownChallenge.isEmpty() || isConnected()) {
        refuse("unexpected challenge from the messaging server");
        return;
    }
    m_serverChallenge = challenge;
    m_ownChallenge = secret::newChallenge();
    const QByteArray answer = secret::proof(m_settings.secret, challenge).append(m_ownChallenge);
    m_socket->write(Frame{Frame::Kind::Authenticate, 0, 0, answer}.encode());
}

void MessagingClient::refuse(const char *reason)
{
    m_ownChallenge.clear();
    m_reconnectTimer.stop();
    const bool first = !m_refused;
    m_refused = true;
    m_socket->abort();
    if (first) {
        qCWarning(lcMessaging) << reason;
        Q_EMIT authenticationRefused();
    }
}

void MessagingClient::restoreRegistrations()
{
    // Sent ahead of any request; their replies are skipped in order.
    auto send = [this](MessageNumber number, const QByteArray &payload) {
        m_socket->write(Frame{Frame::Kind::Request, quint32(number), 0, payload}.encode());
        ++m_repliesToSkip;
    };
    if (m_registration)
        send(MessageNumber::RegisterClient, codec::encodeRegisterClient(*m_registration));
    for (const SoftwareRegistration &software : std::as_const(m_software))
        send(MessageNumber::RegisterSoftware, codec::encodeSoftware(software));
}

void MessagingClient::onDisconnected()
{
    // Closed during the handshake without a refusal (a busy server making room,
    // a restart): tried again like any lost connection.
    m_ownChallenge.clear();
    const bool wasConnected = isConnected();
    m_sessionId.reset();
    if (m_wanted && !m_reconnectTimer.isActive() && !m_refused)
        m_reconnectTimer.start();
    if (wasConnected) {
        qCInfo(lcMessaging) << "connection to the messaging server lost";
        Q_EMIT connectedChanged(false);
    }
}

MessagingClient::Reply MessagingClient::request(MessageNumber number, const QByteArray &payload)
{
    if (!connectToServer())
        return {result::notConnected, {}};
    m_reply.reset();
    m_socket->write(Frame{Frame::Kind::Request, quint32(number), 0, payload}.encode());
    if (waitFor([this] { return m_reply.has_value(); }))
        return *std::exchange(m_reply, std::nullopt);
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        return {result::notConnected, {}};
    // A late reply would pair with the next request: start a fresh session.
    qCWarning(lcMessaging) << "messaging server did not answer message" << quint32(number);
    m_socket->abort();
    return {result::timedOut, {}};
}

Outcome<qint32> MessagingClient::int32Request(MessageNumber number, const QByteArray &payload)
{
    const Reply reply = request(number, payload);
    if (reply.result != result::ok)
        return {reply.result, 0};
    if (reply.data.size() != 4)
        return {result::badReply, 0};
    return {result::ok, qint32(codec::decodeInt32(reply.data, 0))};
}

qint32 MessagingClient::registerClient(const QString &description, bool promiscuous)
{
    m_registration = RegisterClientRequest{description, promiscuous};
    return request(MessageNumber::RegisterClient, codec::encodeRegisterClient(*m_registration))
        .result;
}

qint32 MessagingClient::removeClient()
{
    m_registration.reset();
    m_software.clear();
    return request(MessageNumber::RemoveClient).result;
}

qint32 MessagingClient::getMessagingClients(RegisteredClientList &list)
{
    const Reply reply = request(MessageNumber::ListClients);
    return appendListReply(reply.result, reply.data, list);
}

qint32 MessagingClient::broadcastTextMessage(QStringView text, quint32 messageId,
                                             quint32 recipientSessionId)
{
    return broadcastDataMessage(text::encodeCp1250(text), recipientSessionId, messageId);
}

qint32 MessagingClient::broadcastDataMessage(const QByteArray &data, quint32 recipientSessionId,
                                             quint32 messageId)
{
    qCDebug(lcMessaging) << "Sending Broadcast";
    const QByteArray relay = codec::encodeRelayedMessage({messageId, recipientSessionId, data});
    if (relay.size() > Frame::maxBufferedRequest)
        return result::limitReached; // the server would end the session
    return request(MessageNumber::Relay, relay).result;
}

qint32 MessagingClient::getRegisteredSW(RegisteredSWList &list)
{
    const Reply reply = request(MessageNumber::ListSoftware);
    return appendListReply(reply.result, reply.data, list);
}

qint32 MessagingClient::registerSW(const QString &swName, const QString &userName,
                                   const QString &ipAddress, const QString &computerName)
{
    const SoftwareRegistration software{swName, userName, computerName, ipAddress};
    m_software.append(software);
    return request(MessageNumber::RegisterSoftware, codec::encodeSoftware(software)).result;
}

Outcome<quint32> MessagingClient::getCurrentSessionID()
{
    const Outcome<qint32> reply = int32Request(MessageNumber::OwnSessionId);
    return {reply.result, quint32(reply.value)};
}

Outcome<qint32> MessagingClient::getFileAge(const QString &serverFileName)
{
    return int32Request(MessageNumber::FileAge, codec::encodeFileName(serverFileName));
}

Outcome<qint32> MessagingClient::getFileAttributes(const QString &serverFileName)
{
    return int32Request(MessageNumber::FileAttributes, codec::encodeFileName(serverFileName));
}

qint32 MessagingClient::clearArchivAttribute(const QString &serverFileName)
{
    return request(MessageNumber::ClearArchiveAttribute, codec::encodeFileName(serverFileName))
        .result;
}

Outcome<quint32> MessagingClient::getUniqueNumber()
{
    const Outcome<qint32> reply = int32Request(MessageNumber::UniqueNumber);
    return {reply.result, quint32(reply.value)};
}

qint32 MessagingClient::uploadFile(const QString &storageFileName, const QString &localFileName)
{
    if (!QFileInfo::exists(localFileName))
        throw LocalFileNotFound(u"Soubor " + localFileName + u" nebyl nalezen.");
    QFile file(localFileName);
    if (!file.open(QIODevice::ReadOnly))
        return result::localFileError;
    // The server ends a connection whose frame is over the limit; refuse here and
    // keep the session.
    if (file.size() > Frame::maxPayload - codec::encodeUpload({storageFileName, {}}).size())
        return result::uploadFailed;
    const UploadRequest upload{storageFileName, file.readAll()};
    if (file.error() != QFileDevice::NoError)
        return result::localFileError; // a partly read file is not uploaded
    return request(MessageNumber::UploadFile, codec::encodeUpload(upload)).result;
}

qint32 MessagingClient::downloadFile(const QString &storageFileName, const QString &localFileName)
{
    const Reply reply =
        request(MessageNumber::DownloadFile, codec::encodeFileName(storageFileName));
    if (reply.result != result::ok)
        return reply.result;
    QSaveFile file(localFileName);
    // flush() first: commit() does not report a failure of its own final flush.
    if (!file.open(QIODevice::WriteOnly) || file.write(reply.data) != reply.data.size()
        || !file.flush() || !file.commit())
        return result::localFileError;
    return result::ok;
}

void MessagingClient::registerMessageProc(MessageHandler *handler)
{
    m_handlers.prepend(handler);
}

void MessagingClient::unRegisterMessageProc(MessageHandler *handler)
{
    m_handlers.removeOne(handler);
}

void MessagingClient::deliverReceived()
{
    m_deliveryPosted = false;
    while (!m_received.isEmpty()) {
        const RelayedMessage message = m_received.dequeue();
        const QList<MessageHandler *> handlers = m_handlers;
        bool handled = false;
        for (MessageHandler *handler : handlers) {
            // A handler may unregister another one while it runs.
            if (m_handlers.contains(handler) && handler->handleMessage(message)) {
                handled = true;
                break;
            }
        }
        if (!handled)
            Q_EMIT processMessage(message);
    }
}

} // namespace core::messaging
