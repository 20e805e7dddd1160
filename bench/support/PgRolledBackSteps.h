#pragma once

// A step of the program on PostgreSQL inside a transaction rolled back
// afterwards, and its set-based floor: the floor's statements through libpq
// in a transaction rolled back too, checked to leave what the step left.
// What each left is read by one statement answering one text (a count and a
// digest the server works out, see PgTableDigest.h), the step's inside its
// transaction before the rollback, so two results of a million rows are
// compared without reading them into the client.
#include "PgTableDigest.h"
#include "RolledBack.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"

#include <QString>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench {

// The step on the database's program connection; left keeps what its first
// iteration left.
template<typename Step>
void timeRolledBackStepOnPg(benchmark::State &state, SeededPostgres &database,
                            const std::string &result, std::string &left, Step step)
{
    SeededPostgres *pg = postgresOrSkip(state, database);
    if (!pg)
        return;
    inRolledBackTransaction(
        state, pg->connection, [&] { step(pg->connection); },
        [&] {
            if (left.empty())
                left =
                    pg->connection.scalar(QString::fromStdString(result)).toString().toStdString();
        });
}

// The floor's statements, written for SQLite's text and read by onPostgres;
// values holds each statement's bound values (none: a statement without).
inline void timeRolledBackFloorOnPg(benchmark::State &state, SeededPostgres &database,
                                    const std::vector<std::string> &statements,
                                    const std::string &result, const std::string &leftByProgram,
                                    const std::string &program,
                                    const std::vector<std::vector<std::string>> &values = {})
{
    SeededPostgres *pg = postgresOrSkip(state, database);
    if (!pg)
        return;
    if (leftByProgram.empty()) {
        state.SkipWithError(
            ("runs after " + program + ", whose result it compares with its own").c_str());
        return;
    }
    std::vector<std::string> sql;
    for (const std::string &statement : statements)
        sql.push_back(onPostgres(statement));
    bool same = true;
    for (auto _ : state) {
        pg->raw->exec("BEGIN");
        for (size_t i = 0; i < sql.size(); ++i)
            pg->raw->query(sql[i], i < values.size() ? values[i] : std::vector<std::string>());
        state.PauseTiming();
        same = same && PQgetvalue(pg->raw->query(result).get(), 0, 0) == leftByProgram;
        pg->raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
    if (!same)
        state.SkipWithError(("the floor left other rows than " + program).c_str());
}

} // namespace bench
