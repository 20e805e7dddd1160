#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace reporting {

// The print commands of "Tisky/grafy" over the registers' lists: the lists
// of performed maintenance ("Údržby"), the worker, profession and material
// statistics ("Statistika") and the machine lists ("Stroje"), with the
// own-layout entries of their menus.
void registerReportCommands(shell::Shell &shell, core::AppContext &context);

} // namespace reporting
