/*
 * Asks PostgreSQL which session holds a key lock and turns the answer into a computer and a user.
 */
#include "core/db/KeyLockHolder.h"

#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"
#include "core/db/WorkingUser.h"

namespace core::db {

LockHolder keyLockHolder(const Connection &connection, qint64 key)
{
    if (!dynamic_cast<const PostgresDialect *>(&connection.dialect()))
        return {};
    const std::unique_ptr<ResultRows> session =
        connection.select(PostgresDialect::keyLockHolderSql(), {key, key});
    // No row leaves the holder empty, with user 0.
    if (!session->next())
        return {};
    return {session->value(0).toString(), workinguser::userOfSession(session->value(1).toString())};
}

} // namespace core::db
