#include "core/startup/LoginTables.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

using namespace Qt::StringLiterals;

namespace core::startup {

LoginTables::LoginTables(db::Connection &connection, Prompt &prompt)
    : m_connection(connection)
    , m_prompt(prompt)
{
}

bool LoginTables::usersTableKnown() const
{
    if (!m_connection.tableExists(u"Uis"_s))
        return true;
    log::VypisLog log;
    return schema::TableDesigner(m_connection, *schema::findTable(u"Uis"_s), schema::allTables(),
                                 log)
        .verifyStructureParam();
}

void LoginTables::bringUp() const
{
    log::VypisLog log;
    for (const QString &table : {u"Uis"_s, u"Param"_s}) {
        if (!m_connection.tableExists(table))
            continue;
        const schema::TableDesigner designer(m_connection, *schema::findTable(table),
                                             schema::allTables(), log);
        if (!designer.verifyStructure())
            designer.upgradeTable(m_prompt);
    }
}

bool LoginTables::prepare() const
{
    if (!usersTableKnown())
        return false;
    bringUp();
    return true;
}

} // namespace core::startup
