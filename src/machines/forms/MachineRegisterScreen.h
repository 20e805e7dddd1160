#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// The machine register "TfrmStroje" under the menu item `Kartastroje1` (and
// its toolbar button): one instance, refused while a total plan
// recalculation runs; with the machine card's dialogs.
void registerMachineRegister(shell::Shell &shell, core::AppContext &context);

} // namespace machines
