#pragma once

// The floor's side of a benchmark: the program's database file opened again
// through the SQLite C API, comparing text by the program's collations and
// with the program's connection settings.
#include "TwinCheck.h"

#include "core/db/Collation.h"
#include "core/db/IcuCollations.h"
#include "core/db/SqliteDialect.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class RawSqlite
{
public:
    explicit RawSqlite(const QString &file)
    {
        if (sqlite3_open(file.toUtf8().constData(), &m_handle) != SQLITE_OK) {
            const std::string text = sqlite3_errmsg(m_handle);
            sqlite3_close(m_handle);
            throw std::runtime_error(text);
        }
        core::db::registerSqliteCollations(m_handle);
        for (const char *pragma : core::db::SqliteDialect::connectionPragmas)
            exec(pragma);
    }
    // The program's own connection, borrowed: what is written through it
    // reaches the program as its own writes do (the tables it wrote, not an
    // other connection's commit that every kept answer must give way to).
    explicit RawSqlite(sqlite3 *borrowed)
        : m_handle(borrowed)
        , m_owned(false)
    {
    }
    ~RawSqlite()
    {
        if (m_owned)
            sqlite3_close(m_handle);
    }
    RawSqlite(const RawSqlite &) = delete;
    RawSqlite &operator=(const RawSqlite &) = delete;

    sqlite3_stmt *prepare(const std::string &sql) const
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(m_handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_handle));
        return statement;
    }

    void exec(const std::string &sql) const
    {
        char *error = nullptr;
        if (sqlite3_exec(m_handle, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error;
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }

private:
    sqlite3 *m_handle = nullptr;
    bool m_owned = true;
};

// The collation of an index key's field, by the name SQLite knows it.
inline std::string keyCollation(const QString &table, const QString &index, int position = 0)
{
    const core::schema::IndexDef *def = core::schema::findTable(table)->index(index);
    return core::db::collationName(def->fields[size_t(position)].collation).toStdString();
}

// "<column> COLLATE <the index key's collation>", so a raw statement that
// compares or orders by the column uses the index the program's cursors use.
inline std::string keyCollated(const std::string &column, const QString &table,
                               const QString &index, int position = 0)
{
    return column + " COLLATE " + keyCollation(table, index, position);
}

// "= ? COLLATE <the index key's collation>", so the raw statements use the
// indexes the program's cursors use.
inline std::string keyEquals(const QString &table, const QString &index, int position)
{
    return "= ? COLLATE " + keyCollation(table, index, position);
}

// The tables whose rows differ, either way, between the database and another
// file: each table compared on the columns given ("*": all of them). How a
// floor shows it leaves what the program leaves.
inline std::vector<std::string>
differingTables(const RawSqlite &database, const QString &otherFile,
                const std::vector<std::pair<std::string, std::string>> &tables)
{
    database.exec("ATTACH DATABASE '" + otherFile.toStdString() + "' AS other");
    std::vector<std::string> differing;
    for (const auto &[table, columns] : tables) {
        const std::string one = "SELECT " + columns + " FROM main.\"" + table + "\"";
        const std::string other = "SELECT " + columns + " FROM other.\"" + table + "\"";
        sqlite3_stmt *count =
            database.prepare("SELECT (SELECT COUNT(*) FROM (" + one + " EXCEPT " + other
                             + ")) + (SELECT COUNT(*) FROM (" + other + " EXCEPT " + one + "))");
        if (sqlite3_step(count) != SQLITE_ROW || sqlite3_column_int64(count, 0) != 0)
            differing.push_back(table);
        sqlite3_finalize(count);
    }
    database.exec("DETACH DATABASE other");
    return differing;
}

// The rows a statement reads, each as its columns' text joined by tabs,
// sorted: what a case left, to compare with what its twin left.
inline std::vector<std::string> rowsOf(const RawSqlite &database, const std::string &select)
{
    std::vector<std::string> rows;
    sqlite3_stmt *read = database.prepare(select);
    while (sqlite3_step(read) == SQLITE_ROW) {
        std::string row;
        for (int i = 0; i < sqlite3_column_count(read); ++i) {
            if (i > 0)
                row += '\t';
            const auto *text = sqlite3_column_text(read, i);
            row += text ? reinterpret_cast<const char *>(text) : "<null>";
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(read);
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace bench
