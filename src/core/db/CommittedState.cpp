/*
 * Runs the dialect's own query for the state, but only if it has one and no transaction is open.
 */
#include "core/db/CommittedState.h"

#include "core/db/Connection.h"

namespace core::db {

QString committedState(const Connection &connection)
{
    const QString sql = connection.dialect().committedStateSql();
    if (sql.isEmpty() || connection.inTransaction())
        return {};
    return connection.scalar(sql).toString();
}

} // namespace core::db
