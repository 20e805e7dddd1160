// The operations register over 1,000,000 operations (100,000 jobs of one
// sub-assembly with ten operations each), opened through the program's own
// wiring ("Evidence operací": a modal window whose opening refreshes the plan
// comparison of every listed operation), after a job was saved (the refresh
// reads every operation again) and with nothing changed since the last
// opening (the refresh has nothing to read), beside the floors of the same run:
// the rows of its first screenful read straight from SQLite and a bare Qt
// window with a table of as many rows; the read of every operation the
// refresh makes, straight from SQLite. Both openings run on PostgreSQL too
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), beside the same reads through libpq and the bare window (*_Pg_Raw).
#include "ScreenFloors.h"
#include "PostgresProgram.h"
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

// The list's first rows, by job number, with their job's and sub-assembly's
// names, but for the limit's place.
const char *const firstRows =
    "SELECT o.CisZak, o.CisVykres, o.Por, o.TypOp, o.NazevOp, o.PlanHodin, o.RealHodin, "
    "o.JeKon, o.NadPlan, o.PodPlan, o.CisSumObj, o.Zadavatel, o.Datum, o.IDradyZak, "
    "o.AktTermin, h.NazevZak, r.NazevR, r.PocetKs FROM ZakOp o JOIN ZakH h ON h.CisZak = "
    "o.CisZak JOIN ZakR r ON r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres "
    "ORDER BY o.CisZak LIMIT ";

// Floor: those rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), std::string(firstRows) + "?",
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// The refresh's read of every operation, but for the row's identity.
const char *const allOperations =
    ", o.PlanHodin, r.PocetKs, o.RealHodin, o.NadPlan, o.PodPlan, o.CisSumObj, "
    "h.CisSumObj, o.Zadavatel, h.Zadavatel, o.Datum, h.AktTermin, o.IDradyZak, h.IDradyZak, "
    "o.RelPredstih, o.AktTermin FROM ZakOp o JOIN ZakH h ON h.CisZak = o.CisZak JOIN ZakR r "
    "ON r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres";

// Floor of the opening's refresh: the same read of every operation with its
// job and sub-assembly, stepped through straight from SQLite.
void BM_RawSqliteReadOfAllOperations(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    sqlite3_stmt *select = raw.prepare("SELECT o.rowid" + std::string(allOperations));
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
void timeOperationList(benchmark::State &state, bool jobSaved, bench::ScreenProgram &p = program())
{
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

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedOperations,
                                  [] { return std::vector<bench::Watched>{}; });
}

void BM_OperationListFirstScreenfulAfterAJobSaved_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        timeOperationList(state, true, *pg->program);
}
BENCHMARK(BM_OperationListFirstScreenfulAfterAJobSaved_Pg)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// Floor of the opening after a save on PostgreSQL: the refresh's comparison
// of every operation with its job and sub-assembly, made by the server as the
// program has it made there and read through libpq, the list's first rows
// and the bare window.
void BM_OperationListFirstScreenfulAfterAJobSaved_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    const std::string compared =
        "SELECT o.row_seq, CASE WHEN ABS(o.NadPlan - o.PodPlan - (COALESCE(o.RealHodin, 0) - "
        "COALESCE(o.PlanHodin, 0) * COALESCE(r.PocetKs, 0))) < 0.000000001 AND o.NadPlan > "
        "-0.000000001 AND o.PodPlan > -0.000000001 AND (o.NadPlan < 0.000000001 OR o.PodPlan < "
        "0.000000001) AND (o.CisSumObj = h.CisSumObj OR (o.CisSumObj IS NULL AND h.CisSumObj IS "
        "NULL)) AND (o.Zadavatel = h.Zadavatel OR (o.Zadavatel IS NULL AND h.Zadavatel IS NULL)) "
        "AND CAST(o.Datum AS DATE) = CAST(h.AktTermin AS DATE) AND NOT (o.IDradyZak IS NULL AND "
        "h.IDradyZak IS NOT NULL) THEN 1 ELSE 0 END, CAST(h.AktTermin AS DATE), CAST(o.AktTermin "
        "AS DATE), o.RelPredstih FROM ZakOp o JOIN ZakH h ON h.CisZak = o.CisZak JOIN ZakR r ON "
        "r.CisZak = o.CisZak AND r.CisVykres = o.CisVykres";
    int current = 0;
    for (auto _ : state) {
        const bench::RawPostgres::Result all = raw.query(compared);
        current = 0;
        for (int r = 0; r < PQntuples(all.get()); ++r) {
            current += PQgetvalue(all.get(), r, 1)[0] == '1' ? 1 : 0;
            for (int c = 2; c < PQnfields(all.get()); ++c)
                benchmark::DoNotOptimize(PQgetvalue(all.get(), r, c));
        }
        benchmark::DoNotOptimize(
            bench::rawFirstScreenful(raw, std::string(firstRows) + "$1", visibleRows));
        bench::showBareTableWindow(operationCount, gridColumns, QSize(1000, 600));
    }
    // The seeded operations are all current: the refresh writes none.
    if (current != operationCount)
        state.SkipWithError("the floor found operations to write that the program did not");
    state.counters["operations"] = operationCount;
}
BENCHMARK(BM_OperationListFirstScreenfulAfterAJobSaved_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

void BM_OperationListFirstScreenfulNothingChanged_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        timeOperationList(state, false, *pg->program);
}
BENCHMARK(BM_OperationListFirstScreenfulNothingChanged_Pg)->Unit(benchmark::kMillisecond);

// Floor of the opening with nothing changed on PostgreSQL: the list's first
// rows through libpq and the bare window.
void BM_OperationListFirstScreenfulNothingChanged_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, std::string(firstRows) + "$1",
                                         visibleRows, operationCount, gridColumns,
                                         QSize(1000, 600));
}
BENCHMARK(BM_OperationListFirstScreenfulNothingChanged_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("operations", std::to_string(operationCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
