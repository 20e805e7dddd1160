#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::registers {

// The registers of the material and downtimes of performed maintenance
// ("MATERIÁL", "PROSTOJE") and of the machines' parts ("Evidence Stroje -
// Díly"), one window each, raised when opened again.
void registerUsageRegisters(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance::registers
