#include "core/login/forms/DialogLoginUi.h"

#include "core/login/forms/FirstAdministratorForm.h"

namespace core::login {

DialogLoginUi::DialogLoginUi(Prompt &prompt, QString serverName, TRxnxLoginForm::ServiceEntry serviceEntry,
                             QWidget *parent)
    : m_prompt(prompt)
    , m_serverName(std::move(serverName))
    , m_serviceEntry(std::move(serviceEntry))
    , m_parent(parent)
{
}

bool DialogLoginUi::askFirstAdministrator(FirstAdministrator &administrator)
{
    FirstAdministratorForm form(administrator, m_prompt, m_parent);
    return form.exec() == QDialog::Accepted;
}

bool DialogLoginUi::showLoginDialog(LoginDialogLogic &logic, const QString &initialUser,
                                    const QStringList &userList)
{
    TRxnxLoginForm form(logic, initialUser, userList, m_serverName, m_serviceEntry, m_parent);
    return form.exec() == QDialog::Accepted;
}

} // namespace core::login
