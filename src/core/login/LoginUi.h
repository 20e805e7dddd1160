#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace core::login {

class FirstAdministrator;
class LoginDialogLogic;

// The windows of the start-up login; the desktop shows dialogs, tests script them.
class LoginUi
{
public:
    virtual ~LoginUi() = default;

    // Asks for the first administrator of a new database; true once created.
    virtual bool askFirstAdministrator(FirstAdministrator &administrator) = 0;

    // Shows the login form until the logic logs somebody in (true) or the
    // program is to end (false). `userList` is empty when the user box is a
    // plain edit.
    virtual bool showLoginDialog(LoginDialogLogic &logic, const QString &initialUser,
                                 const QStringList &userList) = 0;
};

} // namespace core::login
