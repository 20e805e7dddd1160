#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace costs {

// The external-cost screens: the invoice screen (menu Externnklady1, a picker
// when another screen opens it) and the invoice import dialog it opens by
// its form name.
void registerCostScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace costs
