/*
 * Builds the SQL text of a column with the collation the schema gives one field of an index.
 */
#include "stock/cardtabs/KeyColumn.h"

#include "core/db/Collation.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/schema/TableDef.h"

using namespace Qt::StringLiterals;

namespace stock::cardtabs {

QString keyColumn(const QString &column, const QString &table, const QString &index, int position)
{
    // The table and index must exist in the schema, and position, counted from 0, must lie within
    // the key's fields.
    const core::schema::IndexDef *key = core::schema::findTable(table)->index(index);
    return column + u" COLLATE "_s
        + core::db::collationName(key->fields[std::size_t(position)].collation);
}

} // namespace stock::cardtabs
