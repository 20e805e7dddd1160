#pragma once

#include <QObject>
#include <QString>

namespace core::db {
class Connection;
}

namespace core::data {

// Announces every row written through a connection's table writers, so
// cursors and look-up caches on that table learn that what they read may be
// out of date. One per connection, as the connection is one per process.
class TableWrites : public QObject
{
    Q_OBJECT

public:
    static TableWrites &of(const db::Connection &connection);

    void announce(const QString &table, const void *writer) { Q_EMIT written(table, writer); }

Q_SIGNALS:
    // writer: the TableWriter that wrote.
    void written(const QString &table, const void *writer);

private:
    TableWrites() = default;
};

} // namespace core::data
