#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace core::db {
class Connection;
class ResultRows;
} // namespace core::db

namespace stock::closing {

// Inserts rows (values in the order of the columns) a few hundred to a
// statement.
void insertRows(const core::db::Connection &connection, const QString &table,
                const QStringList &columns, const QList<QVariantList> &rows);

// The SQL type a bound value of a batched update is cast to, so that both
// backends know it inside CASE.
enum class BatchType { Integer, Real, Text, Timestamp };

struct BatchColumn
{
    QString name;
    BatchType type;
};

// Sets columns of the rows whose integer key column holds the first value of
// each row to the row's other values, a few hundred rows to a statement.
void updateByKey(const core::db::Connection &connection, const QString &table,
                 const QString &keyColumn, const QList<BatchColumn> &columns,
                 const QList<QVariantList> &rows);

// Runs `statement`, in which "%1" stands for a VALUES list of the rows, for
// consecutive slices of them, a few hundred rows to a statement: a row that
// becomes several (an INSERT ... SELECT joining it with more values) is bound
// once. A row is a BIGINT and then values of the types, each cast so that both
// backends know it; the list names its columns column1, column2, ...
void withValueRows(const core::db::Connection &connection, const QList<BatchType> &types,
                   const QList<QVariantList> &rows, const QString &statement);

// Whether the rows a read finds are locked for update (on PostgreSQL) until
// the transaction ends: rows about to be written are; rows only looked at
// (a check before the write) are not.
enum class RowsRead { ForUpdate, Unlocked };

// Reads the rows of the table whose key fields of the index equal one of the
// tuples (text keys compared in the index's collation, so the index finds
// them), a few hundred tuples to a statement. `columns` names what is read,
// each prefixed "t."; `found` is told the position of the tuple in `tuples`
// and the row, whose column 0 is that position and the columns follow from 1.
void selectByKeys(
    const core::db::Connection &connection, const QString &table, const QString &index,
    const QList<BatchType> &keyTypes, const QString &columns, const QList<QVariantList> &tuples,
    RowsRead read,
    const std::function<void(qsizetype tuple, const core::db::ResultRows &row)> &found);

} // namespace stock::closing
