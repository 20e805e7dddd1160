#pragma once

namespace core {
struct AppContext;
} // namespace core

namespace shell {
class Shell;
}

namespace costs {

// The external-cost screens: the invoice screen (menu Externnklady1, a picker
// when another screen opens it) and the invoice import dialog it opens by
// its form name; their imports show their progress on the main window's strip.
void registerCostScreens(shell::Shell &shell, core::AppContext &context);

} // namespace costs
