#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::entry {

// The maintenance entry "TfrmZapisUdrzby" (the plan row's write-off opens it)
// with its workers' pattern and downtime dialogs.
void registerEntryScreens(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance::entry
