#pragma once

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell::jobs {
struct JobOwners;
}
namespace purchasing::orders {
class OrderContext;
}
class QWidget;

namespace purchasing {

// What the lists' jump to the order form needs of the form's registration.
struct OrderFormLink
{
    orders::OrderContext &orders;
    std::function<bool()> isOpen; // the one order form exists
};

// What follows an order's approval: the lists of orders to send, close and
// invoice (one screen, its mode as the argument "send", "close" or
// "invoice"), the export of approved orders and the register of order rows,
// under their items of the "Objednávky" menu.
void registerFollowUpScreens(core::ScreenRegistry &screens, core::AppContext &context,
                             OrderFormLink orderForm);

// The minute timer's orders to send: the list in send mode; "shown" while
// such a list exists under the main window. The close-mail installations
// keep the notice to themselves.
void attachOrdersToSend(shell::jobs::JobOwners &owners, const core::ScreenRegistry &screens,
                        core::AppContext &context, QWidget &mainWindow);

} // namespace purchasing
