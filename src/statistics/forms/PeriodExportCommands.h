#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace statistics {

// The customers' period sheets of "Speciální importy / exporty": "Export
// Brixom" (material consumption, workers' output) and "Expot Stenhal", each
// shown only at its installation (the workstation settings
// "Statistics/BrixomInstallation" and "Statistics/StenhalInstallation" name
// its Param.AdrKod), "Pro MTBF" beside the Sandrow hours, and "Export
// LUNODA" › "Včera" / "Týden".
void registerPeriodExportCommands(shell::Shell &shell, core::AppContext &context);

} // namespace statistics
