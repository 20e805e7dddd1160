#pragma once

#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace core::data {

// One statement that writes a table directly, with bound values: identifiers
// are written as `{Name}` and quoted for the backend (db::quotedSql). The
// cursors and look-up caches on the table learn of the write. Answers the rows
// it changed.
int boundWrite(db::Connection &connection, const QString &table, const QString &sql,
               const QVariantList &values);

} // namespace core::data
