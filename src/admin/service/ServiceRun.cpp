/*
 * Wraps a unit of work in a SaveScope and turns its outcome into a commit, or a rollback with a
 * log line.
 */
#include "admin/service/ServiceRun.h"

#include "core/db/SaveScope.h"
#include "core/log/VypisLog.h"

#include <QCoreApplication>

namespace admin::service {

namespace {

class RunText
{
    Q_DECLARE_TR_FUNCTIONS(admin::service::ServiceRun)
};

} // namespace

void runUndoable(core::db::Connection &connection, core::log::VypisLog &log,
                 const std::function<void()> &work)
{
    core::db::SaveScope scope(connection);
    try {
        work();
        // Committed inside the try, so a commit that throws is rolled back and logged like a
        // failure of the work.
        scope.commit();
    } catch (const RunStopped &) {
        scope.rollback();
        log.append(RunText::tr("Přerušeno klávesou Esc: všechny změny výše byly vráceny zpět."));
        throw;
    } catch (...) {
        scope.rollback();
        log.append(RunText::tr("Chyba: všechny změny výše byly vráceny zpět."));
        // Rethrows the original exception, so the caller can still tell its type.
        throw;
    }
}

} // namespace admin::service
