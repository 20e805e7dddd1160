#include "core/data/PostScope.h"

#include "core/data/Dataset.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

namespace core::data {

PostScope::PostScope(Dataset &dataset, db::Connection &connection)
    : m_connection(connection)
{
    dataset.events.afterPost = [this, next = dataset.events.afterPost](Dataset &d) {
        if (const auto scope = std::move(m_scope))
            scope->commit();
        if (next)
            next(d);
    };
    dataset.events.onPostError = [this, next = dataset.events.onPostError](
                                     Dataset &d, const db::DbError &error) {
        const ErrorAction action = next ? next(d, error) : ErrorAction::Fail;
        if (action != ErrorAction::Retry)
            m_scope.reset();
        return action;
    };
}

PostScope::~PostScope() = default;

void PostScope::run(const std::function<void()> &writes,
                    std::initializer_list<Dataset *> cursors)
{
    if (!m_scope)
        m_scope = std::make_unique<db::SaveScope>(m_connection);
    try {
        writes();
    } catch (...) {
        m_scope.reset();
        releaseAfterRollback(cursors);
        throw;
    }
}

void releaseAfterRollback(std::initializer_list<Dataset *> cursors)
{
    for (Dataset *cursor : cursors) {
        try {
            cursor->cancel();
        } catch (const db::DbError &) {
            // Still inside the caller's failed transaction: the caller's
            // error is the one to report.
        }
    }
}

} // namespace core::data
