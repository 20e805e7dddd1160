#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// The diagnostics' screens under "Diagnostika": the readings diary
// (TfrmDenikDg), the other diagnostics' diary (TfrmDenikDgO), the code list
// of diagnostics (TfrmCisDG), the imported batches (TfrmPrehledDavek) and
// the attended batch import, and the nightly unattended import.
void registerDiagnosticsScreens(shell::Shell &shell, core::AppContext &context);

} // namespace machines
