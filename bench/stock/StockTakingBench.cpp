// Stock-taking on SQLite over 1,000,000 stock cards (200,000 materials in
// five stores): START's snapshot of every active card into the rows of a new
// stock-taking, and the end of an open stock-taking of 1,000,000 rows with
// 100,000 differences (half surpluses, half shortages), which evaluates the
// rows and writes and fixes one receipt and one issue per store. Each
// iteration runs inside a transaction the benchmark rolls back afterwards.
// Beside each, in the same run, its floor: the same rows written by a few
// set-based statements through the SQLite C API (*_SetBased).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "RowSeeder.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "stock/taking/StockSnapshot.h"
#include "stock/taking/StockTakingEnd.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// BENCH_TAKING_MATERIALS sets a smaller store for a quick look at how the
// cost grows.
const int materials = qEnvironmentVariableIntValue("BENCH_TAKING_MATERIALS") > 0
    ? qEnvironmentVariableIntValue("BENCH_TAKING_MATERIALS")
    : 200000;
constexpr int stores = 5;
const int cards = materials * stores;
constexpr int differenceEvery = 10; // 100,000 differences
constexpr qint64 unitsPerWhole = 10000;

qint64 priceOf(int material)
{
    return (100 + material % 900) * unitsPerWhole;
}

std::string storeOf(int card)
{
    return "0" + std::to_string(card % stores + 1);
}

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"taking.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};

    BenchDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"Param"_s, u"CisSklad"_s, u"CisSklUmist"_s, u"MatCis"_s,
                               u"SkladStav"_s, u"SkladStavUmist"_s, u"SklDokH"_s, u"SklDokR"_s,
                               u"DruhyPoh"_s, u"InvHl"_s, u"InvRd"_s, u"InvDokl"_s, u"InvSklUcet"_s,
                               u"MatDod"_s, u"DokumentySklDok"_s});
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        fill();
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        connection.open(params);
    }
    BenchDatabase(const BenchDatabase &) = delete;

    // A copy of the database to end the stock-taking in: the end runs in a
    // transaction of its own, as it does for the user, and commits.
    QString freshCopy()
    {
        raw->exec("PRAGMA wal_checkpoint(TRUNCATE)");
        const QString work = dir.filePath(u"work.sqlite"_s);
        for (const QString &suffix : {u""_s, u"-wal"_s, u"-shm"_s})
            QFile::remove(work + suffix);
        if (!QFile::copy(file, work))
            throw std::runtime_error("cannot copy the database");
        return work;
    }
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    void fill()
    {
        bench::seedRows(file, "MatCis",
                        "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"SklUcet\", \"Cena\", "
                        "\"Mnozstvi\") VALUES (?, 'Díl', '112', ?, 50)",
                        materials, [](sqlite3_stmt *insert, int m) {
                            bench::bindText(insert, 1, bench::materialCode(m));
                            sqlite3_bind_int64(insert, 2, priceOf(m));
                        });
        bench::seedRows(file, "SkladStav",
                        "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\", "
                        "\"Cena\", \"Prijem\", \"PrijemKc\") VALUES (?, ?, 10, ?, 10, ?)",
                        cards, [](sqlite3_stmt *insert, int i) {
                            const int m = i / stores;
                            bench::bindText(insert, 1, bench::materialCode(m));
                            bench::bindText(insert, 2, storeOf(i));
                            sqlite3_bind_int64(insert, 3, priceOf(m));
                            sqlite3_bind_int64(insert, 4, 10 * priceOf(m));
                        });
        // The open stock-taking: every tenth material counted one off the
        // book in every store, a surplus at the card's price or a shortage by
        // turns, so each store gets a receipt and an issue.
        bench::seedRows(
            file, "InvRd",
            "INSERT INTO \"InvRd\" (\"PorInv\", \"Sklad\", \"KodMat\", \"NazevMat\", \"SklUcet\", "
            "\"UcStav\", \"UcStavKc\", \"InvStav\", \"InvCena\", \"InvStavKc\", \"JeNeskl\") "
            "VALUES (1, ?, ?, 'Díl', '112', 10, ?, ?, ?, ?, 0)",
            cards, [](sqlite3_stmt *insert, int i) {
                const int m = i / stores;
                const bool differs = m % differenceEvery == 0;
                const double counted = !differs ? 10 : (m / differenceEvery) % 2 ? 11 : 9;
                bench::bindText(insert, 1, storeOf(i));
                bench::bindText(insert, 2, bench::materialCode(m));
                sqlite3_bind_int64(insert, 3, 10 * priceOf(m));
                sqlite3_bind_double(insert, 4, counted);
                sqlite3_bind_int64(insert, 5, priceOf(m));
                sqlite3_bind_int64(insert, 6, 10 * priceOf(m));
            });
        bench::RawSqlite raw(file);
        raw.exec("BEGIN");
        raw.exec("INSERT INTO \"Param\" (\"CisSkladDokl\", \"DrPprebytek\", \"DrPmanko\", "
                 "\"JeInventura\") VALUES (500, 'P9', 'V9', 1)");
        for (int s = 1; s <= stores; ++s)
            raw.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('0"
                     + std::to_string(s) + "', 'Sklad')");
        raw.exec(
            "INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\", \"NazevDrP\") VALUES ('P', 'P9', 'P')");
        raw.exec(
            "INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\", \"NazevDrP\") VALUES ('V', 'V9', 'M')");
        raw.exec("INSERT INTO \"InvHl\" (\"PorInv\", \"DatumInv\", \"KdoInv\", \"StartDokl\") "
                 "VALUES (1, '2024-03-25T08:00:00', 'NOVAK', 499)");
        raw.exec("COMMIT");
        raw.exec("ANALYZE");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void BM_Start(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench::inRolledBackTransaction(state, bench.connection, [&bench] {
        stock::taking::StockSnapshot::Options options;
        options.startDokl = 499;
        stock::taking::StockSnapshot(bench.connection, bench.clock).write(options, u"NOVAK"_s);
    });
}

// The header and every active card's row in one statement.
void BM_Start_SetBased(benchmark::State &state)
{
    const std::string material =
        bench::keyCollated("m.\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = s.\"KodMat\"";
    bench::rawInRolledBackTransaction(
        state, *database().raw,
        {"INSERT INTO \"InvHl\" (\"PorInv\", \"DatumInv\", \"KdoInv\", \"StartDokl\") "
         "VALUES (2, '2024-03-26T09:00:00', 'NOVAK', 499)",
         "INSERT INTO \"InvRd\" (\"PorInv\", \"Sklad\", \"KodMat\", \"JinyKodMat\", \"NazevMat\", "
         "\"SklUcet\", \"JeNeskl\", \"Specifikace\", \"UcStav\", \"UcStavKc\", \"Umisteni\", "
         "\"UmisteniPuv\") SELECT 2, s.\"CisSklad\", s.\"KodMat\", s.\"JinyKodMat\", "
         "m.\"NazevMat\", m.\"SklUcet\", COALESCE(m.\"JeNeskl\", 0), "
         "COALESCE(NULLIF(s.\"Specifikace\", ''), m.\"Specifikace\"), s.\"Mnozstvi\", "
         "CAST(ROUND(s.\"Mnozstvi\" * s.\"Cena\") AS INTEGER), "
         "COALESCE(NULLIF(s.\"Umisteni\", ''), u.\"Kod\"), "
         "COALESCE(NULLIF(s.\"Umisteni\", ''), u.\"Kod\") FROM \"SkladStav\" s "
         "LEFT JOIN \"MatCis\" m ON "
             + material
             + " LEFT JOIN \"CisSklUmist\" u ON u.\"Sklad\" = s.\"CisSklad\" AND u.\"Kod\" = "
               "m.\"Umisteni\" WHERE s.\"JeNeaktivni\" IS NULL OR s.\"JeNeaktivni\" = 0 "
               "ORDER BY s.\"CisSklad\", s.\"KodMat\""});
}

void BM_End(benchmark::State &state)
{
    BenchDatabase &bench = database();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString work = bench.freshCopy();
        {
            core::db::Connection connection(u"end%1"_s.arg(++run));
            bench::openFile(connection, work);
            core::ScriptedPrompt prompt;
            stock::taking::StockTakingEnd end(connection, prompt, bench.clock, {});
            state.ResumeTiming();
            end.close(1, 5, u"NOVAK"_s, true);
            if (end.documents().size() != 2 * stores) {
                state.SkipWithError("not every document was written");
                break;
            }
            state.PauseTiming();
            connection.close();
        }
        state.ResumeTiming();
    }
}

// The differences of the counted rows, the heads and lines of one receipt
// and one issue per store, the stock per store and the catalogue, the
// header ended.
void BM_End_SetBased(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::vector<std::string> sql{
        "UPDATE \"InvRd\" SET "
        "\"Manko\" = CASE WHEN \"UcStav\" > \"InvStav\" THEN \"UcStav\" - \"InvStav\" END, "
        "\"MankoKc\" = CASE WHEN \"UcStav\" > \"InvStav\" THEN "
        "CAST(ROUND((\"UcStav\" - \"InvStav\") * \"UcStavKc\" / \"UcStav\") AS INTEGER) END, "
        "\"Prebytek\" = CASE WHEN \"InvStav\" > \"UcStav\" THEN \"InvStav\" - \"UcStav\" END, "
        "\"PrebytekKc\" = CASE WHEN \"InvStav\" > \"UcStav\" THEN "
        "CAST(ROUND((\"InvStav\" - \"UcStav\") * \"InvCena\") AS INTEGER) END, "
        "\"InvStavKc\" = \"UcStavKc\" + CAST(ROUND((\"InvStav\" - \"UcStav\") * "
        "CASE WHEN \"InvStav\" > \"UcStav\" THEN \"InvCena\" ELSE \"UcStavKc\" / \"UcStav\" END) "
        "AS INTEGER) WHERE \"PorInv\" = 1 AND \"InvStav\" <> \"UcStav\"",
        "CREATE TEMP TABLE docs AS SELECT \"Sklad\", z.zn, 499 + ROW_NUMBER() OVER "
        "(ORDER BY \"Sklad\", z.zn) AS cdokl FROM (SELECT DISTINCT \"Sklad\" FROM \"InvRd\" "
        "WHERE \"PorInv\" = 1 AND (\"Prebytek\" > 0 OR \"Manko\" > 0)) "
        "CROSS JOIN (SELECT 'P' AS zn UNION ALL SELECT 'V') z",
        "INSERT INTO \"SklDokH\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"DatumPoh\", "
        "\"Zapsal\", \"DatCasFixace\") SELECT zn, CASE zn WHEN 'P' THEN 'P9' ELSE 'V9' END, "
        "cdokl, \"Sklad\", '2024-03-26T09:00:00', 'NOVAK', '2024-03-26T09:00:00' FROM docs",
        "INSERT INTO \"SklDokR\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"DatumPoh\", "
        "\"KodPol\", \"SklUcet\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", \"CenaMJ\", "
        "\"StavPred\", \"StavPo\", \"Por\") SELECT d.zn, 'X', d.cdokl, r.\"Sklad\", "
        "'2024-03-26T09:00:00', r.\"KodMat\", r.\"SklUcet\", COALESCE(r.\"Prebytek\", 0), "
        "COALESCE(r.\"Manko\", 0), 0, r.\"InvCena\", r.\"UcStavKc\" / r.\"UcStav\", r.\"UcStav\", "
        "r.\"InvStav\", ROW_NUMBER() OVER (PARTITION BY d.cdokl ORDER BY r.\"KodMat\") "
        "FROM \"InvRd\" r JOIN docs d ON d.\"Sklad\" = r.\"Sklad\" AND "
        "d.zn = CASE WHEN r.\"Prebytek\" > 0 THEN 'P' ELSE 'V' END WHERE r.\"PorInv\" = 1 "
        "AND (r.\"Prebytek\" > 0 OR r.\"Manko\" > 0)",
        "UPDATE \"SkladStav\" AS s SET \"Mnozstvi\" = s.\"Mnozstvi\" + l.\"Prijem\" - "
        "l.\"Vydej\" FROM (SELECT \"Sklad\", \"KodPol\", \"Prijem\", \"Vydej\" FROM \"SklDokR\" "
        "WHERE \"CDokl\" >= 500) l WHERE s.\"CisSklad\" = l.\"Sklad\" AND "
            + bench::keyCollated("s.\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s) + " = l.\"KodPol\"",
        "UPDATE \"MatCis\" AS m SET \"Mnozstvi\" = m.\"Mnozstvi\" + l.d FROM (SELECT "
        "\"KodPol\", SUM(\"Prijem\" - \"Vydej\") AS d FROM \"SklDokR\" WHERE \"CDokl\" >= 500 "
        "GROUP BY \"KodPol\") l WHERE "
            + bench::keyCollated("m.\"KodMat\"", u"MatCis"_s, u"byKodMat"_s) + " = l.\"KodPol\"",
        "UPDATE \"InvHl\" SET \"DatumKonce\" = '2024-03-26T09:00:00', \"KdoKon\" = 'NOVAK', "
        "\"DoklPredKoncInv\" = 509, \"UcStavKc\" = (SELECT SUM(\"UcStavKc\") FROM \"InvRd\" "
        "WHERE \"PorInv\" = 1), \"InvStavKc\" = (SELECT SUM(\"InvStavKc\") FROM \"InvRd\" "
        "WHERE \"PorInv\" = 1) WHERE \"PorInv\" = 1",
        "UPDATE \"Param\" SET \"CisSkladDokl\" = 510, \"JeInventura\" = 0",
        "DROP TABLE docs"};
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<bench::RawSqlite> raw(std::in_place, bench.freshCopy());
        state.ResumeTiming();
        raw->exec("BEGIN IMMEDIATE");
        bench::runEach(state, *raw, sql);
        raw->exec("COMMIT");
        state.PauseTiming();
        raw.reset();
        state.ResumeTiming();
    }
}

BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Start_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_End)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_End_SetBased)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
