#pragma once

// The rows of a table on PostgreSQL summed up by the server: how many, and a
// digest of their text sorted, so two databases of a million rows each are
// compared without reading them into the client. How a floor on PostgreSQL
// shows it left what the program left in a database of its own.
#include "RawPostgres.h"

#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// The count and digest of the columns (SQL) of the table's rows meeting
// condition (empty: all).
inline std::string tableDigest(const RawPostgres &database, const std::string &table,
                               const std::string &columns, const std::string &condition = {})
{
    const RawPostgres::Result digest = database.query(
        "SELECT COUNT(*) || ' ' || COALESCE(md5(string_agg(r::text, E'\\n' ORDER BY r::text)), "
        "'') FROM (SELECT "
        + columns + " FROM " + table + (condition.empty() ? std::string() : " WHERE " + condition)
        + ") r");
    return PQgetvalue(digest.get(), 0, 0);
}

// The tables whose columns differ between the two databases.
inline std::vector<std::string>
differingTables(const RawPostgres &one, const RawPostgres &other,
                const std::vector<std::pair<std::string, std::string>> &tables)
{
    std::vector<std::string> differing;
    for (const auto &[table, columns] : tables) {
        if (tableDigest(one, table, columns) != tableDigest(other, table, columns))
            differing.push_back(table);
    }
    return differing;
}

// SQL written for SQLite as PostgreSQL reads it: the names unquoted, so the
// server folds them as it folded the program's own, and a time cut to the
// second ("substr(\"X\", 1, 19)") cut so as a timestamp.
inline std::string onPostgres(const std::string &sql)
{
    static const std::regex toSecond(R"re(substr\(("\w+"), 1, 19\))re");
    std::string text = std::regex_replace(sql, toSecond, "date_trunc('second', $1)");
    std::erase(text, '"');
    return text;
}

} // namespace bench
