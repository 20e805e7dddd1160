#include "core/messaging/LocalServerLauncher.h"

#include "core/messaging/FrameDecoder.h"
#include "core/messaging/Logging.h"
#include "core/messaging/MessagingSettings.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTcpSocket>
#include <QThread>

namespace core::messaging {

LocalServerLauncher::LocalServerLauncher(QString serverProgram)
    : m_serverProgram(std::move(serverProgram))
{
}

QString LocalServerLauncher::defaultServerProgram()
{
    return QCoreApplication::applicationDirPath() + u"/velmaris-server";
}

bool LocalServerLauncher::answers(quint16 port, int timeoutMs)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress(QHostAddress::LocalHost), port);
    const QDeadlineTimer deadline(timeoutMs);
    if (!socket.waitForConnected(int(deadline.remainingTime())))
        return false;
    FrameDecoder decoder;
    while (!deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
        decoder.append(socket.readAll());
        if (const auto frame = decoder.next())
            return frame->kind == Frame::Kind::Challenge;
        if (decoder.failed())
            return false;
    }
    return false;
}

void LocalServerLauncher::setRetries(int attempts, int delayMs)
{
    m_attempts = attempts;
    m_delayMs = delayMs;
}

LocalServerLauncher::Outcome LocalServerLauncher::ensureRunning(QSettings &settings) const
{
    MessagingSettings::ensureSecret(settings);
    const quint16 port = MessagingSettings::load(settings).port;
    if (answers(port, 1000))
        return {true, 0};

    // The server outlives this program: its log goes beside the settings file.
    QProcess process;
    process.setProgram(m_serverProgram);
    process.setArguments({QStringLiteral("--config"), settings.fileName(), QStringLiteral("--listen"),
                          QStringLiteral("127.0.0.1")});
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QFileInfo(settings.fileName()).absolutePath() + u"/velmaris-server.log",
                                 QIODevice::Append);
    qint64 pid = 0;
    if (!process.startDetached(&pid)) {
        qCWarning(lcMessaging) << "cannot start" << m_serverProgram;
        return {false, 0};
    }
    for (int attempt = 0; attempt < m_attempts; ++attempt) {
        if (answers(port, m_delayMs))
            return {true, pid};
        QThread::msleep(m_delayMs);
    }
    return {false, pid};
}

} // namespace core::messaging
