#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace core::db {
class Connection;
}

namespace core::data {

// The tables another workstation wrote, as the messaging server told this
// copy (core::session::TableChangeNotices), for the lists of one connection
// to show the change. What this copy writes is told by db::CommittedWrites.
class WrittenTables : public QObject
{
    Q_OBJECT

public:
    static WrittenTables &of(const db::Connection &connection);
    // By the connection's name, which names one open database in the process.
    static WrittenTables &of(const QString &connectionName);

Q_SIGNALS:
    void writtenElsewhere(const QStringList &tables);

private:
    WrittenTables() = default;
};

} // namespace core::data
