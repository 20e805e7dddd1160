// "Hromadné zamknutí" of the performed-maintenance register over 100,000
// listed records (the unit U1 of 200,000), opened through the program's own
// wiring, beside its floor in the same run: one raw UPDATE of the same
// records straight in SQLite. The same on PostgreSQL (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the same
// UPDATE through libpq (*_Pg_Raw); after each round the listed records, and
// only they, are locked.
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/RecordLock.h"
#include "ui/kit/RegisterFilter.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 200000;
constexpr int listedCount = recordCount / 2;

void seedRecords(const QString &file)
{
    bench::seedRows(file, "Udrzby",
                    "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Utvar, "
                    "Zamek) VALUES (?, 'Stroj', 'K', ?, ?, 0)",
                    recordCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "M" + std::to_string(100000 + i % 1000));
                        sqlite3_bind_int(insert, 2, i);
                        bench::bindText(insert, 3, i % 2 == 0 ? "U1" : "U2");
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRecords);
}

void unlockAll()
{
    const bench::RawSqlite raw(program().file());
    raw.exec("UPDATE Udrzby SET Zamek = 0, UISzamek = NULL");
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedRecords, [] { return std::vector<bench::Watched>{}; });
}

void unlockAll(const bench::RawPostgres &raw)
{
    raw.exec("UPDATE Udrzby SET Zamek = false, UISzamek = NULL");
}

// Whether the listed records, and only they, are locked by the user 1, on
// PostgreSQL.
bool listedLocked(const bench::RawPostgres &raw)
{
    const bench::RawPostgres::Result counted =
        raw.query("SELECT COUNT(*), COUNT(*) FILTER (WHERE Utvar = 'U1' AND UISzamek = 1) FROM "
                  "Udrzby WHERE Zamek");
    return std::stoi(PQgetvalue(counted.get(), 0, 0)) == listedCount
        && std::stoi(PQgetvalue(counted.get(), 0, 1)) == listedCount;
}

void perRecord(benchmark::State &state)
{
    state.counters["per record"] =
        benchmark::Counter(double(listedCount) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Floor: the listed unlocked records locked by one statement.
void BM_RawSqliteLockUpdate(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        unlockAll();
        const bench::RawSqlite raw(program().file());
        state.ResumeTiming();
        raw.exec("BEGIN");
        raw.exec("UPDATE Udrzby SET Zamek = 1, UISzamek = 1 WHERE Utvar = 'U1' AND Zamek = 0");
        raw.exec("COMMIT");
    }
    perRecord(state);
}
BENCHMARK(BM_RawSqliteLockUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The mass lock over the list filtered to the unit, the question answered;
// unlock puts every record back unlocked before a round, locked tells
// whether the round locked the listed ones.
void massLock(benchmark::State &state, bench::ScreenProgram &p, const std::function<void()> &unlock,
              const std::function<bool()> &locked = {})
{
    auto *window = p.openRegister<maintenance::TfrmUdrzby>(state, u"PrUdrzby"_s);
    if (!window)
        return;
    window->filter()->applyText(u"[Utvar] = 'U1'"_s);
    int count = 0;
    bool whole = true;
    for (auto _ : state) {
        state.PauseTiming();
        unlock();
        p.module<core::modules::TDM>().fftUdrzbyAll.refresh();
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        state.ResumeTiming();
        count = maintenance::performed::RecordLock(p.module<core::modules::TDM>(), p.prompt(),
                                                   p.context().clock)
                    .lockListed();
        if (locked) {
            state.PauseTiming();
            whole = whole && locked();
            state.ResumeTiming();
        }
    }
    if (!whole)
        state.SkipWithError("other records than the listed ones were locked");
    state.counters["locked"] = count;
    perRecord(state);
}

void BM_MassLock(benchmark::State &state)
{
    massLock(state, program(), [] { unlockAll(); });
}
BENCHMARK(BM_MassLock)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_MassLock_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    massLock(
        state, *pg->program, [&raw] { unlockAll(raw); }, [&raw] { return listedLocked(raw); });
}
BENCHMARK(BM_MassLock_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);

// Floor: the listed unlocked records locked by one statement through libpq.
void BM_MassLock_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    raw.prepare("lock",
                "UPDATE Udrzby SET Zamek = true, UISzamek = 1 WHERE Utvar = 'U1' AND "
                "NOT Zamek");
    bool whole = true;
    for (auto _ : state) {
        state.PauseTiming();
        unlockAll(raw);
        state.ResumeTiming();
        raw.execPipelined({{"lock", {}}});
        state.PauseTiming();
        whole = whole && listedLocked(raw);
        state.ResumeTiming();
    }
    raw.exec("DEALLOCATE lock");
    if (!whole)
        state.SkipWithError("other records than the listed ones were locked");
    perRecord(state);
}
BENCHMARK(BM_MassLock_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    benchmark::AddCustomContext("listed", std::to_string(listedCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
