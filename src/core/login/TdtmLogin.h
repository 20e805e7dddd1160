#pragma once

#include "core/login/LoginSession.h"
#include "core/login/TAcces.h"

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

namespace core {
class Prompt;
}
namespace core::db {
class Connection;
}

namespace core::login {

// The login data module: builds the rights object of the user who has just
// logged in and the main window's user list, and names the roles.
class TdtmLogin
{
    Q_DECLARE_TR_FUNCTIONS(TdtmLogin)

public:
    TdtmLogin(db::Connection &connection, Prompt &prompt);

    // The rights object of the user with this login name (ignoring case), or
    // none after an error box.
    std::unique_ptr<TAcces> CreateAccesObject(const QString &loginName, const QString &aliasName,
                                              quint8 protocol, const QString &serverName);

    // Appends every user (by user code) and the pseudo-user (-1, "Automat");
    // the list is not emptied first.
    void CreateUISTable(std::vector<UserListEntry> &list) const;

    // The role's name: "Admin", "Headman", "Serviceman", "Other1".."Other7";
    // empty for any other number.
    static QString NazevCalc(int typUis);

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
};

} // namespace core::login
