#pragma once

#include "core/modules/plan/PlanRollUp.h"

#include <QVariantList>

namespace core::db {
class Connection;
}

namespace core::modules::plan {

// The worker roll-up of the plan as one statement run by the server
// (workerRollUpSql), with its own time-out: the whole plan may take long.
class WorkerRollUp
{
public:
    WorkerRollUp(db::Connection &connection, const schema::TableDef &workers, RollUpScope scope);

    static constexpr int timeoutMs = 120000;

    // Runs the statement (the machine for OneMachine) in its own transaction,
    // or in the caller's. A run over the time-out ends with the server's error.
    void exec(const QVariantList &params = {}) const;
    const QString &sql() const { return m_sql; }

private:
    db::Connection &m_connection;
    QString m_sql;
};

} // namespace core::modules::plan
