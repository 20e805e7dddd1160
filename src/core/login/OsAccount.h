#pragma once

#include <QString>

namespace core::login {

// The operating-system account the program runs under, for the automatic
// login.
class OsAccount
{
public:
    virtual ~OsAccount() = default;
    virtual QString userName() const = 0;
    virtual QString domain() const = 0;
};

// The account from the system's account database (never from the
// environment, which the user can set at will); the domain is the part after
// an "@" of a directory account name, else the host's DNS domain.
class SystemOsAccount final : public OsAccount
{
public:
    QString userName() const override;
    QString domain() const override;
};

} // namespace core::login
