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

} // namespace core::modules::tdmobj
