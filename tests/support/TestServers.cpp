/*
 * Reads the servers' settings from space-separated environment variables and polls a mail folder
 * until the expected messages are in it.
 */
#include "TestServers.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>
#include <QThread>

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
    // An unset variable gives no parts and so no server.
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

QStringList mailsTo(const QString &store, const QString &recipient, int expected)
{
    QElapsedTimer timer;
    timer.start();
    QStringList mails;
    do {
        // Each pass reads the whole folder again, so mails from the pass before must go.
        mails.clear();
        const QDir folder(store);
        for (const QString &name :
             folder.entryList({QStringLiteral("*.eml")}, QDir::Files, QDir::Name)) {
            QFile file(folder.filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            // Matches the first line alone; a recipient named further down does not count.
            if (text.section(u'\n', 0, 0).contains(recipient))
                mails << text;
        }
        if (mails.size() >= expected)
            break;
        QThread::msleep(50);
    } while (timer.elapsed() < 3000);
    // May hold fewer than expected after the time is up.
    return mails;
}

} // namespace testsupport
