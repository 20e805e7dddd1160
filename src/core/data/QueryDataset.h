#pragma once

#include "core/data/Dataset.h"
#include "core/data/TableWriter.h"

#include <optional>

namespace core::db {
class Connection;
}

namespace core::data {

// The result of an SQL query with '?' parameters. Its fields come from the
// result's columns unless declared before the first open. With an update
// table it is editable: it must select the table's row_seq, and its fields
// named like that table's columns are written to the row of that row_seq.
class QueryDataset : public Dataset
{
    Q_OBJECT

public:
    explicit QueryDataset(db::Connection &connection, QString name = {}, QObject *parent = nullptr);
    ~QueryDataset() override;

    // Changing the statement or the parameters of an open query reads it again.
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    void setParams(const QVariantList &params);
    const QVariantList &params() const { return m_params; }

    // Declares a field before the first open, to give it a type and size.
    Field &declareField(const QString &name, FieldType type, int size = 0);
    void setUpdateTable(const schema::TableDef &table);

protected:
    void openCursor() override;
    void closeCursor() override;
    std::vector<Row> fetchRows(int count, bool &atEnd) override;
    int countRows() override;
    Row writeInsert(Row row) override;
    Row writeUpdate(const Row &old, Row row) override;
    void writeDelete(const Row &row) override;

private:
    const TableWriter &writer() const;
    QVariant identityOf(const Row &row) const;
    void storeWritten(Row &row, const QVariantList &stored) const;

    db::Connection &m_connection;
    QString m_sql;
    QVariantList m_params;
    std::optional<TableWriter> m_writer;
    std::vector<Row> m_pending;
    size_t m_next = 0;
    int m_serial = 0;
};

} // namespace core::data
