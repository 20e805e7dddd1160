#pragma once

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace people {

// The workers area: the workers register, the worker, profession and team
// lists and pickers, the personal plan, the analysis types of failure
// reports, the work-permit value lists and the Sandrow export.
void registerPeopleScreens(shell::Shell &shell, core::AppContext &context);

} // namespace people
