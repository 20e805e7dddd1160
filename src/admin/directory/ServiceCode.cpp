/*
 * Derives a code from a date and a secret without storing anything, so the same secret and date
 * give the same code anywhere.
 */
#include "admin/directory/ServiceCode.h"

#include "admin/directory/InstallationSettings.h"

#include <QMessageAuthenticationCode>

using namespace Qt::StringLiterals;

namespace admin::directory {

ServiceCode::ServiceCode(QByteArray secret)
    : m_secret(std::move(secret))
{
}

ServiceCode ServiceCode::fromSettings(const InstallationSettings &settings)
{
    return ServiceCode(settings.value(secretKey).toString().toUtf8());
}

QString ServiceCode::forDate(QDate date) const
{
    if (m_secret.isEmpty() || !date.isValid())
        return {};
    const QByteArray mac = QMessageAuthenticationCode::hash(
        date.toString(Qt::ISODate).toLatin1(), m_secret, QCryptographicHash::Sha256);
    // Dynamic truncation as one-time passwords do it: four bytes at an offset
    // the last byte names.
    const int offset = mac.at(mac.size() - 1) & 0x0f;
    // The offset is 0 to 15, so the last byte read is at most number 18 of the 32 in the hash.
    // Clearing the top bit keeps the value below 2^31.
    const quint32 bits = (quint32(quint8(mac.at(offset)) & 0x7f) << 24)
                         | (quint32(quint8(mac.at(offset + 1))) << 16)
                         | (quint32(quint8(mac.at(offset + 2))) << 8)
                         | quint32(quint8(mac.at(offset + 3)));
    // Leading zeros are kept: a remainder of 1234 becomes "001234".
    return u"%1"_s.arg(bits % 1000000u, 6, 10, QLatin1Char('0'));
}

} // namespace admin::directory
