#pragma once

// The floor of an import on PostgreSQL that commits each imported item on
// its own (a failure: its report, its record, the record's profession and
// worker rows): the very rows the program's import wrote, every column as
// the server's text, taken after the program's run, then inserted again
// through libpq, one transaction per item sent in one round trip (pipeline
// mode), as a plain client would send it. matches() shows the floor left
// the rows the program left.
#include "RawPostgres.h"

#include "core/schema/SqlNames.h"

#include <QString>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class PgImportedRows
{
public:
    // tables in the order an item writes them; items: how many the import
    // takes, each writing the same number of rows to a table.
    PgImportedRows(const RawPostgres &database, std::vector<std::string> tables, int items)
        : m_database(database)
        , m_items(items)
    {
        // As the server holds the program's names.
        for (const std::string &table : tables)
            m_tables.push_back(QString::fromStdString(table).toLower().toStdString());
    }

    // The rows as the program's import left them.
    void take() { m_taken = readAll(); }
    bool taken() const { return !m_taken.empty(); }

    // The import's tables emptied (untimed between rounds).
    void clear() const
    {
        m_database.exec("BEGIN");
        for (const std::string &table : m_tables)
            m_database.exec("DELETE FROM " + quotedName(table));
        m_database.exec("COMMIT");
    }

    // The floor: each item's rows in a transaction of their own;
    // afterCommit(i) runs after the i-th item's (1-based).
    void write(const std::function<void(int)> &afterCommit = {})
    {
        prepare();
        for (int item = 0; item < m_items; ++item) {
            std::vector<RawPostgres::Prepared> statements;
            for (size_t t = 0; t < m_taken.size(); ++t) {
                const std::vector<RawPostgres::Values> &rows = m_taken[t].rows;
                const size_t each = rows.size() / size_t(m_items);
                for (size_t r = size_t(item) * each; r < size_t(item + 1) * each; ++r)
                    statements.push_back({statementName(t), rows[r]});
            }
            m_database.execPipelined(statements);
            if (afterCommit)
                afterCommit(item + 1);
        }
    }

    bool matches() const { return readAll() == m_taken; }

    size_t rows() const
    {
        size_t all = 0;
        for (const Table &table : m_taken)
            all += table.rows.size();
        return all;
    }

private:
    struct Table
    {
        std::string insert;
        std::vector<RawPostgres::Values> rows;
        bool operator==(const Table &other) const { return rows == other.rows; }
    };

    std::string statementName(size_t t) const { return "imported_" + std::to_string(t); }

    void prepare()
    {
        if (m_prepared)
            return;
        for (size_t t = 0; t < m_taken.size(); ++t)
            m_database.prepare(statementName(t), m_taken[t].insert);
        m_prepared = true;
    }

    std::vector<Table> readAll() const
    {
        std::vector<Table> tables;
        for (const std::string &table : m_tables)
            tables.push_back(read(table));
        return tables;
    }

    // Every column of the table's rows in the order written (their identity).
    Table read(const std::string &table) const
    {
        const RawPostgres::Result rows =
            m_database.query("SELECT * FROM " + quotedName(table) + " ORDER BY "
                             + core::schema::sqlnames::rowId.toStdString());
        Table read;
        std::string columns;
        std::string places;
        for (int c = 0; c < PQnfields(rows.get()); ++c) {
            columns += (c ? ", " : "") + quotedName(PQfname(rows.get(), c));
            places += (c ? ", $" : "$") + std::to_string(c + 1);
        }
        read.insert =
            "INSERT INTO " + quotedName(table) + " (" + columns + ") VALUES (" + places + ")";
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            RawPostgres::Values row;
            for (int c = 0; c < PQnfields(rows.get()); ++c)
                row.push_back(PQgetisnull(rows.get(), r, c)
                                  ? std::optional<std::string>()
                                  : std::string(PQgetvalue(rows.get(), r, c),
                                                size_t(PQgetlength(rows.get(), r, c))));
            read.rows.push_back(std::move(row));
        }
        if (read.rows.size() % size_t(m_items) != 0)
            throw std::runtime_error(table + " holds rows not shared evenly by the items");
        return read;
    }

    const RawPostgres &m_database;
    std::vector<std::string> m_tables;
    int m_items;
    std::vector<Table> m_taken;
    bool m_prepared = false;
};

} // namespace bench
