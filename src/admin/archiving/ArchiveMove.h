#pragma once

#include <QString>
#include <QVariantList>

namespace core::db {
class Connection;
}

namespace admin::archiving {

// Moves rows between a table and its twin (a live table and its archive, in
// either direction) inside the caller's transaction: one INSERT ... SELECT
// of every column both tables have, then one DELETE by the same condition.
// The rows keep every value, their numbers included, so a row moved back
// returns under the same key; the tables' number counters only ever rise.
class ArchiveMove
{
public:
    explicit ArchiveMove(core::db::Connection &connection);

    // condition: SQL over the source table's columns written `{Name}`, with
    // '?' for values; a column of the source row is `{Source}.{Name}` (the
    // source table's own name) inside a sub-select. Answers the rows moved.
    int move(const QString &from, const QString &to, const QString &condition,
             const QVariantList &values = {});
    // Only the copy (the caller deletes later, when the condition reads rows
    // another move still needs).
    int copy(const QString &from, const QString &to, const QString &condition,
             const QVariantList &values = {});
    int remove(const QString &table, const QString &condition, const QVariantList &values = {});

private:
    core::db::Connection &m_connection;
};

} // namespace admin::archiving
