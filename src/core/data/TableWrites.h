#pragma once

#include <QObject>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::data {

// Announces every row written to one table through a connection's table
// writers, so cursors and look-up caches on that table learn that what they
// read may be out of date. One per connection and table: a write is told only
// to the cursors of its table, not to every cursor of the program.
class TableWrites : public QObject
{
    Q_OBJECT

public:
    // The table named in any case.
    static TableWrites &of(const db::Connection &connection, const QString &table);

    void announce(const void *writer);

Q_SIGNALS:
    // writer: the TableWriter that wrote, null for a write by plain SQL.
    void written(const void *writer);

private:
    TableWrites() = default;
};

} // namespace core::data
