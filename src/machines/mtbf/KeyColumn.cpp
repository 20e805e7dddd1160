/*
 * Builds the SQL text of one index key column together with the collation the index declares for
 * it.
 */
#include "machines/mtbf/KeyColumn.h"

#include "core/db/Collation.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace machines::mtbf {

QString keyColumn(const QString &table, const QString &index, int position)
{
    // The table, the index and the zero-based position must exist in the schema.
    const core::schema::IndexDef *key = core::schema::findTable(table)->index(index);
    const core::schema::IndexKeyField &field = key->fields[size_t(position)];
    return field.field + u" COLLATE "_s + core::db::collationName(field.collation);
}

} // namespace machines::mtbf
