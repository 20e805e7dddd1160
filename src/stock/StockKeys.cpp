/*
 * Builds pieces of SQL from the schema's index definitions, so that a statement's comparisons
 * follow the index it is meant to use. Both functions look the index up by name and throw
 * std::logic_error when the table or index is unknown.
 */
#include "stock/StockKeys.h"

#include "core/db/Collation.h"
#include "core/schema/CascadePlan.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace stock {

QString keyCondition(const QString &table, const QString &index, const QString &alias)
{
    const core::schema::TableDef *def = core::schema::findTable(table);
    const core::schema::IndexDef *key = def ? def->index(index) : nullptr;
    if (!key)
        throw std::logic_error("no such index");
    // The parts keep the index's field order, so callers must bind their values in that order.
    // Fields A and B under alias t give "t.A = ? AND t.B = ?", with a COLLATE clause before the
    // "=" of a text column.
    QStringList parts;
    for (const core::schema::IndexKeyField &field : key->fields) {
        QString part = (alias.isEmpty() ? QString() : alias + u'.') + field.field;
        const core::schema::FieldDef *column = def->field(field.field);
        if (column && core::schema::isTextType(column->type))
            part += u" COLLATE "_s + core::db::collationName(field.collation);
        parts.append(part + u" = ?"_s);
    }
    return parts.join(u" AND "_s);
}

QString keyCollation(const QString &table, const QString &index, int position)
{
    const core::schema::TableDef *def = core::schema::findTable(table);
    const core::schema::IndexDef *key = def ? def->index(index) : nullptr;
    // Positions count from 0: an index of two fields takes 0 and 1, and 2 throws.
    if (!key || position >= int(key->fields.size()))
        throw std::logic_error("no such index key");
    const core::schema::IndexKeyField &field = key->fields[size_t(position)];
    const core::schema::FieldDef *column = def->field(field.field);
    if (!column || !core::schema::isTextType(column->type))
        return {};
    return u" COLLATE "_s + core::db::collationName(field.collation);
}

} // namespace stock
