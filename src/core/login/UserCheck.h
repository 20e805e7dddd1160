#pragma once

#include "core/login/UserRow.h"

#include <QCoreApplication>

namespace core {
class Prompt;
}

namespace core::login {

class LoginLog;
class PasswordHash;
class UserAccounts;

// Whether the user found for a login may come in: blocked users never, others
// with the right password or their card. A right password kept in clear (or
// hashed with fewer iterations) is stored again as a fresh hash.
class UserCheck
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    enum class Result { Right, Wrong, Blocked };

    UserCheck(UserAccounts &accounts, LoginLog &log, Prompt &prompt, const PasswordHash &hasher);

    Result checkPassword(const UserRow &user, const QString &password);
    // The user was identified by a card: only the block counts.
    Result checkCard(const UserRow &user);

private:
    bool refuseBlocked(const UserRow &user);

    UserAccounts &m_accounts;
    LoginLog &m_log;
    Prompt &m_prompt;
    const PasswordHash &m_hasher;
};

} // namespace core::login
