#pragma once

#include "core/messaging/FrameDecoder.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

class QTcpSocket;

namespace core::messaging {

class MessagingEngine;

// One client connection of the messaging server; the connection is the session.
// Nothing is served before the client has proved the shared secret.
class ServerConnection : public QObject
{
    Q_OBJECT

public:
    // Takes ownership of the socket.
    ServerConnection(QTcpSocket *socket, quint32 sessionId, QByteArray secret,
                     MessagingEngine &engine, QObject *parent = nullptr);

    quint32 sessionId() const { return m_sessionId; }
    bool isAuthenticated() const { return m_authenticated; }
    void push(const QByteArray &relayedMessage);

Q_SIGNALS:
    void finished(quint32 sessionId);

private:
    void readFrames();
    bool repliesPending() const;
    void authenticate(const Frame &frame);
    void serve(const Frame &frame);
    void send(const Frame &frame);
    void drop(const char *reason);

    QTcpSocket *m_socket;
    quint32 m_sessionId;
    QByteArray m_secret;
    QByteArray m_challenge;
    MessagingEngine &m_engine;
    FrameDecoder m_decoder;
    QTimer m_authTimeout;
    QString m_peer;
    bool m_authenticated = false;
    bool m_dropWarned = false;
};

} // namespace core::messaging
