// The ground of the planning engine on snapshots: the machine check over
// 10,000 machines with two further series each, and the stops of a plan of
// 200,000 items of which 1 % carry a hand-set date (each with two dependent
// items). Beside each, in the same run, its floor: a raw read of the same
// rows through the SQLite C API from an in-memory database (*_RawRead). The
// measured cases read the same rows, build the snapshots and run the rule.
#include "BenchMain.h"

#include "maintenance/planning/MachinePlanCheck.h"
#include "maintenance/planning/StopsFromPlan.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace maintenance::planning;

namespace {

// Also the result machinesChecked(true) has to return, since each machine counts once when its
// check is ok.
constexpr int machines = 10000;
constexpr int seriesPerMachine = 2;
// Keep this a multiple of 100: the plan is seeded in blocks of a hundred and the expected stop
// count is computed from whole blocks.
constexpr int items = 200000;

// Runs SQL that returns no rows and turns a failure into an exception, so a half-built database
// never reaches a measurement.
void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before sqlite3_free releases it and the
        // copy is what gets thrown.
        const std::string text = error;
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

// The caller owns the returned statement and must finalize it; -1 lets SQLite read the text up to
// its terminator.
sqlite3_stmt *prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(db));
    return statement;
}

// Five levels of kind, date, interval and tolerances.
const char *const levelColumns =
    "K1, D1, I1, E1, O1, K2, D2, I2, E2, O2, K3, D3, I3, E3, O3, K4, D4, I4, E4, O4, K5, D5, I5, "
    "E5, O5";

// Holds the one in-memory connection. The data lives only as long as this connection, so every
// reader has to go through it.
struct Database
{
    sqlite3 *db = nullptr;

    Database()
    {
        sqlite3_open(":memory:", &db);
        const std::string levels =
            "K1 TEXT, D1 REAL, I1 INT, E1 INT, O1 INT, K2 TEXT, D2 REAL, I2 INT, E2 INT, O2 INT, "
            "K3 TEXT, D3 REAL, I3 INT, E3 INT, O3 INT, K4 TEXT, D4 REAL, I4 INT, E4 INT, O4 INT, "
            "K5 TEXT, D5 REAL, I5 INT, E5 INT, O5 INT";
        exec(db,
             ("CREATE TABLE Stroje (EvidCislo TEXT PRIMARY KEY, Nazev TEXT, PrDenNapoc REAL, "
              + levels + ")")
                 .c_str());
        exec(db,
             ("CREATE TABLE Rady (EvidCislo TEXT, Rada INT, " + levels
              + ", PRIMARY KEY (EvidCislo, Rada))")
                 .c_str());
        exec(db,
             "CREATE TABLE Plan (EvidCisloStroje TEXT, DruhUdrzby TEXT, PC INT, Stupen INT, "
             "DleUdrzby TEXT, DlePC INT, DatumZmena REAL, DatumPuv REAL, RidU TEXT, "
             "PorHlas INT)");
        // One transaction for all the inserts; without it each step would commit on its own.
        exec(db, "BEGIN");
        // Levels 1 and 2 are filled, with intervals 30 and 90; levels 3 to 5 have a NULL kind and
        // zeros. Only the number and the name vary by parameter.
        sqlite3_stmt *machine = prepare(
            db,
            "INSERT INTO Stroje VALUES (?, ?, 0, 'P1', 45000, 30, 2, 2, 'P2', 44990, 90, 20, "
            "20, NULL, 0, 0, 0, 0, NULL, 0, 0, 0, 0, NULL, 0, 0, 0, 0)");
        sqlite3_stmt *series =
            prepare(db,
                    "INSERT INTO Rady VALUES (?, ?, 'R1', 45000, 60, 0, 0, 'R2', 44900, 120, 0, 0, "
                    "NULL, 0, 0, 0, 0, NULL, 0, 0, 0, 0, NULL, 0, 0, 0, 0)");
        for (int m = 0; m < machines; ++m) {
            const std::string number = "M" + std::to_string(m);
            // The number is rebuilt on every pass, so SQLite must take its own copy
            // (SQLITE_TRANSIENT). The literal "Lis" outlives the statement and needs none.
            sqlite3_bind_text(machine, 1, number.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(machine, 2, "Lis", -1, SQLITE_STATIC);
            sqlite3_step(machine);
            // A stepped statement must be reset before it is bound and run again.
            sqlite3_reset(machine);
            for (int s = 1; s <= seriesPerMachine; ++s) {
                sqlite3_bind_text(series, 1, number.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(series, 2, s);
                sqlite3_step(series);
                sqlite3_reset(series);
            }
        }
        sqlite3_finalize(machine);
        sqlite3_finalize(series);
        // All items belong to machine M1 at level 1; kind, number, predecessor and the two dates
        // are bound per row.
        sqlite3_stmt *plan = prepare(db,
                                     "INSERT INTO Plan VALUES ('M1', ?, ?, 1, ?, ?, ?, ?, "
                                     "'KAL', NULL)");
        // Items 300 to 303 show the pattern: 300 is kind P with a date, 301 is D1 and 302 is D2,
        // both following P 300, and 303 is a plain P with neither date nor predecessor.
        for (int i = 0; i < items; ++i) {
            // Every hundredth item is moved; the two after it follow it.
            const bool moved = i % 100 == 0;
            const bool dependent = i % 100 == 1 || i % 100 == 2;
            const std::string kind = dependent ? "D" + std::to_string(i % 100) : "P";
            sqlite3_bind_text(plan, 1, kind.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(plan, 2, i);
            if (dependent) {
                sqlite3_bind_text(plan, 3, "P", -1, SQLITE_STATIC);
                // Rounds down to the moved item of the same hundred: 4702 - 2 = 4700.
                sqlite3_bind_int(plan, 4, i - i % 100);
            } else {
                // Bindings survive sqlite3_reset, so the NULLs are bound explicitly; otherwise
                // this row would inherit the predecessor of the row before it.
                sqlite3_bind_null(plan, 3);
                sqlite3_bind_null(plan, 4);
            }
            if (moved) {
                // As i is a multiple of 100 here, i % 300 is 0, 100 or 200: the new dates are
                // 45100, 45200 or 45300, each ten days after the old one.
                sqlite3_bind_double(plan, 5, 45100 + i % 300);
                sqlite3_bind_double(plan, 6, 45090 + i % 300);
            } else {
                sqlite3_bind_null(plan, 5);
                sqlite3_bind_null(plan, 6);
            }
            sqlite3_step(plan);
            sqlite3_reset(plan);
        }
        sqlite3_finalize(plan);
        exec(db, "COMMIT");
    }
    // sqlite3_close refuses while statements are still open, which is why each reader finalizes
    // its own.
    ~Database() { sqlite3_close(db); }
};

// Built and filled on the first call, then shared by all four benchmarks; they only select from
// it, so each sees the same rows.
Database &database()
{
    static Database shared;
    return shared;
}

// SQLite's pointer is valid only until the statement moves on, so the text is copied into a
// QString. SQL NULL becomes a null QString.
QString text(sqlite3_stmt *row, int column)
{
    const auto *value = reinterpret_cast<const char *>(sqlite3_column_text(row, column));
    return value ? QString::fromUtf8(value) : QString();
}

// Reads five levels of five columns each, starting at the column index of K1. A machine's own
// series is read with number 0, a further one with its Rada.
StepSeries readLevels(sqlite3_stmt *row, int first, int number)
{
    StepSeries series;
    series.number = number;
    for (int k = 0; k < 5; ++k) {
        StepLevel &level = series.levels[size_t(k)];
        // For a machine row K1 is column 3, so the third level (k = 2) starts at 3 + 2 * 5 = 13,
        // which is K3.
        const int at = first + k * 5;
        level.kind = text(row, at);
        level.lastDate = sqlite3_column_double(row, at + 1);
        level.interval = quint32(sqlite3_column_int(row, at + 2));
        level.toleranceEarlier = sqlite3_column_int(row, at + 3);
        level.toleranceLater = sqlite3_column_int(row, at + 4);
    }
    return series;
}

// Both queries sort by EvidCislo under the same text order (M1, M10, M100 and so on), which the
// walk over the two cursors relies on. The column positions used by the readers follow these
// lists.
const std::string machineSql = std::string("SELECT EvidCislo, Nazev, PrDenNapoc, ") + levelColumns
    + " FROM Stroje ORDER BY EvidCislo";
const std::string seriesSql =
    std::string("SELECT EvidCislo, Rada, ") + levelColumns + " FROM Rady ORDER BY EvidCislo, Rada";
const char *const planSql = "SELECT EvidCisloStroje, DruhUdrzby, PC, Stupen, DleUdrzby, DlePC, "
                            "DatumZmena, DatumPuv, RidU, PorHlas FROM Plan ORDER BY rowid";

// Walks both cursors in machine order; with check, builds each machine's
// snapshot and checks it.
int machinesChecked(bool check)
{
    sqlite3 *db = database().db;
    sqlite3_stmt *machine = prepare(db, machineSql.c_str());
    sqlite3_stmt *series = prepare(db, seriesSql.c_str());
    // The series cursor stays one row ahead: it rests on the first row not yet matched to a
    // machine.
    int seriesState = sqlite3_step(series);
    int passed = 0;
    while (sqlite3_step(machine) == SQLITE_ROW) {
        MachineSettings settings;
        if (check) {
            settings.number = text(machine, 0);
            settings.name = text(machine, 1);
            settings.dailyIncrease = sqlite3_column_double(machine, 2);
            settings.own = readLevels(machine, 3, 0);
        }
        const auto *number = sqlite3_column_text(machine, 0);
        // Takes the rows of this machine and stops at the next one's: for M0 it consumes series 1
        // and 2 and rests on M1. A series row without a machine would hold the cursor there and
        // leave all later machines without their series.
        while (seriesState == SQLITE_ROW
               && std::string(reinterpret_cast<const char *>(sqlite3_column_text(series, 0)))
                   == reinterpret_cast<const char *>(number)) {
            if (check)
                settings.further.push_back(readLevels(series, 2, sqlite3_column_int(series, 1)));
            else
                benchmark::DoNotOptimize(sqlite3_column_double(series, 3));
            seriesState = sqlite3_step(series);
        }
        // The floor has no rule to run, so it counts the machines whose D1 (column 4) is above
        // zero.
        if (check)
            passed += MachinePlanCheck::check(settings, {}).ok ? 1 : 0;
        else
            passed += sqlite3_column_int(machine, 4) > 0 ? 1 : 0;
    }
    sqlite3_finalize(machine);
    sqlite3_finalize(series);
    return passed;
}

void BM_MachineCheck_RawRead(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(machinesChecked(false));
}

// Any count other than the full number of machines marks the benchmark as failed, so a time is not
// reported for machines that were rejected.
void BM_MachineCheck(benchmark::State &state)
{
    for (auto _ : state) {
        if (machinesChecked(true) != machines)
            state.SkipWithError("a machine failed its check");
    }
}

// Reads every row of the plan: with derive, each into a plan item and the
// stops derived from them (their number comes back); without, each of the
// same ten columns read as the database holds it (the rows' number comes
// back).
size_t stopsOfPlan(bool derive)
{
    sqlite3 *db = database().db;
    sqlite3_stmt *row = prepare(db, planSql);
    std::vector<PlanItem> all;
    // Room for all the items up front, so the vector does not regrow and move them during the
    // read.
    all.reserve(items);
    size_t read = 0;
    while (sqlite3_step(row) == SQLITE_ROW) {
        if (!derive) {
            // The columns are grouped by type: text here, then integers, then reals. The length is
            // asked after the text, so it is that of the UTF-8 form just fetched.
            for (int column : {0, 1, 4, 8}) {
                benchmark::DoNotOptimize(sqlite3_column_text(row, column));
                benchmark::DoNotOptimize(sqlite3_column_bytes(row, column));
            }
            for (int column : {2, 3, 5, 9})
                benchmark::DoNotOptimize(sqlite3_column_int(row, column));
            for (int column : {6, 7})
                benchmark::DoNotOptimize(sqlite3_column_double(row, column));
            ++read;
            continue;
        }
        // NULL columns arrive as a null string or as zero, so an unmoved item has 0 in both dates
        // and an independent one has 0 as afterNumber.
        PlanItem item;
        item.machine = text(row, 0);
        item.kind = text(row, 1);
        item.number = quint32(sqlite3_column_int(row, 2));
        item.level = sqlite3_column_int(row, 3);
        item.afterKind = text(row, 4);
        item.afterNumber = quint32(sqlite3_column_int(row, 5));
        item.changed = sqlite3_column_double(row, 6);
        item.before = sqlite3_column_double(row, 7);
        item.control = text(row, 8);
        item.report = quint32(sqlite3_column_int(row, 9));
        all.push_back(std::move(item));
    }
    sqlite3_finalize(row);
    if (!derive)
        return read;
    // A short read returns 0, which cannot match the expected number of stops, so the caller
    // reports it as an error.
    return all.size() == size_t(items) ? StopsFromPlan::derive(all).size() : 0;
}

// Floor: the ten columns of every plan row read; checked to read every row.
void BM_StopsFromPlan_RawRead(benchmark::State &state)
{
    for (auto _ : state) {
        if (stopsOfPlan(false) != size_t(items))
            state.SkipWithError("the floor did not read every plan row");
    }
}

// Each hundred items gives three stops, the moved one and its two dependents: 200000 / 100 * 3 =
// 6000.
void BM_StopsFromPlan(benchmark::State &state)
{
    for (auto _ : state) {
        if (stopsOfPlan(true) != size_t(items / 100 * 3))
            state.SkipWithError("wrong number of stops");
    }
}

} // namespace

BENCHMARK(BM_MachineCheck_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MachineCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopsFromPlan_RawRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopsFromPlan)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
