#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace purchasing {

// The purchase order screens: the series choice, the order form (reached
// from its menu item through the series choice, and its picking mode), the
// supplier catalogue, the purchasing parameters, the exchange rates and the
// purchasing code lists.
void registerOrderScreens(shell::Shell &shell, core::AppContext &context);

} // namespace purchasing
