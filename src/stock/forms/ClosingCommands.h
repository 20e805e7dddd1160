#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace stock {

// The main menu's closing commands of the stores: "Předběžná účetní
// uzávěrka" (PredUz, submenu "Měsíční uzávěrka") and "Přepočet průběžných
// SkladStav a MatCis na počátek aktuálního účetního období" (submenu
// "Speciální procedury", enabled while the stores keep accounting periods).
void registerClosingCommands(shell::Shell &shell, core::AppContext &context);

// The preliminary closing of the current period, as the menu runs it (its
// question and messages) or, `forStockTaking`, silent and inside the
// stock-taking's transaction where it has one. False when it did not
// complete.
bool runPreliminaryClosing(core::AppContext &context, bool forStockTaking);

// The running stock set from the current period: with its question and the
// preliminary closing first, or unattended for the start of a stock-taking.
bool runRunningStockRecalculation(core::AppContext &context, bool unattended);

} // namespace stock
