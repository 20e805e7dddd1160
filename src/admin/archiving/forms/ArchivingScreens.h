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

// Whether the logged-on user's role may archive; tells him otherwise.
bool mayArchive(core::AppContext &context);

} // namespace admin::archiving
