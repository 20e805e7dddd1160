#pragma once

#include <QString>

namespace core::db {

class Connection;

// Who holds a row another session wants: the computer of the session (its
// name or address, empty when unknown) and the user working on it (his code,
// 0 when the session names none).
struct LockHolder
{
    QString computer;
    int user = 0;
};

// The holder of a key lock (Dialect::tryKeyLockSql) taken elsewhere, as the
// server lists its session: the computer is empty when the server does not say
// it (a session over the server's local socket). Empty on a backend without
// key locks.
LockHolder keyLockHolder(const Connection &connection, qint64 key);

} // namespace core::db
