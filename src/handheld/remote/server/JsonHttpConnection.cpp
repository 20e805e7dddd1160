/*
 * Runs one TLS connection as a state machine: Head collects a request's head, Body waits for its
 * announced length, Answering waits for the handler's reply, and Closing lets the last answer go
 * out. readAvailable drives the first two on arriving bytes and is queued again after an answer
 * that keeps the connection open. m_buffer holds first the head and then the body. The body's
 * length is reserved in the server's budget once the head has passed its checks, and goes back
 * with the answer or, failing that, in the destructor.
 */
#include "handheld/remote/server/JsonHttpConnection.h"

#include <QJsonDocument>
#include <QPointer>
#include <QUrl>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

using namespace Qt::StringLiterals;

namespace handheld::remote {

namespace {

// Bytes the socket holds unread; past it the network itself waits.
constexpr qint64 socketBufferBytes = 64 * 1024;

QByteArray reasonOf(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 411: return "Length Required";
    case 413: return "Payload Too Large";
    case 429: return "Too Many Requests";
    case 503: return "Service Unavailable";
    default: return "Error";
    }
}

} // namespace

JsonHttpConnection::JsonHttpConnection(QSslSocket *socket, const QHostAddress &peer,
                                       JsonHttpServer &server, QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_peer(peer)
    , m_server(server)
{
    // The socket becomes a child, so it is deleted with the connection.
    m_socket->setParent(this);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &JsonHttpConnection::timedOut);
    // Started before the first read: readHead replaces the idle time with the request time at the
    // first byte, and a later start would undo that.
    m_timer.start(m_server.limits().idleMs);
    m_socket->setReadBufferSize(socketBufferBytes);
    // Each answer is one write; the device waits for it whole.
    m_socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(m_socket, &QSslSocket::readyRead, this, &JsonHttpConnection::readAvailable);
    // The signal can come while a method of this object is still running, so the deletion waits
    // for the event loop.
    connect(m_socket, &QSslSocket::disconnected, this, &QObject::deleteLater);
    // Bytes that arrived before readyRead was connected bring no new signal, so they are read now.
    readAvailable();
}

JsonHttpConnection::~JsonHttpConnection()
{
    releaseBody();
}

void JsonHttpConnection::releaseBody()
{
    // Zeroing the amount makes a second call harmless: after answer has returned 5000 bytes, the
    // destructor returns 0.
    m_server.release(std::exchange(m_reserved, 0));
}

void JsonHttpConnection::acknowledgeAtOnce()
{
#ifdef TCP_QUICKACK
    // The device's client sends a request's head and body in several small
    // writes and waits for each to be acknowledged before the next (Nagle);
    // the system's delayed acknowledgement then stalls every upload by 40 ms.
    // The switch lasts only until the system decides again, so it is set
    // whenever bytes arrive.
    const int on = 1;
    setsockopt(int(m_socket->socketDescriptor()), IPPROTO_TCP, TCP_QUICKACK, &on, sizeof on);
#endif
}

void JsonHttpConnection::timedOut()
{
    if (m_state == State::Head && m_buffer.isEmpty()) {
        // Idle between requests: nobody is waiting for an answer.
        m_state = State::Closing;
        m_socket->disconnectFromHost();
    } else if (m_state == State::Head || m_state == State::Body) {
        // The answer restarts the timer in state Closing, so a client that ignores the 408 comes
        // back here after the idle time and is aborted.
        refuse(408, u"Požadavek nedorazil včas"_s);
    } else if (m_state == State::Closing) {
        m_socket->abort(); // a client that does not take its last answer
    }
}

void JsonHttpConnection::readAvailable()
{
    acknowledgeAtOnce();
    // One pass can take a request from head to dispatch. A handler that replies within the call
    // leaves the state at Head, and the loop goes on with the next request; otherwise the state is
    // Answering and the loop ends there.
    for (;;) {
        if (m_state == State::Head) {
            if (!readHead())
                return;
        }
        if (m_state != State::Body)
            return;
        const qint64 missing = m_bodyLength - m_buffer.size();
        // Reads no further than this body, so the start of a following request stays in the
        // socket. A body of length 0 skips the read and is dispatched at once.
        if (missing > 0)
            m_buffer += m_socket->read(missing);
        if (m_buffer.size() < m_bodyLength)
            return;
        dispatch();
    }
}

// Returns true only with the state moved to Body; false means that more bytes are needed or that
// the request was refused.
bool JsonHttpConnection::readHead()
{
    while (m_socket->canReadLine() || m_socket->bytesAvailable() > 0) {
        if (m_buffer.isEmpty()) // the request's time runs from its first byte
            m_timer.start(m_server.limits().requestMs);
        if (m_buffer.size() >= maxHeadBytes) {
            refuse(400, u"Hlavička požadavku je příliš dlouhá"_s);
            return false;
        }
        // The check above leaves room for at least one byte, so the limit never reaches 0, which
        // readLine takes as no limit. An unfinished line is returned too and completed on a later
        // pass, which is why the end of the head is sought in the whole buffer.
        const QByteArray line = m_socket->readLine(maxHeadBytes - m_buffer.size() + 1);
        if (line.isEmpty())
            return false;
        m_buffer += line;
        if (!m_buffer.endsWith("\r\n\r\n") && m_buffer != "\r\n")
            continue;
        if (m_buffer == "\r\n") { // blank lines between requests
            m_buffer.clear();
            continue;
        }
        const QList<QByteArray> lines = m_buffer.split('\n');
        const QList<QByteArray> requestLine = lines.first().trimmed().split(' ');
        if (requestLine.size() != 3 || !requestLine.at(2).startsWith("HTTP/1.")) {
            refuse(400, u"Chybný požadavek"_s);
            return false;
        }
        m_method = requestLine.at(0);
        m_path = requestLine.at(1);
        // HTTP/1.1 keeps the connection open by default and 1.0 does not; a Connection header
        // below can change either.
        m_keepAlive = requestLine.at(2) != "HTTP/1.0";
        // These fields outlive a request. Without the reset, a request without a token would run
        // under the previous one's.
        m_token.clear();
        m_bodyLength = 0;
        m_jsonLength = -1;
        bool chunked = false;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray header = lines.at(i).trimmed();
            const qsizetype colon = header.indexOf(':');
            // Skips lines without a header name, among them the empty ones that end the head.
            if (colon <= 0)
                continue;
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "content-length") {
                bool ok = false;
                // The flag catches text that is no number and values too large for 64 bits; a
                // negative number parses and needs its own test.
                m_bodyLength = value.toLongLong(&ok);
                if (!ok || m_bodyLength < 0) {
                    refuse(400, u"Chybná délka požadavku"_s);
                    return false;
                }
            } else if (name == "x-json-length") {
                bool ok = false;
                m_jsonLength = value.toLongLong(&ok);
                if (!ok || m_jsonLength < 0) {
                    refuse(400, u"Chybná délka požadavku"_s);
                    return false;
                }
            } else if (name == "transfer-encoding") {
                chunked = true;
            } else if (name == "authorization" && value.startsWith("Bearer ")) {
                m_token = value.mid(7).trimmed();
            } else if (name == "connection") {
                const QByteArray option = value.toLower();
                if (option == "close")
                    m_keepAlive = false;
                else if (option == "keep-alive")
                    m_keepAlive = true;
            }
        }
        // Only a body whose length is known beforehand can be refused before it is read.
        if (chunked) {
            refuse(411, u"Požadavek musí udat svou délku"_s);
            return false;
        }
        // dispatch cuts the body at this position, so it must lie within the body. The -1 of a
        // body without the header passes.
        if (m_jsonLength > m_bodyLength) {
            refuse(400, u"Chybná délka požadavku"_s);
            return false;
        }
        // Needs the token, so it waits until all headers are read. It also bounds the length
        // before reserve adds it to the shared sum.
        if (m_bodyLength > m_server.bodyLimit(m_token)) {
            refuse(413, u"Požadavek je příliš velký"_s);
            return false;
        }
        if (!m_server.reserve(m_bodyLength)) {
            refuse(503, u"Server je právě přetížen. Zkuste to znovu později."_s);
            return false;
        }
        // Recorded only once granted, so the refusals above give nothing back.
        m_reserved = m_bodyLength;
        m_buffer.clear();
        m_buffer.reserve(m_bodyLength);
        m_state = State::Body;
        return true;
    }
    return false;
}

void JsonHttpConnection::dispatch()
{
    // Set before the handler is called, because its reply may come within the call and is accepted
    // only in this state.
    m_state = State::Answering;
    m_timer.stop();
    const quint64 request = ++m_request;
    QByteArray body = std::exchange(m_buffer, {});
    // The body has been read by now, so the next request starts at the right byte and the
    // connection can stay open.
    if (m_method != "POST") {
        answer({{u"error"_s, u"Not found"_s}}, 404, false);
        return;
    }
    QByteArray bytes;
    // With 1000 bytes and X-Json-Length 200, body gets the first 200 and bytes the other 800.
    // Without the header the whole body is JSON and bytes stays empty.
    if (m_jsonLength >= 0) {
        // Dropping the JSON's bytes from the front moves no byte of the item.
        bytes = std::move(body);
        body = bytes.first(m_jsonLength);
        bytes.remove(0, m_jsonLength);
    }
    JsonHttpServer::Request parsed{
        QUrl(QString::fromLatin1(m_path)).path().split(u'/', Qt::SkipEmptyParts),
        QJsonDocument::fromJson(body).object(), std::move(bytes), m_token, m_peer};
    const QPointer<JsonHttpConnection> self(this);
    m_server.handler()(parsed, [self, request](const QJsonObject &reply, int status) {
        // The reply may come late or twice. The pointer is null once the connection is deleted,
        // the state rejects a second reply, and the number rejects one for an earlier request
        // while a later one is being served.
        if (self && self->m_request == request && self->m_state == State::Answering
            && self->m_socket->state() == QAbstractSocket::ConnectedState)
            self->answer(reply, status, false);
    });
}

void JsonHttpConnection::answer(const QJsonObject &reply, int status, bool close)
{
    releaseBody();
    const bool keepAlive = m_keepAlive && !close;
    const QByteArray body = QJsonDocument(reply).toJson(QJsonDocument::Compact);
    m_socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonOf(status)
                    + "\r\nContent-Type: application/json\r\nContent-Length: "
                    + QByteArray::number(body.size())
                    + (keepAlive ? "\r\n\r\n" : "\r\nConnection: close\r\n\r\n") + body);
    if (!keepAlive) {
        m_state = State::Closing;
        m_timer.start(m_server.limits().idleMs);
        // Closes only after the written answer has been sent; the timer just started bounds that
        // wait.
        m_socket->disconnectFromHost();
        return;
    }
    // The next read is queued below rather than called, since this may be running inside
    // readAvailable's own loop.
    m_state = State::Head;
    m_timer.start(m_server.limits().idleMs);
    // A request that arrived meanwhile waits in the socket.
    QMetaObject::invokeMethod(this, &JsonHttpConnection::readAvailable, Qt::QueuedConnection);
}

void JsonHttpConnection::refuse(int status, const QString &text)
{
    // The rest of a refused request may still be unread and would be taken for the next head, so
    // the answer always closes.
    m_buffer.clear();
    answer({{u"error"_s, text}}, status, true);
}

} // namespace handheld::remote
