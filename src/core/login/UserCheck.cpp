/*
 * Decides whether a user already found may log in. The block is tested before anything else, so a
 * blocked user's password is never compared.
 */
#include "core/login/UserCheck.h"

#include "core/app/Prompt.h"
#include "core/login/LoginLog.h"
#include "core/login/PasswordHash.h"
#include "core/login/UserAccounts.h"

namespace core::login {

UserCheck::UserCheck(UserAccounts &accounts, LoginLog &log, Prompt &prompt,
                     const PasswordHash &hasher)
    : m_accounts(accounts)
    , m_log(log)
    , m_prompt(prompt)
    , m_hasher(hasher)
{
}

bool UserCheck::refuseBlocked(const UserRow &user)
{
    if (!user.Blokace)
        return false;
    m_log.blockedUser(user.JMENOUIS);
    m_prompt.warning(tr("ZABLOKOVANÝ UŽIVATEL!!!", "IDS_138"));
    return true;
}

// With Blokace set, even the right password answers Blocked, and no wrong password is logged.
UserCheck::Result UserCheck::checkPassword(const UserRow &user, const QString &password)
{
    if (refuseBlocked(user))
        return Result::Blocked;
    // A password an older database kept in clear lets its user in once more,
    // and is replaced by its hash right away.
    if (!PasswordHash::verify(password, user.HESLO)
        && !PasswordHash::matchesClearText(password, user.HESLO)) {
        m_log.wrongPassword(user.JMENOUIS);
        return Result::Wrong;
    }
    // Only at this point is the typed password both proven right and at hand in clear, which a
    // fresh hash needs. The caller's row keeps its old HESLO.
    if (m_hasher.needsRehash(user.HESLO))
        m_accounts.upgradeStoredPassword(user.KODUIS, password, m_hasher);
    return Result::Right;
}

UserCheck::Result UserCheck::checkCard(const UserRow &user)
{
    return refuseBlocked(user) ? Result::Blocked : Result::Right;
}

} // namespace core::login
