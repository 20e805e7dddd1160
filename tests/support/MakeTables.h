#pragma once

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

namespace testsupport {

// Creates the named tables of the schema in the test's database, empty.
inline void makeTables(core::db::Connection &db, const QStringList &names)
{
    core::log::VypisLog log;
    for (const QString &name : names)
        core::schema::TableDesigner(db, *core::schema::findTable(name), core::schema::allTables(),
                                    log)
            .makeTable();
}

} // namespace testsupport
