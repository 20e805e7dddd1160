#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace machines {

// Registers the screens of the machines area.
void registerMachineScreens(shell::Shell &shell, core::AppContext &context);

} // namespace machines
