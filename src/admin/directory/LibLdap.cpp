/*
 * Holds the one handle to the directory library, shared process-wide.
 */
#include "admin/directory/LibLdap.h"

namespace admin::directory::libldap {

core::SharedLibrary &library()
{
    static core::SharedLibrary ldap(VELMARIS_LIBLDAP);
    return ldap;
}

} // namespace admin::directory::libldap
