// The machine state refresh over 100,000 machines and 1,000,000 failure
// reports (ten a machine; every third machine has an open STOP report, every
// fifth an open warning, the rest resolved) and 20,000 warning plan rows,
// beside its floor in the same run: the set-based UPDATE of the same flags
// and shutdown dates (BM_StateRefresh_Raw). Every iteration starts from the
// flags cleared, so both write the same machines. VELMARIS_BENCH_ROWS sets
// another number of machines (the reports follow at ten a machine). On
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same UPDATE in PostgreSQL's SQL through libpq
// (*_Pg_Raw), checked to leave the machines as the program left them.
#include "BenchMain.h"
#include "MachineRows.h"
#include "PgTableContents.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "admin/service/MachineStateRefresh.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

int machineCount()
{
    const int asked = qEnvironmentVariableIntValue("VELMARIS_BENCH_ROWS");
    return asked > 0 ? asked : 100'000;
}

struct RefreshDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"refresh.sqlite"_s);
    db::Connection connection{u"benchstaterefresh"_s};

    RefreshDatabase()
    {
        bench::openWithTables(connection, file, {u"Stroje"_s, u"Hlaseni"_s, u"Plan"_s});
        // The seeding writes the file through its own handle.
        connection.close();
        const int machines = machineCount();
        bench::seedMachines(file, machines);
        bench::seedRows(file, "Hlaseni",
                        "INSERT INTO Hlaseni (EvidCislo, PorHlas, JeStop, JeVystraha, Vyrizeno) "
                        "VALUES (?, ?, ?, ?, ?)",
                        machines * 10, [](sqlite3_stmt *insert, int i) {
                            const int machine = i / 10;
                            const bool open = i % 10 == 0;
                            bench::bindText(insert, 1, bench::machineNumber(machine));
                            sqlite3_bind_int(insert, 2, i + 1);
                            sqlite3_bind_int(insert, 3, open ? machine % 3 == 0 : 1);
                            sqlite3_bind_int(insert, 4, open ? machine % 5 == 0 : 1);
                            sqlite3_bind_int(insert, 5, open ? 0 : 1);
                        });
        bench::seedRows(file, "Plan",
                        "INSERT INTO Plan (EvidCisloStroje, Nazev, DatumP, JeVystraha) "
                        "VALUES (?, 'Stroj', ?, 1)",
                        machines / 5, [](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, bench::machineNumber(i * 5 + 1));
                            bench::bindText(insert, 2,
                                            bench::calendarDay(i % 300, 2025, "00:00:00.000"));
                        });
        bench::openFile(connection, file);
    }

    void clearFlags()
    {
        connection.exec(u"UPDATE Stroje SET JeStop = ?, JeVystraha = ?, DatumOdstaveni = NULL"_s,
                        {false, false});
    }

    static RefreshDatabase &get()
    {
        static RefreshDatabase database;
        return database;
    }
};

void BM_StateRefresh(benchmark::State &state)
{
    RefreshDatabase &database = RefreshDatabase::get();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        database.clearFlags();
        state.ResumeTiming();
        db::Transaction transaction(database.connection);
        written = admin::service::MachineStateRefresh(database.connection, {}).run();
        transaction.commit();
    }
    state.counters["machines"] = machineCount();
    state.counters["written"] = written;
}

void BM_StateRefresh_Raw(benchmark::State &state)
{
    RefreshDatabase &database = RefreshDatabase::get();
    db::Connection &c = database.connection;
    for (auto _ : state) {
        state.PauseTiming();
        database.clearFlags();
        state.ResumeTiming();
        db::Transaction transaction(c);
        c.exec(u"WITH r AS (SELECT EvidCislo, MAX(CASE WHEN JeStop = ? THEN 1 ELSE 0 END) s, "
               u"MAX(CASE WHEN JeVystraha = ? THEN 1 ELSE 0 END) w FROM Hlaseni "
               u"WHERE Vyrizeno = ? AND (JeStop = ? OR JeVystraha = ?) GROUP BY EvidCislo), "
               u"p AS (SELECT EvidCisloStroje e, MIN(DatumP) d FROM Plan WHERE JeVystraha = ? "
               u"GROUP BY EvidCisloStroje) "
               u"UPDATE Stroje SET JeStop = COALESCE((SELECT s FROM r WHERE r.EvidCislo = "
               u"Stroje.EvidCislo), 0), JeVystraha = CASE WHEN EXISTS (SELECT 1 FROM p WHERE "
               u"p.e = Stroje.EvidCislo) THEN 1 ELSE COALESCE((SELECT w FROM r WHERE "
               u"r.EvidCislo = Stroje.EvidCislo), 0) END, DatumOdstaveni = COALESCE((SELECT d "
               u"FROM p WHERE p.e = Stroje.EvidCislo), DatumOdstaveni)"_s,
               {true, true, false, true, true, true});
        transaction.commit();
    }
    state.counters["machines"] = machineCount();
}

BENCHMARK(BM_StateRefresh_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StateRefresh)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StateRefresh_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

// The machines, reports and plan on PostgreSQL, copied from the file.
struct RefreshPostgres
{
    bench::SeededPostgres seeded{
        RefreshDatabase::get().file, {u"Stroje"_s, u"Hlaseni"_s, u"Plan"_s}, {}};
    std::optional<std::vector<std::string>> refreshed; // the machines as the program left them

    void clearFlags() const
    {
        seeded.raw->exec("UPDATE stroje SET jestop = FALSE, jevystraha = FALSE, "
                         "datumodstaveni = NULL");
    }
    std::vector<std::string> machines() const { return bench::pgContents(*seeded.raw, {"Stroje"}); }
};

RefreshPostgres *postgres(benchmark::State &state)
{
    static RefreshPostgres instance;
    return bench::postgresOrSkip(state, instance.seeded) ? &instance : nullptr;
}

void BM_StateRefresh_Pg(benchmark::State &state)
{
    RefreshPostgres *pg = postgres(state);
    if (!pg)
        return;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pg->clearFlags();
        state.ResumeTiming();
        db::Transaction transaction(pg->seeded.connection);
        written = admin::service::MachineStateRefresh(pg->seeded.connection, {}).run();
        transaction.commit();
    }
    pg->refreshed = pg->machines();
    state.counters["machines"] = machineCount();
    state.counters["written"] = written;
}

// The floor: the flags of the open reports and the first warning plan day
// joined to every machine once and written by one UPDATE.
void BM_StateRefresh_Pg_Raw(benchmark::State &state)
{
    RefreshPostgres *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->seeded.raw;
    raw.prepare("state_refresh",
                "WITH r AS (SELECT evidcislo, bool_or(jestop) s, bool_or(jevystraha) w FROM "
                "hlaseni WHERE NOT vyrizeno AND (jestop OR jevystraha) GROUP BY evidcislo), "
                "p AS (SELECT evidcislostroje e, MIN(datump) d FROM plan WHERE jevystraha "
                "GROUP BY evidcislostroje) "
                "UPDATE stroje SET jestop = COALESCE(v.s, FALSE), jevystraha = v.e IS NOT NULL "
                "OR COALESCE(v.w, FALSE), datumodstaveni = COALESCE(v.d, stroje.datumodstaveni) "
                "FROM (SELECT m.evidcislo, r.s, r.w, p.e, p.d FROM stroje m LEFT JOIN r ON "
                "r.evidcislo = m.evidcislo LEFT JOIN p ON p.e = m.evidcislo) v "
                "WHERE v.evidcislo = stroje.evidcislo");
    for (auto _ : state) {
        state.PauseTiming();
        pg->clearFlags();
        state.ResumeTiming();
        raw.execPipelined({{"state_refresh", {}}});
    }
    raw.exec("DEALLOCATE state_refresh");
    if (pg->refreshed && pg->machines() != *pg->refreshed)
        state.SkipWithError("the floor left other machines than BM_StateRefresh_Pg");
    state.counters["machines"] = machineCount();
}

BENCHMARK(BM_StateRefresh_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StateRefresh_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StateRefresh_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
