#pragma once

#include "core/login/UnlockUi.h"
#include "core/login/forms/TRxnxLoginForm.h"

#include <QPointer>

namespace core::login {

// The unlock dialog on the desktop: the login form in unlock mode. It has no
// parent, so it shows while the main window is down.
class DialogUnlockUi final : public UnlockUi
{
public:
    DialogUnlockUi(QString serverName, TRxnxLoginForm::Environment environment);

    bool showUnlockDialog(UnlockDialogLogic &logic, const QString &loggedUser) override;
    void raiseUnlockDialog() override;

private:
    QString m_serverName;
    TRxnxLoginForm::Environment m_environment;
    QPointer<TRxnxLoginForm> m_open;
};

} // namespace core::login
