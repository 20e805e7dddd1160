#pragma once

#include "core/login/LoginUi.h"
#include "core/login/forms/TRxnxLoginForm.h"

namespace core {
class Prompt;
}

namespace core::login {

// The start-up login's windows on the desktop.
class DialogLoginUi final : public LoginUi
{
public:
    DialogLoginUi(Prompt &prompt, QString serverName, TRxnxLoginForm::ServiceEntry serviceEntry,
                  QWidget *parent = nullptr);
    // The login form with its database choice, close timer and installation
    // rules; the environment's prompt is this one's.
    DialogLoginUi(Prompt &prompt, QString serverName, TRxnxLoginForm::ServiceEntry serviceEntry,
                  TRxnxLoginForm::Environment environment, QWidget *parent = nullptr);

    bool askFirstAdministrator(FirstAdministrator &administrator) override;
    bool showLoginDialog(LoginDialogLogic &logic, const QString &initialUser,
                         const QStringList &userList) override;

private:
    Prompt &m_prompt;
    QString m_serverName;
    TRxnxLoginForm::ServiceEntry m_serviceEntry;
    TRxnxLoginForm::Environment m_environment;
    QWidget *m_parent;
};

} // namespace core::login
