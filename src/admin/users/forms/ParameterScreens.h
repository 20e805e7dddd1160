#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace admin::users {

// Registers the settings screens: system parameters, the user's own and every
// user's parameters, and the required fields (with their per-type and
// per-kind pages).
void registerParameterScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace admin::users
