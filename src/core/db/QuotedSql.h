#pragma once

#include <QString>

namespace core::db {

class Connection;

// The statement with its `{Name}` identifiers quoted for the backend: SQL
// written once names reserved words and mixed-case fields the same way on
// both backends.
QString quotedSql(const Connection &connection, const QString &sql);

} // namespace core::db
