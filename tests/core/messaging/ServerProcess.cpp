/*
 * Runs the server binary as a child process and follows it through its log file. The constructor
 * writes the settings file that start() passes with --config; start() then reads the log until the
 * port appears there, and stop() or the destructor ends the process. A descriptor limit has to be
 * set before start(), which hands it to the child at launch.
 */
#include "ServerProcess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <sys/resource.h>

ServerProcess::ServerProcess()
{
    QDir(m_dir.path()).mkdir(QStringLiteral("store"));
    QSettings settings(configFile(), QSettings::IniFormat);
    settings.setValue(QStringLiteral("Messaging/Secret"), QString::fromLatin1(secret));
    settings.setValue(QStringLiteral("Messaging/FileStorage"), storeFolder());
}

ServerProcess::~ServerProcess()
{
    if (m_process.state() != QProcess::NotRunning) {
        // The process must be gone before m_dir, which holds its log and store, is removed.
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool ServerProcess::start(quint16 port)
{
    // A file, not a pipe: a server logging many sessions never blocks on a full pipe.
    // A restart appends to the same log: only what this start writes counts,
    // so note where it begins before the server can write anything.
    const qsizetype logStart = log().size();
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(logFile(), QIODevice::Append);
    if (m_descriptorLimit > 0) {
        // Runs in the child between fork and exec, so the limit binds the server and not the test
        // program.
        m_process.setChildProcessModifier([limit = m_descriptorLimit] {
            const rlimit files{limit, limit};
            ::setrlimit(RLIMIT_NOFILE, &files);
        });
    }
    m_process.start(QStringLiteral(VELMARIS_SERVER_BINARY),
                    {QStringLiteral("--config"), configFile(), QStringLiteral("--port"),
                     QString::number(port)});
    if (!m_process.waitForStarted(5000))
        return false;
    static const QRegularExpression listening(QStringLiteral("listening on [^ ]+:(\\d+)"));
    const QDeadlineTimer deadline(30000); // generous: a loaded CI machine starts programs slowly
    while (!deadline.hasExpired() && m_process.state() == QProcess::Running) {
        // Doubles as the pause between two looks at the log, and returns early if the server
        // exits.
        m_process.waitForFinished(50);
        const QRegularExpressionMatch match = listening.match(log().mid(logStart));
        if (match.hasMatch()) {
            m_port = quint16(match.captured(1).toUInt());
            return true;
        }
    }
    return false;
}

bool ServerProcess::stop()
{
    m_process.terminate();
    const bool finished = m_process.waitForFinished(10000);
    // A timeout gives false and leaves the process to the destructor.
    return finished && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

QString ServerProcess::log() const
{
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool waitUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // Sockets and timers of this thread only make progress while its events are processed.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}
