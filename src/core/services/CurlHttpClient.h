#pragma once

#include "core/services/HttpClient.h"

namespace core::services {

// HTTP and HTTPS over libcurl; no redirects are followed.
class CurlHttpClient final : public HttpClient
{
public:
    HttpResponse send(const HttpRequest &request) override;
};

} // namespace core::services
