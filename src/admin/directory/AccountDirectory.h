#pragma once

#include "admin/directory/DirectoryAccount.h"
#include "admin/directory/LdapSettings.h"

#include <QCoreApplication>
#include <QStringList>

#include <vector>

namespace core {
class Prompt;
}

namespace admin::directory {

// Where the domain-users screen finds accounts: the local computer and the
// directory of the sign-on settings, whose domain the base DN names.
class AccountDirectory
{
    Q_DECLARE_TR_FUNCTIONS(TfrmDomena)

public:
    AccountDirectory(LdapSettings settings, core::Prompt &prompt);

    static QString localComputer() { return tr("Lokální počítač"); }

    // The local computer first, then the directory's domain when one is set.
    QStringList domains() const;
    // The domain recorded for a choice: the computer's name for the local
    // computer, else the choice trimmed.
    QString domainOf(const QString &choice) const;
    // The accounts of a choice; throws core::data::DatasetError when the
    // directory cannot be reached or does not hold that domain.
    std::vector<DirectoryAccount> accounts(const QString &choice);

private:
    QString directoryDomain() const;

    LdapSettings m_settings;
    core::Prompt &m_prompt;
};

} // namespace admin::directory
