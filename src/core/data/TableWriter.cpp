/*
 * Builds the SQL for single-row inserts, updates, deletes and reads of one table and runs it on
 * the connection. An insert or update takes the stored row from its RETURNING clause where the
 * dialect allows, and otherwise gets the identity alone and selects the row in a second statement.
 * After a write succeeds, it is announced to the table's shared TableWrites object, with this
 * writer as the source.
 */
#include "core/data/TableWriter.h"

#include "core/data/TableWrites.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/schema/SqlNames.h"


namespace core::data {

namespace {

db::DbError vanished(const QString &table)
{
    return db::DbError(db::DbError::Kind::Other,
                       QStringLiteral("The record of %1 was deleted by another user").arg(table));
}

} // namespace

TableWriter::TableWriter(const db::Connection &connection, const schema::TableDef &table)
    : m_connection(connection)
    , m_table(table)
    , m_tableSql(connection.dialect().identifier(table.name))
    , m_writes(TableWrites::of(connection, table.name))
{
    // The identity comes first, so field i of the table is at position i + 1 in every whole row
    // this class returns.
    QStringList names{schema::sqlnames::rowId};
    for (const schema::FieldDef &f : table.fields)
        names.append(connection.dialect().identifier(f.name));
    m_selectList = names.join(QStringLiteral(", "));
}

// Writes and reads go through the connection's kept statements: every edit
// and post of a cursor passes here.
QVariantList TableWriter::insert(const QStringList &columns, const QVariantList &values) const
{
    QStringList quoted;
    for (const QString &column : columns)
        quoted.append(m_connection.dialect().identifier(column));
    // An insert without columns needs its own form, as an empty column list is not valid SQL. Two
    // columns A and B give "(A, B) VALUES (?, ?)", so values must follow the order of columns.
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2")
              .arg(m_tableSql, returned())
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
              .arg(m_tableSql, quoted.join(QStringLiteral(", ")),
                   QStringList(columns.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                   returned());
    // The inner block destroys the result before the write is announced and before any read back
    // runs.
    QVariantList row;
    {
        const std::unique_ptr<db::ResultRows> query = m_connection.select(sql, values);
        if (!query->next())
            throw db::DbError(db::DbError::Kind::Other,
                              QStringLiteral("The insert returned no row"), {}, sql);
        row = returnedRow(*query, m_connection.dialect().returningShowsTriggers());
    }
    m_writes.announce(this);
    // More than one value means RETURNING gave the whole row; a single value is the identity, used
    // to read the row.
    return row.size() > 1 ? row : read(row.value(0));
}

// Needs at least one column, with values in the same order; the identity is bound last, to the
// placeholder in WHERE.
QVariantList TableWriter::update(const QVariant &identity, const QStringList &columns,
                                 const QVariantList &values) const
{
    QStringList sets;
    for (const QString &column : columns)
        sets.append(m_connection.dialect().identifier(column) + QStringLiteral(" = ?"));
    const bool whole = updateReturnsStoredRow();
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3 = ? RETURNING %4")
            .arg(m_tableSql, sets.join(QStringLiteral(", ")), schema::sqlnames::rowId,
                 whole ? m_selectList : QString(schema::sqlnames::rowId));
    QVariantList row;
    {
        const std::unique_ptr<db::ResultRows> query =
            m_connection.select(sql, QVariantList(values) << identity);
        // No returned row means that WHERE matched nothing. The throw comes before announce, so a
        // failed update is not announced.
        if (!query->next())
            throw vanished(m_table.name);
        row = returnedRow(*query, whole);
    }
    m_writes.announce(this);
    return row.size() > 1 ? row : read(identity);
}

// The whole row where RETURNING shows what triggers filled in, so the write
// needs no read of its own; else the identity alone, and the row is read back.
QString TableWriter::returned() const
{
    return m_connection.dialect().returningShowsTriggers() ? m_selectList
                                                            : QString(schema::sqlnames::rowId);
}

// Asked once per writer, on its first update: the answer reads the
// database's triggers.
bool TableWriter::updateReturnsStoredRow() const
{
    // The optional tells "not asked yet" from a stored false, so either answer is kept for the
    // writer's lifetime.
    if (!m_updateReturnsStoredRow)
        m_updateReturnsStoredRow =
            m_connection.dialect().updateReturnsStoredRow(m_connection.database(), m_table.name);
    return *m_updateReturnsStoredRow;
}

// Copies the current row, so the caller must have called next() first. whole must match the
// RETURNING list: with three fields it reads four values, otherwise one.
QVariantList TableWriter::returnedRow(db::ResultRows &rows, bool whole) const
{
    const int count = whole ? int(m_table.fields.size()) + 1 : 1;
    QVariantList row;
    row.reserve(count);
    for (int i = 0; i < count; ++i)
        row.append(rows.value(i));
    return row;
}

// Unlike update, this does not check whether a row matched, and announces either way.
void TableWriter::remove(const QVariant &identity) const
{
    m_connection.exec(
        QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tableSql, schema::sqlnames::rowId),
        {identity});
    m_writes.announce(this);
}

QVariantList TableWriter::read(const QVariant &identity) const
{
    const std::unique_ptr<db::ResultRows> query =
        m_connection.select(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                                .arg(m_selectList, m_tableSql, schema::sqlnames::rowId),
                            {identity});
    QVariantList row;
    // The bound is inclusive because the identity precedes the fields.
    if (query->next())
        for (int i = 0; i <= int(m_table.fields.size()); ++i)
            row.append(query->value(i));
    return row;
}

} // namespace core::data
