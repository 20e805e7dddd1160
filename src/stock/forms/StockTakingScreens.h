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
// role's right Inventura and while someone starts or ends a stock-taking;
// with it the stores' closing commands.
void registerStockTakingScreens(shell::Shell &shell, core::AppContext &context);

// The automatic stock-taking of the timer (PustInv).
void attachStockTaking(shell::jobs::JobOwners &owners, core::AppContext &context);

} // namespace stock
