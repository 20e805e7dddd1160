#include "core/startup/StartupSchema.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/upgrade/StartupRepairs.h"
#include "core/schema/tables/SchemaTables.h"

namespace core::startup {

namespace {
const QString settingsTable = QStringLiteral("Param");
}

bool StartupSchema::settingsTableKnown() const
{
    if (!m_context.connection.tableExists(settingsTable))
        return true;
    log::VypisLog log;
    const schema::TableDesigner designer(m_context.connection, *schema::findTable(settingsTable),
                                         schema::allTables(), log);
    return designer.verifyStructureParam();
}

bool StartupSchema::createWhenNew() const
{
    // The version row is written last, in the transaction that creates the
    // tables; a database without it was cut off while it was being made
    // (by an older program) and is completed.
    if (m_context.connection.tableExists(settingsTable)
        && !m_context.connection
                .scalar(QStringLiteral("SELECT 1 FROM Param WHERE Verze IS NOT NULL"))
                .isNull()) {
        return true;
    }
    const bool fresh = !m_context.connection.tableExists(settingsTable);
    log::VypisLog log;
    schema::SchemaCheck check(m_context.connection, schema::allTables(), log, m_context.prompt,
                              m_context.clock,
                              {m_context.baseFolder, {}, schema::programSchemaVersion()});
    if (!check.checkTables(false))
        return false;
    // A database made by this program holds no data of older versions for the
    // start-up repairs to mend, so its first login is as quick as any other.
    if (fresh) {
        m_context.connection.exec(QStringLiteral("UPDATE Param SET UpgProc = ?"),
                                  {schema::StartupRepairs::highestRepair});
    }
    return true;
}

} // namespace core::startup
