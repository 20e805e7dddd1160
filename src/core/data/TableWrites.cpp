#include "core/data/TableWrites.h"

#include "core/db/Connection.h"

#include <QMutex>

#include <map>
#include <memory>
#include <utility>

namespace core::data {

TableWrites &TableWrites::of(const db::Connection &connection, const QString &table)
{
    // Keyed by the connection's name: it names one open database in the
    // process. Background jobs open connections of their own in their threads.
    static QMutex guard;
    static std::map<std::pair<QString, QString>, std::unique_ptr<TableWrites>> byTable;
    const QMutexLocker locked(&guard);
    std::unique_ptr<TableWrites> &writes = byTable[{connection.name(), table.toCaseFolded()}];
    if (!writes)
        writes.reset(new TableWrites);
    return *writes;
}

void TableWrites::announce(const void *writer)
{
    Q_EMIT written(writer);
}

} // namespace core::data
