#pragma once

#include "core/messaging/MessagingEngine.h"
#include "core/messaging/MessagingSettings.h"
#include "core/messaging/PendingConnections.h"
#include "core/messaging/PushTarget.h"
#include "core/messaging/RequestMemory.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QTcpServer>

namespace core {
class Clock;
}

namespace core::messaging {

class ServerConnection;

// Hosts the messaging engine on a TCP port: accepts connections, gives each a
// session id and ends the session's registrations when its connection ends.
// Connections that have not authenticated yet are bounded (PendingConnections),
// by default to a quarter of the descriptors the process may open; what the
// authenticated ones hold for unfinished requests is bounded in total
// (RequestMemory, MessagingSettings::requestMemory).
class MessagingServer : public QObject, public PushTarget
{
    Q_OBJECT

public:
    MessagingServer(MessagingSettings settings, const Clock &clock, QObject *parent = nullptr);
    MessagingServer(MessagingSettings settings, const Clock &clock,
                    PendingConnections::Limits limits, QObject *parent = nullptr);
    ~MessagingServer() override;

    bool listen();
    QString errorString() const { return m_server.errorString(); }
    QHostAddress serverAddress() const { return m_server.serverAddress(); }
    quint16 serverPort() const { return m_server.serverPort(); }
    const MessagingEngine &engine() const { return m_engine; }
    // Relays a message of the server's own (sender 0) to every session.
    void broadcastDataMessage(const QByteArray &data, quint32 messageId)
    {
        m_engine.broadcastDataMessage(data, 0, messageId);
    }

    void push(quint32 sessionId, const QByteArray &relayedMessage) override;

private:
    void acceptConnections();
    void endSession(quint32 sessionId);
    void makeRoom(const std::vector<quint32> &sessionIds);
    void holdRequestMemory(quint32 sessionId, qint64 bytes);
    void resumeAccepting();
    quint32 nextSessionId();

    MessagingSettings m_settings;
    MessagingEngine m_engine;
    QTcpServer m_server;
    QHash<quint32, ServerConnection *> m_connections;
    PendingConnections m_pending;
    RequestMemory m_requestMemory;
    QElapsedTimer m_lastEvictionLog;
    QElapsedTimer m_lastMemoryLog;
    quint32 m_lastSessionId = 0;
};

} // namespace core::messaging
