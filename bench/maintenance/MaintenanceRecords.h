#pragma once

// A program database of every table in a temporary file, with 1,000,000
// maintenance records of other machines written through the C API (their
// values do not matter to the entry's cases), for the entry's benchmarks.
#include "ProgramDatabase.h"
#include "RawSqlite.h"

#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"

#include <QTemporaryDir>

#include <sqlite3.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace bench {

struct MaintenanceRecords
{
    static constexpr int records = 1'000'000;

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("entry.sqlite"));
    core::db::Connection connection{QStringLiteral("bench")};
    std::optional<RawSqlite> raw;

    explicit MaintenanceRecords(const char *kind)
    {
        QStringList tables;
        for (const core::schema::TableDef &table : core::schema::allTables())
            tables.append(table.name);
        openWithTables(connection, file, tables);
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        raw->exec("BEGIN");
        sqlite3_stmt *record =
            raw->prepare(std::string("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", "
                                     "\"NazevStroje\", \"DruhUdrzby\", \"ProfPC\") VALUES (?, "
                                     "'Stroj', '")
                         + kind + "', ?)");
        for (int r = 0; r < records; ++r) {
            const std::string machine = "S" + std::to_string(r / 100);
            sqlite3_bind_text(record, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(record, 2, r % 100 + 1);
            // A refused row would leave the table empty without a word.
            if (sqlite3_step(record) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(record)));
            sqlite3_reset(record);
        }
        sqlite3_finalize(record);
        raw->exec("COMMIT");
    }
    MaintenanceRecords(const MaintenanceRecords &) = delete;
    MaintenanceRecords &operator=(const MaintenanceRecords &) = delete;
};

} // namespace bench
