#include "handheld/remote/server/JsonHttpServer.h"

#include "handheld/remote/server/JsonHttpConnection.h"

namespace handheld::remote {

JsonHttpServer::JsonHttpServer(Handler handler, qint64 maxBodyBytes, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
    , m_maxBodyBytes(maxBodyBytes)
{
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
            &JsonHttpServer::acceptConnections);
}

void JsonHttpServer::sslSetup(const QSslConfiguration &configuration)
{
    m_server.setSslConfiguration(configuration);
}

quint16 JsonHttpServer::listen(const QHostAddress &address, quint16 port)
{
    return m_server.listen(address, port) ? m_server.serverPort() : 0;
}

void JsonHttpServer::acceptConnections()
{
    while (QTcpSocket *socket = m_server.nextPendingConnection()) {
        if (auto *ssl = qobject_cast<QSslSocket *>(socket))
            new JsonHttpConnection(ssl, m_handler, m_maxBodyBytes, this);
        else
            socket->deleteLater();
    }
}

} // namespace handheld::remote
