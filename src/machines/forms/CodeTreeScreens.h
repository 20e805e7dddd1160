#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace machines {

// Registers the machines' hierarchical code lists and the module code lists:
// module groups, module tree, risk tasks, module types, shutdown points and
// locations, the attached tools and the part picker.
void registerCodeTreeScreens(shell::Shell &shell, core::AppContext &context);

} // namespace machines
