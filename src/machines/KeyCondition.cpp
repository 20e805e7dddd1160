/*
 * Builds one SQL comparison from the schema's own index definition, so collation and field name
 * follow the schema. The value stays a placeholder for the caller to bind.
 */
#include "machines/KeyCondition.h"

#include "core/db/Collation.h"
#include "core/schema/tables/SchemaTables.h"

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace machines {

QString keyEquals(const QString &table, const QString &index, int position)
{
    const core::schema::TableDef *def = core::schema::findTable(table);
    const core::schema::IndexDef *found = def ? def->index(index) : nullptr;
    // Position counts from 0; an unknown table, an unknown index or a position past the last key
    // field throws.
    if (!found || position >= int(found->fields.size()))
        throw std::logic_error("no index " + index.toStdString() + " on " + table.toStdString());
    const core::schema::IndexKeyField &key = found->fields[size_t(position)];
    const core::schema::FieldDef *field = def->field(key.field);
    using Type = core::schema::FieldType;
    // A key field without a definition in the table gets the plain comparison.
    if (field
        && (field->type == Type::String || field->type == Type::WideString
            || field->type == Type::NullString))
        return key.field + u" COLLATE "_s + core::db::collationName(key.collation) + u" = ?"_s;
    return key.field + u" = ?"_s;
}


} // namespace machines
