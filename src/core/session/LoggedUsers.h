#pragma once

#include <QCoreApplication>
#include <QString>

namespace core::messaging {
class RegisteredClientList;
}

namespace core::session {

// What the list of registered clients says about the users of one database.
class LoggedUsers
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    // Every client on the alias, handheld sessions included.
    static int countOnAlias(const messaging::RegisteredClientList &clients, const QString &alias);
    // Whether a desktop copy (not a handheld session) of the user is registered on the alias.
    static bool desktopCopyOf(const messaging::RegisteredClientList &clients, const QString &alias,
                              int userCode);
    // The main window's logged-users label.
    static QString labelText(int count);
};

} // namespace core::session
