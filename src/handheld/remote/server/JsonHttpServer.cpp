/*
 * Accepts TLS connections, wraps each in a JsonHttpConnection and keeps the counts and the byte
 * budget they share. Every accepted connection raises the total and its address's count, and its
 * destroyed signal lowers both through closed. updateAccepting then decides from the total and the
 * retry timer whether the listener takes more.
 */
#include "handheld/remote/server/JsonHttpServer.h"

#include "handheld/remote/server/JsonHttpConnection.h"

using namespace std::chrono_literals;

namespace handheld::remote {

namespace {

QHostAddress plainAddress(const QHostAddress &address)
{
    // A dual-stack socket reports IPv4 peers as ::ffff:a.b.c.d.
    bool isV4 = false;
    const quint32 v4 = address.toIPv4Address(&isV4);
    return isV4 ? QHostAddress(v4) : address;
}

} // namespace

JsonHttpServer::JsonHttpServer(Handler handler, SessionCheck hasSession, Limits limits,
                               QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_hasSession(std::move(hasSession))
    , m_limits(limits)
{
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
            &JsonHttpServer::acceptConnections);
    // Out of descriptors the server has paused itself; it tries again later
    // instead of waking up for the same refusal.
    m_retryAccept.setSingleShot(true);
    m_retryAccept.setInterval(500ms);
    connect(&m_server, &QTcpServer::acceptError, this, [this] { m_retryAccept.start(); });
    connect(&m_retryAccept, &QTimer::timeout, this, &JsonHttpServer::updateAccepting);
}

void JsonHttpServer::sslSetup(const QSslConfiguration &configuration)
{
    m_server.setSslConfiguration(configuration);
}

quint16 JsonHttpServer::listen(const QHostAddress &address, quint16 port)
{
    // With port 0 the system picks one, so the port is read back from the listener.
    return m_server.listen(address, port) ? m_server.serverPort() : 0;
}

qint64 JsonHttpServer::bodyLimit(const QByteArray &token) const
{
    // An empty token gets the small limit without asking the session check.
    return !token.isEmpty() && m_hasSession(token) ? m_limits.maxBodyBytes
                                                   : m_limits.maxBodyBytesWithoutSession;
}

bool JsonHttpServer::reserve(qint64 bytes)
{
    // All or nothing: with 90 of 96 MB taken, a body of 10 MB is refused and the sum stays at 90.
    // Each success needs one release of the same amount.
    if (m_reserved + bytes > m_limits.bufferedBytes)
        return false;
    m_reserved += bytes;
    return true;
}

void JsonHttpServer::release(qint64 bytes)
{
    m_reserved -= bytes;
}

void JsonHttpServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        auto *ssl = qobject_cast<QSslSocket *>(socket);
        const QHostAddress peer = plainAddress(socket->peerAddress());
        // The lookup creates a zero entry for a new address; the refusal below removes it again,
        // so refused peers leave none behind.
        int &fromPeer = m_perAddress[peer];
        if (!ssl || fromPeer >= m_limits.maxConnectionsPerAddress) {
            if (fromPeer == 0)
                m_perAddress.remove(peer);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++fromPeer;
        ++m_open;
        auto *connection = new JsonHttpConnection(ssl, peer, *this, this);
        // The address is captured by value, because the connection can no longer be asked for it
        // when the signal arrives.
        connect(connection, &QObject::destroyed, this, [this, peer] { closed(peer); });
    }
    updateAccepting();
}

void JsonHttpServer::closed(const QHostAddress &peer)
{
    --m_open;
    // Dropping the entry at zero keeps the table to addresses with open connections.
    if (const auto it = m_perAddress.find(peer); it != m_perAddress.end() && --*it <= 0)
        m_perAddress.erase(it);
    updateAccepting();
}

void JsonHttpServer::updateAccepting()
{
    if (m_open >= m_limits.maxConnections) {
        m_server.pauseAccepting();
    } else if (!m_retryAccept.isActive()) {
        // While the retry timer runs, a closing connection does not resume accepting early. The
        // timer's own timeout comes back here with the timer inactive.
        m_server.resumeAccepting();
    }
}

} // namespace handheld::remote
