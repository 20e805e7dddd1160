/*
 * Builds the sort list key by key in index order, closed by the row id so that rows with equal
 * keys still come in a fixed order.
 */
#include "core/schema/IndexOrder.h"

#include "core/db/Dialect.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/SqlNames.h"

namespace core::schema {

using namespace Qt::StringLiterals;

QString orderByClause(const TableDef &table, const IndexDef &index, db::Backend backend)
{
    QStringList keys;
    for (const IndexKeyField &key : index.fields) {
        const FieldDef *field = table.field(key.field);
        QString part = db::Dialect::of(backend).identifier(field ? field->name : key.field);
        // Only text fields take a collation; a key naming no field of the table goes in by its own
        // name, without one.
        if (field && isTextType(field->type))
            part += u" COLLATE "_s + db::collationName(key.collation);
        part += key.descending ? u" DESC"_s : u" ASC"_s;
        // Spelled out because the defaults differ: ascending, PostgreSQL puts nulls last and
        // SQLite first.
        part += key.nullsLast ? u" NULLS LAST"_s : u" NULLS FIRST"_s;
        keys.append(part);
    }
    keys.append(sqlnames::rowId);
    return keys.join(u", "_s);
}

} // namespace core::schema
