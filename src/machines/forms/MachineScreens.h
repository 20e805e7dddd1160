#pragma once

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core

namespace reporting {
class ReportingServices;
}

namespace machines {

// Registers the screens of the machines area; prints answers the main
// window's print services when they exist.
void registerMachineScreens(core::ScreenRegistry &screens, core::AppContext &context,
                            std::function<reporting::ReportingServices *()> prints);

} // namespace machines
