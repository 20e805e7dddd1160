#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace admin::service {

// Registers the change journal viewer ("Žurnál změn", also "Žurnál změn
// dokladů" on the stock rows' tab and by its form name for the registers'
// journals), the SQL editor ("Editor SQL") and the table editor ("Editor
// tabulek", administrators only, after the service code).
void registerServiceScreens(shell::Shell &shell, core::AppContext &context);

} // namespace admin::service
