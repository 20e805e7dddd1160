#pragma once

namespace core {
struct AppContext;
}

namespace people {

// Whether the logged user's role has the menu right "Pracovníci"; without it
// the warning asking for it is shown.
bool requireWorkersRight(core::AppContext &context);

} // namespace people
