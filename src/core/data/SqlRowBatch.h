#pragma once

#include "core/data/SqlRow.h"

#include <QHash>
#include <QList>

namespace core::db {
class Connection;
}

namespace core::data {

// Rows a rule writes, kept until write() sends them in as few statements as
// the backends allow: inserts of one table as one INSERT of many rows (in
// the order queued, so counters and defaults fill them as before; on SQLite
// a run of rows with the same columns each), then the updates of one table and the same key columns as
// one UPDATE whose columns take each row's value by its key. Each statement
// is a round trip, and a writer that holds a lock others wait on holds it
// for all of them.
class SqlRowBatch
{
public:
    void insert(SqlRow row);
    // A second update of the same row (same table, same key values) merges
    // into the first: its columns win, the row is written once.
    void update(SqlRow row);

    // Sends the inserts, then the updates, and empties the batch.
    void write(core::db::Connection &connection);

private:
    QList<SqlRow> m_inserts;
    QList<SqlRow> m_updates;
    QHash<QString, qsizetype> m_updateOf; // table and key values -> index in m_updates
};

} // namespace core::data
