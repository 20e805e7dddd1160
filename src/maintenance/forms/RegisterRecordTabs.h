#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The performed-maintenance register's tabs made of the entry's pieces
// ("Profese/Prac", "Pracovníci", "Materiál", "Externí faktury", "Úkony",
// "Partner"), contributed to the register.
void registerRecordTabs(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance
