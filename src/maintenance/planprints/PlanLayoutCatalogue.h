#pragma once

namespace maintenance::planprints {

// Hands the plan's printed layouts (plan lists, resource needs, work orders)
// to the report form, so every screen and every designer finds them by
// their names and keys.
void providePlanLayouts();

} // namespace maintenance::planprints
