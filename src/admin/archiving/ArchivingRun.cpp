/*
 * Wraps an archiving job in the running-save check, the wait cursor, error display and, where
 * there is a panel, progress. The panel overload only prepares callbacks and delegates to the
 * plain one, so both refuse and fail alike.
 */
#include "admin/archiving/ArchivingRun.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/ProgressPanel.h"

#include <QScopeGuard>

namespace admin::archiving {

bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, const std::function<void()> &run)
{
    if (core::db::SaveScope::refusesRunning(connection, prompt))
        return false;
    return core::data::runShowingErrors(&prompt, [&] {
        try {
            // Declared inside the try, so unwinding destroys it before the handler shows its
            // warning. The rethrow then passes the error itself on to runShowingErrors.
            core::services::WaitCursor wait;
            run();
        } catch (...) {
            prompt.warning(failureText);
            throw;
        }
    });
}

bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, shell::ProgressPanel *panel,
                  const std::function<void(const service::RunProgress &)> &run)
{
    service::RunProgress progress;
    // Without a panel, step and fill stay unassigned, and run receives them so.
    if (panel) {
        progress.step = [panel](const QString &label) { panel->setLevel(label); };
        progress.fill = [panel](int percent) { panel->setPosition(percent); };
    }
    return runArchiving(connection, prompt, failureText, [&] {
        if (!panel) {
            run(progress);
            return;
        }
        panel->setPosition(0);
        panel->ProgressPanelShow();
        // The guard hides the panel on a throw as well, ahead of the failure warning.
        const auto hide = qScopeGuard([panel] { panel->ProgressPanelHide(); });
        run(progress);
    });
}

void showListing(core::AppContext &context)
{
    core::log::VypisLog *listing = context.modules ? context.modules->context().listing : nullptr;
    if (listing && !listing->isEmpty())
        listing->showModal();
}

} // namespace admin::archiving
