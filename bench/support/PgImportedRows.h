#pragma once

// The floor of an import on PostgreSQL that commits each imported item on
// its own (a failure: its report, its record, the record's profession and
// worker rows): the very rows the program's import wrote, every column as
// the server's text, taken after the program's run, then inserted again
// through libpq, one transaction per item sent in one round trip (pipeline
// mode), as a plain client would send it. matches() shows the floor left
// the rows the program left. Each table names the item a row belongs to by
// an SQL expression over its columns (the report's number, say); the items
// are written in the order of that number.
#include "RawPostgres.h"

#include "core/schema/SqlNames.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace bench {

class PgImportedRows
{
public:
    // tables in the order an item writes them; itemOf(table): the item
    // (a whole number) a row of the table belongs to, in SQL over its
    // columns, left unquoted.
    PgImportedRows(const RawPostgres &database, const std::vector<std::string> &tables,
                   const std::function<std::string(const std::string &table)> &itemOf)
        : m_database(database)
    {
        // As the server holds the program's names.
        for (const std::string &table : tables)
            m_tables.push_back(
                {QString::fromStdString(table).toLower().toStdString(), itemOf(table)});
    }

    // The rows as the program's import left them.
    void take()
    {
        m_taken = readAll();
        std::map<long long, std::vector<RawPostgres::Prepared>> items;
        for (size_t t = 0; t < m_taken.size(); ++t) {
            for (size_t r = 0; r < m_taken[t].rows.size(); ++r)
                items[m_taken[t].items[r]].push_back({statementName(t), m_taken[t].rows[r]});
        }
        m_items.clear();
        for (auto &[item, statements] : items)
            m_items.push_back(std::move(statements));
    }
    size_t items() const { return m_items.size(); }
    bool taken() const { return !m_taken.empty(); }

    // The import's tables emptied (untimed between rounds).
    void clear() const
    {
        m_database.exec("BEGIN");
        for (const ImportedTable &table : m_tables)
            m_database.exec("DELETE FROM " + quotedName(table.table));
        m_database.exec("COMMIT");
    }

    // The floor: each item's rows in a transaction of their own;
    // afterCommit(i) runs after the i-th item's (1-based).
    void write(const std::function<void(int)> &afterCommit = {})
    {
        prepare();
        int committed = 0;
        for (const std::vector<RawPostgres::Prepared> &statements : m_items) {
            m_database.execPipelined(statements);
            if (afterCommit)
                afterCommit(++committed);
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
    struct ImportedTable
    {
        std::string table;
        std::string item;
    };
    struct Table
    {
        std::string insert;
        std::vector<RawPostgres::Values> rows;
        std::vector<long long> items; // of each row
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
        for (const ImportedTable &table : m_tables)
            tables.push_back(read(table));
        return tables;
    }

    // Every column of the table's rows in the order written (their
    // identity), and the item of each.
    Table read(const ImportedTable &imported) const
    {
        const std::string name = quotedName(imported.table);
        const RawPostgres::Result rows =
            m_database.query("SELECT (" + imported.item + ")::bigint, " + name + ".* FROM " + name
                             + " ORDER BY " + core::schema::sqlnames::rowId.toStdString());
        Table read;
        std::string columns;
        std::string places;
        for (int c = 1; c < PQnfields(rows.get()); ++c) {
            columns += (c > 1 ? ", " : "") + quotedName(PQfname(rows.get(), c));
            places += (c > 1 ? ", $" : "$") + std::to_string(c);
        }
        read.insert = "INSERT INTO " + name + " (" + columns + ") VALUES (" + places + ")";
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            if (PQgetisnull(rows.get(), r, 0))
                throw std::runtime_error("a row of " + imported.table + " belongs to no item");
            read.items.push_back(std::stoll(PQgetvalue(rows.get(), r, 0)));
            RawPostgres::Values row;
            for (int c = 1; c < PQnfields(rows.get()); ++c)
                row.push_back(PQgetisnull(rows.get(), r, c)
                                  ? std::optional<std::string>()
                                  : std::string(PQgetvalue(rows.get(), r, c),
                                                size_t(PQgetlength(rows.get(), r, c))));
            read.rows.push_back(std::move(row));
        }
        return read;
    }

    const RawPostgres &m_database;
    std::vector<ImportedTable> m_tables;
    std::vector<Table> m_taken;
    // Each item's inserts, in the order of the items.
    std::vector<std::vector<RawPostgres::Prepared>> m_items;
    bool m_prepared = false;
};

} // namespace bench
