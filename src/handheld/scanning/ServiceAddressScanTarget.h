#pragma once

#include "handheld/scanning/ScanTarget.h"
#include "handheld/scanning/ServiceUriCode.h"

namespace core {
class Prompt;
}

namespace handheld::scanning {

// The settings screen's side of a settings code: it fills the address fields
// and runs its connection test when the test is offered.
class ServiceAddressEntry
{
public:
    virtual ~ServiceAddressEntry() = default;
    virtual void enterServiceAddress(const ServiceUriCode &uri) = 0;
};

// "TabParam": the service's address from a code.
class ServiceAddressScanTarget final : public ScanTarget
{
public:
    ServiceAddressScanTarget(ServiceAddressEntry &entry, core::Prompt &prompt);
    void receive(const QString &code, const QString &rest, Path path) override;

private:
    ServiceAddressEntry &m_entry;
    core::Prompt &m_prompt;
};

} // namespace handheld::scanning
