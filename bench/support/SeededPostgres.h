#pragma once

// A benchmark's database on PostgreSQL (the server of VELMARIS_TEST_PG):
// a fresh database with the program's tables made as the program makes them
// there, filled with the rows of a benchmark's seeded SQLite file, copied
// table by table with COPY … FROM STDIN through libpq (their indexes set
// aside and made again over the whole table, the triggers not fired: the
// rows are as the program left them already), row identities and counters
// included, so a case finds the same rows on either backend. Beside the
// program's connection, a raw libpq one for the floors. Without a server
// available() is false and the PostgreSQL cases skip. watched names what the
// floor's recorder (writes) reads of a case.
#include "DatabaseTest.h"
#include "PgRecordedWrites.h"
#include "RawPostgres.h"
#include "RawSqlite.h"

#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/SqlNames.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class SeededPostgres
{
public:
    SeededPostgres(const QString &sqliteFile, const QStringList &tables,
                   std::vector<Watched> watched)
    {
        if (!m_database.available())
            return;
        connection.open(m_database.params());
        // The schema code's notices of what it did not find to drop are no news here.
        connection.exec(QStringLiteral("SET client_min_messages = warning"));
        core::log::VypisLog log;
        for (const QString &name : tables)
            core::schema::TableDesigner(connection, *core::schema::findTable(name),
                                        core::schema::allTables(), log)
                .makeTable();
        raw.emplace(m_database.params());
        const RawSqlite source(sqliteFile);
        raw->exec("BEGIN");
        raw->exec("SET LOCAL session_replication_role = replica");
        raw->exec("DELETE FROM " + core::schema::sqlnames::counters.toStdString());
        copyTable(source, core::schema::sqlnames::counters.toStdString());
        for (const QString &name : tables)
            copyTable(source, name.toLower().toStdString());
        raw->exec("COMMIT");
        raw->exec("ANALYZE");
        writes.emplace(*raw, std::move(watched));
    }
    SeededPostgres(const SeededPostgres &) = delete;
    SeededPostgres &operator=(const SeededPostgres &) = delete;

    bool available() const { return m_database.available(); }
    // The database's parameters, for the program's own connection to it.
    const core::db::ConnectionParams &params() const { return m_database.params(); }

private:
    static inline int databases = 0;
    testsupport::TestDatabase m_database{core::db::Backend::Postgres};

public:
    // A name of its own beside any other database's connection of the process.
    core::db::Connection connection{QStringLiteral("bench-pg-") + QString::number(++databases)};
    std::optional<RawPostgres> raw;
    std::optional<PgRecordedWrites> writes;

private:
    // The table's rows in the SQLite file copied into the same columns here.
    void copyTable(const RawSqlite &source, const std::string &table)
    {
        std::vector<std::string> columns;
        std::vector<bool> binary;
        const RawPostgres::Result described = raw->query(
            "SELECT column_name, data_type FROM information_schema.columns WHERE table_schema "
            "= current_schema() AND table_name = $1 ORDER BY ordinal_position",
            {table});
        for (int r = 0; r < PQntuples(described.get()); ++r) {
            columns.push_back(quotedName(PQgetvalue(described.get(), r, 0)));
            binary.push_back(std::string(PQgetvalue(described.get(), r, 1)) == "bytea");
        }
        std::string list;
        for (const std::string &column : columns)
            list += (list.empty() ? "" : ", ") + column;

        std::vector<std::pair<std::string, std::string>> indexes = setIndexesAside(table);
        sqlite3_stmt *rows = source.prepare("SELECT " + list + " FROM \"" + table + "\"");
        raw->copyIn("COPY " + quotedName(table) + " (" + list + ") FROM STDIN",
                    [&](const auto &send) {
                        std::string chunk;
                        while (sqlite3_step(rows) == SQLITE_ROW) {
                            for (int c = 0; c < int(columns.size()); ++c) {
                                if (c > 0)
                                    chunk += '\t';
                                appendCell(chunk, rows, c, binary[size_t(c)]);
                            }
                            chunk += '\n';
                            if (chunk.size() > (1 << 20)) {
                                send(chunk);
                                chunk.clear();
                            }
                        }
                        if (!chunk.empty())
                            send(chunk);
                    });
        sqlite3_finalize(rows);
        for (const auto &index : indexes)
            raw->exec(index.second);
        const std::string rowId = core::schema::sqlnames::rowId.toStdString();
        if (std::find(columns.begin(), columns.end(), quotedName(rowId)) != columns.end())
            raw->exec("SELECT setval('" + core::schema::sqlnames::rowNumbers.toStdString()
                      + "', GREATEST((SELECT last_value FROM "
                      + core::schema::sqlnames::rowNumbers.toStdString() + "), (SELECT MAX(" + rowId
                      + ") FROM " + quotedName(table) + ")))");
    }

    // The table's indexes apart from its keys dropped; answers their names and
    // definitions, to make them again once the rows are in.
    std::vector<std::pair<std::string, std::string>> setIndexesAside(const std::string &table)
    {
        std::vector<std::pair<std::string, std::string>> indexes;
        const RawPostgres::Result found = raw->query(
            "SELECT indexname, indexdef FROM pg_indexes WHERE schemaname = current_schema() AND "
            "tablename = $1 AND indexname NOT IN (SELECT conname FROM pg_constraint)",
            {table});
        for (int r = 0; r < PQntuples(found.get()); ++r) {
            indexes.emplace_back(PQgetvalue(found.get(), r, 0), PQgetvalue(found.get(), r, 1));
            raw->exec("DROP INDEX " + indexes.back().first);
        }
        return indexes;
    }

    // A value as COPY's text reads it: NULL as \N, bytes in hex, the text
    // with its backslashes, tabs and line ends escaped.
    static void appendCell(std::string &chunk, sqlite3_stmt *rows, int c, bool binary)
    {
        const int type = sqlite3_column_type(rows, c);
        if (type == SQLITE_NULL) {
            chunk += "\\N";
            return;
        }
        if (binary) {
            static const char digits[] = "0123456789abcdef";
            const auto *bytes = static_cast<const unsigned char *>(sqlite3_column_blob(rows, c));
            const int size = sqlite3_column_bytes(rows, c);
            chunk += "\\\\x";
            for (int i = 0; i < size; ++i) {
                chunk += digits[bytes[i] >> 4];
                chunk += digits[bytes[i] & 15];
            }
            return;
        }
        const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(rows, c));
        const int size = sqlite3_column_bytes(rows, c);
        for (int i = 0; i < size; ++i) {
            switch (text[i]) {
            case '\\': chunk += "\\\\"; break;
            case '\t': chunk += "\\t"; break;
            case '\n': chunk += "\\n"; break;
            case '\r': chunk += "\\r"; break;
            default: chunk += text[i];
            }
        }
    }
};

// The case's PostgreSQL database, or none with the case skipped.
inline SeededPostgres *postgresOrSkip(benchmark::State &state, SeededPostgres &database)
{
    if (database.available())
        return &database;
    state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG names one)");
    return nullptr;
}

} // namespace bench
