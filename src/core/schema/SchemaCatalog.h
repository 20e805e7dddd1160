#pragma once

#include "core/db/Connection.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace core::schema {

// The engine's own tables: the stored definition of every table it created
// (with the DDL it ran, so a change in either is seen), and the auto-increment
// counters, kept apart from their tables so a restructure never touches them.
class SchemaCatalog
{
public:
    explicit SchemaCatalog(db::Connection &connection);

    // Creates the engine's tables when missing.
    void ensure();

    struct Entry
    {
        QString definition;
        QString ddl;
    };
    std::optional<Entry> entry(const QString &table) const;
    void store(const QString &table, const Entry &entry);
    // The entries of tables just made, each table's counter at 0 when
    // `counted` names it: a few statements for the whole schema.
    void storeNew(const std::vector<std::pair<QString, Entry>> &entries,
                  const QStringList &counted);
    void remove(const QString &table);

    std::optional<qint64> counter(const QString &table) const;
    void setCounter(const QString &table, qint64 value);
    void removeCounter(const QString &table);
    // The next `count` (> 0) automatic numbers of the table taken in one
    // step, the numbers that many inserts without one would take one by one,
    // for a writer that numbers many rows itself and sends them together:
    // rows written with those numbers leave the counter where it is, the next
    // row numbered by the table follows them. Inside a transaction the
    // counter's row stays locked until it ends, so no other writer takes the
    // same numbers meanwhile. Answers the first of them, nothing when the
    // table keeps no counter (CounterBlock).
    std::optional<qint64> reserveCounter(const QString &table, qint64 count);
    // The same for a table that must keep a counter: throws where it keeps none.
    qint64 takeNumbers(const QString &table, qint64 count);
    // Puts the counter back to `last` where it still stands at `reserved`:
    // the numbers after `last` were reserved and never used.
    void giveBackCounter(const QString &table, qint64 reserved, qint64 last);

private:
    db::Connection &m_connection;
};

} // namespace core::schema
