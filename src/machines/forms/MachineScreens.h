#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace machines {

// Registers the screens of the machines area.
void registerMachineScreens(core::ScreenRegistry &screens, core::AppContext &context);

} // namespace machines
