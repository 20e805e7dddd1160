/*
 * Creates schema tables for the shell tests through the application's own table designer, and
 * gives Param its one row with login recording switched on, ready for later updates.
 */
#include "ShellDatabase.h"

#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace shelltest {

void ShellDatabaseTest::createTables(const QStringList &tables)
{
    core::log::VypisLog log;
    for (const QString &table : tables)
        core::schema::TableDesigner(db(), *core::schema::findTable(table),
                                    core::schema::allTables(), log)
            .makeTable();
    if (tables.contains(u"Param"_s))
        db().exec(u"INSERT INTO Param (ZapisLogin) VALUES (?)"_s, {true});
}

} // namespace shelltest
