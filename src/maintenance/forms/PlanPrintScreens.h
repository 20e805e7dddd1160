#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The plan's reminders and the annual plan with their menu items.
void registerPlanPrintScreens(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance
