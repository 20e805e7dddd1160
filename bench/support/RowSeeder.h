#pragma once

// Fills a table of the program's database fast: its indexes set aside, one
// prepared INSERT bound row by row in one transaction on the SQLite C API,
// then the indexes made again over the whole table (sorting once is far
// cheaper than growing some thirty collated indexes row by row).
#include "RawSqlite.h"

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// A generated code: the letter, then n zero-padded to digits places
// (numberedCode('M', 42, 6) is "M000042").
inline std::string numberedCode(char letter, int n, int digits)
{
    char code[24];
    std::snprintf(code, sizeof code, "%c%0*d", letter, digits, n);
    return code;
}

// The code of the n-th generated material ("M000042").
inline std::string materialCode(int n)
{
    return numberedCode('M', n, 6);
}

// bind fills the statement's parameters for row i (sqlite3_bind_*, 1-based).
inline void seedRows(const QString &file, const std::string &table, const std::string &insert,
                     int count, const std::function<void(sqlite3_stmt *, int)> &bind)
{
    RawSqlite raw(file);
    raw.exec("PRAGMA journal_mode = MEMORY");
    raw.exec("PRAGMA synchronous = OFF");
    raw.exec("PRAGMA cache_size = -262144"); // 256 MiB
    raw.exec("BEGIN");
    std::vector<std::pair<std::string, std::string>> indexes; // name, definition
    sqlite3_stmt *list = raw.prepare("SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
                                     "tbl_name = ? AND sql IS NOT NULL");
    sqlite3_bind_text(list, 1, table.c_str(), int(table.size()), SQLITE_TRANSIENT);
    while (sqlite3_step(list) == SQLITE_ROW)
        indexes.emplace_back(reinterpret_cast<const char *>(sqlite3_column_text(list, 0)),
                             reinterpret_cast<const char *>(sqlite3_column_text(list, 1)));
    sqlite3_finalize(list);
    for (const auto &index : indexes)
        raw.exec("DROP INDEX \"" + index.first + "\"");

    sqlite3_stmt *statement = raw.prepare(insert);
    for (int i = 0; i < count; ++i) {
        bind(statement, i);
        if (sqlite3_step(statement) != SQLITE_DONE) {
            const std::string text = sqlite3_errmsg(sqlite3_db_handle(statement));
            sqlite3_finalize(statement);
            throw std::runtime_error(text);
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    for (const auto &index : indexes)
        raw.exec(index.second);
    raw.exec("COMMIT");
    raw.exec("ANALYZE " + table);
}

inline void bindText(sqlite3_stmt *statement, int position, const std::string &text)
{
    sqlite3_bind_text(statement, position, text.c_str(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace bench
