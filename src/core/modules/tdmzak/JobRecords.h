#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data
namespace core::db {
class Connection;
}

namespace core::modules::tdmzak {

// Reads and writes of job records by key, with bound values; identifiers in
// the statements are written `{Name}`.

// The first value of a statement's first row.
QVariant storedValue(db::Connection &connection, const QString &sql, const QVariantList &values);

// The highest Por of the stored rows of table whose keyFields hold key, plus
// 1 (1 for the first).
int nextPosition(db::Connection &connection, const QString &table, const QStringList &keyFields,
                 const QVariantList &key);

// Removes the stored row a dataset stands on through another cursor on its
// table (inside a cascade's scope, so the dataset's own delete finds nothing).
void removeStored(data::TableDataset &cursor, const data::Dataset &row);

// A record is being edited and field holds another value than before.
bool changedInEdit(const data::Dataset &row, const QString &field);

} // namespace core::modules::tdmzak
