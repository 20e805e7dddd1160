#include "core/messaging/MessagingServer.h"

#include "core/messaging/Logging.h"
#include "core/messaging/ServerConnection.h"

#include <QTcpSocket>
#include <QTimer>

#include <sys/resource.h>

namespace core::messaging {

namespace {

// Out of descriptors the listening socket stops accepting; it is tried again soon,
// when waiting connections may have gone.
constexpr int acceptRetryMs = 100;
constexpr qint64 evictionLogIntervalMs = 10000;

quint64 descriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return 1024;
    return quint64(limit.rlim_cur);
}

} // namespace

MessagingServer::MessagingServer(MessagingSettings settings, const Clock &clock, QObject *parent)
    : MessagingServer(std::move(settings), clock,
                      PendingConnections::forDescriptorLimit(descriptorLimit()), parent)
{
}

MessagingServer::MessagingServer(MessagingSettings settings, const Clock &clock,
                                 PendingConnections::Limits limits, QObject *parent)
    : QObject(parent)
    , m_settings(std::move(settings))
    , m_engine(clock, FileStore(m_settings.fileStorage), *this)
    , m_pending(limits)
    , m_requestMemory(m_settings.requestMemory)
{
    connect(&m_server, &QTcpServer::newConnection, this, &MessagingServer::acceptConnections);
    connect(&m_server, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        qCWarning(lcMessaging).noquote() << "cannot accept a connection:" << m_server.errorString();
        m_server.pauseAccepting();
        QTimer::singleShot(acceptRetryMs, this, &MessagingServer::resumeAccepting);
    });
}

MessagingServer::~MessagingServer()
{
    // Connections are children; make sure none reports back into a half-destroyed server.
    for (ServerConnection *connection : std::as_const(m_connections))
        disconnect(connection, nullptr, this, nullptr);
}

bool MessagingServer::listen()
{
    return m_server.listen(m_settings.listenAddress, m_settings.port);
}

void MessagingServer::resumeAccepting()
{
    m_server.resumeAccepting();
    acceptConnections(); // whatever queued meanwhile
}

void MessagingServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const quint32 sessionId = nextSessionId();
        const QHostAddress peer = socket->peerAddress();
        auto *connection =
            new ServerConnection(socket, sessionId, m_settings.secret, m_engine, this);
        m_connections.insert(sessionId, connection);
        connect(connection, &ServerConnection::finished, this, &MessagingServer::endSession);
        connect(connection, &ServerConnection::authenticated, this,
                [this](quint32 id) { m_pending.remove(id); });
        connect(connection, &ServerConnection::requestMemoryChanged, this,
                &MessagingServer::holdRequestMemory);
        makeRoom(m_pending.admit(sessionId, peer));
    }
}

void MessagingServer::makeRoom(const std::vector<quint32> &sessionIds)
{
    if (sessionIds.empty())
        return;
    if (!m_lastEvictionLog.isValid() || m_lastEvictionLog.hasExpired(evictionLogIntervalMs)) {
        qCWarning(lcMessaging) << "too many connections without authentication; closing the oldest";
        m_lastEvictionLog.start();
    }
    for (const quint32 sessionId : sessionIds)
        if (ServerConnection *connection = m_connections.value(sessionId))
            connection->abort();
}

void MessagingServer::holdRequestMemory(quint32 sessionId, qint64 bytes)
{
    if (!m_connections.contains(sessionId))
        return;
    const std::vector<quint32> closed = m_requestMemory.hold(sessionId, bytes);
    if (closed.empty())
        return;
    if (!m_lastMemoryLog.isValid() || m_lastMemoryLog.hasExpired(evictionLogIntervalMs)) {
        qCWarning(lcMessaging).noquote() << "unfinished requests would hold more than"
                                         << m_requestMemory.limit() / MessagingSettings::mebibyte
                                         << "MiB; closing the sessions holding the most";
        m_lastMemoryLog.start();
    }
    for (const quint32 id : closed)
        if (ServerConnection *connection = m_connections.value(id))
            connection->abort();
}

void MessagingServer::endSession(quint32 sessionId)
{
    m_pending.remove(sessionId);
    m_requestMemory.release(sessionId);
    ServerConnection *connection = m_connections.take(sessionId);
    if (!connection)
        return;
    m_engine.sessionEnded(sessionId);
    if (connection->isAuthenticated())
        qCInfo(lcMessaging) << "session" << sessionId << "ended";
    connection->deleteLater();
}

quint32 MessagingServer::nextSessionId()
{
    // 0 means "every client" and "the server"; ids in use are skipped after a wrap.
    do {
        ++m_lastSessionId;
    } while (m_lastSessionId == 0 || m_connections.contains(m_lastSessionId));
    return m_lastSessionId;
}

void MessagingServer::push(quint32 sessionId, const QByteArray &relayedMessage)
{
    if (ServerConnection *connection = m_connections.value(sessionId))
        connection->push(relayedMessage);
}

} // namespace core::messaging
