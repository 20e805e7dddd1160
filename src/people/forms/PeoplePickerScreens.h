#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace people {

// The worker picker "TfrmCisPrac" and the professions "TfrmCisProfs"
// (also the code list of the menu), opened by the other areas by name with
// a request from core/requests.
void registerPeoplePickers(shell::Shell &shell, core::AppContext &context);

} // namespace people
