#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Prompt;
}

namespace core::login {

class ProgramLock;
class ProgramLockFile;

// The lock's login: a login name and a password. Only the login name of a lock
// row with the password its user had when locking passes; a pass deletes that
// row and the lock file (after a question when the start-up asked for the
// login). Three failures end the program.
class ProgramUnlockLogic
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    enum class Outcome { LoggedIn, Retry, EndProgram };
    // Whether the login was started from the menu or by the start-up.
    enum class Origin { Menu, Startup };

    static constexpr int attemptNumber = 3;

    ProgramUnlockLogic(ProgramLock &lock, const ProgramLockFile &file, Prompt &prompt,
                       Origin origin, QString alias);

    Outcome pressOk(const QString &loginName, const QString &password);

    // After LoggedIn: whether the lock row was deleted (false when the start-up's
    // question was answered No).
    bool unlocked() const { return m_unlocked; }
    int attempts() const { return m_attempts; }

private:
    void secffZamekAfterLogin(const QString &loginName);

    ProgramLock &m_lock;
    const ProgramLockFile &m_file;
    Prompt &m_prompt;
    Origin m_origin;
    QString m_alias;
    int m_attempts = 0;
    bool m_unlocked = false;
};

} // namespace core::login
