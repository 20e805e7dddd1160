#pragma once

#include <QString>

namespace core::login {

// The user logged in to this copy of the program: the user's code, by which
// records are stamped and filtered, the role, and the connection the login
// went over. The password is kept only as its hash, for PasswOK.
class TAcces
{
public:
    TAcces(int uis, int typUis, QString passwordHash, QString aliasName, QString serverName,
           quint8 protocol);

    int UIS;
    int TypUIS;
    QString RegAliasName;
    QString RegServerName;
    quint8 RegProtocol;

    // Whether the typed text is the user's password (case counts, nothing trimmed).
    bool PasswOK(const QString &password) const;

    // The stored hash; it changes when the password is changed, which is how a
    // demanded change is seen to have happened.
    const QString &passwordHash() const { return m_passwordHash; }
    void setPasswordHash(const QString &hash) { m_passwordHash = hash; }

private:
    QString m_passwordHash;
};

} // namespace core::login
