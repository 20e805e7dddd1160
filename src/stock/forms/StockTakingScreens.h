#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}
namespace shell::jobs {
struct JobOwners;
}

namespace stock {

// The stock menu's "Start inventury" (TfrmInventura): refused without the
// role's right Inventura and while someone starts or ends a stock-taking.
void registerStockTakingScreens(shell::Shell &shell, core::AppContext &context);

// The automatic stock-taking of the timer (PustInv).
void attachStockTaking(shell::jobs::JobOwners &owners, core::AppContext &context);

// The preliminary closing of the current period as stock-taking runs it:
// silent, in its own transaction or a savepoint of the caller's; false when
// it did not complete.
bool preliminaryClosingForStockTaking(core::AppContext &context);

} // namespace stock
