#pragma once

// What a case of the program wrote, found by comparing the rows of its
// tables before and after it, and written again as a floor: the same rows
// inserted, updated (only the columns that changed) and deleted through the
// SQLite C API by their identity, with statements prepared beforehand, in
// one transaction. The values are the program's own, so the floor leaves
// exactly what the program left, and matches() shows it did. undo() puts
// the rows back as they stood before the case, identities included, so the
// case and its floor can run again from the same rows.
#include "RawSqlite.h"

#include "core/schema/SqlNames.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

// A table watched, and the condition (SQL, empty: every row) naming the
// rows the case may touch, so a large table is not read whole. The names in
// the condition are left unquoted, so one condition serves either backend.
struct Watched
{
    std::string table;
    std::string condition;
};

// What a case wrote, on either backend: read before and after it, then
// written again (the floor) and undone.
class Recorded
{
public:
    virtual ~Recorded() = default;
    // Before the case runs.
    virtual void before() = 0;
    // After it: what changed, and the statements that write it again.
    virtual void after() = 0;
    virtual bool recorded() const = 0;
    // How many rows the case inserted, updated and deleted in all.
    virtual size_t rowsWritten() const = 0;
    // The floor: the recorded writes in one transaction. The database must
    // stand as it stood before the case.
    virtual void write() const = 0;
    // The rows as they stood before the case.
    virtual void undo() const = 0;
    // Whether the watched rows now stand as the case left them.
    virtual bool matches() const = 0;
};

class RecordedWrites : public Recorded
{
public:
    using Watched = bench::Watched;

    RecordedWrites(const RawSqlite &database, std::vector<Watched> tables)
        : m_database(database)
        , m_tables(std::move(tables))
    {
    }
    // The writes recorded by another, to be written on database: a floor's
    // own connection beside the case's.
    RecordedWrites(const RawSqlite &database, const RecordedWrites &recorded)
        : m_database(database)
        , m_tables(recorded.m_tables)
        , m_before(recorded.m_before)
        , m_after(recorded.m_after)
    {
        if (recorded.recorded())
            prepareWrites();
    }
    ~RecordedWrites() override { finalize(); }
    RecordedWrites(const RecordedWrites &) = delete;
    RecordedWrites &operator=(const RecordedWrites &) = delete;

    void before() override { m_before = readAll(); }

    void after() override
    {
        m_after = readAll();
        prepareWrites();
    }

    bool recorded() const override { return !m_after.empty(); }
    size_t rowsWritten() const override { return m_forward.size(); }

    void write() const override { run(m_forward); }
    void undo() const override { run(m_backward); }

    bool matches() const override { return readAll() == m_after; }

private:
    struct FreeValue
    {
        void operator()(sqlite3_value *value) const { sqlite3_value_free(value); }
    };
    using OwnedValue = std::shared_ptr<sqlite3_value>;
    // A row's columns as SQLite stores them: type and bytes.
    struct Cell
    {
        int type = SQLITE_NULL;
        std::string bytes;
        OwnedValue value;
        bool operator==(const Cell &other) const
        {
            return type == other.type && bytes == other.bytes;
        }
    };
    struct Table
    {
        std::vector<std::string> columns;
        std::map<sqlite3_int64, std::vector<Cell>> rows; // by identity
        bool operator==(const Table &other) const { return rows == other.rows; }
    };
    struct Write
    {
        sqlite3_stmt *statement = nullptr;
        std::vector<OwnedValue> values;
    };

    void prepareWrites()
    {
        finalize();
        m_forward.clear();
        m_backward.clear();
        for (size_t t = 0; t < m_tables.size(); ++t) {
            record(t, m_before[t], m_after[t], m_forward);
            record(t, m_after[t], m_before[t], m_backward);
        }
    }

    void run(const std::vector<Write> &writes) const
    {
        m_database.exec("BEGIN");
        for (const Write &write : writes) {
            for (size_t i = 0; i < write.values.size(); ++i)
                sqlite3_bind_value(write.statement, int(i + 1), write.values[i].get());
            const int result = sqlite3_step(write.statement);
            sqlite3_reset(write.statement);
            if (result != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(sqlite3_db_handle(write.statement)));
        }
        m_database.exec("COMMIT");
    }

    std::vector<Table> readAll() const
    {
        std::vector<Table> tables;
        for (const Watched &watched : m_tables)
            tables.push_back(read(watched));
        return tables;
    }

    // The rows by SQLite's own row identity (the program's row_seq where a
    // table has one), so the tables of the schema engine are watched too.
    Table read(const Watched &watched) const
    {
        sqlite3_stmt *rows = m_database.prepare(
            "SELECT rowid, * FROM \"" + watched.table + "\""
            + (watched.condition.empty() ? std::string() : " WHERE " + watched.condition));
        Table table;
        for (int c = 1; c < sqlite3_column_count(rows); ++c)
            table.columns.emplace_back(sqlite3_column_name(rows, c));
        while (sqlite3_step(rows) == SQLITE_ROW) {
            std::vector<Cell> cells;
            for (int c = 1; c <= int(table.columns.size()); ++c) {
                sqlite3_value *value = sqlite3_column_value(rows, c);
                // Typed and copied before reading the bytes converts it.
                Cell cell{sqlite3_value_type(value),
                          {},
                          OwnedValue(sqlite3_value_dup(value), FreeValue())};
                const auto *bytes = static_cast<const char *>(sqlite3_value_blob(value));
                cell.bytes.assign(bytes ? bytes : "", size_t(sqlite3_value_bytes(value)));
                cells.push_back(std::move(cell));
            }
            table.rows.emplace(sqlite3_column_int64(rows, 0), std::move(cells));
        }
        sqlite3_finalize(rows);
        return table;
    }

    // The writes that turn the rows of table t from before into after.
    void record(size_t t, const Table &before, const Table &after, std::vector<Write> &writes)
    {
        const std::string name = "\"" + m_tables[t].table + "\"";
        const std::string rowId = core::schema::sqlnames::rowId.toStdString();
        for (const auto &[key, cells] : before.rows) {
            if (after.rows.count(key) == 0)
                add(writes, "DELETE FROM " + name + " WHERE rowid = ?", {integer(key)});
        }
        for (const auto &[key, cells] : after.rows) {
            const auto old = before.rows.find(key);
            const bool inserted = old == before.rows.end();
            std::string columns = inserted ? "rowid" : "";
            std::string places = inserted ? "?" : "";
            std::vector<OwnedValue> values;
            if (inserted)
                values.push_back(integer(key));
            for (size_t c = 0; c < cells.size(); ++c) {
                // The row's identity is its rowid.
                if (after.columns[c] == rowId || (!inserted && old->second[c] == cells[c]))
                    continue;
                const std::string column = "\"" + after.columns[c] + "\"";
                if (inserted) {
                    columns += ", " + column;
                    places += ", ?";
                } else {
                    columns += (columns.empty() ? "" : ", ") + column + " = ?";
                }
                values.push_back(cells[c].value);
            }
            if (inserted) {
                add(writes, "INSERT INTO " + name + " (" + columns + ") VALUES (" + places + ")",
                    std::move(values));
            } else if (!values.empty()) {
                values.push_back(integer(key));
                add(writes, "UPDATE " + name + " SET " + columns + " WHERE rowid = ?",
                    std::move(values));
            }
        }
    }

    OwnedValue integer(sqlite3_int64 key)
    {
        sqlite3_stmt *select = statement("SELECT ?");
        sqlite3_bind_int64(select, 1, key);
        sqlite3_step(select);
        OwnedValue value(sqlite3_value_dup(sqlite3_column_value(select, 0)), FreeValue());
        sqlite3_reset(select);
        return value;
    }

    // One statement per distinct text, prepared before anything is timed.
    sqlite3_stmt *statement(const std::string &sql)
    {
        sqlite3_stmt *&prepared = m_statements[sql];
        if (!prepared)
            prepared = m_database.prepare(sql);
        return prepared;
    }

    void add(std::vector<Write> &writes, const std::string &sql, std::vector<OwnedValue> values)
    {
        writes.push_back({statement(sql), std::move(values)});
    }

    void finalize()
    {
        for (auto &[sql, prepared] : m_statements)
            sqlite3_finalize(prepared);
        m_statements.clear();
    }

    const RawSqlite &m_database;
    std::vector<Watched> m_tables;
    std::vector<Table> m_before;
    std::vector<Table> m_after;
    std::map<std::string, sqlite3_stmt *> m_statements;
    std::vector<Write> m_forward;
    std::vector<Write> m_backward;
};

// A floor made of a case's recorded writes: each round writes them in one
// transaction, then runs alsoTimed (when given: what the program does beyond
// writing, a read of what it shows after, say); outside the timing the rows
// are checked to stand as the case left them and put back (by undoneBy when
// given: the same writes on another connection, whose commit the next round
// meets as the program meets another user's). recordedBy names the case that
// must have run first.
inline void timeRecordedWrites(benchmark::State &state, const Recorded &writes,
                               const std::string &recordedBy,
                               const std::function<void()> &alsoTimed = {},
                               const Recorded *undoneBy = nullptr)
{
    if (!writes.recorded()) {
        state.SkipWithError(
            ("runs after " + recordedBy + ", which records what it writes").c_str());
        return;
    }
    bool same = true;
    for (auto _ : state) {
        writes.write();
        if (alsoTimed)
            alsoTimed();
        state.PauseTiming();
        same = same && writes.matches();
        (undoneBy ? *undoneBy : writes).undo();
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError(("the floor left other rows than " + recordedBy).c_str());
    state.counters["rows"] = double(writes.rowsWritten());
}

// A case whose writes the floor replays: on its first iteration the rows are
// read before and after it. save() runs the program's case (an error text
// when it failed); outside the timing whole() tells whether it wrote what it
// should, the rows are put back and reread() lets the program's cursors see
// them so. notWhole is the error when whole() says no.
inline void timeRecordedCase(benchmark::State &state, Recorded &writes,
                             const std::function<std::optional<std::string>()> &save,
                             const std::function<bool()> &whole, const char *notWhole,
                             const std::function<void()> &reread = {})
{
    for (auto _ : state) {
        if (!writes.recorded()) {
            state.PauseTiming();
            writes.before();
            state.ResumeTiming();
        }
        if (const std::optional<std::string> error = save()) {
            state.SkipWithError(error->c_str());
            break;
        }
        state.PauseTiming();
        const bool complete = whole();
        if (!writes.recorded())
            writes.after();
        writes.undo();
        if (reread)
            reread();
        state.ResumeTiming();
        // The error is said with the timer running: the library refuses to
        // pause or resume a case it was told failed.
        if (!complete) {
            state.SkipWithError(notWhole);
            break;
        }
    }
    state.counters["rows"] = double(writes.rowsWritten());
}

} // namespace bench
