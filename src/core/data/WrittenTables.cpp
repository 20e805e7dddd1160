/*
 * Hands out one notifier per connection name from a process-wide map, so callers that give the
 * same name meet at the same object.
 */
#include "core/data/WrittenTables.h"

#include "core/db/Connection.h"

#include <QMutex>

#include <map>
#include <memory>

namespace core::data {

WrittenTables &WrittenTables::of(const db::Connection &connection)
{
    return of(connection.name());
}

WrittenTables &WrittenTables::of(const QString &connectionName)
{
    // Background jobs open connections of their own in their threads.
    static QMutex guard;
    static std::map<QString, std::unique_ptr<WrittenTables>> byConnection;
    const QMutexLocker locked(&guard);
    // A new name gets a null pointer here, filled below while the lock is still held.
    std::unique_ptr<WrittenTables> &writes = byConnection[connectionName];
    if (!writes)
        writes.reset(new WrittenTables);
    return *writes;
}

} // namespace core::data
