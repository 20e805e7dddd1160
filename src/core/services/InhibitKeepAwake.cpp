/*
 * Ties the lock to the life of one child process: switching on starts it, switching off ends its
 * input and waits for it to exit. The process state is the sole record of the lock, so a repeated
 * call in the same direction changes nothing. The waits block the calling thread, each for at most
 * waitMs.
 */
#include "core/services/InhibitKeepAwake.h"

#include <QLoggingCategory>
#include <QStandardPaths>

namespace core::services {

namespace {

Q_LOGGING_CATEGORY(lcKeepAwake, "velmaris.services.keepawake")

constexpr int waitMs = 3000;

} // namespace

InhibitKeepAwake::InhibitKeepAwake(QString inhibitProgram)
    : m_program(inhibitProgram.isEmpty()
                    ? QStandardPaths::findExecutable(QStringLiteral("systemd-inhibit"))
                    : std::move(inhibitProgram))
{
}

InhibitKeepAwake::~InhibitKeepAwake()
{
    stop();
}

void InhibitKeepAwake::setKeepAwake(bool on)
{
    if (on)
        start();
    else
        stop();
}

void InhibitKeepAwake::start()
{
    if (isHoldingLock())
        return;
    if (m_program.isEmpty()) {
        if (!m_warned)
            qCWarning(lcKeepAwake)
                << "systemd-inhibit not found; the computer may sleep during long jobs";
        m_warned = true;
        return;
    }
    // cat ends on end of file of its standard input, which is our write channel.
    m_process.start(m_program,
                    {QStringLiteral("--what=idle:sleep"), QStringLiteral("--who=Velmaris"),
                     QStringLiteral("--why=A long job is running"), QStringLiteral("--mode=block"),
                     QStringLiteral("cat")});
    // m_warned is shared with the check above, so either failure is logged once, however many jobs
    // follow.
    if (!m_process.waitForStarted(waitMs) && !m_warned) {
        qCWarning(lcKeepAwake) << "Cannot start" << m_program << m_process.errorString();
        m_warned = true;
    }
}

void InhibitKeepAwake::stop()
{
    if (!isHoldingLock())
        return;
    m_process.closeWriteChannel();
    // A child still running after 3000 ms is killed; the second wait lets QProcess register its
    // end.
    if (!m_process.waitForFinished(waitMs)) {
        m_process.kill();
        m_process.waitForFinished(waitMs);
    }
}

} // namespace core::services
