#pragma once

#include "core/data/Dataset.h"
#include "core/data/QueryParameters.h"
#include "core/data/TableWriter.h"

#include <optional>

class QSqlRecord;

namespace core::db {
class Connection;
}

namespace core::data {

// The result of an SQL query with parameters ('?', ":Name" or ':"Name"', see
// QueryParameters). Its fields come from the result's columns (a repeated
// column name gets "_1", "_2", ...) unless declared before the first open;
// declared fields take the columns of their names, and a column no declared
// field names fills the declared field at its position. With an update table
// it is editable: it must select the table's row_seq, and its fields named
// like that table's columns are written to the row of that row_seq.
//
// With a master (setMaster) the parameters follow the master's current
// record: masterFields names one master field per parameter, in the order of
// paramNames(); left empty, each named parameter takes the master's field of its
// name (case aside), and parameters the master lacks keep their own values.
// The query is read again when those values change and when the master posts;
// while the master stands on no record it is empty. An insert fills the
// query's fields named like the master fields in use.
class QueryDataset : public Dataset
{
    Q_OBJECT

public:
    explicit QueryDataset(db::Connection &connection, QString name = {}, QObject *parent = nullptr);
    ~QueryDataset() override;

    // Changing the statement or the parameters of an open query reads it again.
    void setSql(const QString &sql);
    const QString &sql() const { return m_sql; }
    // The parameters in order: named ones once each, in order of first use,
    // and each '?' as one of its own (an empty name).
    const QStringList &paramNames() const { return m_parameters.names(); }
    // One value per parameter, in the order of paramNames().
    void setParams(const QVariantList &params);
    const QVariantList &params() const { return m_params; }
    // The value of a named parameter; throws DatasetError for an unknown name.
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const;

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
    QStringList masterFieldsInUse() const override;
    QStringList linkFieldNames() const override;

private:
    int paramIndex(const QString &name) const;
    QVariantList boundValues() const;
    void mapColumns(const QSqlRecord &record, std::vector<int> &target);
    const TableWriter &writer() const;
    QVariant identityOf(const Row &row) const;
    void takeStored(Row &row, const QVariantList &stored) const;

    db::Connection &m_connection;
    QString m_sql;
    QueryParameters m_parameters;
    QVariantList m_params;
    std::optional<TableWriter> m_writer;
    std::vector<Row> m_pending;
    size_t m_next = 0;
    int m_serial = 0;
};

} // namespace core::data
