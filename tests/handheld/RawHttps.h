#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QSslSocket>

namespace handheldtest {

// A device speaking the service's HTTP by hand, for requests the client
// would never send: bodies announced and not sent, many at once.
class RawHttps
{
public:
    // Connects to the server and completes the handshake; false when it did not.
    bool open(quint16 port, int timeoutMs = 5000);
    // The head of a POST to the call, announcing that many body bytes; with
    // jsonBytes, the body's JSON is that long and raw bytes follow it.
    void sendHead(const QString &call, qint64 bodyBytes, const QByteArray &token = {},
                  qint64 jsonBytes = -1);
    void sendBody(const QByteArray &bytes);
    void post(const QString &call, const QJsonObject &body, const QByteArray &token = {});
    // The body's JSON, then the bytes.
    void post(const QString &call, const QJsonObject &body, const QByteArray &bytes,
              const QByteArray &token);
    // The status and body of the next answer; status 0 when none came in time.
    struct Answer
    {
        int status = 0;
        QJsonObject body;
    };
    Answer answer(int timeoutMs = 5000);
    // The session token the user's login answers; empty when it failed.
    static QByteArray loginToken(quint16 port, const QString &name, const QString &password);
    bool isOpen() const { return m_socket.state() == QAbstractSocket::ConnectedState; }
    QSslSocket &socket() { return m_socket; }

private:
    QSslSocket m_socket;
    QByteArray m_read;
};

} // namespace handheldtest
