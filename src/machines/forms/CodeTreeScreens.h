#pragma once

#include <functional>

namespace core {
struct AppContext;
}
namespace reporting {
class ReportingServices;
}
namespace shell {
class Shell;
}

namespace machines {

// Registers the machines' hierarchical code lists and the module code lists:
// module groups, module tree, risk tasks, module types, shutdown points and
// locations, the attached tools and the part picker; prints answers the main
// window's print services when they exist.
void registerCodeTreeScreens(shell::Shell &shell, core::AppContext &context,
                             std::function<reporting::ReportingServices *()> prints);

} // namespace machines
