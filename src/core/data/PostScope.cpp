#include "core/data/PostScope.h"

#include "core/data/Dataset.h"
#include "core/db/DbError.h"
#include "core/db/SaveScope.h"

#include <utility>

namespace core::data {

PostScope::PostScope(Dataset &dataset, db::Connection &connection, AfterStore afterStore)
    : m_connection(connection)
    , m_afterStore(std::move(afterStore))
{
    dataset.events.afterPost += [this](Dataset &row) {
        // Leaving this handler by a failure ends the scope, rolled back.
        if (const auto scope = std::move(m_scope)) {
            if (m_afterStore)
                m_afterStore(row);
            scope->commit();
        }
    };
    // Heard after the data module's standard handler, which has rolled the
    // whole transaction back by then.
    dataset.events.onPostError += [this](Dataset &, const db::DbError &) {
        m_scope.reset();
        return ErrorAction::Fail;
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
