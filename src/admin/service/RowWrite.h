#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

namespace core::db {
class Connection;
}

namespace admin::service {

using ColumnValues = QList<QPair<QString, QVariant>>;

// Sets the columns of one row, found by its hidden row number; nothing when
// there is nothing to set.
void setColumns(const core::db::Connection &connection, const QString &table, qint64 row,
                const ColumnValues &values);
// Deletes one row by its hidden row number.
void deleteRow(const core::db::Connection &connection, const QString &table, qint64 row);

} // namespace admin::service
