#pragma once

#include "admin/directory/InstallationSettings.h"
#include "admin/directory/LdapSettings.h"

namespace core::db {
class Connection;
}

namespace admin::directory {

// Reads and writes the directory settings: the row of `LDAPauth` and the
// switch `Param.LDAP`. The bind password is sealed under the installation
// key in the installation settings, never in the database; a clear password
// an older database holds in `LDAPauth.BindPassword` is used as it is and
// moved there, sealed, at the next save.
class LdapSettingsStore
{
public:
    static inline const QString keyName = QStringLiteral("Directory/Key");
    static inline const QString passwordName = QStringLiteral("Directory/BindPassword");

    LdapSettingsStore(core::db::Connection &connection, InstallationSettings installation);

    LdapSettings load();
    void save(const LdapSettings &settings);

    bool useDirectory() const;
    void setUseDirectory(bool on);

private:
    core::db::Connection &m_connection;
    InstallationSettings m_installation;
};

} // namespace admin::directory
