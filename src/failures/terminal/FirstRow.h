#pragma once

#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace failures::terminal {

// The first row of a statement run through the connection's kept
// statements (Connection::select), a write with RETURNING too: the import
// runs the same few statements for every event, and the Qt driver prepares a
// statement that answers rows anew on every call. The first columns of the
// row; empty when there is no row.
QVariantList firstRow(const core::db::Connection &connection, const QString &sql,
                      const QVariantList &values, int columns);
// The first value of the first row; null when there is none.
QVariant firstValue(const core::db::Connection &connection, const QString &sql,
                    const QVariantList &values);

} // namespace failures::terminal
