#pragma once

// The order of an index key as the program's cursors give it on PostgreSQL:
// each field in its collation (text fields only: PostgreSQL takes none on a
// number), in its direction, the NULLs where the index holds them, then the
// row's identity. A floor that orders so walks the index the program's read
// walks; without the NULLs' place (PostgreSQL puts them last by default,
// the program's indexes first) the server sorts the whole table instead.
#include "core/schema/CascadePlan.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"

#include "core/db/Collation.h"

#include <QString>

#include <string>

namespace bench {

// reversed: from the index's end, as a list standing on its last row.
inline std::string keyOrderOnPostgres(const QString &table, const QString &index,
                                      bool reversed = false)
{
    const core::schema::TableDef *def = core::schema::findTable(table);
    std::string order;
    for (const core::schema::IndexKeyField &key : def->index(index)->fields) {
        const core::schema::FieldDef *field = def->field(key.field);
        order += key.field.toStdString();
        if (field && core::schema::isTextType(field->type))
            order += " COLLATE " + core::db::collationName(key.collation).toStdString();
        order += key.descending != reversed ? " DESC" : " ASC";
        order += key.nullsLast != reversed ? " NULLS LAST, " : " NULLS FIRST, ";
    }
    return order + core::schema::sqlnames::rowId.toStdString() + (reversed ? " DESC" : " ASC");
}

} // namespace bench
