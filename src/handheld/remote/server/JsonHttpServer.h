#pragma once

#include <QAbstractHttpServer>
#include <QJsonObject>
#include <QPointer>
#include <QTcpSocket>

#include <functional>

namespace handheld::remote {

// An HTTPS server whose every request is a POST of JSON answered by JSON,
// possibly later: the answer goes to the connection only while it is still
// open, so a device that left before its answer costs nothing.
class JsonHttpServer : public QAbstractHttpServer
{
public:
    using Reply = std::function<void(const QJsonObject &answer, int status)>;
    // path segments, the parsed body, the bearer token, and how to answer
    using Handler = std::function<void(const QStringList &path, const QJsonObject &body,
                                       const QByteArray &token, const Reply &reply)>;

    explicit JsonHttpServer(Handler handler, QObject *parent = nullptr)
        : QAbstractHttpServer(parent)
        , m_handler(std::move(handler))
    {
    }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    static void write(QTcpSocket *socket, const QJsonObject &answer, int status);

    Handler m_handler;
};

} // namespace handheld::remote
