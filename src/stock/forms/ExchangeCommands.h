#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace stock {

// The exchange files of "Speciální procedury": "Export Axapta" (the batch
// dialog) and "Export Mobilní skladník".
void registerExchangeCommands(shell::Shell &shell, core::AppContext &context);

} // namespace stock
