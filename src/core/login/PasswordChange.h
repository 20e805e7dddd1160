#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Connection;
}

namespace core::login {

class PasswordHash;
class TAcces;

// The change of the logged user's password: what the change-password form
// does on OK (attempts, confirmation, the messages) and the main window's
// rules for the new password (length, policy, history, the old password).
class PasswordChange
{
    Q_DECLARE_TR_FUNCTIONS(TChnxPswdForm)

public:
    enum class Result { Changed, Retry, Closed };

    PasswordChange(db::Connection &connection, Prompt &prompt, const Clock &clock,
                   const PasswordHash &hasher, TAcces &acces, QString loginName, bool policyOn,
                   int attemptNumber = 3);

    // OK of the form. Past the attempt number the form closes without a check.
    Result pressOk(const QString &oldPassword, const QString &newPassword,
                   const QString &confirmation);

    // Whether OK may be pressed.
    static bool okEnabled(bool allowEmpty, const QString &oldPassword, const QString &newPassword,
                          const QString &confirmation);

    // Checks and stores the new password of the logged user; false after
    // telling why not.
    bool secffDataChangePassword(const QString &oldPassword, const QString &newPassword);

private:
    db::Connection &m_connection;
    Prompt &m_prompt;
    const Clock &m_clock;
    const PasswordHash &m_hasher;
    TAcces &m_acces;
    QString m_loginName;
    bool m_policyOn;
    int m_attemptNumber;
    int m_attempts = 0;
};

} // namespace core::login
