#include "core/messaging/MessagingServer.h"

#include "core/messaging/Logging.h"
#include "core/messaging/ServerConnection.h"

#include <QTcpSocket>

namespace core::messaging {

MessagingServer::MessagingServer(MessagingSettings settings, const Clock &clock, QObject *parent)
    : QObject(parent),
      m_settings(std::move(settings)),
      m_engine(clock, FileStore(m_settings.fileStorage), *this)
{
    connect(&m_server, &QTcpServer::newConnection, this, &MessagingServer::acceptConnections);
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

void MessagingServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        const quint32 sessionId = nextSessionId();
        auto *connection = new ServerConnection(socket, sessionId, m_settings.secret, m_engine, this);
        m_connections.insert(sessionId, connection);
        connect(connection, &ServerConnection::finished, this, &MessagingServer::endSession);
    }
}

void MessagingServer::endSession(quint32 sessionId)
{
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
