/*
 * Builds UPDATE and DELETE statements for a single row, with the values and the row number bound
 * as parameters. The table name goes into the text as it is, so callers must pass a known table
 * name, never typed text.
 */
#include "admin/service/RowWrite.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/schema/SqlNames.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using core::schema::sqlnames::rowId;

namespace admin::service {

void setColumns(const core::db::Connection &connection, const QString &table, qint64 row,
                const ColumnValues &values)
{
    if (values.isEmpty())
        return;
    QStringList sets;
    QVariantList bound;
    for (const auto &[column, value] : values) {
        sets.append(connection.dialect().identifier(column) + u" = ?"_s);
        bound.append(value);
    }
    // The row number is bound last because its placeholder follows those of the SET list.
    bound.append(row);
    connection.exec(u"UPDATE %1 SET %2 WHERE %3 = ?"_s.arg(table, sets.join(u", "_s), rowId),
                    bound);
}

void deleteRow(const core::db::Connection &connection, const QString &table, qint64 row)
{
    connection.exec(u"DELETE FROM %1 WHERE %2 = ?"_s.arg(table, rowId), {row});
}

} // namespace admin::service
