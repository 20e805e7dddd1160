#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The performed-maintenance register's tabs made of the entry's pieces
// ("Materiál", "Externí faktury", "Partner"), contributed to the register.
void registerRecordTabs(shell::Shell &shell, core::AppContext &context);

} // namespace maintenance
