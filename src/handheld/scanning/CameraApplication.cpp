/*
 * Runs an external camera program as a child process, at most one at a time, and ends it politely
 * first, then by force.
 */
#include "handheld/scanning/CameraApplication.h"

namespace handheld::scanning {

CameraApplication::~CameraApplication()
{
    close(0);
}

bool CameraApplication::open()
{
    if (m_process.state() != QProcess::NotRunning)
        return true;
    // Splits at spaces and honours double quotes, so a program path with spaces has to be quoted.
    QStringList arguments = QProcess::splitCommand(m_command);
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    m_process.start(program, arguments);
    return m_process.waitForStarted();
}

void CameraApplication::close(int waitMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(waitMs)) {
        // Reached when the program ignored the request for waitMs; with 0, as from the destructor,
        // almost at once.
        m_process.kill();
        m_process.waitForFinished(waitMs);
    }
}

} // namespace handheld::scanning
