#pragma once

#include "core/db/Connection.h"

#include <QString>

#include <memory>
#include <optional>

namespace core::schema {

// The automatic numbers of a table for the many inserts of one transaction,
// taken from the table's counter a block at a time, each block at least
// twice the one before, and handed out in order: the numbers inserts without
// one would take one by one. What the last block holds beyond the numbers
// handed out goes back to the counter just before the transaction commits.
// On PostgreSQL every update of the counter's row leaves a version of it that
// each later look-up of the row in the same transaction walks, and the
// table's insert trigger looks it up for every row: taken a row or a machine
// at a time, the numbers slowed a long run with the square of its length.
class CounterBlock
{
public:
    CounterBlock(db::Connection &connection, QString table);

    // The first of `count` consecutive numbers, nothing when the table keeps
    // no counter. Rows inserted with them leave the counter where it is. A
    // block the counter no longer ends at (a savepoint rolled back, or an
    // insert the table numbered meanwhile) is left for a new one.
    std::optional<qint64> take(qint64 count);
    // Leaves the block for a new one: after a savepoint rolled back that may
    // have undone it (a whole transaction's end leaves it by itself).
    void forget() { m_taken.reset(); }

private:
    struct Taken
    {
        qint64 next = 0;      // the next number to hand out
        qint64 blockLast = 0; // where the counter stands after the block
    };
    db::Connection &m_connection;
    QString m_table;
    qint64 m_grow = 0;
    // Held by the give-back the connection keeps for the commit: it ends with
    // the transaction, committed or rolled back, and the block with it.
    std::weak_ptr<Taken> m_taken;
};

} // namespace core::schema
