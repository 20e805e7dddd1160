/*
 * Creates one shared library object on the first call.
 */
#include "core/services/LibCurl.h"

namespace core::services::libcurl {

SharedLibrary &library()
{
    static SharedLibrary curl(VELMARIS_LIBCURL);
    return curl;
}

} // namespace core::services::libcurl
