#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace core::data {

// Every table written through one connection, told by name: what another
// workstation must hear of so that its lists show the change. One per
// connection, beside the per-table announcements of TableWrites.
class WrittenTables : public QObject
{
    Q_OBJECT

public:
    static WrittenTables &of(const db::Connection &connection);
    // By the connection's name, which names one open database in the process.
    static WrittenTables &of(const QString &connectionName);

Q_SIGNALS:
    // By this copy; the table's name as the writer spelt it.
    void written(const QString &table);
    // By another workstation, as the messaging server told this copy.
    void writtenElsewhere(const QStringList &tables);

private:
    WrittenTables() = default;
};

} // namespace core::data
