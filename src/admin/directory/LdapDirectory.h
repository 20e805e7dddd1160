#pragma once

#include "admin/directory/DirectoryAccount.h"
#include "admin/directory/LdapSettings.h"
#include "core/login/DirectorySignOn.h"

#include <QCoreApplication>

#include <vector>

struct ldap;

namespace core {
class Prompt;
}

namespace admin::directory {

// The directory on OpenLDAP's client library: a simple bind of the
// configured account (LDAPS verifies the server's certificate), then a
// subtree search of the account name below the base DN. Configured once,
// with the settings read when it is made.
class LdapDirectory : public core::login::DirectorySignOn
{
    Q_DECLARE_TR_FUNCTIONS(TfrmLDAP)

public:
    LdapDirectory(LdapSettings settings, core::Prompt &prompt);
    ~LdapDirectory() override;
    LdapDirectory(const LdapDirectory &) = delete;
    LdapDirectory &operator=(const LdapDirectory &) = delete;

    // Binds as the configured account; true when the bind succeeded. Never
    // binds without a password: the server would take that as anonymous.
    bool connect();
    void disconnect();
    bool connected() const { return m_ldap != nullptr; }

    // The "cn" of the first entry whose search attribute equals the account
    // name; empty when there is none or the directory cannot be reached.
    QString AuthLDAPUser(const QString &accountName) override;

    // Every entry below the base DN that has the search attribute: its value
    // as the account name, "cn" as the full name, "description". Throws
    // core::data::DatasetError when the directory cannot be reached.
    std::vector<DirectoryAccount> accounts();
    // The DNS domain the base DN names ("dc=plant,dc=example" gives
    // "plant.example"); empty when it has no domain components.
    static QString domainOf(const QString &baseDN);

private:
    LdapSettings m_settings;
    core::Prompt &m_prompt;
    ::ldap *m_ldap = nullptr;
};

} // namespace admin::directory
