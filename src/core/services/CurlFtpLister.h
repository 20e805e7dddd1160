#pragma once

#include "core/services/FtpLister.h"

namespace core::services {

// Lists the installer file over FTP (passive mode) with libcurl: one change of
// folder, then "LIST <file>". A host that cannot be resolved or reached counts
// as no connection.
class CurlFtpLister final : public FtpLister
{
public:
    std::optional<QString> list(const UpdateCheckSettings &settings) override;
};

} // namespace core::services
