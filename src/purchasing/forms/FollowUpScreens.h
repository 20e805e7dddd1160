#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell::jobs {
struct JobOwners;
}
class QWidget;

namespace purchasing {

// What follows an order's approval: the lists of orders to send, close and
// invoice (one screen, its mode as the argument "send", "close" or
// "invoice"), the export of approved orders and the register of order rows,
// under their items of the "Objednávky" menu.
void registerFollowUpScreens(core::ScreenRegistry &screens, core::AppContext &context);

// The minute timer's orders to send: the list in send mode; "shown" while
// such a list exists under the main window. The close-mail installations
// keep the notice to themselves.
void attachOrdersToSend(shell::jobs::JobOwners &owners, const core::ScreenRegistry &screens,
                        core::AppContext &context, QWidget &mainWindow);

} // namespace purchasing
