#include "core/startup/StartupSchema.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/SchemaCheck.h"
#include "core/schema/TableDesigner.h"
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
        && !m_context.connection.scalar(QStringLiteral("SELECT 1 FROM Param WHERE Verze IS NOT NULL")).isNull()) {
        return true;
    }
    log::VypisLog log;
    schema::SchemaCheck check(m_context.connection, schema::allTables(), log, m_context.prompt,
                              m_context.clock, {m_context.baseFolder, {}, schema::programSchemaVersion()});
    return check.checkTables(false);
}

} // namespace core::startup
