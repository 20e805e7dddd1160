#pragma once

// A screen benchmark's program on PostgreSQL: the program made and seeded
// as ScreenProgram makes it, the file's rows then copied into a database of
// the server of VELMARIS_TEST_PG (SeededPostgres) and the program's
// connection opened on that database; beside it the floor's libpq connection
// and the recorder of what a case writes.
#include "ProgramDatabase.h"
#include "ScreenProgram.h"
#include "SeededPostgres.h"

#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace bench {

struct PostgresProgram
{
    std::unique_ptr<SeededPostgres> database;
    std::unique_ptr<ScreenProgram> program;
};

// The executable's program on PostgreSQL, made with seed on first use, its
// recorder watching what watched names; none, with the case skipped, where
// no server is named.
inline PostgresProgram *postgresProgram(benchmark::State &state,
                                        const std::function<void(const QString &file)> &seed,
                                        const std::function<std::vector<Watched>()> &watched)
{
    static PostgresProgram made;
    static const bool tried = [&] {
        if (qEnvironmentVariableIsEmpty("VELMARIS_TEST_PG"))
            return true;
        made.program = std::make_unique<ScreenProgram>(seed, [&](const QString &file) {
            made.database = std::make_unique<SeededPostgres>(file, allTableNames(), watched());
            return made.database->params();
        });
        freeBeforeApplicationEnds([] {
            made.program.reset();
            made.database.reset();
        });
        return true;
    }();
    (void)tried;
    if (!made.program || !made.database->available()) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG names one)");
        return nullptr;
    }
    return &made;
}

} // namespace bench
