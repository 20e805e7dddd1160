/*
 * Builds and runs the SQL that carries rows from one table to another, working out the column list
 * from the schema definitions of both. A move is the copy followed by the delete, both with the
 * same condition and values, so the condition must pick the same rows both times.
 */
#include "admin/archiving/ArchiveMove.h"

#include "core/db/Connection.h"
#include "core/db/QuotedSql.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>
#include <QStringList>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace admin::archiving {

namespace {

const core::schema::TableDef &definition(const QString &table)
{
    // The name goes into SQL as the definition spells it; an unknown table throws before any
    // statement is run.
    const core::schema::TableDef *def = core::schema::findTable(table);
    if (!def)
        throw std::invalid_argument("no table " + table.toStdString());
    return *def;
}

// The archive twin may lack a column the live table gained (or the other way
// round): only the columns of both are copied, each by its name.
QStringList sharedColumns(const QString &from, const QString &to)
{
    const core::schema::TableDef &target = definition(to);
    QStringList columns;
    for (const core::schema::FieldDef &field : definition(from).fields)
        for (const core::schema::FieldDef &other : target.fields)
            if (other.name.compare(field.name, Qt::CaseInsensitive) == 0) {
                // The target's spelling is taken, and the one list serves both INSERT and SELECT,
                // so the values line up whatever the column order of either table.
                columns.append(u'{' + other.name + u'}');
                break;
            }
    return columns;
}

} // namespace

ArchiveMove::ArchiveMove(core::db::Connection &connection)
    : m_connection(connection)
{
}

int ArchiveMove::move(const QString &from, const QString &to, const QString &condition,
                      const QVariantList &values)
{
    // The copy must come first, as it reads the rows the delete takes away. If it throws, nothing
    // has been deleted.
    const int copied = copy(from, to, condition, values);
    remove(from, condition, values);
    return copied;
}

int ArchiveMove::copy(const QString &from, const QString &to, const QString &condition,
                      const QVariantList &values)
{
    const QString columns = sharedColumns(from, to).join(u", "_s);
    // The condition is never optional: it follows WHERE directly, so an empty one leaves invalid
    // SQL.
    const QString sql = u"INSERT INTO {%1} (%2) SELECT %2 FROM {%3} WHERE %4"_s.arg(
        definition(to).name, columns, definition(from).name, condition);
    return m_connection.exec(core::db::quotedSql(m_connection, sql), values).numRowsAffected();
}

int ArchiveMove::remove(const QString &table, const QString &condition, const QVariantList &values)
{
    const QString sql = u"DELETE FROM {%1} WHERE %2"_s.arg(definition(table).name, condition);
    return m_connection.exec(core::db::quotedSql(m_connection, sql), values).numRowsAffected();
}

} // namespace admin::archiving
