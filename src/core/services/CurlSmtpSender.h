#pragma once

#include "core/services/SmtpSender.h"

namespace core::services {

// SMTP over libcurl with TLS 1.2 or later and certificate and host checks:
// port 465 speaks TLS from the start, any other port upgrades with STARTTLS,
// which the server must offer when the settings carry a login; without a
// login (user and password empty) the mail goes in clear text to a server
// that does not offer it, and no login is attempted. Attachments go by their
// base names.
class CurlSmtpSender final : public SmtpSender
{
public:
    void send(const SmtpSettings &settings, const SmtpMessage &message) override;
};

} // namespace core::services
