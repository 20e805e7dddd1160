#include "core/login/LoginServerName.h"

using namespace Qt::StringLiterals;

namespace core::login {

QString loginServerName(quint8 protocol, const QString &serverName)
{
    constexpr quint8 embedded = 2;
    return protocol == embedded ? u"SingleExe"_s : serverName;
}

} // namespace core::login
