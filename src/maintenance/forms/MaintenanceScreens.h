#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// Registers the screens of the maintenance area.
void registerMaintenanceScreens(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance
