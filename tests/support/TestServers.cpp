#include "TestServers.h"

#include <QStringList>

namespace testsupport {

namespace {

QStringList parts(const char *variable)
{
    return qEnvironmentVariable(variable).split(u' ', Qt::SkipEmptyParts);
}

} // namespace

std::optional<SmtpServer> smtpServer()
{
    const QStringList p = parts("VELMARIS_TEST_SMTP");
    if (p.size() != 6)
        return std::nullopt;
    return SmtpServer{p[0], p[1].toInt(), p[2], p[3], p[4], p[5]};
}

std::optional<HttpServer> httpServer()
{
    const QStringList p = parts("VELMARIS_TEST_HTTP");
    if (p.size() != 4)
        return std::nullopt;
    return HttpServer{p[0].toInt(), p[1].toInt(), p[2], p[3]};
}

} // namespace testsupport
