#include "core/login/TAcces.h"

#include "core/login/PasswordHash.h"

namespace core::login {

TAcces::TAcces(int uis, int typUis, QString passwordHash, QString aliasName, QString serverName,
               quint8 protocol)
    : UIS(uis)
    , TypUIS(typUis)
    , RegAliasName(std::move(aliasName))
    , RegServerName(std::move(serverName))
    , RegProtocol(protocol)
    , m_passwordHash(std::move(passwordHash))
{
}

bool TAcces::PasswOK(const QString &password) const
{
    return PasswordHash::verify(password, m_passwordHash);
}

} // namespace core::login
