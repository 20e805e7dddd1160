/*
 * Runs the change-password form's OK button from attempt counting to the stored hash. pressOk()
 * handles what the form alone knows, then secffDataChangePassword() checks the old password, the
 * policy and the history before writing. One object serves one showing of the form, since the
 * attempt count is never reset.
 */
#include "core/login/PasswordChange.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/db/DbError.h"
#include "core/login/PasswordPolicy.h"
#include "core/login/TAcces.h"
#include "core/login/UserAccounts.h"

namespace core::login {

namespace {

class MainWindowTexts
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    static QString wrongOldPassword()
    {
        return tr("Chybné zadání původního hesla !", "strsErrOldPass");
    }
    static QString confirmationDiffers()
    {
        return tr("Nesouhlasí povrzení hesla !", "strsErrPass");
    }
};

} // namespace

PasswordChange::PasswordChange(db::Connection &connection, Prompt &prompt, const Clock &clock,
                               const PasswordHash &hasher, TAcces &acces, QString loginName,
                               bool policyOn, int attemptNumber)
    : m_connection(connection)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_hasher(hasher)
    , m_acces(acces)
    , m_loginName(std::move(loginName))
    , m_policyOn(policyOn)
    , m_attemptNumber(attemptNumber)
{
}

bool PasswordChange::okEnabled(bool allowEmpty, const QString &oldPassword,
                               const QString &newPassword, const QString &confirmation)
{
    // allowEmpty enables the button whatever the fields hold; the real checks follow in pressOk().
    return allowEmpty
        || (!oldPassword.isEmpty() && !newPassword.isEmpty() && !confirmation.isEmpty());
}

PasswordChange::Result PasswordChange::pressOk(const QString &oldPassword,
                                               const QString &newPassword,
                                               const QString &confirmation)
{
    // Counted before anything is checked, so a differing confirmation uses up an attempt too. With
    // the default of 3, the first three presses are checked and the fourth closes the form.
    if (++m_attempts > m_attemptNumber)
        return Result::Closed;
    if (newPassword != confirmation) {
        m_prompt.error(MainWindowTexts::confirmationDiffers());
        return Result::Retry;
    }
    if (secffDataChangePassword(oldPassword, newPassword)) {
        m_prompt.message(tr("Heslo bylo změněno"));
        return Result::Changed;
    }
    // Follows any more specific message already shown, for example the one about a wrong old
    // password.
    m_prompt.error(tr("Heslo nebylo změněno"));
    return Result::Retry;
}

bool PasswordChange::secffDataChangePassword(const QString &oldPassword, const QString &newPassword)
{
    UserAccounts accounts(m_connection);
    const auto user = accounts.findByName(m_loginName);
    if (!user)
        return false;
    // The old password first: nobody else may learn what the policy or the
    // history would say of a password.
    if (!m_acces.PasswOK(oldPassword)) {
        m_prompt.error(MainWindowTexts::wrongOldPassword());
        return false;
    }
    // The history is loaded only when the policy is on, because check() returns before looking at
    // it otherwise.
    const auto violation = PasswordPolicy::check(newPassword, m_policyOn,
                                                 m_policyOn ? accounts.history(user->KODUIS)
                                                            : std::vector<PasswordHistoryEntry>{});
    if (violation) {
        m_prompt.message(violation->text, violation->icon);
        return false;
    }
    try {
        // The session object receives the hash that changePassword() returned; if that call
        // throws, it keeps the old one.
        m_acces.setPasswordHash(accounts.changePassword(user->KODUIS, newPassword, m_clock.today(),
                                                        m_policyOn, m_hasher));
    } catch (const db::DbError &) {
        return false; // the form says the password was not changed
    }
    return true;
}

} // namespace core::login
