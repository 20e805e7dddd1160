/*
 * Shows the unlock form modally and remembers it while it is open, so that it can be brought to
 * the front.
 */
#include "core/login/forms/DialogUnlockUi.h"

namespace core::login {

DialogUnlockUi::DialogUnlockUi(QString serverName, TRxnxLoginForm::Environment environment)
    : m_serverName(std::move(serverName))
    , m_environment(std::move(environment))
{
}

bool DialogUnlockUi::showUnlockDialog(UnlockDialogLogic &logic, const QString &loggedUser)
{
    TRxnxLoginForm form(logic, loggedUser, m_serverName, m_environment);
    // QPointer empties itself when the form is destroyed on return, after which raiseUnlockDialog
    // does nothing.
    m_open = &form;
    return form.exec() == QDialog::Accepted;
}

void DialogUnlockUi::raiseUnlockDialog()
{
    if (!m_open)
        return;
    m_open->raise();
    m_open->activateWindow();
}

} // namespace core::login
