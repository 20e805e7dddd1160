#pragma once

// What a table holds on PostgreSQL, but the rows' identities: a digest of
// its rows as JSON without row_seq, in their order as text. A floor that
// writes rows of its own (set-based, say) leaves other identities than the
// program, yet must leave the same rows.
#include "RawPostgres.h"

#include "core/schema/SqlNames.h"

#include <QString>

#include <string>
#include <vector>

namespace bench {

inline std::vector<std::string> pgContents(const RawPostgres &raw,
                                           const std::vector<std::string> &tables)
{
    const std::string rowId = core::schema::sqlnames::rowId.toStdString();
    std::vector<std::string> contents;
    for (const std::string &table : tables) {
        const std::string row = "(to_jsonb(t) - '" + rowId + "')::text";
        const RawPostgres::Result digest = raw.query(
            "SELECT COUNT(*) || ':' || COALESCE(md5(string_agg(" + row + ", ',' ORDER BY " + row
            + ")), '') FROM " + quotedName(QString::fromStdString(table).toLower().toStdString())
            + " AS t");
        contents.emplace_back(PQgetvalue(digest.get(), 0, 0));
    }
    return contents;
}

} // namespace bench
