/*
 * Speaks HTTP/1.1 over a TLS socket by writing request text itself and cutting answers out of a
 * receive buffer. A caller opens the connection first, then sends a head and a body, apart or
 * through one of the posts, and then reads answers in the order they arrive. Bytes read beyond one
 * answer stay in m_read for the next call. The announced lengths are not compared with what is
 * sent, which is what lets a test tear a request in half.
 */
#include "RawHttps.h"

#include "HandheldServer.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QSslCertificate>
#include <QSslConfiguration>

using namespace Qt::StringLiterals;

namespace handheldtest {

bool RawHttps::open(quint16 port, int timeoutMs)
{
    QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
    ssl.addCaCertificates(QSslCertificate::fromPath(certificate().certificateFile));
    m_socket.setSslConfiguration(ssl);
    // The connection goes to the loopback address, while the certificate is checked against the
    // name localhost.
    m_socket.connectToHostEncrypted(u"127.0.0.1"_s, port, u"localhost"_s);
    if (!m_socket.waitForEncrypted(timeoutMs))
        return false;
    // The handshake's last message goes out now, not with the first request.
    m_socket.flush();
    return true;
}

void RawHttps::sendHead(const QString &call, qint64 bodyBytes, const QByteArray &token,
                        qint64 jsonBytes)
{
    // A negative jsonBytes leaves X-Json-Length out; 0 is still sent, as a JSON part of no bytes.
    m_socket.write("POST /nexusdb/" + HandheldServer::alias.toLatin1() + '/' + call.toLatin1()
                   + " HTTP/1.1\r\nHost: localhost\r\nContent-Type: application/json\r\n"
                   + (token.isEmpty() ? QByteArray() : "Authorization: Bearer " + token + "\r\n")
                   + (jsonBytes < 0 ? QByteArray()
                                    : "X-Json-Length: " + QByteArray::number(jsonBytes) + "\r\n")
                   + "Content-Length: " + QByteArray::number(bodyBytes) + "\r\n\r\n");
    m_socket.flush();
}

void RawHttps::sendBody(const QByteArray &bytes)
{
    m_socket.write(bytes);
    m_socket.flush();
}

void RawHttps::post(const QString &call, const QJsonObject &body, const QByteArray &token)
{
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    sendHead(call, bytes.size(), token);
    sendBody(bytes);
}

void RawHttps::post(const QString &call, const QJsonObject &body, const QByteArray &bytes,
                    const QByteArray &token)
{
    const QByteArray json = QJsonDocument(body).toJson(QJsonDocument::Compact);
    // Content-Length covers both parts and X-Json-Length the first: 30 bytes of JSON with 100 raw
    // bytes are announced as 130 and 30.
    sendHead(call, json.size() + bytes.size(), token, json.size());
    sendBody(json + bytes);
}

RawHttps::Answer RawHttps::answer(int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        const qsizetype headEnd = m_read.indexOf("\r\n\r\n");
        if (headEnd >= 0) {
            const QByteArray head = m_read.left(headEnd);
            const qsizetype at = head.toLower().indexOf("content-length:");
            // 15 is the length of "content-length:"; without that field the answer counts as
            // having no body.
            const qint64 length = at < 0
                ? 0
                : head.mid(at + 15, head.indexOf("\r\n", at) - at - 15).trimmed().toLongLong();
            if (m_read.size() >= headEnd + 4 + length) {
                Answer answer{head.split(' ').value(1).toInt(),
                              QJsonDocument::fromJson(m_read.mid(headEnd + 4, length)).object()};
                m_read.remove(0, headEnd + 4 + length);
                return answer;
            }
        }
        // Checked after the parsing above, so an answer already buffered is returned even when the
        // server has closed the connection or the time is up.
        if (deadline.hasExpired()
            || (m_socket.state() != QAbstractSocket::ConnectedState
                && m_socket.bytesAvailable() == 0))
            return {};
        if (m_socket.bytesAvailable() == 0)
            m_socket.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
        m_read += m_socket.readAll();
    }
}

QByteArray RawHttps::loginToken(quint16 port, const QString &name, const QString &password)
{
    RawHttps login;
    if (!login.open(port))
        return {};
    login.post(u"login"_s, {{u"name"_s, name}, {u"password"_s, password}});
    return login.answer().body.value(u"token"_s).toString().toLatin1();
}

} // namespace handheldtest
