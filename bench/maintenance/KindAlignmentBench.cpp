// A kind's interval brought to the 100,000 machines that hold it in their
// first stepped slot (maintenance::kinds::KindIntervalAlignment, with its log
// lines), on SQLite. Beside it, in the same run, its floor: one raw UPDATE of
// the same rows through the SQLite C API (*_Raw). Each iteration moves the
// interval, so every row changes every time. The same on PostgreSQL (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file),
// beside the same UPDATE prepared through libpq (*_Pg_Raw); after each
// round every machine of the kind holds the interval either side wrote.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "maintenance/kinds/KindIntervalAlignment.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int machines = 100'000;

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"kinds.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"Stroje"_s, u"StrojeProf"_s, u"StrojeRadyStup"_s});
        // The seeding writes through its own handle.
        connection.close();
        bench::seedRows(file, "Stroje",
                        "INSERT INTO \"Stroje\" (\"EvidCislo\", \"Nazev\", \"NazevUdrzba1\", "
                        "\"Interval1\", \"T1e\", \"T1o\") VALUES (?, 'Stroj', 'K1', 30, 1, 2)",
                        machines, [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, bench::numberedCode('S', i, 6));
                        });
        bench::openFile(connection, file);
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres made(database().file,
                                      {u"Stroje"_s, u"StrojeProf"_s, u"StrojeRadyStup"_s}, {});
    return made;
}

// Whether every machine of the kind holds the interval, on PostgreSQL.
bool aligned(const bench::RawPostgres &raw, int interval)
{
    const bench::RawPostgres::Result counted =
        raw.query("SELECT COUNT(*) FROM Stroje WHERE NazevUdrzba1 = 'K1' AND Interval1 = $1",
                  {std::to_string(interval)});
    return std::stoi(PQgetvalue(counted.get(), 0, 0)) == machines;
}

void alignment(benchmark::State &state, core::db::Connection &connection,
               const std::function<bool(int interval)> &check = {})
{
    maintenance::kinds::KindIntervalAlignment::Kind kind{u"K1"_s, u"KAL"_s, 30, 1, 2, 0};
    qsizetype lines = 0;
    bool whole = true;
    for (auto _ : state) {
        kind.interval = kind.interval == 30 ? 31 : 30;
        lines = maintenance::kinds::KindIntervalAlignment(connection).run(kind).size();
        if (check) {
            state.PauseTiming();
            whole = whole && check(kind.interval);
            state.ResumeTiming();
        }
    }
    if (!whole)
        state.SkipWithError("a machine of the kind kept another interval");
    state.counters["lines"] = double(lines);
}

void BM_KindAlignment(benchmark::State &state)
{
    alignment(state, database().connection);
}

void BM_KindAlignment_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        alignment(state, pg->connection,
                  [pg](int interval) { return aligned(*pg->raw, interval); });
}

void BM_KindAlignment_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->raw;
    raw.prepare("align", "UPDATE Stroje SET Interval1 = $1 WHERE NazevUdrzba1 = 'K1'");
    int interval = 30;
    bool whole = true;
    for (auto _ : state) {
        interval = interval == 30 ? 31 : 30;
        raw.execPipelined({{"align", {std::to_string(interval)}}});
        state.PauseTiming();
        whole = whole && aligned(raw, interval);
        state.ResumeTiming();
    }
    raw.exec("DEALLOCATE align");
    if (!whole)
        state.SkipWithError("a machine of the kind kept another interval");
}

void BM_KindAlignment_Raw(benchmark::State &state)
{
    BenchDatabase &db = database();
    bench::RawSqlite raw(db.file);
    sqlite3_stmt *update =
        raw.prepare("UPDATE \"Stroje\" SET \"Interval1\" = ? WHERE \"NazevUdrzba1\" = 'K1'");
    int interval = 30;
    for (auto _ : state) {
        interval = interval == 30 ? 31 : 30;
        raw.exec("BEGIN");
        sqlite3_bind_int(update, 1, interval);
        sqlite3_step(update);
        sqlite3_reset(update);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
}

BENCHMARK(BM_KindAlignment)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindAlignment_Raw)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindAlignment_Pg)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_KindAlignment_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
