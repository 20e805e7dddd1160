#pragma once

#include <QtGlobal>

namespace core::db {

// What may have changed one table of a database, taken at one moment: two
// equal stamps of a table mean that its rows are what they were.
struct TableStamp
{
    quint64 writes = 0;      // rows this connection wrote to the table
    quint64 rollbacks = 0;   // rollbacks of this connection (they undo writes)
    qint64 unattributed = 0; // rows written that no table was told of (a whole table emptied)
    qint64 commits = 0;      // SQLite's count of other connections' commits
    qint64 schema = 0;       // tables altered or dropped by this connection

    bool operator==(const TableStamp &) const = default;
};

} // namespace core::db
