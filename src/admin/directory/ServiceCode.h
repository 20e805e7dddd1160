#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

namespace admin::directory {

class InstallationSettings;

// The daily service code: six digits of HMAC-SHA256 of the date under the
// installation's secret. Without a secret there is no code, so nothing is
// let through.
class ServiceCode
{
public:
    static inline const QString secretKey = QStringLiteral("ServiceCode/Secret");

    explicit ServiceCode(QByteArray secret);
    static ServiceCode fromSettings(const InstallationSettings &settings);

    bool available() const { return !m_secret.isEmpty(); }
    // Empty without a secret.
    QString forDate(QDate date) const;

private:
    QByteArray m_secret;
};

} // namespace admin::directory
