#include "admin/archiving/ArchivingRun.h"

#include "core/app/Prompt.h"
#include "core/data/ErrorDisplay.h"
#include "core/db/SaveScope.h"
#include "core/services/forms/WaitCursor.h"

namespace admin::archiving {

bool runArchiving(core::db::Connection &connection, core::Prompt &prompt,
                  const QString &failureText, const std::function<void()> &run)
{
    if (core::db::SaveScope::refusesRunning(connection, prompt))
        return false;
    return core::data::runShowingErrors(&prompt, [&] {
        try {
            core::services::WaitCursor wait;
            run();
        } catch (...) {
            prompt.warning(failureText);
            throw;
        }
    });
}

} // namespace admin::archiving
