#include "handheld/scanning/LoginScanTarget.h"

#include "handheld/scanning/ScanText.h"

namespace handheld::scanning {

LoginScanTarget::LoginScanTarget(CredentialsEntry &entry)
    : m_entry(entry)
{
}

void LoginScanTarget::receive(const QString &code, const QString &, Path)
{
    const auto [user, password] = ScanText::login(code);
    m_entry.signIn(user, password);
}

} // namespace handheld::scanning
