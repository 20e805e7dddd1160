#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace purchasing {

// Registers the screens of the purchasing area.
void registerPurchasingScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace purchasing
