// The hybrid store's import on SQLite: 100,000 stock figures (one per
// material and store, 10,000 materials of 10 stores each) written over
// 1,000,000 stock rows (100,000 materials of 10 stores). Each iteration
// commits its own transaction, as the program's import does, and the
// database file is put back outside the timing (inside a caller's
// transaction the import would run in a savepoint, which SQLite makes pay
// for every statement). The file's reading is not part of the figure: the
// rows are in memory. Beside it, in the same run, its floor: the same
// updates through the SQLite C API with statements prepared once
// (*_RawUpdates). The same on PostgreSQL (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), its floor the
// rows the import wrote written again (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RestorableDatabase.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"
#include "SilentPrompt.h"

#include "core/db/Connection.h"
#include "stock/catalogue/HybridStoreImport.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;
using stock::catalogue::HybridStoreImport;

namespace {

constexpr int materials = 100000;
constexpr int stores = 10;
constexpr int importedMaterials = 10000;

std::string store(int s)
{
    return "S" + std::to_string(s);
}

const QStringList tables{u"MatCis"_s, u"SkladStav"_s};

struct BenchDatabase
{
    bench::RestorableDatabase files{
        u"hybrid.sqlite"_s, tables, [](const QString &file) {
            bench::seedRows(file, "MatCis",
                            "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", "
                            "\"Mnozstvi\", \"Cena\") VALUES (?, 'Díl', 100, 50000)",
                            materials, [](sqlite3_stmt *insert, int m) {
                                bench::bindText(insert, 1, bench::materialCode(m));
                            });
            bench::seedRows(file, "SkladStav",
                            "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", "
                            "\"Mnozstvi\", \"Cena\") VALUES (?, ?, 10, 50000)",
                            materials * stores, [](sqlite3_stmt *insert, int i) {
                                bench::bindText(insert, 1, bench::materialCode(i / stores));
                                bench::bindText(insert, 2, store(i % stores));
                            });
        }};
    core::db::Connection &connection = files.connection;
    std::optional<bench::RawSqlite> &raw = files.raw;
    std::vector<HybridStoreImport::Row> rows;

    BenchDatabase()
    {
        // Every tenth material, each of its stores, in the file's own order.
        for (int s = 0; s < stores; ++s)
            for (int m = 0; m < importedMaterials; ++m)
                rows.push_back({QString::fromStdString(bench::materialCode(m * 10)),
                                u"Díl"_s,
                                QString::fromStdString(store(s)),
                                double(m % 7),
                                u"ks"_s,
                                core::services::Money::fromWhole(6),
                                {},
                                {},
                                {}});
    }
    void restore() { files.restore(); }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded. The
// import writes the imported materials' rows: every tenth material's, whose
// codes end in 0.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(
        database().files.seeded, tables,
        {{"MatCis", "KodMat LIKE '%0'"}, {"SkladStav", "KodMat LIKE '%0'"}});
    return instance;
}

void BM_HybridImport(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::SilentPrompt prompt;
    for (auto _ : state) {
        HybridStoreImport(bench.connection, prompt).write(bench.rows);
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
    state.counters["file_rows"] = double(bench.rows.size());
    state.counters["stock_rows"] = materials * stores;
}

// The import's writes by hand: per material its stores zeroed, each of its
// rows written by key, its total and price.
void BM_HybridImport_RawUpdates(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::string material = bench::keyCollated("\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s);
    const std::string storeKey = material + " = ? AND "
        + bench::keyCollated("\"CisSklad\"", u"SkladStav"_s, u"byKodMat"_s, 1) + " = ?";
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt *zero = bench.raw->prepare("UPDATE \"SkladStav\" SET \"Mnozstvi\" = 0 WHERE "
                                                + material + " = ?");
        sqlite3_stmt *level = bench.raw->prepare(
            "UPDATE \"SkladStav\" SET \"Mnozstvi\" = ?, \"Cena\" = ? WHERE " + storeKey);
        sqlite3_stmt *total = bench.raw->prepare(
            "UPDATE \"MatCis\" SET \"Mnozstvi\" = ?, \"Cena\" = ? WHERE "
            + bench::keyCollated("\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = ?");
        for (int m = 0; m < importedMaterials; ++m) {
            const std::string code = bench::materialCode(m * 10);
            bench::bindText(zero, 1, code);
            sqlite3_step(zero);
            sqlite3_reset(zero);
            for (int s = 0; s < stores; ++s) {
                sqlite3_bind_double(level, 1, double(m % 7));
                sqlite3_bind_int64(level, 2, 60000);
                bench::bindText(level, 3, code);
                bench::bindText(level, 4, store(s));
                sqlite3_step(level);
                sqlite3_reset(level);
            }
            sqlite3_bind_double(total, 1, double(m % 7) * stores);
            sqlite3_bind_int64(total, 2, 60000);
            bench::bindText(total, 3, code);
            sqlite3_step(total);
            sqlite3_reset(total);
        }
        sqlite3_finalize(total);
        sqlite3_finalize(level);
        sqlite3_finalize(zero);
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_HybridImport)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HybridImport_RawUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

// On PostgreSQL the import commits as the program's does and is put back
// outside the timing; its floor writes the rows it wrote again through libpq
// in one transaction sent at once and checks they stand as it left them.
void BM_HybridImport_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    bench::SilentPrompt prompt;
    const std::vector<HybridStoreImport::Row> &rows = database().rows;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            HybridStoreImport(pg->connection, prompt).write(rows);
            return std::nullopt;
        },
        // The second imported material has 1 piece in each store.
        [&] {
            return pg->connection
                       .scalar(u"SELECT Mnozstvi FROM MatCis WHERE KodMat = ?"_s,
                               {QString::fromStdString(bench::materialCode(10))})
                       .toDouble()
                == double(stores);
        },
        "the import left other totals");
    state.counters["file_rows"] = double(rows.size());
}

void BM_HybridImport_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_HybridImport_Pg");
}

BENCHMARK(BM_HybridImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HybridImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
