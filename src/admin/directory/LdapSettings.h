#pragma once

#include <QString>

namespace admin::directory {

// The directory settings of `LDAPauth`, the bind password in clear only in
// memory.
struct LdapSettings
{
    QString server;
    QString baseDN;
    QString bindUsername;
    QString bindPassword;
    int port = 389;
    bool ssl = false;
    QString searchAttribute = QStringLiteral("cn");
};

} // namespace admin::directory
