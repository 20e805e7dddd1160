/*
 * Looks up the computer's own host name, blocking the caller until the lookup ends, and skips IPv6
 * entries; a name with no IPv4 address also gives an empty string.
 */
#include "core/session/WorkstationAddress.h"

#include <QHostAddress>
#include <QHostInfo>

namespace core::session {

QString WorkstationAddress::IP_adresa()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    if (info.error() != QHostInfo::NoError)
        return {};
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return {};
}

} // namespace core::session
