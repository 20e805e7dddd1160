// The sum of stock into the catalogue on SQLite and on PostgreSQL (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file): 100,000 materials with
// 300,000 store rows (three stores each) and 300,000 receipt lines (one per
// store row). Every tenth material's catalogue quantity has drifted from its
// stores; the store rows already carry their receipts' values (as after an
// earlier sum), except in the first run (*_FirstRun), which writes all
// 300,000 of them. Each iteration runs inside a transaction the benchmark
// rolls back afterwards. Beside it, in the same run, its floor: one
// set-based UPDATE of the catalogue from the store rows' grouped sums
// through the SQLite C API (*_SetBased), which writes every material; the
// first run's floor writes the store rows' values by one UPDATE before it
// (*_FirstRun_SetBased). On PostgreSQL each floor is checked to leave the
// catalogue's figures and the store rows' values as the program left them.
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "FloorDialect.h"
#include "PgRolledBackSteps.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "stock/closing/CatalogueSums.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 100000;
constexpr int storesEach = 3;
constexpr qint64 unitsPerWhole = 10000;
const char *const stores[storesEach] = {"01", "02", "03"};

qint64 priceOf(int material)
{
    return (10 + material % 90) * unitsPerWhole;
}

void fill(const QString &file, bool summedBefore)
{
    // The catalogue holds its stores' 30 pieces, every tenth material 31.
    bench::seedRows(file, "MatCis",
                    "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\", \"Mnozstvi\", \"Cena\", "
                    "\"Prijem\", \"PrijemKc\", \"Vydej\", \"VydejKc\") "
                    "VALUES (?, 'Díl', ?, ?, 30, ?, 0, 0)",
                    materials, [](sqlite3_stmt *insert, int m) {
                        bench::bindText(insert, 1, bench::materialCode(m));
                        sqlite3_bind_double(insert, 2, m % 10 == 0 ? 31 : 30);
                        sqlite3_bind_int64(insert, 3, priceOf(m));
                        sqlite3_bind_int64(insert, 4, 30 * priceOf(m));
                    });
    bench::seedRows(file, "SkladStav",
                    "INSERT INTO \"SkladStav\" (\"KodMat\", \"CisSklad\", \"Mnozstvi\", "
                    "\"Cena\", \"Prijem\", \"PrijemKc\", \"Vydej\", \"VydejKc\", \"PrevodVyd\", "
                    "\"PrevodPrij\", \"PrijemBezPrevodekKc\", \"VydejBezPrevodekKc\") "
                    "VALUES (?, ?, 10, ?, 10, ?, 0, 0, 0, 0, ?, ?)",
                    materials * storesEach, [summedBefore](sqlite3_stmt *insert, int i) {
                        const int m = i / storesEach;
                        bench::bindText(insert, 1, bench::materialCode(m));
                        bench::bindText(insert, 2, stores[i % storesEach]);
                        sqlite3_bind_int64(insert, 3, priceOf(m));
                        sqlite3_bind_int64(insert, 4, 10 * priceOf(m));
                        if (summedBefore) {
                            sqlite3_bind_int64(insert, 5, 10 * priceOf(m));
                            sqlite3_bind_int64(insert, 6, 0);
                        } else {
                            sqlite3_bind_null(insert, 5);
                            sqlite3_bind_null(insert, 6);
                        }
                    });
    bench::seedRows(file, "SklDokR",
                    "INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"Por\", "
                    "\"KodPol\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", \"CenaMJ\", "
                    "\"Uco\", \"DrP\") "
                    "VALUES (?, 'P', ?, ?, ?, 10, 0, 0, ?, ?, '202403', 'P1')",
                    materials * storesEach, [](sqlite3_stmt *insert, int i) {
                        const int m = i / storesEach;
                        sqlite3_bind_int(insert, 1, i / 100 + 1);
                        bench::bindText(insert, 2, stores[i % storesEach]);
                        sqlite3_bind_int(insert, 3, i % 100 + 1);
                        bench::bindText(insert, 4, bench::materialCode(m));
                        sqlite3_bind_int64(insert, 5, priceOf(m));
                        sqlite3_bind_int64(insert, 6, priceOf(m));
                    });
    bench::RawSqlite raw(file);
    raw.exec("ANALYZE");
}

const QStringList tables{u"Param"_s, u"MatCis"_s, u"SkladStav"_s, u"SklDokR"_s};

bench::SeededDatabase &database(bool summedBefore)
{
    if (summedBefore) {
        static bench::SeededDatabase summed(u"sums.sqlite"_s, tables,
                                            [](const QString &file) { fill(file, true); });
        return summed;
    }
    static bench::SeededDatabase first(u"sums-first.sqlite"_s, tables,
                                       [](const QString &file) { fill(file, false); });
    return first;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres(bool summedBefore)
{
    if (summedBefore) {
        static bench::SeededPostgres summed(database(true).file, tables, {});
        return summed;
    }
    static bench::SeededPostgres first(database(false).file, tables, {});
    return first;
}

// The catalogue run, checked to correct every drifted material.
void sumCatalogue(benchmark::State &state, core::db::Connection &connection)
{
    const stock::closing::ClosingProgress progress;
    const QStringList log = stock::closing::CatalogueSums(connection, progress).run();
    if (log.size() != materials / 10)
        state.SkipWithError("not every drifted material was corrected");
}

void sumOf(benchmark::State &state, bool summedBefore)
{
    core::db::Connection &connection = database(summedBefore).connection;
    bench::inRolledBackTransaction(state, connection, [&] { sumCatalogue(state, connection); });
}

void BM_CatalogueSums(benchmark::State &state)
{
    sumOf(state, true);
}

void BM_CatalogueSums_FirstRun(benchmark::State &state)
{
    sumOf(state, false);
}

// The catalogue's quantity, movements and price from its store rows' sums
// in one UPDATE, every material written.
std::string catalogueStatement()
{
    const bench::FloorDialect &dialect = bench::onSqlite;
    const std::string ofMaterial = " FROM \"SkladStav\" s WHERE "
        + bench::keyCollated("s.\"KodMat\"", u"SkladStav"_s, u"byKodMat"_s, 0)
        + " = \"MatCis\".\"KodMat\")";
    return "UPDATE \"MatCis\" SET (\"Mnozstvi\", \"Prijem\", \"Vydej\", \"Cena\") = (SELECT "
        + dialect.total("s.\"Mnozstvi\"") + ", " + dialect.total("s.\"Prijem\" - s.\"PrevodPrij\"")
        + ", " + dialect.total("s.\"Vydej\" - s.\"PrevodVyd\"") + ", "
        + dialect.truncated(dialect.total("ROUND(s.\"Mnozstvi\" * s.\"Cena\")") + " / NULLIF("
                            + dialect.total("s.\"Mnozstvi\"") + ", 0)")
        + ofMaterial;
}

void BM_CatalogueSums_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(state, *database(true).raw, {catalogueStatement()});
}

// The first sum's floor: the store rows' receipt and issue values from their
// document rows in one UPDATE, then the catalogue's as above.
std::vector<std::string> firstRunStatements()
{
    const bench::FloorDialect &dialect = bench::onSqlite;
    const std::string ofStore = " FROM \"SklDokR\" r WHERE "
        + bench::keyCollated("r.\"KodPol\"", u"SklDokR"_s, u"byKodPol&Uco"_s, 0)
        + " = \"SkladStav\".\"KodMat\" AND r.\"Sklad\" = \"SkladStav\".\"CisSklad\")";
    return {
        "UPDATE \"SkladStav\" SET (\"PrijemBezPrevodekKc\", \"VydejBezPrevodekKc\") = (SELECT "
            + dialect.total("CASE WHEN r.\"Zn\" = 'P' THEN ROUND(r.\"Prijem\" * r.\"FakCena\") END")
            + ", "
            + dialect.total("CASE WHEN r.\"Zn\" = 'V' THEN ROUND(r.\"Vydej\" * r.\"CenaMJ\") END")
            + ofStore,
        catalogueStatement()};
}

void BM_CatalogueSums_FirstRun_SetBased(benchmark::State &state)
{
    bench::rawInRolledBackTransaction(state, *database(false).raw, firstRunStatements());
}

BENCHMARK(BM_CatalogueSums)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_FirstRun)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_FirstRun_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);

// What the sum leaves on PostgreSQL, summed up by the server: the
// catalogue's figures and the store rows' values.
const std::string summedOnPg = bench::onPostgres(
    "SELECT (SELECT COUNT(*) || ' ' || md5(string_agg(m::text, E'\\n' ORDER BY m::text)) FROM "
    "(SELECT \"KodMat\", \"Mnozstvi\", \"Prijem\", \"Vydej\", \"Cena\" FROM \"MatCis\") m) "
    "|| ' ' || (SELECT md5(string_agg(s::text, E'\\n' ORDER BY s::text)) FROM (SELECT "
    "\"KodMat\", \"CisSklad\", \"PrijemBezPrevodekKc\", \"VydejBezPrevodekKc\" FROM "
    "\"SkladStav\") s)");
// The floors on PostgreSQL: each sum grouped once and joined to the rows it
// writes, a correlated subquery per row being far slower there; the
// catalogue's rows written only where a figure differs, as the program
// writes only the drifted ones.
std::string catalogueOnPg()
{
    return "UPDATE MatCis SET Mnozstvi = g.q, Prijem = g.pr, Vydej = g.vy, Cena = g.c FROM "
           "(SELECT "
        + bench::keyCollated("KodMat", u"SkladStav"_s, u"byKodMat"_s)
        + " AS k, COALESCE(SUM(Mnozstvi), 0) AS q, COALESCE(SUM(Prijem - PrevodPrij), 0) AS pr, "
          "COALESCE(SUM(Vydej - PrevodVyd), 0) AS vy, CAST(TRUNC(COALESCE(SUM(ROUND(Mnozstvi * "
          "Cena)), 0) / NULLIF(COALESCE(SUM(Mnozstvi), 0), 0)) AS BIGINT) AS c FROM SkladStav "
          "GROUP BY 1) g WHERE g.k = MatCis.KodMat AND (MatCis.Mnozstvi, MatCis.Prijem, "
          "MatCis.Vydej, MatCis.Cena) IS DISTINCT FROM (g.q, g.pr, g.vy, g.c)";
}

// The codes grouped and joined as they are stored (every document row
// names its material exactly as its store row does), so the server can
// hash them, which it cannot under a collation that ignores case.
std::string storeValuesOnPg()
{
    return "UPDATE SkladStav SET PrijemBezPrevodekKc = g.p, VydejBezPrevodekKc = g.v FROM "
           "(SELECT KodPol, Sklad, COALESCE(SUM(CASE WHEN Zn = 'P' THEN ROUND(Prijem * FakCena) "
           "END), 0) AS p, COALESCE(SUM(CASE WHEN Zn = 'V' THEN ROUND(Vydej * CenaMJ) END), 0) AS "
           "v FROM SklDokR GROUP BY 1, 2) g WHERE g.KodPol = SkladStav.KodMat AND g.Sklad = "
           "SkladStav.CisSklad";
}

std::string summedByProgram;
std::string firstSummedByProgram;

void BM_CatalogueSums_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(true), summedOnPg, summedByProgram,
        [&](core::db::Connection &connection) { sumCatalogue(state, connection); });
}

void BM_CatalogueSums_FirstRun_Pg(benchmark::State &state)
{
    bench::timeRolledBackStepOnPg(
        state, postgres(false), summedOnPg, firstSummedByProgram,
        [&](core::db::Connection &connection) { sumCatalogue(state, connection); });
}

void BM_CatalogueSums_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(state, postgres(true), {catalogueOnPg()}, summedOnPg,
                                   summedByProgram, "BM_CatalogueSums_Pg");
}

void BM_CatalogueSums_FirstRun_Pg_SetBased(benchmark::State &state)
{
    bench::timeRolledBackFloorOnPg(state, postgres(false), {storeValuesOnPg(), catalogueOnPg()},
                                   summedOnPg, firstSummedByProgram,
                                   "BM_CatalogueSums_FirstRun_Pg");
}

BENCHMARK(BM_CatalogueSums_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_FirstRun_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CatalogueSums_FirstRun_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
