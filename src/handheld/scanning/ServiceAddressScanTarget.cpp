/*
 * Hands a settings code on as a service address: a code that parses goes to the entry, any other
 * brings a message with its text and leaves the entry untouched.
 */
#include "handheld/scanning/ServiceAddressScanTarget.h"

#include "handheld/scanning/ScanMessages.h"

#include "core/app/Prompt.h"

namespace handheld::scanning {

ServiceAddressScanTarget::ServiceAddressScanTarget(ServiceAddressEntry &entry, core::Prompt &prompt)
    : m_entry(entry)
    , m_prompt(prompt)
{
}

void ServiceAddressScanTarget::receive(const QString &code, const QString &, Path)
{
    const auto uri = ServiceUriCode::parse(code);
    if (!uri) {
        m_prompt.message(ScanMessages::invalidUri(code));
        return;
    }
    m_entry.enterServiceAddress(*uri);
}

} // namespace handheld::scanning
