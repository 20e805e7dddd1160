#pragma once

#include "handheld/remote/server/JsonHttpServer.h"

#include <QObject>
#include <QSslSocket>

namespace handheld::remote {

// One device's HTTPS connection: reads one request at a time (request line,
// headers, a body of the announced length, at most the limit), hands it on
// and reads the next only after its answer, so a device cannot queue work or
// memory. The socket's read buffer is bounded as well, so unread bytes stay
// in the network instead of the server.
class JsonHttpConnection : public QObject
{
public:
    JsonHttpConnection(QSslSocket *socket, const JsonHttpServer::Handler &handler,
                       qint64 maxBodyBytes, QObject *parent = nullptr);

    // The longest request line with its headers.
    static constexpr qsizetype maxHeadBytes = 16 * 1024;

private:
    enum class State { Head, Body, Answering, Closing };

    void readAvailable();
    bool readHead();
    void dispatch();
    void answer(const QJsonObject &body, int status, bool close);
    void refuse(int status, const QString &text);

    QSslSocket *m_socket;
    JsonHttpServer::Handler m_handler;
    qint64 m_maxBodyBytes;
    State m_state = State::Head;
    QByteArray m_buffer;
    QByteArray m_method;
    QByteArray m_path;
    QByteArray m_token;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    quint64 m_request = 0; // the request an answer belongs to
};

} // namespace handheld::remote
