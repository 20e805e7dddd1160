/*
 * Runs the typed statement inside a SaveScope and commits once confirm has accepted the row count
 * and the audit row is written. The refusals come before the scope, so a refused text never
 * reaches the database.
 */
#include "admin/service/ChangeStatement.h"

#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/TypedStatements.h"
#include "core/db/SaveScope.h"

namespace admin::service {

ChangeStatement::ChangeStatement(core::db::Connection &connection, ServiceActor actor)
    : m_connection(connection)
    , m_actor(std::move(actor))
{
}

ChangeStatement::Outcome ChangeStatement::run(const QString &sql,
                                              const std::function<bool(int rows)> &confirm) const
{
    // Blank text gives the default outcome, and confirm is not asked.
    if (sql.trimmed().isEmpty())
        return {};
    if (SqlTextCheck::reachesSecrets(sql))
        throw QueryRefused(ReadOnlyQuery::notAllowed);
    if (const auto refusal = core::db::SaveScope::runningRefusal(m_connection))
        throw QueryRefused(*refusal);
    core::db::SaveScope scope(m_connection);
    Outcome outcome;
    outcome.rows = execute(sql);
    // The count is returned here too, so callers must test committed, not rows.
    if (!confirm(outcome.rows))
        return outcome; // the scope rolls back
    // Precedes the commit, so an exception here undoes the statement as well.
    ServiceAudit::record(m_connection, m_actor, ServiceAudit::changeStatement, {}, sql.trimmed(),
                         outcome.rows);
    scope.commit();
    outcome.committed = true;
    return outcome;
}

int ChangeStatement::execute(const QString &sql) const
{
    return TypedStatements::of(m_connection)->change(m_connection, sql);
}

} // namespace admin::service
