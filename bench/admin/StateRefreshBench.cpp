// The machine state refresh over 100,000 machines and 1,000,000 failure
// reports (ten a machine; every third machine has an open STOP report, every
// fifth an open warning, the rest resolved) and 20,000 warning plan rows,
// beside its floor in the same run: the set-based UPDATE of the same flags
// and shutdown dates (BM_StateRefresh_Raw). Every iteration starts from the
// flags cleared, so both write the same machines. VELMARIS_BENCH_ROWS sets
// another number of machines (the reports follow at ten a machine).
#include "BenchMain.h"
#include "MachineRows.h"
#include "ProgramDatabase.h"

#include "admin/service/MachineStateRefresh.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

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
    db::Connection connection{u"benchstaterefresh"_s};

    RefreshDatabase()
    {
        const QString file = dir.filePath(u"refresh.sqlite"_s);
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

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
