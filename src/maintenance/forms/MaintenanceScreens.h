#pragma once

#include <functional>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// Registers the screens of the maintenance area.
void registerMaintenanceScreens(shell::Shell &shell, core::AppContext &context);

// The nightly total planning of the background jobs: asks nothing, shows no
// window, mails the error list through the shell's mail service.
std::function<void()> automaticPlanning(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance
