/*
 * Turns definitions into real tables and wraps the short SQL with which the schema tests write and
 * read rows. createAll stores the definitions in m_schema first, and designer() hands that same
 * vector to each designer, so a test that edits m_schema changes what the next designer sees.
 * Table names, field names and conditions go into the SQL as text; values are bound.
 */
#include "SchemaTestBase.h"

#include "core/schema/SqlNames.h"

using namespace core::schema;
using namespace Qt::StringLiterals;

void SchemaTestBase::createAll(std::vector<TableDef> schema)
{
    m_schema = std::move(schema);
    for (const TableDef &table : m_schema)
        designer(table).makeTable();
}

TableDesigner SchemaTestBase::designer(const TableDef &table)
{
    return TableDesigner(db(), table, m_schema, m_log);
}

void SchemaTestBase::insert(const QString &table, const QStringList &fields,
                            const QVariantList &values)
{
    // An empty list would give "() VALUES ()", which neither SQLite nor PostgreSQL accepts.
    if (fields.isEmpty()) {
        db().exec(u"INSERT INTO %1 DEFAULT VALUES"_s.arg(table));
        return;
    }
    QStringList marks;
    marks.fill(u"?"_s, fields.size());
    db().exec(
        u"INSERT INTO %1 (%2) VALUES (%3)"_s.arg(table, fields.join(u", "_s), marks.join(u", "_s)),
        values);
}

int SchemaTestBase::count(const QString &table, const QString &where, const QVariantList &values)
{
    return db()
        .scalar(u"SELECT COUNT(*) FROM "_s + table
                    + (where.isEmpty() ? QString() : u" WHERE "_s + where),
                values)
        .toInt();
}

QVariantList SchemaTestBase::column(const QString &table, const QString &field,
                                    const QString &where)
{
    QSqlQuery query = db().exec(u"SELECT %1 FROM %2%3 ORDER BY %4"_s.arg(
        field, table, where.isEmpty() ? QString() : u" WHERE "_s + where, sqlnames::rowId));
    QVariantList values;
    while (query.next())
        values.append(query.value(0));
    return values;
}

QVariant SchemaTestBase::value(const QString &sql, const QVariantList &values)
{
    return db().scalar(sql, values);
}
