#include "core/login/AutoLogin.h"

#include "core/app/Prompt.h"
#include "core/login/DirectorySignOn.h"
#include "core/login/LoginSettings.h"
#include "core/login/OsAccount.h"
#include "core/login/UserAccounts.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace core::login {

AutoLogin::AutoLogin(UserAccounts &accounts, Prompt &prompt, const OsAccount &account,
                     DirectorySignOn *directory, AddLoggedUser addLoggedUser)
    : m_accounts(accounts)
    , m_prompt(prompt)
    , m_account(account)
    , m_directory(directory)
    , m_addLoggedUser(std::move(addLoggedUser))
{
}

std::optional<QString> AutoLogin::PrihlasLDAP(const LoginSettings &settings)
{
    if (!settings.JeWinLogin && !settings.LDAP)
        return std::nullopt;
    const QString name = m_account.userName().left(maxNameLength);
    if (name.isEmpty())
        return std::nullopt;
    if (settings.JeWinLogin)
        return byAccount(name, m_account.domain());
    return byDirectory(name);
}

bool AutoLogin::offerTakeOver(const QString &question, const QString &name, const QString &domain)
{
    if (!m_addLoggedUser)
        return false;
    if (!m_prompt.confirm(question))
        return false;
    return m_addLoggedUser(name, domain);
}

std::optional<QString> AutoLogin::byAccount(const QString &name, const QString &domain)
{
    if (const auto user = m_accounts.findByNameAndDomain(name, domain)) {
        if (user->Blokace)
            return std::nullopt;
        return name;
    }
    const QString question =
        tr("Chcete přidat aktuálního přihlášeného uživatele ve windows do uživatelů v Velmarisu?",
           "IDS_42")
        + u'\n' + tr("Uživatel: ", "IDS_48") + name + u'\n' + tr("Doména: ", "IDS_49") + domain;
    if (offerTakeOver(question, name, domain))
        return name;
    return std::nullopt;
}

std::optional<QString> AutoLogin::byDirectory(const QString &name)
{
    if (!m_directory)
        return std::nullopt;
    QString answer;
    try {
        answer = m_directory->AuthLDAPUser(name);
    } catch (const std::exception &) {
        m_prompt.error(u"Failed to Connect LDAP!!!"_s);
    }
    if (answer.isEmpty()) {
        m_prompt.warning(tr("Uživatel ", "IDS_52") + u'"' + name + u'"'
                         + tr(" nenalezen!", "IDS_54") + u" (In LDAP Users)"_s);
        m_prompt.message(u"Check out LDAP BaseDN"_s);
        return std::nullopt;
    }
    auto user = m_accounts.findByName(answer);
    if (!user)
        user = m_accounts.findByName(name);
    if (user) {
        if (user->Blokace)
            return std::nullopt;
        m_prompt.message(u"Connected user : "_s + answer);
        return name;
    }
    m_prompt.warning(tr("Uživatel ", "IDS_52") + answer + tr(" nenalezen!", "IDS_54"));
    const QString question =
        tr("Chcete přidat aktuálního přihlášeného uživatele ve windows do uživatelů v Velmarisu?",
           "IDS_42")
        + u'\n' + tr("Uživatel: ", "IDS_48") + name;
    if (offerTakeOver(question, name, m_account.domain()))
        return name;
    return std::nullopt;
}

} // namespace core::login
