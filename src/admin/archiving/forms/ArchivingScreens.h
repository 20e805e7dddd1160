#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace admin::archiving {

// The archiving forms of failure reports and performed maintenance, each
// for a role with the right to archive.
void registerArchivingScreens(shell::Shell &shell, core::AppContext &context);

} // namespace admin::archiving
