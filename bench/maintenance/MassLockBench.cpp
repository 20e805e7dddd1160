// "Hromadné zamknutí" of the performed-maintenance register over 100,000
// listed records (the unit U1 of 200,000), opened through the program's own
// wiring, beside its floor in the same run: one raw UPDATE of the same
// records straight in SQLite.
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/RecordLock.h"
#include "ui/kit/RegisterFilter.h"

#include <benchmark/benchmark.h>

#include <string>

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

// The mass lock over the list filtered to the unit, the question answered.
void BM_MassLock(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto *window = p.openRegister<maintenance::TfrmUdrzby>(state, u"PrUdrzby"_s);
    if (!window)
        return;
    window->filter()->applyText(u"[Utvar] = 'U1'"_s);
    int locked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        unlockAll();
        p.module<core::modules::TDM>().fftUdrzbyAll.refresh();
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        state.ResumeTiming();
        locked = maintenance::performed::RecordLock(p.module<core::modules::TDM>(), p.prompt(),
                                                    p.context().clock)
                     .lockListed();
    }
    state.counters["locked"] = locked;
    perRecord(state);
}
BENCHMARK(BM_MassLock)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    benchmark::AddCustomContext("listed", std::to_string(listedCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
