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
// item, asked by a core::requests::MachinePickerRequest; on OK a caller that
// gave ticked gets a MachinePickerAnswer there, any other reads
// DMrep.fftStrojeAll.
void registerMachinePicker(shell::Shell &shell, core::AppContext &context);

} // namespace machines
