#pragma once

// What a save may write, for its recorded writes: the counters and every
// program table the benchmark's SQLite file holds (a save can write no
// other), each large table narrowed to the rows the case may touch by the
// condition given for it. The conditions leave their names unquoted, so the
// same list serves the floor on either backend.
#include "RawSqlite.h"
#include "RecordedWrites.h"
#include "RowSeeder.h"

#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"

#include <sqlite3.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

inline std::vector<Watched> watchedFileTables(const RawSqlite &raw,
                                              const std::map<QString, std::string> &conditions)
{
    sqlite3_stmt *found =
        raw.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)");
    std::vector<Watched> tables{{core::schema::sqlnames::counters.toStdString(), {}}};
    for (const core::schema::TableDef &table : core::schema::allTables()) {
        bindText(found, 1, table.name.toStdString());
        const bool stored = sqlite3_step(found) == SQLITE_ROW;
        sqlite3_reset(found);
        if (!stored)
            continue;
        const auto condition = conditions.find(table.name);
        tables.push_back({table.name.toStdString(),
                          condition == conditions.end() ? std::string() : condition->second});
    }
    sqlite3_finalize(found);
    return tables;
}

// "KodMat IN ('…', …)" in the collation of the table's material index.
inline std::string materialsIn(const QString &table, const std::vector<std::string> &codes)
{
    std::string list;
    for (const std::string &code : codes)
        list += (list.empty() ? "'" : ", '") + code + "'";
    return keyCollated("KodMat", table, QStringLiteral("byKodMat")) + " IN (" + list + ")";
}

// What a stock save may write: every table, of the stock and the catalogue
// only the rows of these materials.
inline std::vector<Watched> watchedForMaterials(const RawSqlite &raw,
                                                const std::vector<std::string> &codes)
{
    return watchedFileTables(
        raw,
        {{QStringLiteral("SkladStav"), materialsIn(QStringLiteral("SkladStav"), codes)},
         {QStringLiteral("MatCis"), materialsIn(QStringLiteral("MatCis"), codes)}});
}

} // namespace bench
