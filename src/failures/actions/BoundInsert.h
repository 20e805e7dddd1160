#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace core::db {
class Connection;
}

namespace failures::actions {

// Column names and their values, in the order they are written.
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// One row into table (a schema name), every value bound.
void insertValues(core::db::Connection &connection, const QString &table,
                  const ColumnValues &values);

} // namespace failures::actions
