#pragma once

#include "handheld/remote/server/JsonHttpServer.h"

#include <QObject>
#include <QSslSocket>
#include <QTimer>

namespace handheld::remote {

// One device's HTTPS connection: reads one request at a time (request line,
// headers, a body of the announced length, at most the limit), hands it on
// and reads the next only after its answer, so a device cannot queue work or
// memory. The socket's read buffer is bounded as well, so unread bytes stay
// in the network instead of the server. A body is taken from the server's
// budget before it is read and given back with its answer; a connection
// waiting for a request longer than the idle time, or sending one slower than
// the request time, is closed.
class JsonHttpConnection : public QObject
{
public:
    JsonHttpConnection(QSslSocket *socket, const QHostAddress &peer, JsonHttpServer &server,
                       QObject *parent = nullptr);
    ~JsonHttpConnection() override;

    // The longest request line with its headers.
    static constexpr qsizetype maxHeadBytes = 16 * 1024;

private:
    enum class State { Head, Body, Answering, Closing };

    void readAvailable();
    void acknowledgeAtOnce();
    bool readHead();
    void dispatch();
    void answer(const QJsonObject &body, int status, bool close);
    void refuse(int status, const QString &text);
    void releaseBody();
    void timedOut();

    QSslSocket *m_socket;
    QHostAddress m_peer;
    JsonHttpServer &m_server;
    QTimer m_timer;
    State m_state = State::Head;
    qint64 m_reserved = 0; // bytes of the server's budget this request holds
    QByteArray m_buffer;
    QByteArray m_method;
    QByteArray m_path;
    QByteArray m_token;
    qint64 m_bodyLength = 0;
    qint64 m_jsonLength = -1; // the body's JSON part, -1 when the body is JSON alone
    bool m_keepAlive = true;
    quint64 m_request = 0; // the request an answer belongs to
};

} // namespace handheld::remote
