#pragma once

#include "core/app/SharedLibrary.h"

#include <curl/curl.h>

// In C++ these macros only check that three arguments are given; the
// wrappers below bear the functions' names.
#undef curl_easy_setopt
#undef curl_easy_getinfo

// libcurl's functions, opened with the first transfer (mail, update check,
// file listing, HTTP requests).
namespace core::services::libcurl {

SharedLibrary &library();

VELMARIS_LIBRARY_FUNCTION(library, curl_easy_cleanup, curl_easy_cleanup)
VELMARIS_LIBRARY_FUNCTION(library, curl_easy_getinfo, curl_easy_getinfo)
VELMARIS_LIBRARY_FUNCTION(library, curl_easy_init, curl_easy_init)
VELMARIS_LIBRARY_FUNCTION(library, curl_easy_perform, curl_easy_perform)
VELMARIS_LIBRARY_FUNCTION(library, curl_easy_setopt, curl_easy_setopt)
VELMARIS_LIBRARY_FUNCTION(library, curl_easy_strerror, curl_easy_strerror)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_addpart, curl_mime_addpart)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_data, curl_mime_data)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_encoder, curl_mime_encoder)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_filename, curl_mime_filename)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_free, curl_mime_free)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_headers, curl_mime_headers)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_init, curl_mime_init)
VELMARIS_LIBRARY_FUNCTION(library, curl_mime_type, curl_mime_type)
VELMARIS_LIBRARY_FUNCTION(library, curl_slist_append, curl_slist_append)
VELMARIS_LIBRARY_FUNCTION(library, curl_slist_free_all, curl_slist_free_all)

} // namespace core::services::libcurl
