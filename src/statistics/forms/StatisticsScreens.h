#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace statistics {

// The statistics screens: "MTBF" under the menu item `MTBF1`, the filling of
// the available time under `NaplnnidispasuMTBF1`.
void registerStatisticsScreens(shell::Shell &shell, core::AppContext &context);

} // namespace statistics
