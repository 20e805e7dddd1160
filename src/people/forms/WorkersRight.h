#pragma once

namespace core {
struct AppContext;
}

namespace people {

// Whether the logged user's role has the menu right "Pracovníci"; without it
// the warning asking for it is shown.
bool requireWorkersRight(core::AppContext &context);
// The same for the menu right "Údržba".
bool requireMaintenanceRight(core::AppContext &context);
// Whether the role has the menu right "Stroje", asked without a word.
bool hasMachinesRight(core::AppContext &context);

} // namespace people
