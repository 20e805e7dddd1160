#pragma once

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace reporting {
class ReportingServices;
}

namespace admin::users {

// The rights screens of the user administration: role rights (TfrmPrava),
// menu rights (TfrmMainMenu) and tab rights (TfrmZalozkyRights), each opened
// with the user code as argument, and the rights registers of the main menu.
// prints answers the main window's print services.
void registerRightsScreens(core::ScreenRegistry &screens, core::AppContext &context,
                           std::function<reporting::ReportingServices *()> prints);

} // namespace admin::users
