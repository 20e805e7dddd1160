#include "admin/users/HelpDeskHook.h"

#include <QProcess>

namespace admin::users {

HelpDeskHook::HelpDeskHook(QString program, int timeoutMs)
    : m_program(std::move(program))
    , m_timeoutMs(timeoutMs)
{
}

bool HelpDeskHook::createAccount(const QString &loginName, const QString &password) const
{
    if (!isConfigured())
        return false;
    QProcess process;
    process.setProgram(m_program);
    process.setArguments({loginName});
    process.start();
    if (!process.waitForStarted(m_timeoutMs))
        return false;
    process.write(password.toUtf8() + '\n');
    process.closeWriteChannel();
    if (!process.waitForFinished(m_timeoutMs)) {
        process.kill();
        process.waitForFinished();
        return false;
    }
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

} // namespace admin::users
