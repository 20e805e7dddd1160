#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace jobs::capacity {

// The tool shop's job screens of the submenu "Dornfeld" of "Zakázky", shown
// only where the workstation setting "Jobs/ToolShopInstallation" names this
// database's installation code (Param.AdrKod).
void registerCapacityScreens(shell::Shell &shell, core::AppContext &context);

} // namespace jobs::capacity
