#pragma once

#include <QString>

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace admin::renumbering {

// Registers the four renumbering windows under their service-menu items
// ("Přečíslování Evidenčního čísla stroje", "... Kódu materiálu", "... Druhu
// údržby", "... Osobního čísla pracovníka"); each opens in service mode only.
// The installation file holds the one installation's pre-delete rule.
void registerRenumberingScreens(shell::Shell &shell, core::AppContext &context,
                                const QString &installationFile);

} // namespace admin::renumbering
