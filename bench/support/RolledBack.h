#pragma once

// Timed work that leaves the database as it found it: each iteration runs
// inside a transaction rolled back outside the timing, so every iteration
// starts from the same rows.
#include "RawSqlite.h"

#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bench {

// `leftBehind`, when given, sees each iteration's rows before they go, outside
// the timing (to compare them with what the floor leaves).
template<typename Work>
void inRolledBackTransaction(benchmark::State &state, core::db::Connection &connection, Work work,
                             const std::function<void()> &leftBehind = {})
{
    for (auto _ : state) {
        state.PauseTiming();
        auto around = std::make_unique<core::db::Transaction>(connection);
        state.ResumeTiming();
        work();
        state.PauseTiming();
        if (leftBehind)
            leftBehind();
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
                                       const std::vector<std::string> &sql,
                                       const std::function<void()> &leftBehind = {})
{
    for (auto _ : state) {
        raw.exec("BEGIN IMMEDIATE");
        runEach(state, raw, sql);
        state.PauseTiming();
        if (leftBehind)
            leftBehind();
        raw.exec("ROLLBACK");
        state.ResumeTiming();
    }
}

// rowsOf's rows read on the program's connection, inside its transaction.
inline std::vector<std::string> rowsOf(core::db::Connection &connection, const QString &select)
{
    std::vector<std::string> rows;
    QSqlQuery read = connection.exec(select);
    while (read.next()) {
        QStringList values;
        for (int i = 0; i < read.record().count(); ++i)
            values << (read.isNull(i) ? QStringLiteral("<null>") : read.value(i).toString());
        rows.push_back(values.join(u'\t').toStdString());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace bench
