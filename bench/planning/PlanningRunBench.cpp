// Planning 10,000 machines for a year: each with a five-level stepped series
// (7, 28, 91, 182 and 364 days) and five calendar kinds (7, 14, 30, 60 and 90
// days), planned in memory as the machine plan run plans them. Beside each,
// in the same run, its floor: bulk-inserting the same number of plan rows
// into an in-memory SQLite table through one prepared statement in one
// transaction (*_BulkInsert).
#include "core/planitems/DayValue.h"
#include "maintenance/planning/NonSteppedPlanning.h"
#include "maintenance/planning/SteppedLevelLoop.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

using namespace maintenance::planning;
using namespace Qt::StringLiterals;

namespace {

constexpr int machines = 10000;
// Must stay above steppedRows and nonSteppedRows: their initializers already plan with this date,
// and objects in one source file are initialized in order of definition.
const double today = core::planitems::DayValue::fromDate(QDate(2024, 3, 26));

// Returns a fresh work for each machine, because the planners add their items to it and the
// callers count what it holds afterwards.
PlanWork work()
{
    PlanWork w;
    w.settings.today = today;
    w.settings.horizonDays = 365;
    w.machine = u"M1"_s;
    w.machineName = u"Lis"_s;
    return w;
}

StepSeries series()
{
    StepSeries s;
    const quint32 intervals[] = {7, 28, 91, 182, 364};
    // Filled by position, so the values depend on the order of StepLevel's fields. The first pass
    // gives S1, last done yesterday, every 7 days; the last gives S5, every 364.
    for (size_t n = 0; n < 5; ++n)
        s.levels[n] = {u"S%1"_s.arg(n + 1), today - 1, 10, intervals[n], 1, 1};
    return s;
}

// Five independent kinds named after their interval, N7 to N90, each last done two days before
// today.
MachineSettings kinds()
{
    MachineSettings m;
    m.number = u"M1"_s;
    const int intervals[] = {7, 14, 30, 60, 90};
    for (int interval : intervals) {
        MachineKind k;
        k.kind = u"N%1"_s.arg(interval);
        k.lastDate = today - 2;
        k.interval = interval;
        k.type = u"Nestupnovita"_s;
        k.control = u"KAL"_s;
        m.kinds.push_back(k);
    }
    return m;
}

// Plans the same series once per machine and returns the total number of items, which also sets
// the row count of the floor.
size_t planStepped()
{
    const StepSeries s = series();
    size_t items = 0;
    for (int m = 0; m < machines; ++m) {
        PlanWork w = work();
        SteppedLevelLoop(s, {}, w).run();
        items += w.items.size();
    }
    return items;
}

size_t planNonStepped()
{
    const MachineSettings m = kinds();
    // A default-constructed calendar, shared by all the passes as is the machine's settings; only
    // the work is new each time.
    const NonSteppedPlanning::Calendar calendar;
    size_t items = 0;
    for (int n = 0; n < machines; ++n) {
        PlanWork w = work();
        NonSteppedPlanning::plan(m, calendar, w);
        items += w.items.size();
    }
    return items;
}

// The same number of rows written as plainly as SQLite allows.
void bulkInsert(size_t rows)
{
    // Each call has its own empty database, so creating the table and closing the connection are
    // part of the measured time, and no rows carry over between iterations.
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db,
                 "CREATE TABLE Plan (EvidCisloStroje TEXT, Nazev TEXT, DruhUdrzby TEXT, PC INT, "
                 "Stupen INT, Datum REAL, DatumP REAL, DatE REAL, DatO REAL, DatumHlasit REAL, "
                 "JeVynech INT, DleUdrzby TEXT, DlePC INT, TypUdr TEXT, RidU TEXT)",
                 nullptr, nullptr, nullptr);
    // A single transaction keeps SQLite from committing row by row.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO Plan VALUES (?, 'Lis', 'S1', ?, 1, ?, ?, ?, ?, ?, 0, NULL, "
                       "NULL, 'Stupnovita', 'KAL')",
                       -1, &insert, nullptr);
    for (size_t i = 0; i < rows; ++i) {
        // A hundred rows per machine: row 1234 becomes M12 with PC 34.
        const std::string machine = "M" + std::to_string(i / 100);
        sqlite3_bind_text(insert, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(insert, 2, qint64(i % 100));
        // Parameters 3 to 7 are the five date columns; all get the same day, cycling through 365
        // days from today.
        for (int c = 3; c <= 7; ++c)
            sqlite3_bind_double(insert, c, today + double(i % 365));
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Both counts are taken once, before main starts, by a full planning run outside any timing. The
// floors can therefore run first and still write exactly as many rows as the planners produce.
const size_t steppedRows = planStepped();
const size_t nonSteppedRows = planNonStepped();

void BM_SteppedPlanning_BulkInsert(benchmark::State &state)
{
    for (auto _ : state)
        bulkInsert(steppedRows);
    state.counters["rows"] = double(steppedRows);
}

void BM_SteppedPlanning(benchmark::State &state)
{
    // The returned count is handed to DoNotOptimize so that the compiler cannot drop the planning
    // as unused work.
    for (auto _ : state)
        benchmark::DoNotOptimize(planStepped());
    state.counters["rows"] = double(steppedRows);
}

void BM_NonSteppedPlanning_BulkInsert(benchmark::State &state)
{
    for (auto _ : state)
        bulkInsert(nonSteppedRows);
    state.counters["rows"] = double(nonSteppedRows);
}

void BM_NonSteppedPlanning(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(planNonStepped());
    state.counters["rows"] = double(nonSteppedRows);
}

} // namespace

// Each floor is registered just before the case it belongs to, so the two appear next to each
// other in the results.
BENCHMARK(BM_SteppedPlanning_BulkInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SteppedPlanning)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonSteppedPlanning_BulkInsert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NonSteppedPlanning)->Unit(benchmark::kMillisecond);
