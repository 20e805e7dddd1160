#include "core/schema/CounterBlock.h"

#include "core/schema/SchemaCatalog.h"

#include <algorithm>

namespace core::schema {

CounterBlock::CounterBlock(db::Connection &connection, QString table)
    : m_connection(connection)
    , m_table(std::move(table))
{
}

std::optional<qint64> CounterBlock::take(qint64 count)
{
    SchemaCatalog catalog(m_connection);
    const std::optional<qint64> counter = catalog.counter(m_table);
    if (!counter)
        return std::nullopt;
    std::shared_ptr<Taken> taken = m_taken.lock();
    if (taken && taken->blockLast != *counter) {
        taken->next = *counter + 1;
        taken->blockLast = *counter;
    }
    if (taken && taken->next + count - 1 <= taken->blockLast) {
        const qint64 first = taken->next;
        taken->next += count;
        return first;
    }
    if (!taken) {
        taken = std::make_shared<Taken>();
        taken->next = *counter + 1;
        taken->blockLast = *counter;
        const bool deferred = m_connection.deferToCommit([&connection = m_connection,
                                                          table = m_table, taken] {
            if (taken->next - 1 < taken->blockLast)
                SchemaCatalog(connection).giveBackCounter(table, taken->blockLast, taken->next - 1);
        });
        // Outside a transaction nothing would give a rest back.
        if (!deferred)
            return catalog.reserveCounter(m_table, count);
        m_taken = taken;
    }
    const qint64 missing = taken->next + count - 1 - taken->blockLast;
    const qint64 extra = std::max(missing, m_grow);
    const std::optional<qint64> first = catalog.reserveCounter(m_table, extra);
    if (!first)
        return std::nullopt;
    // Another connection's insert came between the look and the reservation,
    // which holds the counter's row from now on: the block is new and the
    // reservation holds all it needs (nothing was left in the block).
    if (*first != taken->blockLast + 1)
        taken->next = *first;
    taken->blockLast = *first + extra - 1;
    m_grow = 2 * extra;
    const qint64 result = taken->next;
    taken->next += count;
    return result;
}

} // namespace core::schema
