#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace admin::users {

// Registers the settings screens: system parameters, the user's own and every
// user's parameters, and the required fields (with their per-type and
// per-kind pages).
void registerParameterScreens(shell::Shell &shell, core::AppContext &context);

} // namespace admin::users
