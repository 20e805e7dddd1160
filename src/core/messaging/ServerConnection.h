#pragma once

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/UploadReceiver.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <optional>

class QTcpSocket;

namespace core::messaging {

class MessagingEngine;

// One client connection of the messaging server; the connection is the session.
// Nothing is served before the client has proved the shared secret; the welcome
// then proves it back. Requests are read whole up to a small size; uploads go
// to the store as they arrive.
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
    // Closes the connection without a log line (the server logs why, once).
    void abort();

Q_SIGNALS:
    void authenticated(quint32 sessionId);
    void finished(quint32 sessionId);
    // What an authenticated session holds for requests not yet whole, when it
    // changed after a read.
    void requestMemoryChanged(quint32 sessionId, qint64 bytes);

private:
    void readFrames();
    bool repliesPending() const;
    void authenticate(const Frame &frame);
    bool receiveUpload();
    void serve(const Frame &frame);
    void send(const Frame &frame);
    void drop(const char *reason);
    void reportRequestMemory();

    QTcpSocket *m_socket;
    quint32 m_sessionId;
    QByteArray m_secret;
    QByteArray m_challenge;
    MessagingEngine &m_engine;
    FrameDecoder m_decoder{Frame::maxBufferedRequest};
    std::optional<UploadReceiver> m_upload;
    QTimer m_authTimeout;
    QString m_peer;
    qint64 m_reportedMemory = 0;
    bool m_authenticated = false;
    bool m_dropWarned = false;
};

} // namespace core::messaging
