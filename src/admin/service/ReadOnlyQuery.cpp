/*
 * Refuses a typed query first by its text, then when SaveScope reports a refusal for the
 * connection, and only then passes it with its row limit to the reader that TypedStatements gives
 * for that connection.
 */
#include "admin/service/ReadOnlyQuery.h"

#include "admin/service/QueryRefused.h"
#include "admin/service/SqlTextCheck.h"
#include "admin/service/TypedStatements.h"
#include "core/db/SaveScope.h"

namespace admin::service {

ReadOnlyQuery::ReadOnlyQuery(core::db::Connection &connection)
    : m_connection(connection)
{
}

QueryResult ReadOnlyQuery::run(const QString &sql, int limit) const
{
    if (SqlTextCheck::reachesSecrets(sql))
        throw QueryRefused(notAllowed);
    if (const auto refusal = core::db::SaveScope::runningRefusal(m_connection))
        throw QueryRefused(*refusal);
    return TypedStatements::of(m_connection)->read(m_connection, sql, limit);
}

} // namespace admin::service
