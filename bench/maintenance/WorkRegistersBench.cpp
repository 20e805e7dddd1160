// The register of performed tasks over 1,000,000 task rows, opened through
// the program's own wiring (its menu item "ÚKONY"), beside a bare Qt window
// with a table of as many rows; and the hand-over of the extra-data list's
// machines to the machine filter over 100,000 machines, beside the two raw
// updates it is made of, in the same run. Both on PostgreSQL too (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), beside
// the screenful's rows read through libpq by the list's order with the bare
// window, and the two updates through libpq, checked to mark the machines
// the hand-over marks.
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMLookUp.h"
#include "machines/registers/ExtraDataHandOver.h"

#include <QDate>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int taskCount = 1000000;
constexpr int machineCount = 100000;
constexpr int listColumns = 17;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, JeFiltr) VALUES (?, ?, 0)", machineCount,
                    [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    bench::seedRows(file, "UkonyUdrzby",
                    "INSERT INTO UkonyUdrzby (IDstroje, IDprof, ProfPC, KodUkon, NazevUkon, "
                    "Format, hNum, Datum) VALUES (?, 'MAZ', ?, ?, ?, 'Num', 1.5, ?)",
                    taskCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i % 1000));
                        sqlite3_bind_int(insert, 2, i / 10000 + 1);
                        bench::bindText(insert, 3, "U" + std::to_string(i % 10000));
                        bench::bindText(insert, 4, "Úkon " + std::to_string(i % 10000));
                        bench::bindText(
                            insert, 5,
                            QDate(2015, 1, 1).addDays(i / 500).toString(Qt::ISODate).toStdString());
                    });
    // Two items a machine; the filter of the hand-over lists every other one's "A".
    bench::seedRows(file, "StrExUd",
                    "INSERT INTO StrExUd (EvidCisStroje, KodUdaje, NazevUdaje, Format) "
                    "VALUES (?, ?, 'Údaj', 'Num')",
                    machineCount * 2, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i / 2));
                        bench::bindText(insert, 2, i % 2 ? "B" : (i / 2) % 2 ? "A" : "C");
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>{}; });
}

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, taskCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: the menu item triggered, the window shown
// on its list and painted, its look-up of the machines cold.
void BM_PerformedTasksFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::TableDataset &machines = p.module<core::modules::TDMLookUp>().fftStrojeLU;
    if (!bench::timeRegisterFirstScreenful(p, state, u"KONY1"_s, machines))
        return;
    state.counters["tasks"] = taskCount;
}
BENCHMARK(BM_PerformedTasksFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_PerformedTasksFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::TableDataset &machines =
        pg->program->module<core::modules::TDMLookUp>().fftStrojeLU;
    if (!bench::timeRegisterFirstScreenful(*pg->program, state, u"KONY1"_s, machines))
        return;
    state.counters["tasks"] = taskCount;
}
BENCHMARK(BM_PerformedTasksFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the list's visible rows by its order through libpq, and a bare
// window with a table of a million rows, once a round.
void BM_PerformedTasksFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgScreenfulWithWindow(state, *pg->database->raw, u"UkonyUdrzby"_s,
                                         u"byDefault"_s, 28, taskCount, listColumns,
                                         QSize(900, 560));
}
BENCHMARK(BM_PerformedTasksFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// Floor of the hand-over: the same two updates written straight to SQLite in
// one transaction.
void BM_RawJeFiltrUpdates(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string machines =
        "SELECT EvidCisStroje FROM StrExUd WHERE EvidCisStroje IS NOT NULL AND KodUdaje = 'A'";
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE Stroje SET JeFiltr = 1 WHERE (JeFiltr IS NULL OR JeFiltr = 0) AND "
                 "EvidCislo IN ("
                 + machines + ")");
        raw.exec("UPDATE Stroje SET JeFiltr = 0 WHERE (JeFiltr IS NULL OR JeFiltr = 1) AND "
                 "EvidCislo NOT IN ("
                 + machines + ")");
        raw.exec("COMMIT");
        state.PauseTiming();
        raw.exec("UPDATE Stroje SET JeFiltr = 0");
        state.ResumeTiming();
    }
    state.counters["machines"] = machineCount;
}
BENCHMARK(BM_RawJeFiltrUpdates)->Unit(benchmark::kMillisecond)->Iterations(5);

// The hand-over as the register runs it, over the list filtered to "A";
// the marks taken off again by clear outside the timing, after marked has
// seen them.
void handOver(benchmark::State &state, core::AppContext &context,
              const std::function<void()> &clear, const std::function<void()> &marked = {})
{
    core::data::DataModules &modules = *context.modules;
    core::data::TableDataset list(context.connection, *modules.context().tables(u"StrExUd"_s));
    list.setFilterCompiler(modules.context().filterCompiler);
    list.setFilterText(u"KodUdaje = 'A'"_s);
    list.setFiltered(true);
    list.open();
    for (auto _ : state) {
        machines::registers::ExtraDataHandOver(context.connection, context.prompt).mark(list);
        state.PauseTiming();
        if (marked)
            marked();
        clear();
        state.ResumeTiming();
    }
    state.counters["machines"] = machineCount;
}

void BM_JeFiltrHandOver(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    const bench::RawSqlite raw(p.file());
    handOver(state, p.context(), [&raw] { raw.exec("UPDATE Stroje SET JeFiltr = 0"); });
}
BENCHMARK(BM_JeFiltrHandOver)->Unit(benchmark::kMillisecond)->Iterations(5);

// The machines the hand-over marked on PostgreSQL, for its floor to meet.
std::string &markedByProgram()
{
    static std::string marked;
    return marked;
}

std::string markedMachines(const bench::RawPostgres &raw)
{
    const bench::RawPostgres::Result marked = raw.query(
        "SELECT concat_ws(',', COUNT(*), MIN(EvidCislo), MAX(EvidCislo)) FROM Stroje WHERE "
        "JeFiltr");
    return PQgetvalue(marked.get(), 0, 0);
}

void BM_JeFiltrHandOver_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    // Each round and its undo leave dead row versions: both cases start
    // from a table without them.
    raw.exec("VACUUM Stroje");
    handOver(
        state, pg->program->context(), [&raw] { raw.exec("UPDATE Stroje SET JeFiltr = false"); },
        [&raw] { markedByProgram() = markedMachines(raw); });
}
BENCHMARK(BM_JeFiltrHandOver_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);

// Floor: the same two updates through libpq in one transaction sent at once.
void BM_JeFiltrHandOver_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    if (markedByProgram().empty()) {
        state.SkipWithError("runs after BM_JeFiltrHandOver_Pg, which keeps what it marked");
        return;
    }
    const bench::RawPostgres &raw = *pg->database->raw;
    raw.exec("VACUUM Stroje");
    const std::string machines =
        "SELECT EvidCisStroje FROM StrExUd WHERE EvidCisStroje IS NOT NULL AND KodUdaje = 'A'";
    raw.prepare("mark",
                "UPDATE Stroje SET JeFiltr = true WHERE (JeFiltr IS NULL OR NOT JeFiltr) "
                "AND EvidCislo IN ("
                    + machines + ")");
    raw.prepare("unmark",
                "UPDATE Stroje SET JeFiltr = false WHERE (JeFiltr IS NULL OR JeFiltr) "
                "AND EvidCislo NOT IN ("
                    + machines + ")");
    bool same = true;
    for (auto _ : state) {
        raw.execPipelined({{"mark", {}}, {"unmark", {}}});
        state.PauseTiming();
        same = same && markedMachines(raw) == markedByProgram();
        raw.exec("UPDATE Stroje SET JeFiltr = false");
        state.ResumeTiming();
    }
    raw.exec("DEALLOCATE mark");
    raw.exec("DEALLOCATE unmark");
    if (!same)
        state.SkipWithError("the floor marked other machines than BM_JeFiltrHandOver_Pg");
    state.counters["machines"] = machineCount;
}
BENCHMARK(BM_JeFiltrHandOver_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
