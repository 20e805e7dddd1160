#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace core::login {

// The global settings (table `Param`) the login reads; all off when the
// table has no row yet.
struct LoginSettings
{
    bool KontrHesla = false;  // the password policy
    bool JeWinLogin = false;  // automatic login by the operating-system account
    bool LDAP = false;        // automatic login through the directory
    bool RFID = false;        // card login
    bool JeUISseznam = false; // the user box is a list of users
    QString AdrKod;           // the installation code

    static LoginSettings read(const db::Connection &connection);
};

} // namespace core::login
