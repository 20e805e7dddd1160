#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::registers {

// The registers of performed tasks ("ÚKONY") and of planned professions
// ("PROFESE"), one window each, raised when opened again.
void registerWorkRegisters(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance::registers
