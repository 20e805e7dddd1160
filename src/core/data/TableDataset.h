#pragma once

#include "core/data/Dataset.h"
#include "core/data/RowLock.h"
#include "core/data/TableWriter.h"

#include <unordered_set>

namespace core::db {
class Connection;
}

namespace core::data {

// A cursor over one table of the schema, in the order of a named index or of
// a list of fields, optionally limited to a range of the leading order fields,
// to the rows of a master record and to a filter. Its fields are the table's
// columns; editing takes a row lock, released by post and cancel.
class TableDataset : public Dataset
{
    Q_OBJECT

public:
    TableDataset(db::Connection &connection, const schema::TableDef &table, QString name = {},
                 QObject *parent = nullptr);
    ~TableDataset() override;

    const schema::TableDef &table() const { return m_table; }
    db::Connection &connection() const { return m_connection; }

    // The order by a stored index ("byKodMat", "FF$PRIMARY"); the table's first
    // index when empty. An open dataset stays on its record.
    void setIndexName(const QString &indexName);
    const QString &indexName() const { return m_indexName; }
    // The order by fields ("A;B"), compared as the first index that starts
    // with them compares them.
    void setIndexFieldNames(const QString &fields);

    // Limits the rows to those whose leading order fields lie between start and
    // end (one value per field, both inclusive, null: open).
    void setRange(const QVariantList &start, const QVariantList &end);
    void cancelRange();

    bool findKey(const QVariantList &values) override;

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Row> fetchRows(int count, bool &atEnd) override;
    int countRows() override;
    bool filtersInStore() const override { return true; }
    Row writeInsert(Row row) override;
    Row writeUpdate(const Row &old, Row row) override;
    void writeDelete(const Row &row) override;
    void lockRow(Row &row) override;
    void unlockRow() override;
    QStringList keyFieldNames() const override;

private:
    void createFields();
    void applyOrder(std::vector<schema::IndexKeyField> keys);
    QString keyColumn(const schema::IndexKeyField &key) const;
    void where(QString &sql, QVariantList &values) const;
    QString orderBy() const;
    Row rowFromStore(const QVariantList &stored) const;
    void reorder();

    db::Connection &m_connection;
    const schema::TableDef &m_table;
    TableWriter m_writer;
    RowLock m_lock;
    QString m_indexName;
    std::vector<schema::IndexKeyField> m_order;
    QVariantList m_rangeStart;
    QVariantList m_rangeEnd;
    int m_offset = 0;
    std::unordered_set<qint64> m_seen; // identities read since the open
};

} // namespace core::data
