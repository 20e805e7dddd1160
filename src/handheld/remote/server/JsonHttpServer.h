#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QSslServer>
#include <QStringList>

#include <functional>

namespace handheld::remote {

// An HTTPS server whose every request is a POST of JSON answered by JSON,
// possibly later: the answer goes to the connection only while it is still
// open, so a device that left before its answer costs nothing. Our own
// reading of HTTP, so that a body is measured by its announced length before
// any of it is kept: a longer one is refused and the connection closed.
class JsonHttpServer : public QObject
{
public:
    using Reply = std::function<void(const QJsonObject &answer, int status)>;
    struct Request
    {
        QStringList path;
        QJsonObject body;
        QByteArray token; // the bearer token, empty without one
        QHostAddress peer;
    };
    using Handler = std::function<void(const Request &request, const Reply &reply)>;

    JsonHttpServer(Handler handler, qint64 maxBodyBytes, QObject *parent = nullptr);

    void sslSetup(const QSslConfiguration &configuration);
    // The port listened on, 0 when not.
    quint16 listen(const QHostAddress &address, quint16 port);

private:
    void acceptConnections();

    Handler m_handler;
    qint64 m_maxBodyBytes;
    QSslServer m_server;
};

} // namespace handheld::remote
