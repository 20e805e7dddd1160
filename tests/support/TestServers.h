#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace testsupport {

// The private SMTP server scripts/test.sh starts (VELMARIS_TEST_SMTP): host,
// port, login, its certificate and the folder of accepted messages.
struct SmtpServer
{
    QString host;
    int port = 0;
    QString user;
    QString password;
    QString certificate;
    QString store;
};

// The private HTTPS and HTTP server (VELMARIS_TEST_HTTP): its two ports, its
// certificate and the folder of stored requests (tests/http/http_server.py).
struct HttpServer
{
    int httpsPort = 0;
    int httpPort = 0;
    QString certificate;
    QString store;
};

// None outside scripts/test.sh.
std::optional<SmtpServer> smtpServer();
std::optional<HttpServer> httpServer();

// The messages the SMTP server stored for the recipient, whole, once the ones
// expected have arrived (or after three seconds).
QStringList mailsTo(const QString &store, const QString &recipient, int expected);

} // namespace testsupport
