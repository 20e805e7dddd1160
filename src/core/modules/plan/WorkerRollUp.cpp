/*
 * Builds the roll-up statement once, in the constructor, and runs it at each exec(), whose
 * parameters have to match the scope given there.
 */
#include "core/modules/plan/WorkerRollUp.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"
#include "core/db/SaveScope.h"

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
    db::SaveScope write(m_connection);
    // Sent before the roll-up so that it applies to it; a dialect that returns empty text gets no
    // limit here.
    if (const QString timeout = m_connection.dialect().statementTimeoutSql(timeoutMs);
        !timeout.isEmpty())
        m_connection.exec(timeout);
    m_connection.exec(m_sql, params);
    write.commit();
}

} // namespace core::modules::plan
