#pragma once

#include "core/filter/Filter.h"

namespace core::filter {

// The filter a list applies for a user: the caller's filter and the user's
// rights filter, each one group, both required. An administrator gets the
// caller's filter alone; an empty rights filter restricts nothing. Each part
// was parsed on its own as a complete expression, so a caller's text such as
// "1=1) OR (1=1" is refused before it could widen the rights.
Filter withRightsFilter(const Filter &callerFilter, const Filter &rightsFilter, bool administrator);

} // namespace core::filter
