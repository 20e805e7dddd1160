#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// The user administration's screens of the main menu: the machine rights
// (TfrmStrojeRights, argument: the user to open on).
void registerUserScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace admin::users
