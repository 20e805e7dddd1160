#pragma once

#include <memory>

namespace core {
struct AppContext;
class ScreenRegistry;
} // namespace core
namespace purchasing::approval {
class ApprovalMail;
}
namespace shell::jobs {
struct JobOwners;
}
class QWidget;

namespace purchasing {

// The approval screens: the series editor with its formula and budgets, the
// approval queue, deputising and the two approval overviews, each under its
// item of the "Objednávky" menu. The notices go through `mail`.
void registerApprovalScreens(core::ScreenRegistry &screens, core::AppContext &context,
                             std::shared_ptr<approval::ApprovalMail> mail);

// The minute timer's approval queue: shown through its screen, which answers
// false when the user has nothing to decide; "shown" while any queue window
// exists under the main window (from the menu, the timer or the order form).
void attachApprovalQueue(shell::jobs::JobOwners &owners, const core::ScreenRegistry &screens,
                         core::AppContext &context, QWidget &mainWindow);

} // namespace purchasing
