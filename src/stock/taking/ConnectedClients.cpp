/*
 * Counts client sessions with the dialect's own query; a dialect that has none counts as one
 * connection, the caller's.
 */
#include "stock/taking/ConnectedClients.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace stock::taking {

int connectedClients(const core::db::Connection &connection)
{
    const QString sessions = connection.dialect().programSessionsSql();
    return sessions.isEmpty() ? 1 : connection.scalar(sessions).toInt();
}

} // namespace stock::taking
