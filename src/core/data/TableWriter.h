#pragma once

#include "core/schema/TableDef.h"

#include <QStringList>
#include <QVariantList>

namespace core::db {
class Connection;
class ResultRows;
}

namespace core::data {

class TableWrites;

// Reads and writes single rows of one table by their identity, the hidden
// insertion-order column every table of the schema carries. Every write reads
// the row back, so values the database filled in (defaults, automatic
// numbers) come with it.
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
    QVariantList returnedRow(db::ResultRows &rows) const;

    const db::Connection &m_connection;
    const schema::TableDef &m_table;
    QString m_selectList;
    QString m_tableSql;
    TableWrites &m_writes;
};

} // namespace core::data
