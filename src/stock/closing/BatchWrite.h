#pragma once

#include <QList>
#include <QStringList>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace stock::closing {

// Inserts rows (values in the order of the columns) a few hundred to a
// statement.
void insertRows(const core::db::Connection &connection, const QString &table,
                const QStringList &columns, const QList<QVariantList> &rows);

// The SQL type a bound value of a batched update is cast to, so that both
// backends know it inside CASE.
enum class BatchType { Integer, Real, Text };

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

} // namespace stock::closing
