#pragma once

#include <QByteArray>
#include <QString>

namespace handheld::remote {

// The token a device keeps for a login without password: a keyed hash of the
// user's code and his stored password hash. A new password changes the stored
// hash and so voids every token of the user; nothing is kept on the server.
class DeviceToken
{
public:
    explicit DeviceToken(QByteArray secret)
        : m_secret(std::move(secret))
    {
    }

    QString issue(int kodUis, const QString &storedHash) const;
    bool matches(const QString &token, int kodUis, const QString &storedHash) const;

private:
    QByteArray m_secret;
};

} // namespace handheld::remote
