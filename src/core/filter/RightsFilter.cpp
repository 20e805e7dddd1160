/*
 * Joins the caller's filter with the rights filter through Filter::allOf, or skips the rights for
 * an administrator.
 */
#include "core/filter/RightsFilter.h"

namespace core::filter {

Filter withRightsFilter(const Filter &callerFilter, const Filter &rightsFilter, bool administrator)
{
    if (administrator)
        return callerFilter;
    return Filter::allOf({callerFilter, rightsFilter});
}

} // namespace core::filter
