#include "core/modules/plan/WorkerRollUp.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <optional>

namespace core::modules::plan {

using namespace Qt::StringLiterals;

WorkerRollUp::WorkerRollUp(db::Connection &connection, const schema::TableDef &workers,
                           RollUpScope scope)
    : m_connection(connection)
    , m_sql(workerRollUpSql(connection.dialect(), workers, scope))
{
}

void WorkerRollUp::exec(const QVariantList &params) const
{
    std::optional<db::Transaction> write;
    if (!m_connection.inTransaction())
        write.emplace(m_connection);
    // SQLite has no statement time-out; a statement there ends when it is done.
    if (m_connection.backend() == db::Backend::Postgres)
        m_connection.exec(u"SET LOCAL statement_timeout = %1"_s.arg(timeoutMs));
    m_connection.exec(m_sql, params);
    if (write)
        write->commit();
}

} // namespace core::modules::plan
