#pragma once

#include <functional>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace core::data {
class DataModules;
}
namespace reporting {
class ReportingServices;
}
namespace shell {
class Shell;
}

namespace app {

// The one list of the program's areas: each area creates its data modules in
// a function of its own, called here in the fixed order of the modules.
void registerDataModules(core::data::DataModules &modules);
// Each area registers its screens in a function of its own; the screens reach
// the data modules through the context when they open.
// prints answers the main window's print services (rebuilt with the modules);
// registers reach the main window's services (record filters, plan
// recalculation mark) through its shell.
void registerScreens(shell::Shell &shell, core::AppContext &context,
                     std::function<reporting::ReportingServices *()> prints);

} // namespace app
