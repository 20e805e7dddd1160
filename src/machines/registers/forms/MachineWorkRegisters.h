#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines::registers {

// The register of the machines' repair and non-stepped kinds (one window,
// raised when opened again) and the modal register of their extra data.
void registerMachineWorkRegisters(shell::Shell &shell, core::AppContext &context);

} // namespace machines::registers
