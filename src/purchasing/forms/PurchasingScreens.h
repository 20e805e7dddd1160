#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace shell {
class Shell;
}

namespace purchasing {

// Registers the screens of the purchasing area.
void registerPurchasingScreens(shell::Shell &shell, core::AppContext &context);

} // namespace purchasing
