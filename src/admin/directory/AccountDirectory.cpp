#include "admin/directory/AccountDirectory.h"

#include "admin/directory/LdapDirectory.h"
#include "admin/directory/LocalAccounts.h"
#include "core/data/DatasetError.h"

namespace admin::directory {

AccountDirectory::AccountDirectory(LdapSettings settings, core::Prompt &prompt)
    : m_settings(std::move(settings))
    , m_prompt(prompt)
{
}

QString AccountDirectory::directoryDomain() const
{
    return m_settings.server.isEmpty() ? QString() : LdapDirectory::domainOf(m_settings.baseDN);
}

QStringList AccountDirectory::domains() const
{
    QStringList domains{localComputer()};
    if (const QString domain = directoryDomain(); !domain.isEmpty())
        domains << domain;
    return domains;
}

QString AccountDirectory::domainOf(const QString &choice) const
{
    const QString domain = choice.trimmed();
    return domain == localComputer() ? LocalAccounts::computerName() : domain;
}

std::vector<DirectoryAccount> AccountDirectory::accounts(const QString &choice)
{
    const QString domain = choice.trimmed();
    if (domain == localComputer())
        return LocalAccounts::all();
    if (domain.isEmpty() || domain.compare(directoryDomain(), Qt::CaseInsensitive) != 0)
        throw core::data::DatasetError(tr("Doména %1 není v nastavení LDAP.").arg(domain));
    return LdapDirectory(m_settings, m_prompt).accounts();
}

} // namespace admin::directory
