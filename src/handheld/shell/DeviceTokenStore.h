#pragma once

#include <QString>

namespace handheld::shell {

// The remembered user's device token (login without password), in a file
// only its owner may read; it holds no password and no hash.
class DeviceTokenStore
{
public:
    explicit DeviceTokenStore(QString file)
        : m_file(std::move(file))
    {
    }

    // The token kept for this user name (compared upper-cased), or empty.
    QString tokenFor(const QString &userName) const;
    void store(const QString &userName, const QString &token) const;
    void clear() const;

    // "Pocketa.token" beside the settings file.
    static QString besideSettings(const QString &settingsFile);

private:
    QString m_file;
};

} // namespace handheld::shell
