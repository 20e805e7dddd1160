// The stock accounting batch on SQLite and on PostgreSQL (*_Pg, the server
// of VELMARIS_TEST_PG, the rows copied from the SQLite file): 2,000 receipt and issue documents of
// 100 lines each (200,000 lines over 10,000 materials), a counter-account
// for each movement kind. Each iteration builds batch 1 anew (the file, the
// work rows, the balances, the marks) inside a transaction the benchmark
// rolls back afterwards. Beside it, in the same run, its floor: the raw
// SELECT of the same lines with their heads, materials and counter-accounts
// through the SQLite C API, every row stepped through (*_RawSelect), and the
// set-based floor of the whole write: the same lines read and their 400,000
// debit and credit rows inserted into the work table by one INSERT ... SELECT,
// amounts computed in SQL, rolled back after each iteration (*_SetBased);
// on PostgreSQL the same statements through libpq, the lines read whole.
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"
#include "PgTableDigest.h"

#include "core/db/Connection.h"
#include "stock/exchange/AccountingBatchExport.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int documents = 2000;
constexpr int linesEach = 100;
constexpr int materials = 10000;

void fill(const QString &file)
{
    bench::RawSqlite(file).exec(
        "INSERT INTO \"Param\" (\"Nazev\", \"NewCisDavkyE\", \"PosuvCisSklDokl\") "
        "VALUES ('Závod', 1, 0);"
        "INSERT INTO \"DrPohUct\" (\"DrP\", \"SklUcet\", \"Ucet\") VALUES ('PR', '112', '321');"
        "INSERT INTO \"DrPohUct\" (\"DrP\", \"SklUcet\", \"Ucet\") VALUES ('VY', '112', '501')");
    bench::seedRows(
        file, "MatCis", "INSERT INTO \"MatCis\" (\"KodMat\", \"NazevMat\") VALUES (?, 'Díl')",
        materials,
        [](sqlite3_stmt *insert, int m) { bench::bindText(insert, 1, bench::materialCode(m)); });
    bench::seedRows(file, "SklDokH",
                    "INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"DrP\", \"Sklad\", "
                    "\"DatumPoh\", \"VS\", \"CisDavkyE\") VALUES (?, ?, ?, '01', "
                    "'2024-02-10 00:00:00.000', 'VS', 0)",
                    documents, [](sqlite3_stmt *insert, int d) {
                        sqlite3_bind_int(insert, 1, d + 1);
                        bench::bindText(insert, 2, d % 2 ? "V" : "P");
                        bench::bindText(insert, 3, d % 2 ? "VY" : "PR");
                    });
    bench::seedRows(file, "SklDokR",
                    "INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"DrP\", \"Sklad\", \"Por\", "
                    "\"KodPol\", \"DatumPoh\", \"Prijem\", \"Vydej\", \"Prevod\", \"FakCena\", "
                    "\"CenaMJ\", \"SklUcet\") VALUES (?, ?, ?, '01', ?, ?, "
                    "'2024-02-10 00:00:00.000', ?, ?, 0, 0, 105000, '112')",
                    documents * linesEach, [](sqlite3_stmt *insert, int i) {
                        const int d = i / linesEach;
                        sqlite3_bind_int(insert, 1, d + 1);
                        bench::bindText(insert, 2, d % 2 ? "V" : "P");
                        bench::bindText(insert, 3, d % 2 ? "VY" : "PR");
                        sqlite3_bind_int(insert, 4, i % linesEach + 1);
                        bench::bindText(insert, 5, bench::materialCode(i % materials));
                        sqlite3_bind_double(insert, 6, d % 2 ? 0 : 2);
                        sqlite3_bind_double(insert, 7, d % 2 ? 1 : 0);
                    });
    bench::RawSqlite(file).exec("ANALYZE");
}

// The tables the batch reads and writes.
const QStringList tables{u"Param"_s,   u"MatCis"_s,   u"DrPohUct"_s,    u"SklDokH"_s,
                         u"SklDokR"_s, u"ExUctSkl"_s, u"SklStavDavka"_s};

bench::SeededDatabase &database()
{
    static bench::SeededDatabase seeded(u"accounting-batch.sqlite"_s, tables, fill);
    return seeded;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

void batchOf(benchmark::State &state, core::db::Connection &connection)
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"ExUctSkl.csv"_s);
    bench::inRolledBackTransaction(state, connection, [&] {
        stock::exchange::AccountingBatchExport::Request request;
        request.month = 2;
        request.year = 2024;
        const auto outcome = stock::exchange::AccountingBatchExport(connection).run(request, path);
        if (outcome.rows != 2 * documents * linesEach)
            state.SkipWithError("not every line gave its two rows");
    });
}

void BM_AccountingBatch(benchmark::State &state)
{
    batchOf(state, database().connection);
}

// The lines of the month not yet in a batch, with their heads, materials
// and counter-accounts.
const std::string batchLines =
    "SELECT r.\"DatumPoh\", r.\"CDokl\", r.\"Zn\", r.\"Sklad\", r.\"KodPol\", "
    "r.\"Prijem\", r.\"Vydej\", r.\"Prevod\", r.\"CenaMJ\", r.\"SklUcet\", r.\"Dim1\", "
    "r.\"Dim2\", r.\"NaklStred\", r.\"Dim4\", h.\"VS\", m.\"NazevMat\", "
    "(SELECT MIN(d.\"Ucet\") FROM \"DrPohUct\" d WHERE d.\"DrP\" = r.\"DrP\" AND "
    "d.\"SklUcet\" = r.\"SklUcet\") FROM \"SklDokH\" h JOIN \"SklDokR\" r ON "
    "r.\"CDokl\" = h.\"CDokl\" AND r.\"Zn\" = h.\"Zn\" AND r.\"Sklad\" = h.\"Sklad\" "
    "LEFT JOIN \"MatCis\" m ON m.\"KodMat\" = r.\"KodPol\" WHERE "
    "COALESCE(m.\"JeNeskl\", FALSE) = FALSE AND COALESCE(m.\"JeDoSpotreby\", FALSE) = FALSE AND "
    "h.\"DatumPoh\" <= '2024-02-29 23:59:59.999' AND h.\"CisDavkyE\" = 0 "
    "ORDER BY h.\"CDokl\", r.\"Por\"";

// The batch's debit and credit rows, two a line, into the work table.
const std::string batchRows =
    "INSERT INTO \"ExUctSkl\" (\"DatumPoh\", \"CDokl\", \"Ucet\", \"CastkaMD\", "
    "\"CastkaDAL\", \"Text\", \"Dim1\", \"Dim2\", \"NaklStred\", \"Dim4\", \"VS\") "
    "SELECT l.DatumPoh, l.CDokl, CASE WHEN (s.side = 1) = (l.Zn = 'P') THEN l.SklUcet "
    "ELSE l.Protiucet END, CASE WHEN s.side = 1 THEN l.Castka END, CASE WHEN s.side = 2 "
    "THEN l.Castka END, l.Txt, l.Dim1, l.Dim2, l.NaklStred, l.Dim4, l.VS FROM (SELECT "
    "r.\"DatumPoh\" AS DatumPoh, r.\"CDokl\" AS CDokl, r.\"Zn\" AS Zn, r.\"Por\" AS Por, "
    "r.\"SklUcet\" AS SklUcet, ROUND((CASE r.\"Zn\" WHEN 'P' THEN r.\"Prijem\" ELSE "
    "r.\"Vydej\" END) * r.\"CenaMJ\") AS Castka, substr('00001=' || r.\"KodPol\" || '=' "
    "|| m.\"NazevMat\", 1, 255) AS Txt, r.\"Dim1\" AS Dim1, r.\"Dim2\" AS Dim2, "
    "r.\"NaklStred\" AS NaklStred, r.\"Dim4\" AS Dim4, h.\"VS\" AS VS, (SELECT "
    "MIN(d.\"Ucet\") FROM \"DrPohUct\" d WHERE d.\"DrP\" = r.\"DrP\" AND d.\"SklUcet\" = "
    "r.\"SklUcet\") AS Protiucet FROM \"SklDokH\" h JOIN \"SklDokR\" r ON r.\"CDokl\" = "
    "h.\"CDokl\" AND r.\"Zn\" = h.\"Zn\" AND r.\"Sklad\" = h.\"Sklad\" LEFT JOIN "
    "\"MatCis\" m ON m.\"KodMat\" = r.\"KodPol\" WHERE COALESCE(m.\"JeNeskl\", FALSE) = FALSE "
    "AND COALESCE(m.\"JeDoSpotreby\", FALSE) = FALSE AND h.\"DatumPoh\" <= "
    "'2024-02-29 23:59:59.999' AND h.\"CisDavkyE\" = 0 AND r.\"Zn\" IN ('P', 'V')) l CROSS JOIN "
    "(SELECT 1 AS side UNION ALL SELECT 2) s ORDER BY l.DatumPoh, l.CDokl, l.Por, s.side";

void BM_AccountingBatch_RawSelect(benchmark::State &state)
{
    const bench::RawSqlite &raw = *database().raw;
    for (auto _ : state) {
        sqlite3_stmt *select = raw.prepare(batchLines);
        int rows = 0;
        while (sqlite3_step(select) == SQLITE_ROW)
            ++rows;
        sqlite3_finalize(select);
        if (rows != documents * linesEach)
            state.SkipWithError("not every line was read");
    }
}

void BM_AccountingBatch_SetBased(benchmark::State &state)
{
    const bench::RawSqlite &raw = *database().raw;
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec(batchRows);
        sqlite3_stmt *changes = raw.prepare("SELECT changes()");
        sqlite3_step(changes);
        const int rows = sqlite3_column_int(changes, 0);
        sqlite3_finalize(changes);
        raw.exec("ROLLBACK");
        if (rows != 2 * documents * linesEach)
            state.SkipWithError("not every line gave its two rows");
    }
}

// The set-based floor first: of the floors a case has, scripts/bench-table.py
// pairs it with the first run, and the goal of bulk work is its set-based floor.
BENCHMARK(BM_AccountingBatch)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountingBatch_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountingBatch_RawSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AccountingBatch_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        batchOf(state, pg->connection);
}

// The lines read whole, as a plain client reads a result.
void BM_AccountingBatch_Pg_RawSelect(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const std::string select = bench::onPostgres(batchLines);
    for (auto _ : state) {
        const bench::RawPostgres::Result rows = pg->raw->query(select);
        if (PQntuples(rows.get()) != documents * linesEach)
            state.SkipWithError("not every line was read");
    }
}

void BM_AccountingBatch_Pg_SetBased(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const std::string insert = bench::onPostgres(batchRows);
    for (auto _ : state) {
        pg->raw->exec("BEGIN");
        const bench::RawPostgres::Result inserted = pg->raw->query(insert);
        const int rows = std::atoi(PQcmdTuples(inserted.get()));
        pg->raw->exec("ROLLBACK");
        if (rows != 2 * documents * linesEach)
            state.SkipWithError("not every line gave its two rows");
    }
}

BENCHMARK(BM_AccountingBatch_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountingBatch_Pg_SetBased)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AccountingBatch_Pg_RawSelect)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
