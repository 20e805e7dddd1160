#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace failures {

// Registers the screens of the failure-report area: the register under
// "Hlášení" with its start-up opening ("TfrmHlaseniStart") and its picker for
// other screens ("TfrmHlaseniVyber": true on OK, DMdiag.fftHlaseniAll then
// standing on the chosen report; with the argument "VstupniFiltr" the user's
// stored input filter is applied first), the report timer's opening, and the
// report-type and resolution-type lists.
void registerFailureScreens(shell::Shell &shell, core::AppContext &context);

} // namespace failures
