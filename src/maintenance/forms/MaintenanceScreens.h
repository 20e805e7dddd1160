#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace maintenance {

// Registers the screens of the maintenance area.
void registerMaintenanceScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace maintenance
