#pragma once

// A floor's statements on PostgreSQL sent as one text in one round trip (the
// simple query protocol takes several statements at once, as a plain client
// sends a script), each statement's answer kept in order. An error throws;
// the server has then rolled back what the text's transaction did.
#include "RawPostgres.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline std::vector<RawPostgres::Result> runScript(const RawPostgres &raw, const std::string &sql)
{
    PGconn *handle = raw.handle();
    if (PQsendQuery(handle, sql.c_str()) != 1)
        throw std::runtime_error(PQerrorMessage(handle));
    std::vector<RawPostgres::Result> answers;
    std::string failure;
    while (PGresult *next = PQgetResult(handle)) {
        RawPostgres::Result answer(next, &PQclear);
        const ExecStatusType status = PQresultStatus(next);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.empty())
            failure = PQresultErrorMessage(next);
        answers.push_back(std::move(answer));
    }
    if (!failure.empty()) {
        if (PQtransactionStatus(handle) != PQTRANS_IDLE)
            PQclear(PQexec(handle, "ROLLBACK"));
        throw std::runtime_error(failure);
    }
    return answers;
}

// The answer of a script's statement that gave rows: the last such.
inline const PGresult *rowsOf(const std::vector<RawPostgres::Result> &answers)
{
    for (auto answer = answers.rbegin(); answer != answers.rend(); ++answer)
        if (PQresultStatus(answer->get()) == PGRES_TUPLES_OK)
            return answer->get();
    return nullptr;
}

// A column of an answer's rows summed as numbers, each value read (a null
// as nothing), as a floor reads a grouped statement's rows.
inline double columnSum(const PGresult *rows, int column)
{
    double sum = 0;
    for (int row = 0; row < PQntuples(rows); ++row)
        if (!PQgetisnull(rows, row, column))
            sum += std::stod(PQgetvalue(rows, row, column));
    return sum;
}

// The rounds of a floor that reads one grouped statement through libpq: its
// rows read each round, the column summed added up. Answers the column
// counted added up over the last round's rows, for the floor to compare
// with the program's count.
inline double timeGroupedRead(benchmark::State &state, const RawPostgres &raw,
                              const std::string &sql, const std::vector<std::string> &values,
                              int summed, int counted)
{
    double count = 0;
    std::size_t rows = 0;
    for (auto _ : state) {
        const RawPostgres::Result read = raw.query(sql, values);
        benchmark::DoNotOptimize(columnSum(read.get(), summed));
        count = columnSum(read.get(), counted);
        rows = std::size_t(PQntuples(read.get()));
    }
    state.counters["rows"] = double(rows);
    return count;
}

} // namespace bench
