#pragma once

// Timed work that leaves the database as it found it: each iteration runs
// inside a transaction rolled back outside the timing, so every iteration
// starts from the same rows.
#include "RawSqlite.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace bench {

template<typename Work>
void inRolledBackTransaction(benchmark::State &state, core::db::Connection &connection, Work work)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto around = std::make_unique<core::db::Transaction>(connection);
        state.ResumeTiming();
        work();
        state.PauseTiming();
        around->rollback();
        around.reset();
        state.ResumeTiming();
    }
}

// Each statement prepared when it runs: a later one may read a table an
// earlier one made.
inline void runEach(benchmark::State &state, const RawSqlite &raw,
                    const std::vector<std::string> &sql)
{
    for (const std::string &text : sql) {
        sqlite3_stmt *statement = raw.prepare(text);
        if (sqlite3_step(statement) != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(sqlite3_db_handle(statement)));
        sqlite3_finalize(statement);
    }
}

// The floor's side of inRolledBackTransaction.
inline void rawInRolledBackTransaction(benchmark::State &state, const RawSqlite &raw,
                                       const std::vector<std::string> &sql)
{
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        runEach(state, raw, sql);
        state.PauseTiming();
        raw.exec("ROLLBACK");
        state.ResumeTiming();
    }
}

} // namespace bench
