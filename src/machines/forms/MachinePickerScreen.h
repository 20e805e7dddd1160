#pragma once

#include <QString>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// The machine and tool picker "TfrmVyberNastroj": a dialog without a menu
// item; on OK the caller reads DMrep.fftStrojeAll.
void registerMachinePicker(shell::Shell &shell, core::AppContext &context);

} // namespace machines
