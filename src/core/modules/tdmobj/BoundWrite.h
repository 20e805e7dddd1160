#pragma once

#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace core::modules::tdmobj {

// One statement that writes a table directly, with bound values: identifiers
// are written as `{Name}` and quoted for the backend. The cursors and look-up
// caches on the table learn of the write.
void boundWrite(db::Connection &connection, const QString &table, const QString &sql,
                const QVariantList &values);

// The statement with its `{Name}` identifiers quoted for the backend.
QString quotedSql(const db::Connection &connection, const QString &sql);

// The number a new row of a document gets: the highest Por of the stored rows
// of table whose documentField holds document, plus 1 (1 for the first row).
int nextRowNumber(db::Connection &connection, const QString &table, const QString &documentField,
                  const QVariant &document);

} // namespace core::modules::tdmobj
