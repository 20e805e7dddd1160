#pragma once

#include "core/services/LibCurl.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace core::services {

// Owners of libcurl's handles, for the senders and listers over libcurl.
struct CurlDeleter
{
    void operator()(CURL *curl) const { libcurl::curl_easy_cleanup(curl); }
};
struct CurlListDeleter
{
    void operator()(curl_slist *list) const { libcurl::curl_slist_free_all(list); }
};
using CurlEasy = std::unique_ptr<CURL, CurlDeleter>;
using CurlList = std::unique_ptr<curl_slist, CurlListDeleter>;

// Throws std::runtime_error "<what>: <libcurl's text>" for a failed call.
inline void checkCurl(CURLcode code, const char *what)
{
    if (code != CURLE_OK)
        throw std::runtime_error(std::string(what) + ": " + libcurl::curl_easy_strerror(code));
}

} // namespace core::services
