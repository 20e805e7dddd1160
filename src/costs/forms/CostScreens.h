#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace costs {

// The external-cost screens: the invoice import dialog, opened by its form
// name from the invoice screen.
void registerCostScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace costs
