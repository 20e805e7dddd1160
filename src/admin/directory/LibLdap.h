/*
 * Gathers the LDAP and BER calls of the directory code in one namespace, each declared through the
 * macro with library() as its source. Types and constants still come from ldap.h.
 */
#pragma once

#include "core/app/SharedLibrary.h"

#include <ldap.h>

// The directory client's functions (libldap, and liblber it brings),
// opened with the first directory sign-on or search.
namespace admin::directory::libldap {

// One object serves all callers; it is constructed by the first call, exactly once even when
// threads race for it.
core::SharedLibrary &library();

// What the library allocates goes back through its matching call: value lists through
// ldap_value_free_len, messages through ldap_msgfree, control arrays through ldap_controls_free.
// An entry from ldap_first_entry belongs to its message and is not freed separately.
VELMARIS_LIBRARY_FUNCTION(library, ber_bvdup, ber_bvdup)
VELMARIS_LIBRARY_FUNCTION(library, ber_bvfree, ber_bvfree)
VELMARIS_LIBRARY_FUNCTION(library, ber_memfree, ber_memfree)
VELMARIS_LIBRARY_FUNCTION(library, ldap_control_find, ldap_control_find)
VELMARIS_LIBRARY_FUNCTION(library, ldap_control_free, ldap_control_free)
VELMARIS_LIBRARY_FUNCTION(library, ldap_controls_free, ldap_controls_free)
VELMARIS_LIBRARY_FUNCTION(library, ldap_create_page_control, ldap_create_page_control)
VELMARIS_LIBRARY_FUNCTION(library, ldap_first_entry, ldap_first_entry)
VELMARIS_LIBRARY_FUNCTION(library, ldap_get_option, ldap_get_option)
VELMARIS_LIBRARY_FUNCTION(library, ldap_get_values_len, ldap_get_values_len)
VELMARIS_LIBRARY_FUNCTION(library, ldap_initialize, ldap_initialize)
VELMARIS_LIBRARY_FUNCTION(library, ldap_memfree, ldap_memfree)
VELMARIS_LIBRARY_FUNCTION(library, ldap_msgfree, ldap_msgfree)
VELMARIS_LIBRARY_FUNCTION(library, ldap_next_entry, ldap_next_entry)
VELMARIS_LIBRARY_FUNCTION(library, ldap_parse_pageresponse_control, ldap_parse_pageresponse_control)
VELMARIS_LIBRARY_FUNCTION(library, ldap_parse_result, ldap_parse_result)
VELMARIS_LIBRARY_FUNCTION(library, ldap_sasl_bind_s, ldap_sasl_bind_s)
VELMARIS_LIBRARY_FUNCTION(library, ldap_search_ext_s, ldap_search_ext_s)
VELMARIS_LIBRARY_FUNCTION(library, ldap_set_option, ldap_set_option)
VELMARIS_LIBRARY_FUNCTION(library, ldap_unbind_ext_s, ldap_unbind_ext_s)
VELMARIS_LIBRARY_FUNCTION(library, ldap_value_free_len, ldap_value_free_len)

} // namespace admin::directory::libldap
