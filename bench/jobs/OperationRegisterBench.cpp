// The operations register over 1,000,000 operations (100,000 jobs of one
// sub-assembly with ten operations each), opened through the program's own
// wiring ("Evidence operací": a modal window whose opening refreshes the plan
// comparison of every listed operation), after a job was saved (the refresh
// reads every operation again) and with nothing changed since the last
// opening (the refresh has nothing to read), beside the floors of the same run:
// the rows of its first screenful read straight from SQLite and a bare Qt
// window with a table of as many rows; the read of every operation the
// refresh makes, straight from SQLite.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "jobs/forms/TfrmEvidZakOp.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int jobCount = 100000;
constexpr int operationsPerJob = 10;
constexpr int operationCount = jobCount * operationsPerJob;
constexpr int visibleRows = 30;
constexpr int gridColumns = 23;

// Every operation already carries its job's data and plan comparison (2 hours
// a piece on 5 pieces, 7.5 worked: 2.5 under the plan), as after an earlier
// opening: the refresh reads them all and has nothing to write.
void seedOperations(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyZak (Nazev) VALUES ('Výroba')");
    }
    bench::seedRows(file, "ZakH",
                    "INSERT INTO ZakH (IDradyZak, PCisZak, NazevZak, PocetKs, CisSumObj, "
                    "Zadavatel, AktTermin) VALUES (1, ?, ?, 1, 'S-1', 'Novák', "
                    "'2025-03-03T00:00:00')",
                    jobCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Zak/2025/" + std::to_string(i + 1));
                        bench::bindText(insert, 2, "Zakázka " + std::to_string(i + 1));
                    });
    bench::seedRows(file, "ZakR",
                    "INSERT INTO ZakR (CisZak, Por, CisVykres, NazevR, PocetKs) VALUES (?, 1, "
                    "'V', 'Bok', 5)",
                    jobCount,
                    [](sqlite3_stmt *insert, int i) { sqlite3_bind_int(insert, 1, i + 1); });
    bench::seedRows(file, "ZakOp",
                    "INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin, RealHodin, "
                    "NadPlan, PodPlan, CisSumObj, Zadavatel, Datum, IDradyZak, RelPredstih, "
                    "AktTermin) VALUES (?, 'V', ?, 'SVA', 2, 7.5, 0, 2.5, 'S-1', 'Novák', "
                    "'2025-03-03', 1, 3, '2025-02-28T00:00:00')",
                    operationCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / operationsPerJob + 1);
                        sqlite3_bind_int(insert, 2, i % operationsPerJob + 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedOperations);
}

// Floor: the list's first rows, by job number, with their job's and
// sub-assembly's names, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT o.CisZak, o.CisVykres, o.Por, o.TypOp, o.NazevOp, o.PlanHodin, o.RealHodin, "
        "o.JeKon, o.NadPlan, o.PodPlan, o.CisSumObj, o.Zadavatel, o.Datum, o.IDradyZak, "
        "o.AktTermin, h.NazevZak, r.NazevR, r.PocetKs FROM ZakOp o JOIN ZakH h ON h.CisZak = "
        "o.CisZak JOIN ZakR r ON r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres "
        "ORDER BY o.CisZak LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of the opening's refresh: the same read of every operation with its
// job and sub-assembly, stepped through straight from SQLite.
void BM_RawSqliteReadOfAllOperations(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *select = raw.prepare(
        "SELECT o.rowid, o.PlanHodin, r.PocetKs, o.RealHodin, o.NadPlan, o.PodPlan, o.CisSumObj, "
        "h.CisSumObj, o.Zadavatel, h.Zadavatel, o.Datum, h.AktTermin, o.IDradyZak, h.IDradyZak, "
        "o.RelPredstih, o.AktTermin FROM ZakOp o JOIN ZakH h ON h.CisZak = o.CisZak JOIN ZakR r "
        "ON r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres");
    for (auto _ : state) {
        int rows = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            ++rows;
        sqlite3_reset(select);
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_finalize(select);
    state.counters["operations"] = operationCount;
}
BENCHMARK(BM_RawSqliteReadOfAllOperations)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, operationCount, gridColumns, QSize(1000, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// "Evidence operací" triggered, the window made, the plan comparison of the
// listed operations refreshed, the list shown and painted, then closed and
// freed. Before each opening, unless told not to, one job is saved unchanged
// (its row written), so the refresh must compare every operation again.
void timeOperationList(benchmark::State &state, bool jobSaved)
{
    bench::ScreenProgram &p = program();
    int fetched = 0;
    const auto open = [&p, &fetched] {
        return p.withModalRegister<jobs::forms::TfrmEvidZakOp>(
            u"Evidenceoperac1"_s, [&fetched](jobs::forms::TfrmEvidZakOp &window) {
                bench::paintNow(window);
                fetched = window.operations().fetchedCount();
            });
    };
    if (!jobSaved && !open()) {
        state.SkipWithError("the register did not open");
        return;
    }
    for (auto _ : state) {
        if (jobSaved) {
            state.PauseTiming();
            p.connection().exec(u"UPDATE ZakH SET Zadavatel = Zadavatel WHERE CisZak = 1"_s);
            state.ResumeTiming();
        }
        if (!open()) {
            state.SkipWithError("the register did not open");
            return;
        }
    }
    state.counters["operations"] = operationCount;
    state.counters["rows_fetched"] = fetched;
}

void BM_OperationListFirstScreenfulAfterAJobSaved(benchmark::State &state)
{
    timeOperationList(state, true);
}
BENCHMARK(BM_OperationListFirstScreenfulAfterAJobSaved)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_OperationListFirstScreenfulNothingChanged(benchmark::State &state)
{
    timeOperationList(state, false);
}
BENCHMARK(BM_OperationListFirstScreenfulNothingChanged)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("operations", std::to_string(operationCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
