// The stock-before-and-after repair of the material card on SQLite over
// 1,000,000 document lines (10,000 materials of 100 lines each, one store),
// every stamp wrong, so the re-chain rewrites every line. Each iteration runs
// inside a transaction the benchmark rolls back afterwards. Beside it, in the
// same run, its floor: the same lines read in the same order and every one
// updated by its row id through the SQLite C API (*_RawOrderedReadAndUpdate).
// The same on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), its floor one UPDATE of every line from the
// running balance per material in document order (*_Pg_SetBased), checked to
// leave the stamps the re-chain left.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "PgRolledBackSteps.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "stock/cardtabs/StockStampChain.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 10000;
constexpr int linesEach = 100;

const QStringList tables{u"MatCis"_s, u"SkladStav"_s, u"SklDokR"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"stamps.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        bench::seedRows(file, "MatCis",
                        "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\") VALUES (?, 'Díl')",
                        materials, [](sqlite3_stmt *insert, int m) {
                            bench::bindText(insert, 1, bench::materialCode(m));
                        });
        bench::seedRows(file, "SkladStav",
                        "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\") "
                        "VALUES (?, '01', 50)",
                        materials, [](sqlite3_stmt *insert, int m) {
                            bench::bindText(insert, 1, bench::materialCode(m));
                        });
        // Receipts of 2 and issues of 1 by turns, in document order per
        // material; the stamps all 0.
        bench::seedRows(file, "SklDokR",
                        "INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"Por\", "
                        "\"KodPol\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", "
                        "\"StavPred\", \"StavPo\") VALUES (?, ?, '01', 1, ?, ?, ?, 0, 0, 0, 0)",
                        materials * linesEach, [](sqlite3_stmt *insert, int i) {
                            const bool receipt = (i / materials) % 2 == 0;
                            sqlite3_bind_int(insert, 1, i + 1);
                            bench::bindText(insert, 2, receipt ? "P" : "V");
                            bench::bindText(insert, 3, bench::materialCode(i % materials));
                            sqlite3_bind_int(insert, 4, receipt ? 2 : 0);
                            sqlite3_bind_int(insert, 5, receipt ? 0 : 1);
                        });
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        raw->exec("ANALYZE");
        connection.open(params);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

void rechain(benchmark::State &state, core::db::Connection &connection)
{
    const auto result = stock::cardtabs::StockStampChain(connection)
                            .run(stock::cardtabs::StockStampChain::Variant::Rechain);
    if (result.written != materials * linesEach)
        state.SkipWithError("not every line was rewritten");
}

void BM_StampRechain(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::inRolledBackTransaction(state, bench.connection,
                                   [&] { rechain(state, bench.connection); });
}

// Every line read in the re-chain's order (material, then document) and
// written back by its row id with its running balance.
void BM_StampRechain_RawOrderedReadAndUpdate(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::string read = "SELECT rowid, \"KodPol\", \"Prijem\" - \"Vydej\" FROM \"SklDokR\" "
                             "ORDER BY "
        + bench::keyCollated("\"KodPol\"", u"SklDokR"_s, u"byKodPol&CDokl"_s) + ", \"CDokl\"";
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_stmt *lines = bench.raw->prepare(read);
        sqlite3_stmt *write = bench.raw->prepare(
            "UPDATE \"SklDokR\" SET \"StavPred\" = ?, \"StavPo\" = ? WHERE rowid = ?");
        std::string material;
        double balance = 0;
        int written = 0;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            const std::string code = reinterpret_cast<const char *>(sqlite3_column_text(lines, 1));
            if (code != material) {
                material = code;
                balance = 0;
            }
            sqlite3_bind_double(write, 1, balance);
            balance += sqlite3_column_double(lines, 2);
            sqlite3_bind_double(write, 2, balance);
            sqlite3_bind_int64(write, 3, sqlite3_column_int64(lines, 0));
            sqlite3_step(write);
            sqlite3_reset(write);
            ++written;
        }
        sqlite3_finalize(write);
        sqlite3_finalize(lines);
        if (written != materials * linesEach)
            state.SkipWithError("not every line was read");
        state.PauseTiming();
        bench.raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_StampRechain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StampRechain_RawOrderedReadAndUpdate)->Unit(benchmark::kMillisecond)->Iterations(3);

// The lines' stamps on PostgreSQL, summed up by the server.
const std::string stampsOnPg =
    "SELECT COUNT(*) || ' ' || md5(string_agg(l::text, E'\\n' ORDER BY l::text)) FROM (SELECT "
    "row_seq, StavPred, StavPo FROM SklDokR) l";
std::string stampedByProgram;

void BM_StampRechain_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(), stampsOnPg, stampedByProgram,
        [&](core::db::Connection &connection) { rechain(state, connection); });
}

// Every line's stamps from the running balance of its material's lines in
// document order, in one UPDATE.
void BM_StampRechain_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(
        state, postgres(),
        {"UPDATE SklDokR SET StavPred = w.after - w.moved, StavPo = w.after FROM (SELECT "
         "row_seq, Prijem - Vydej AS moved, SUM(Prijem - Vydej) OVER (PARTITION BY "
         + bench::keyCollated("KodPol", u"SklDokR"_s, u"byKodPol&CDokl"_s)
         + " ORDER BY CDokl ROWS UNBOUNDED PRECEDING) AS after FROM SklDokR) w WHERE "
           "SklDokR.row_seq = w.row_seq"},
        stampsOnPg, stampedByProgram, "BM_StampRechain_Pg");
}

BENCHMARK(BM_StampRechain_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StampRechain_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
