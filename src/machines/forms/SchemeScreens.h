#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// Registers the plant-scheme editor "Schémata": one window for the machine
// register's view of a location and the service menu's editing.
void registerSchemeScreen(shell::Shell &shell, core::AppContext &context);

} // namespace machines
