/*
 * Builds SQL fragments for key fields by looking up the table and index in the schema, so a
 * statement's collation follows the index definition. The public functions resolve names through
 * keyOf and leave the text to collationOf and columnOf. Values are not written in; each comparison
 * ends in a placeholder.
 */
#include "core/schema/tables/IndexKeys.h"

#include "core/db/Collation.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace core::schema {

namespace {

// Holds references only, so the definitions returned by findTable must outlive it.
struct Key
{
    const TableDef &table;
    const IndexDef &index;
};

// An unknown table and an unknown index end in the same exception.
Key keyOf(const QString &table, const QString &index)
{
    const TableDef *def = findTable(table);
    const IndexDef *found = def ? def->index(index) : nullptr;
    if (!found)
        throw std::logic_error("no index " + index.toStdString() + " on " + table.toStdString());
    return {*def, *found};
}

QString collationOf(const Key &key, int position)
{
    if (position < 0 || position >= int(key.index.fields.size()))
        throw std::logic_error("no key field " + std::to_string(position) + " in "
                               + key.index.name.toStdString());
    const IndexKeyField &field = key.index.fields[size_t(position)];
    const FieldDef *column = key.table.field(field.field);
    if (!column || !isTextType(column->type))
        return {};
    return u" COLLATE "_s + db::collationName(field.collation);
}

QString columnOf(const Key &key, int position, const QString &alias)
{
    // Must run before the field is read below, because collationOf is what checks the position.
    const QString collation = collationOf(key, position);
    return (alias.isEmpty() ? QString() : alias + u'.') + key.index.fields[size_t(position)].field
        + collation;
}

} // namespace

QString keyCollation(const QString &table, const QString &index, int position)
{
    return collationOf(keyOf(table, index), position);
}

QString keyColumn(const QString &table, const QString &index, int position, const QString &alias)
{
    return columnOf(keyOf(table, index), position, alias);
}

QString keyEquals(const QString &table, const QString &index, int position, const QString &alias)
{
    return keyColumn(table, index, position, alias) + u" = ?"_s;
}

// For a text key A and a number key B with alias t this gives "t.A COLLATE <name> = ? AND t.B =
// ?", so values must be bound in key order.
QString keyCondition(const QString &table, const QString &index, const QString &alias)
{
    const Key key = keyOf(table, index);
    QStringList parts;
    for (int i = 0; i < int(key.index.fields.size()); ++i)
        parts.append(columnOf(key, i, alias) + u" = ?"_s);
    return parts.join(u" AND "_s);
}

} // namespace core::schema
