#pragma once

// The program's side of a benchmark: its database file opened through the
// program's connection, with the tables the benchmark needs made as the
// program makes them.
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/DdlWriter.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

#include <string>
#include <vector>

namespace bench {

// The names of every table of the program.
inline QStringList allTableNames()
{
    QStringList tables;
    for (const core::schema::TableDef &table : core::schema::allTables())
        tables.append(table.name);
    return tables;
}

// The file opened through the program's connection, as the program opens it.
inline void openFile(core::db::Connection &connection, const QString &file)
{
    core::db::ConnectionParams params;
    params.database = file;
    connection.open(params);
}

inline void openWithTables(core::db::Connection &connection, const QString &file,
                           const QStringList &tables)
{
    openFile(connection, file);
    core::log::VypisLog log;
    for (const QString &name : tables)
        core::schema::TableDesigner(connection, *core::schema::findTable(name),
                                    core::schema::allTables(), log)
            .makeTable();
}

// A table made by the SQLite statements the program writes for it, and
// nothing else (no catalogue rows): among all, the tables it may refer to.
inline void createSqliteTable(core::db::Connection &connection, const core::schema::TableDef &table,
                              const std::vector<core::schema::TableDef> &all)
{
    const auto writer = core::schema::DdlWriter::create(core::db::Backend::Sqlite);
    for (const QString &sql : writer->createTable(table, table.name, all))
        connection.exec(sql);
}

// The program's tables of those names, made so.
inline void createSqliteTables(core::db::Connection &connection, const QStringList &tables)
{
    for (const QString &name : tables)
        createSqliteTable(connection, *core::schema::findTable(name), core::schema::allTables());
}

} // namespace bench
