#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// The user administration's screens of the main menu: the users (TfrmUIS),
// the user picker, the machine rights (TfrmStrojeRights, argument: the user
// to open on) and the saved-filter manager.
void registerUserScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace admin::users
