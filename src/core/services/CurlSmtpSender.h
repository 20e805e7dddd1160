#pragma once

#include "core/services/SmtpSender.h"

namespace core::services {

// SMTP over libcurl with TLS 1.2 or later and certificate and host checks:
// port 465 speaks TLS from the start, any other port upgrades with STARTTLS
// where the server offers it, and demands it when there is a login.
class CurlSmtpSender final : public SmtpSender
{
public:
    void send(const SmtpSettings &settings, const SmtpMessage &message) override;
};

} // namespace core::services
