#pragma once

#include "core/app/Prompt.h"
#include "core/db/Connection.h"
#include "core/schema/TableDef.h"

#include <QCoreApplication>

#include <vector>

namespace core::log {
class VypisLog;
}

namespace core::schema {

// The numbered one-time data repairs run at start-up. Param.UpgProc holds the
// number of the last repair done; each repair changes its data and records
// its number in one transaction, so a repair that fails leaves no trace and
// runs again at the next start.
class StartupRepairs
{
    Q_DECLARE_TR_FUNCTIONS(StartupRepairs)

public:
    static constexpr int highestRepair = 7;

    // `schema` holds the definitions the repairs bring their tables to.
    StartupRepairs(db::Connection &connection, const std::vector<TableDef> &schema,
                   log::VypisLog &log, Prompt &prompt);

    // Runs every repair after Param.UpgProc up to `highest`, in order
    // (OpravyDatPriStartu). Errors reach the caller.
    void run(int highest = highestRepair);

private:
    void runRepair(int number);
    // Creates the table when missing, restructures it when it differs.
    void bringUpToDate(const QString &table);

    void userPositionMail();        // 1
    void teamAvailableTime();       // 2
    void archivedWorkerRows();      // 3
    void duplicateDrawingNumbers(); // 4
    void formOverrides();           // 5
    void orphanRecipients();        // 6

    db::Connection &m_connection;
    const std::vector<TableDef> &m_schema;
    log::VypisLog &m_log;
    Prompt &m_prompt;
};

} // namespace core::schema
