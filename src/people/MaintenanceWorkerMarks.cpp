/*
 * A single UPDATE without a condition writes the same flag to each row of Pracovnici. The count is
 * read from that statement before its own transaction is committed, then handed to the caller.
 */
#include "people/MaintenanceWorkerMarks.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace people {

MaintenanceWorkerMarks::MaintenanceWorkerMarks(core::db::Connection &connection)
    : m_connection(connection)
{
}

int MaintenanceWorkerMarks::markAll(bool maintenanceWorker)
{
    core::db::Transaction transaction(m_connection);
    QSqlQuery written =
        m_connection.exec(u"UPDATE Pracovnici SET JePracUdrzby = ?"_s, {maintenanceWorker});
    const int count = written.numRowsAffected();
    transaction.commit();
    return count;
}

} // namespace people
