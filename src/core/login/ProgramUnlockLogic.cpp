#include "core/login/ProgramUnlockLogic.h"

#include "core/app/Prompt.h"
#include "core/login/ProgramLock.h"
#include "core/login/ProgramLockFile.h"

namespace core::login {

ProgramUnlockLogic::ProgramUnlockLogic(ProgramLock &lock, const ProgramLockFile &file,
                                       Prompt &prompt, Origin origin, QString alias)
    : m_lock(lock)
    , m_file(file)
    , m_prompt(prompt)
    , m_origin(origin)
    , m_alias(std::move(alias))
{
}

ProgramUnlockLogic::Outcome ProgramUnlockLogic::pressOk(const QString &loginName,
                                                        const QString &password)
{
    ++m_attempts;
    if (m_lock.checkPassword(loginName, password)) {
        secffZamekAfterLogin(loginName);
        return Outcome::LoggedIn;
    }
    m_prompt.error(QCoreApplication::translate(
        "TRxnxLoginForm", "Chybné uživatelské jméno nebo heslo", "strSInvalidUserName"));
    return m_attempts >= attemptNumber ? Outcome::EndProgram : Outcome::Retry;
}

void ProgramUnlockLogic::secffZamekAfterLogin(const QString &loginName)
{
    if (m_origin == Origin::Startup
        && m_prompt.ask(tr("Chcete Velmaris nyní odemknout?"), Prompt::Buttons::YesNo,
                        Prompt::Icon::Question)
            != Prompt::Answer::Yes)
        return;
    m_lock.remove(loginName);
    m_unlocked = true;
    if (!m_file.remove())
        m_prompt.message(tr("Nelze vymazat soubor ") + m_alias, Prompt::Icon::Warning);
}

} // namespace core::login
