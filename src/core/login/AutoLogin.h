#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <optional>

namespace core {
class Prompt;
}

namespace core::login {

class DirectorySignOn;
class OsAccount;
class UserAccounts;
struct LoginSettings;

// The automatic login before the login dialog: by the operating-system
// account recorded with its domain for a user, or through the directory.
class AutoLogin
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static constexpr int maxNameLength = 15;

    // Takes the account over into the users; true when it did. Belongs to the
    // user administration.
    using AddLoggedUser = std::function<bool(const QString &loginName, const QString &domain)>;

    // Without a directory the directory login lets nobody in; without
    // `addLoggedUser` an unknown account is not offered to be taken over.
    AutoLogin(UserAccounts &accounts, Prompt &prompt, const OsAccount &account,
              DirectorySignOn *directory = nullptr, AddLoggedUser addLoggedUser = {});

    // The login name of the user logged in automatically, none otherwise.
    std::optional<QString> PrihlasLDAP(const LoginSettings &settings);

private:
    std::optional<QString> byAccount(const QString &name, const QString &domain);
    std::optional<QString> byDirectory(const QString &name);
    bool offerTakeOver(const QString &question, const QString &name, const QString &domain);

    UserAccounts &m_accounts;
    Prompt &m_prompt;
    const OsAccount &m_account;
    DirectorySignOn *m_directory;
    AddLoggedUser m_addLoggedUser;
};

} // namespace core::login
