#pragma once

#include <QString>

#include <functional>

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
// The nightly unattended batch import (JobOwners::AutoImportDavkyDG); a
// mail that cannot be sent goes to logFailure.
std::function<void()> unattendedBatchImport(shell::Shell &shell, core::AppContext &context,
                                            std::function<void(const QString &)> logFailure);

} // namespace machines
