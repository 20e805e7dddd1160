#pragma once

#include "core/db/TableStamp.h"

#include <array>
#include <string>
#include <unordered_map>

class QString;
struct sqlite3;
struct sqlite3_stmt;

namespace core::db {

// Counts the rows an SQLite connection writes, per table, whatever wrote
// them (a table writer, plain SQL, a trigger, a cascade), and its rollbacks
// and schema changes; with SQLite's count of other connections' commits it
// tells whether a table may have changed since a moment (TableStamp).
class SqliteWriteLog
{
public:
    explicit SqliteWriteLog(sqlite3 *handle);
    ~SqliteWriteLog();
    SqliteWriteLog(const SqliteWriteLog &) = delete;
    SqliteWriteLog &operator=(const SqliteWriteLog &) = delete;

    // The table named in any case.
    TableStamp stamp(const QString &table);
    // A rollback to a savepoint, which SQLite does not report.
    void rolledBack() { ++m_rollbacks; }
    // A table created, altered or dropped by this connection.
    void schemaChanged() { ++m_schemaChanges; }

private:
    static void rowWritten(void *log, int operation, const char *database, const char *table,
                           long long rowid);
    static void transactionRolledBack(void *log);
    quint64 &writesOf(const char *table);
    qint64 otherCommits();

    sqlite3 *m_handle;
    // By the table's name, ASCII letters in lower case, as SQLite compares
    // names; a node's counter stays where it is.
    std::unordered_map<std::string, quint64> m_writes;
    // The counters of the tables written last, by the address of the name
    // SQLite gives (checked against the name: the address may be reused).
    struct Recent
    {
        const char *address = nullptr;
        std::string name;
        quint64 *writes = nullptr;
    };
    std::array<Recent, 8> m_recent;
    quint64 m_rows = 0; // rows written, all tables
    quint64 m_rollbacks = 0;
    quint64 m_schemaChanges = 0;
    quint64 m_failures = 0;
    sqlite3_stmt *m_dataVersion = nullptr;
};

} // namespace core::db
