#pragma once

namespace core {
struct AppContext;
} // namespace core
namespace shell {
class Shell;
}

namespace jobs {

// The job screens: the job register under "Zakázky" (after the series
// choice), the series register under "Řady zakázek", the series choice and
// the formula editor.
void registerJobScreens(shell::Shell &shell, core::AppContext &context);

} // namespace jobs
