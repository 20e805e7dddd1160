#pragma once

// The program's side of a benchmark: its database file opened through the
// program's connection, with the tables the benchmark needs made as the
// program makes them.
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

#include <string>

namespace bench {

inline void openWithTables(core::db::Connection &connection, const QString &file,
                           const QStringList &tables)
{
    core::db::ConnectionParams params;
    params.database = file;
    connection.open(params);
    core::log::VypisLog log;
    for (const QString &name : tables)
        core::schema::TableDesigner(connection, *core::schema::findTable(name),
                                    core::schema::allTables(), log)
            .makeTable();
}

} // namespace bench
