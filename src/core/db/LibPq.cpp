/*
 * Holds the one libpq handle, made at the first call.
 */
#include "core/db/LibPq.h"

namespace core::db::pq {

SharedLibrary &library()
{
    static SharedLibrary libpq(VELMARIS_LIBPQ);
    return libpq;
}

} // namespace core::db::pq
