#include "admin/service/ChangeStatement.h"

#include "admin/service/PgResultReader.h"
#include "admin/service/QueryRefused.h"
#include "admin/service/ReadOnlyQuery.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/SqliteAuthorizer.h"
#include "admin/service/SqliteStatement.h"
#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"
#include "core/db/SaveScope.h"
#include "core/db/SqliteDialect.h"

#include <sqlite3.h>

namespace admin::service {

ChangeStatement::ChangeStatement(core::db::Connection &connection, ServiceActor actor)
    : m_connection(connection)
    , m_actor(std::move(actor))
{
}

ChangeStatement::Outcome ChangeStatement::run(const QString &sql,
                                              const std::function<bool(int rows)> &confirm) const
{
    if (sql.trimmed().isEmpty())
        return {};
    if (SqlTextCheck::reachesSecrets(sql))
        throw QueryRefused(ReadOnlyQuery::notAllowed);
    if (const auto refusal = core::db::SaveScope::runningRefusal(m_connection))
        throw QueryRefused(*refusal);
    core::db::SaveScope scope(m_connection);
    Outcome outcome;
    outcome.rows = execute(sql);
    if (!confirm(outcome.rows))
        return outcome; // the scope rolls back
    ServiceAudit::record(m_connection, m_actor, ServiceAudit::changeStatement, {}, sql.trimmed(),
                         outcome.rows);
    scope.commit();
    outcome.committed = true;
    return outcome;
}

int ChangeStatement::execute(const QString &sql) const
{
    if (m_connection.backend() == core::db::Backend::Postgres)
        return PgResultReader(core::db::PostgresDialect::handle(m_connection.database()))
            .command(sql);
    sqlite3 *handle = core::db::SqliteDialect::handle(m_connection.database());
    const SqliteAuthorizer changing(handle, SqliteAuthorizer::Mode::Changing);
    SqliteStatement statement(handle, sql);
    while (statement.step()) { }
    return sqlite3_changes(handle);
}

} // namespace admin::service
