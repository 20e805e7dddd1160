#pragma once

#include "stock/forms/StockServices.h"

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace stock {

// Registers the screens of the stock area: the code lists, the store picker,
// the issue ("Výdej"), the movement kinds and the dimensions; and the stock
// menu's rule for its document entries.
void registerStockScreens(shell::Shell &shell, core::AppContext &context, StockServices services);

} // namespace stock
