#include "handheld/remote/server/JsonHttpServer.h"

#include <QHttpServerRequest>
#include <QJsonDocument>

using namespace Qt::StringLiterals;

namespace handheld::remote {

bool JsonHttpServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    if (request.method() != QHttpServerRequest::Method::Post)
        return false;
    const QByteArray header = request.value("Authorization");
    const QByteArray token = header.startsWith("Bearer ") ? header.mid(7).trimmed() : QByteArray();
    const QPointer<QTcpSocket> connection(socket);
    m_handler(request.url().path().split(u'/', Qt::SkipEmptyParts),
              QJsonDocument::fromJson(request.body()).object(), token,
              [connection](const QJsonObject &answer, int status) {
                  if (connection && connection->state() == QAbstractSocket::ConnectedState)
                      write(connection, answer, status);
              });
    return true;
}

void JsonHttpServer::missingHandler(const QHttpServerRequest &, QTcpSocket *socket)
{
    write(socket, {{u"error"_s, u"Not found"_s}}, 404);
}

void JsonHttpServer::write(QTcpSocket *socket, const QJsonObject &answer, int status)
{
    const QByteArray body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    const QByteArray reason = status == 200 ? "OK" : status == 401 ? "Unauthorized" : "Not Found";
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason
                  + "\r\nContent-Type: application/json\r\nContent-Length: "
                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
}

} // namespace handheld::remote
