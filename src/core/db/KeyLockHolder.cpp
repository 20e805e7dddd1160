#include "core/db/KeyLockHolder.h"

#include "core/db/Connection.h"
#include "core/db/PostgresDialect.h"

namespace core::db {

QString keyLockHolder(const Connection &connection, qint64 key)
{
    if (!dynamic_cast<const PostgresDialect *>(&connection.dialect()))
        return {};
    return connection.scalar(PostgresDialect::keyLockHolderSql(), {key, key}).toString();
}

} // namespace core::db
