#pragma once

#include "core/schema/TableDef.h"

#include <QStringList>
#include <QVariantList>

#include <optional>

namespace core::db {
class Connection;
class ResultRows;
}

namespace core::data {

class TableWrites;

// Reads and writes single rows of one table by their identity, the hidden
// insertion-order column every table of the schema carries. Every write hands
// back the stored row, so values the database filled in (defaults, automatic
// numbers) come with it: from the statement's RETURNING where that shows them
// (PostgreSQL; on SQLite an update of a table no trigger writes again), else
// read back.
class TableWriter
{
public:
    TableWriter(const db::Connection &connection, const schema::TableDef &table);

    const schema::TableDef &table() const { return m_table; }
    // The identity column followed by the table's columns.
    const QString &selectList() const { return m_selectList; }
    // The table's name as SQL writes it.
    const QString &tableSql() const { return m_tableSql; }

    // Each returns the stored row: the identity, then the columns.
    QVariantList insert(const QStringList &columns, const QVariantList &values) const;
    // Throws DbError when the row no longer exists.
    QVariantList update(const QVariant &identity, const QStringList &columns,
                        const QVariantList &values) const;
    void remove(const QVariant &identity) const;
    // Empty when the row no longer exists.
    QVariantList read(const QVariant &identity) const;

private:
    QString returned() const;
    // whole: the identity and every column, else the identity alone.
    QVariantList returnedRow(db::ResultRows &rows, bool whole) const;
    bool updateReturnsStoredRow() const;

    const db::Connection &m_connection;
    const schema::TableDef &m_table;
    QString m_selectList;
    QString m_tableSql;
    TableWrites &m_writes;
    mutable std::optional<bool> m_updateReturnsStoredRow;
};

} // namespace core::data
