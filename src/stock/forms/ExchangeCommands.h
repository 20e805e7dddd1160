#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace stock {

// The exchange files of "Speciální procedury": "Export Axapta" (the batch
// dialog) and "Export Mobilní skladník"; of "Speciální importy / exporty" the
// requisition batch import (also the personal start menu's key 5).
void registerExchangeCommands(shell::Shell &shell, core::AppContext &context);

} // namespace stock
