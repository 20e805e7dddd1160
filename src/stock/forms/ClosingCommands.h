#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace stock {

// The main menu's closing commands of the stores: in "Měsíční uzávěrka" the
// price changes on open receipts (ZmenaCenPrijem), the period changes on
// documents (N112Zmnyetnchobdobnaskladovchdokladech1), the preliminary (PredUz),
// turnover (ObrUz) and accounting (UcUz) closings; in "Speciální procedury"
// the running-stock recalculation (enabled while the stores keep accounting
// periods); in the programmer's service menu the undo of an accounting
// closing (Vracenetnskladovuzvrky1) and the multi-month undo and re-closing
// (ovceUco1), both behind the service mode. The preliminary and accounting
// closings hold the main window's timers off while they run.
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
