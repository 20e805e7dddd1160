#pragma once

#include <QByteArray>
#include <QString>

namespace core::services {

// A proxy between the program and the outside; no host means none.
struct HttpProxy
{
    QString host;
    int port = 0;
    QString user; // blank: no credentials are sent
    QString password;
    bool basicAuthentication = false; // otherwise the method the proxy offers
};

struct HttpRequest
{
    QString url;
    QByteArray body; // POSTed when a content type is given, else a GET
    QByteArray contentType;
    QString caFile; // trusted certificates; empty: the system's
    HttpProxy proxy;
    int timeoutMs = 30000;
};

struct HttpResponse
{
    int status = 0;
    QByteArray body;
};

// One HTTP(S) request. HTTPS uses TLS 1.2 or later with the server's
// certificate and name checked. Throws std::runtime_error when no answer came
// (the text never holds a password); any status is an answer.
class HttpClient
{
public:
    // Answers larger than this are refused.
    static constexpr qsizetype maxBody = 1024 * 1024;

    virtual ~HttpClient() = default;
    virtual HttpResponse send(const HttpRequest &request) = 0;
};

} // namespace core::services
