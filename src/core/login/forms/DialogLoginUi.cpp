/*
 * Builds each login window on the stack for one call, runs it modally and answers true only when
 * it closed accepted. The stored server name, service entry and environment serve every login form
 * shown.
 */
#include "core/login/forms/DialogLoginUi.h"

#include "core/login/forms/FirstAdministratorForm.h"

namespace core::login {

DialogLoginUi::DialogLoginUi(Prompt &prompt, QString serverName,
                             TRxnxLoginForm::ServiceEntry serviceEntry, QWidget *parent)
    : DialogLoginUi(prompt, std::move(serverName), std::move(serviceEntry), {}, parent)
{
}

DialogLoginUi::DialogLoginUi(Prompt &prompt, QString serverName,
                             TRxnxLoginForm::ServiceEntry serviceEntry,
                             TRxnxLoginForm::Environment environment, QWidget *parent)
    : m_prompt(prompt)
    , m_serverName(std::move(serverName))
    , m_serviceEntry(std::move(serviceEntry))
    , m_environment(std::move(environment))
    , m_parent(parent)
{
    // Replaces whatever prompt the caller's environment held, so the login form reports through
    // the same prompt as the first administrator's form. The reference must therefore outlive this
    // object.
    m_environment.prompt = &m_prompt;
}

bool DialogLoginUi::askFirstAdministrator(FirstAdministrator &administrator)
{
    FirstAdministratorForm form(administrator, m_prompt, m_parent);
    return form.exec() == QDialog::Accepted;
}

bool DialogLoginUi::showLoginDialog(LoginDialogLogic &logic, const QString &initialUser,
                                    const QStringList &userList)
{
    TRxnxLoginForm form(logic, initialUser, userList, m_serverName, m_serviceEntry, m_environment,
                        m_parent);
    return form.exec() == QDialog::Accepted;
}

} // namespace core::login
