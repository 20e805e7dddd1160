#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell {
class Shell;
}
namespace shell::jobs {
struct JobOwners;
}

namespace failures {

// The customer synchronisation's window under "Speciální importy / exporty"
// ("BRENTA", and "TAMSEN" and "Solvane" with their captions), one instance
// while the program runs, and the timer's run ("TfrmBrentaAuto").
void registerSynchronisation(shell::Shell &shell, core::AppContext &context);

// The background job of the synchronisation's timer.
void attachSynchronisation(shell::jobs::JobOwners &owners, core::ScreenRegistry &screens);

} // namespace failures
