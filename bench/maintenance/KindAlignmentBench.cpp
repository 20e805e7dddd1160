// A kind's interval brought to the 100,000 machines that hold it in their
// first stepped slot (maintenance::kinds::KindIntervalAlignment, with its log
// lines), on SQLite. Beside it, in the same run, its floor: one raw UPDATE of
// the same rows through the SQLite C API (*_Raw). Each iteration moves the
// interval, so every row changes every time.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/db/Connection.h"
#include "maintenance/kinds/KindIntervalAlignment.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>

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

void BM_KindAlignment(benchmark::State &state)
{
    BenchDatabase &db = database();
    maintenance::kinds::KindIntervalAlignment::Kind kind{u"K1"_s, u"KAL"_s, 30, 1, 2, 0};
    qsizetype lines = 0;
    for (auto _ : state) {
        kind.interval = kind.interval == 30 ? 31 : 30;
        lines = maintenance::kinds::KindIntervalAlignment(db.connection).run(kind).size();
    }
    state.counters["lines"] = double(lines);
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

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
