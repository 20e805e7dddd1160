/*
 * Runs one direct write, then announces it for the table; if the statement throws, nothing is
 * announced, while one changing zero rows still is.
 */
#include "core/data/BoundWrite.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"

namespace core::data {

int boundWrite(db::Connection &connection, const QString &table, const QString &sql,
               const QVariantList &values)
{
    const int changed = connection.exec(db::quotedSql(connection, sql), values).numRowsAffected();
    TableWrites::of(connection, table).announce(nullptr);
    return changed;
}

} // namespace core::data
