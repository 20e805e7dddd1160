#include "core/login/UnlockDialogLogic.h"

#include "core/app/Prompt.h"
#include "core/login/LoginSession.h"

#include <exception>

namespace core::login {

UnlockDialogLogic::UnlockDialogLogic(Prompt &prompt, Handler onUnlock)
    : m_prompt(prompt)
    , m_onUnlock(std::move(onUnlock))
{
}

bool UnlockDialogLogic::pressOk(const QString &passwordBox)
{
    bool right = false;
    try {
        right = m_onUnlock && m_onUnlock(passwordBox);
    } catch (const std::exception &error) {
        m_prompt.error(QString::fromUtf8(error.what()));
    }
    m_refused = !right;
    return right;
}

bool UnlockDialogLogic::secffDataUnlock(const LoginSession &session, const QString &password)
{
    return session.Acces && session.Acces->PasswOK(password);
}

} // namespace core::login
