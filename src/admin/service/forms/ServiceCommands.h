#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace admin::service {

// The repairs of "Servis › Programátorský servis" and "Stroje › Refresh
// stavu strojů": the kind and record consistency checks, the machine state
// refresh, the oversized photos and the document path replacement.
void registerServiceCommands(shell::Shell &shell, core::AppContext &context);

} // namespace admin::service
