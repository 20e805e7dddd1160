#pragma once

#include <QString>

namespace core::login {

// The directory look-up of the automatic login, built with the user
// administration: the directory's user name of an account name, empty when
// the directory has none. Throws std::exception when the directory cannot be
// reached.
class DirectorySignOn
{
public:
    virtual ~DirectorySignOn() = default;
    virtual QString AuthLDAPUser(const QString &accountName) = 0;
};

} // namespace core::login
