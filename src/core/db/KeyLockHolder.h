#pragma once

#include <QString>

namespace core::db {

class Connection;

// The computer of the session that holds a key lock (Dialect::tryKeyLockSql)
// taken elsewhere, as the server lists it: its name or address, empty when
// the server does not say (a session over the server's local socket) or on a
// backend without key locks.
QString keyLockHolder(const Connection &connection, qint64 key);

} // namespace core::db
