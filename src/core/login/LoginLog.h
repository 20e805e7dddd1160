#pragma once

#include <QCoreApplication>
#include <QString>

namespace core {
class Clock;
}

namespace core::login {

// The login log "Gridy/Login.log" under the base folder: one line per login,
// failed attempt and refused blocked user, in code page 1250. It is written
// only when it exists, so an administrator switches it on by creating an
// empty file. No password or hash is ever written to it.
class LoginLog
{
    Q_DECLARE_TR_FUNCTIONS(TfrmMain)

public:
    LoginLog(QString baseFolder, const Clock &clock);

    QString path() const;

    void loggedIn(const QString &loginName);
    void wrongPassword(const QString &loginName);
    void blockedUser(const QString &loginName);
    // The service entry of the login form was used to log this administrator in.
    void serviceEntry(const QString &loginName);

private:
    // Throws std::runtime_error when the existing file cannot be written.
    void write(const QString &line);

    QString m_baseFolder;
    const Clock &m_clock;
};

} // namespace core::login
