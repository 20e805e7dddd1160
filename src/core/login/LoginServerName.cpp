#include "core/login/LoginServerName.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace core::login {

QString loginServerName(quint8 protocol, const QString &serverName)
{
    constexpr quint8 embedded = 2;
    // The embedded database in words, not the name of its mode.
    return protocol == embedded
        ? QCoreApplication::translate("core::login::TRxnxLoginForm", "místní databáze")
        : serverName;
}

} // namespace core::login
