#pragma once

#include <QString>

#include <optional>

namespace core::services {

struct UpdateCheckSettings;

// Fetches the long listing of the installer file from the update server.
class FtpLister
{
public:
    virtual ~FtpLister() = default;
    // The listing text, or nothing when no connection could be made; throws
    // std::runtime_error for any other failure.
    virtual std::optional<QString> list(const UpdateCheckSettings &settings) = 0;
};

} // namespace core::services
