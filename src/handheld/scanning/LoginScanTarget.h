#pragma once

#include "handheld/scanning/ScanTarget.h"

namespace handheld::scanning {

// The login screen's side of a login code: it fills the name and password
// fields and signs in as if they were typed.
class CredentialsEntry
{
public:
    virtual ~CredentialsEntry() = default;
    virtual void signIn(const QString &user, const QString &password) = 0;
};

// "TabLogin": a code "user/password".
class LoginScanTarget final : public ScanTarget
{
public:
    explicit LoginScanTarget(CredentialsEntry &entry);
    void receive(const QString &code, const QString &rest, Path path) override;

private:
    CredentialsEntry &m_entry;
};

} // namespace handheld::scanning
