#pragma once

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace shell {
class ProgressPanel;
}

namespace jobs {

// The job screens: the job register under "Zakázky" (after the series
// choice), the series register under "Řady zakázek", the series choice and
// the formula editor.
void registerJobScreens(core::ScreenRegistry &screens, core::AppContext &context,
                        shell::ProgressPanel &progress);

} // namespace jobs
