#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace stock {

// Registers the screens of the stock area.
void registerStockScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace stock
