#pragma once

#include <QHash>
#include <QHostAddress>
#include <QJsonObject>
#include <QSslServer>
#include <QStringList>
#include <QTimer>

#include <functional>

namespace handheld::remote {

// An HTTPS server whose every request is a POST of JSON answered by JSON,
// possibly later: the answer goes to the connection only while it is still
// open, so a device that left before its answer costs nothing. A request
// with the header "X-Json-Length: n" carries its JSON in the body's first n
// bytes and raw bytes after it (a photo or a voice note), so large items
// travel without Base64 or JSON escaping. Our own reading of HTTP, so that
// a body is measured by its announced length before any of it is kept: a
// longer one is refused and the connection closed.
//
// What a client can hold is bounded: the body of a request without a known
// session is small, the bodies buffered at once share one budget, a
// connection lives only while requests arrive in time, and the connections
// of one address and of all are capped (accepting pauses at the cap, so the
// descriptor limit is never reached).
class JsonHttpServer : public QObject
{
public:
    using Reply = std::function<void(const QJsonObject &answer, int status)>;
    struct Request
    {
        QStringList path;
        QJsonObject body;
        QByteArray bytes; // what follows the JSON in the body, empty without X-Json-Length
        QByteArray token; // the bearer token, empty without one
        QHostAddress peer;
    };
    using Handler = std::function<void(const Request &request, const Reply &reply)>;
    // Whether the token belongs to a session: only then may a body be large.
    using SessionCheck = std::function<bool(const QByteArray &token)>;

    struct Limits
    {
        qint64 maxBodyBytes = 24 * 1024 * 1024;
        qint64 maxBodyBytesWithoutSession = 64 * 1024;
        // Bodies of all connections being read or served at once.
        qint64 bufferedBytes = 96 * 1024 * 1024;
        int maxConnections = 500;
        int maxConnectionsPerAddress = 30;
        // A connection without a request this long closes; a request must
        // arrive whole within the request time.
        int idleMs = 30000;
        int requestMs = 120000;
    };

    JsonHttpServer(Handler handler, SessionCheck hasSession, Limits limits,
                   QObject *parent = nullptr);

    void sslSetup(const QSslConfiguration &configuration);
    // The port listened on, 0 when not.
    quint16 listen(const QHostAddress &address, quint16 port);

    const Limits &limits() const { return m_limits; }
    // The body limit for a request with this token.
    qint64 bodyLimit(const QByteArray &token) const;
    // Takes bytes of the shared budget; false when they are not left.
    bool reserve(qint64 bytes);
    void release(qint64 bytes);
    const Handler &handler() const { return m_handler; }

private:
    void acceptConnections();
    void closed(const QHostAddress &peer);
    void updateAccepting();

    Handler m_handler;
    SessionCheck m_hasSession;
    Limits m_limits;
    QSslServer m_server;
    qint64 m_reserved = 0;
    int m_open = 0;
    QHash<QHostAddress, int> m_perAddress;
    // Accepting again a moment after the system refused a descriptor.
    QTimer m_retryAccept;
};

} // namespace handheld::remote
