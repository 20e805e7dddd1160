#pragma once

// RecordedWrites on PostgreSQL: what a case of the program wrote, found by
// comparing the rows of its tables before and after it, and written again as
// a floor through libpq: the same rows inserted, updated (only the columns
// that changed) and deleted by their identity (the table's primary key: the
// program's row_seq, or the counters' table name), with statements prepared
// beforehand, in one transaction sent in one round trip (pipeline mode): a
// program that writes many rows a statement pays no round trip per row, so
// neither does its floor. Values travel as the server's text, so the
// floor writes exactly what the program wrote and matches() shows it did.
// undo() also sets the sequence that numbers the rows back where it stood,
// as SQLite numbers a row after the highest one: the case's next run gives
// its rows the identities the recorded writes name.
#include "RawPostgres.h"
#include "RecordedWrites.h"

#include "core/schema/SqlNames.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace bench {

class PgRecordedWrites : public Recorded
{
public:
    PgRecordedWrites(const RawPostgres &database, std::vector<Watched> tables)
        : m_database(database)
        , m_tables(std::move(tables))
    {
        for (const Watched &watched : m_tables) {
            m_names.push_back(
                quotedName(QString::fromStdString(watched.table).toLower().toStdString()));
            m_identities.push_back(identity(m_names.back()));
        }
    }

    void before() override
    {
        const RawPostgres::Result numbers =
            m_database.query("SELECT last_value, is_called FROM " + rowNumbers());
        m_numbersBefore = "SELECT setval('" + rowNumbers() + "', " + PQgetvalue(numbers.get(), 0, 0)
            + ", " + (PQgetvalue(numbers.get(), 0, 1)[0] == 't' ? "true" : "false") + ")";
        m_before = readAll();
    }

    void after() override
    {
        m_after = readAll();
        m_forward.clear();
        m_backward.clear();
        for (size_t t = 0; t < m_tables.size(); ++t) {
            record(t, m_before[t], m_after[t], m_forward);
            record(t, m_after[t], m_before[t], m_backward);
        }
    }

    bool recorded() const override { return !m_after.empty(); }
    size_t rowsWritten() const override { return m_forward.size(); }

    void write() const override { run(m_forward); }
    void undo() const override
    {
        run(m_backward);
        m_database.exec(m_numbersBefore);
        // Put back on a connection of its own, as another workstation: the
        // program sees such a commit in what it keeps (look-up answers) once
        // its event loop ran, as it runs before a user's next save.
        QCoreApplication::processEvents();
    }

    bool matches() const override { return readAll() == m_after; }

private:
    using Cell = std::optional<std::string>; // the server's text; none: NULL
    struct Table
    {
        std::vector<std::string> columns;
        std::map<std::string, std::vector<Cell>> rows; // by identity
        bool operator==(const Table &other) const { return rows == other.rows; }
    };
    using Write = RawPostgres::Prepared; // a statement's name and values

    static std::string rowNumbers() { return core::schema::sqlnames::rowNumbers.toStdString(); }

    // The column of the table's primary key.
    std::string identity(const std::string &table) const
    {
        const RawPostgres::Result key = m_database.query(
            "SELECT a.attname FROM pg_index i JOIN pg_attribute a ON a.attrelid = i.indrelid "
            "AND a.attnum = ANY(i.indkey) WHERE i.indisprimary AND i.indrelid = $1::regclass",
            {table});
        if (PQntuples(key.get()) != 1)
            throw std::runtime_error("no key of one column in " + table);
        return quotedName(PQgetvalue(key.get(), 0, 0));
    }

    void run(const std::vector<Write> &writes) const { m_database.execPipelined(writes); }

    std::vector<Table> readAll() const
    {
        std::vector<Table> tables;
        for (size_t t = 0; t < m_tables.size(); ++t)
            tables.push_back(read(t));
        return tables;
    }

    Table read(size_t t) const
    {
        const Watched &watched = m_tables[t];
        const RawPostgres::Result rows = m_database.query(
            "SELECT " + m_identities[t] + ", * FROM " + m_names[t]
            + (watched.condition.empty() ? std::string() : " WHERE " + watched.condition));
        Table table;
        const int columns = PQnfields(rows.get());
        for (int c = 1; c < columns; ++c)
            table.columns.push_back(quotedName(PQfname(rows.get(), c)));
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            std::vector<Cell> cells;
            for (int c = 1; c < columns; ++c)
                cells.push_back(PQgetisnull(rows.get(), r, c)
                                    ? Cell()
                                    : Cell(std::string(PQgetvalue(rows.get(), r, c),
                                                       size_t(PQgetlength(rows.get(), r, c)))));
            table.rows.emplace(PQgetvalue(rows.get(), r, 0), std::move(cells));
        }
        return table;
    }

    // The writes that turn the rows of table t from before into after.
    void record(size_t t, const Table &before, const Table &after, std::vector<Write> &writes)
    {
        const std::string &name = m_names[t];
        const std::string &key = m_identities[t];
        for (const auto &[id, cells] : before.rows) {
            if (after.rows.count(id) == 0)
                add(writes, "DELETE FROM " + name + " WHERE " + key + " = $1", {id});
        }
        for (const auto &[id, cells] : after.rows) {
            const auto old = before.rows.find(id);
            const bool inserted = old == before.rows.end();
            std::string columns = inserted ? key : "";
            std::string places = inserted ? "$1" : "";
            std::vector<Cell> values;
            if (inserted)
                values.emplace_back(id);
            for (size_t c = 0; c < cells.size(); ++c) {
                if (after.columns[c] == key || (!inserted && old->second[c] == cells[c]))
                    continue;
                values.push_back(cells[c]);
                const std::string place = "$" + std::to_string(values.size());
                if (inserted) {
                    columns += ", " + after.columns[c];
                    places += ", " + place;
                } else {
                    columns += (columns.empty() ? "" : ", ") + after.columns[c] + " = " + place;
                }
            }
            if (inserted) {
                add(writes, "INSERT INTO " + name + " (" + columns + ") VALUES (" + places + ")",
                    std::move(values));
            } else if (!values.empty()) {
                values.emplace_back(id);
                const std::string update = "UPDATE " + name + " SET " + columns + " WHERE " + key
                    + " = $" + std::to_string(values.size());
                add(writes, update, std::move(values));
            }
        }
    }

    // One prepared statement per distinct text, prepared before anything is
    // timed.
    void add(std::vector<Write> &writes, const std::string &sql, std::vector<Cell> values)
    {
        std::string &prepared = m_statements[sql];
        if (prepared.empty()) {
            prepared = m_prefix + std::to_string(m_statements.size());
            m_database.prepare(prepared, sql);
        }
        writes.push_back({prepared, std::move(values)});
    }

    const RawPostgres &m_database;
    std::vector<Watched> m_tables;
    std::vector<std::string> m_names;      // quoted
    std::vector<std::string> m_identities; // quoted
    std::string m_numbersBefore;           // the statement that sets the row numbers back
    std::vector<Table> m_before;
    std::vector<Table> m_after;
    std::map<std::string, std::string> m_statements; // text, name
    // Names of this recorder's statements, apart from another's on the connection.
    const std::string m_prefix = [] {
        static int recorders = 0;
        return "recorded" + std::to_string(++recorders) + "_";
    }();
    std::vector<Write> m_forward;
    std::vector<Write> m_backward;
};

} // namespace bench
