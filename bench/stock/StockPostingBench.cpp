// The fix of one issue of 100 lines (stock::StockPosting: the counter taken
// under its lock, every line stamped, the stock per store and the catalogue
// updated with the average price, the head numbered) in a database of
// 1,000,000 stock rows (200,000 materials in five stores) on SQLite and on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the
// SQLite file). On SQLite each iteration fixes inside a transaction the
// benchmark rolls back afterwards, so every iteration starts from the same
// stock; beside it, in the same run, its floor: the same reads and writes
// through the SQLite C API (*_Raw). On PostgreSQL the fix commits and is put
// back outside the timing; its floor writes the rows the fix wrote again
// through libpq in one transaction sent at once and checks they stand as the
// fix left them (*_Pg_Raw).
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"
#include "WatchedFileTables.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "stock/StockPosting.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 200000;
constexpr int stores = 5;
constexpr int lines = 100;
constexpr qint64 temporary = 1000000000;

int materialOfLine(int line)
{
    return line * 1999;
}

// The stock in bulk, then the unfixed issue of 100 lines.
void fill(const QString &file)
{
    bench::seedStock(file, materials, stores, bench::spreadPrice);
    bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    raw.exec("INSERT INTO \"Param\" (\"CisSkladDokl\") VALUES (500)");
    raw.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('01', 'Hlavní')");
    raw.exec("INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"DrP\", \"Sklad\", \"DatumPoh\") "
             "VALUES (1000000000, 'V', 'V1', '01', '2024-03-26T00:00:00')");
    sqlite3_stmt *line = raw.prepare("INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", "
                                     "\"Por\", \"KodPol\", \"Vydej\", "
                                     "\"CenaMJ\", \"Prijem\", \"Prevod\", \"FakCena\") "
                                     "VALUES (1000000000, 'V', '01', ?, ?, 1.5, ?, 0, 0, 0)");
    for (int r = 0; r < lines; ++r) {
        const int m = materialOfLine(r);
        const std::string code = bench::materialCode(m);
        sqlite3_bind_int(line, 1, r + 1);
        sqlite3_bind_text(line, 2, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(line, 3, bench::spreadPrice(m));
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    raw.exec("COMMIT");
}

// The tables the fix reads and writes.
const QStringList tables{u"Param"_s,          u"CisSklad"_s, u"MatCis"_s,  u"SkladStav"_s,
                         u"SkladStavUmist"_s, u"SklDokH"_s,  u"SklDokR"_s, u"DokumentySklDok"_s};

bench::SeededDatabase &database()
{
    static bench::SeededDatabase instance(u"posting.sqlite"_s, tables, fill);
    return instance;
}

// Of the stock and the catalogue only the issue's materials.
std::vector<bench::Watched> watched()
{
    std::vector<std::string> codes;
    for (int r = 0; r < lines; ++r)
        codes.push_back(bench::materialCode(materialOfLine(r)));
    return bench::watchedForMaterials(*database().raw, codes);
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, watched());
    return instance;
}

void BM_FixIssue(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    bench::inRolledBackTransaction(state, bench.connection, [&] {
        stock::StockPosting posting(bench.connection, clock);
        if (posting.fix(temporary, u"ADMIN"_s).number != 500)
            state.SkipWithError("wrong number");
    });
}

// The same by hand: the counter read, per line the stock before read, the
// line stamped, the store's and the catalogue's row read and written, the
// head numbered and the counter raised.
void BM_FixIssue_Raw(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    const std::string byStore = "\"KodMat\" " + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 0)
        + " AND \"CisSklad\" " + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 1);
    const std::string byMaterial = "\"KodMat\" " + bench::keyEquals(u"MatCis"_s, u"byKodMat"_s, 0);
    sqlite3_stmt *counter = bench.raw->prepare("SELECT \"CisSkladDokl\" FROM \"Param\"");
    sqlite3_stmt *rows = bench.raw->prepare(
        "SELECT \"Por\", \"KodPol\", \"Vydej\", \"CenaMJ\" FROM \"SklDokR\" WHERE \"CDokl\" = ? "
        "ORDER BY \"Por\"");
    sqlite3_stmt *level = bench.raw->prepare(
        "SELECT \"Mnozstvi\", \"Prijem\", \"PrijemKc\", \"Vydej\", \"VydejKc\" FROM \"SkladStav\" "
        "WHERE "
        + byStore);
    sqlite3_stmt *stamp =
        bench.raw->prepare("UPDATE \"SklDokR\" SET \"StavPred\" = ?, \"StavPo\" = ?, \"CDokl\" = ? "
                           "WHERE \"CDokl\" = ? AND \"Por\" = ?");
    sqlite3_stmt *levelWrite = bench.raw->prepare(
        "UPDATE \"SkladStav\" SET \"Mnozstvi\" = ?, \"Vydej\" = ?, \"VydejKc\" = ?, \"Cena\" = ? "
        "WHERE "
        + byStore);
    sqlite3_stmt *catalogue = bench.raw->prepare(
        "SELECT \"Mnozstvi\", \"Prijem\", \"PrijemKc\", \"Vydej\", \"VydejKc\" FROM \"MatCis\" "
        "WHERE "
        + byMaterial);
    sqlite3_stmt *catalogueWrite = bench.raw->prepare(
        "UPDATE \"MatCis\" SET \"Mnozstvi\" = ?, \"Vydej\" = ?, \"VydejKc\" = ?, \"Cena\" = ? "
        "WHERE "
        + byMaterial);
    sqlite3_stmt *head = bench.raw->prepare(
        "UPDATE \"SklDokH\" SET \"CDokl\" = ?, \"SumCenaMJ\" = ?, \"Zapsal\" = 'ADMIN' "
        "WHERE \"CDokl\" = ?");
    sqlite3_stmt *advance = bench.raw->prepare("UPDATE \"Param\" SET \"CisSkladDokl\" = ?");
    const auto moveOn = [](sqlite3_stmt *read, sqlite3_stmt *write, const char *key1,
                           const char *key2, double quantity, qint64 value) {
        sqlite3_bind_text(read, 1, key1, -1, SQLITE_TRANSIENT);
        if (key2)
            sqlite3_bind_text(read, 2, key2, -1, SQLITE_STATIC);
        double left = 0;
        if (sqlite3_step(read) == SQLITE_ROW) {
            left = std::nearbyint((sqlite3_column_double(read, 0) - quantity) * 10000) / 10000;
            const double issued = sqlite3_column_double(read, 3) + quantity;
            const qint64 issuedValue = sqlite3_column_int64(read, 4) + value;
            const double received = sqlite3_column_double(read, 1);
            const qint64 receivedValue = sqlite3_column_int64(read, 2);
            const double rest = received - issued;
            const qint64 price =
                rest > 0 ? qint64(std::nearbyint(double(receivedValue - issuedValue) / rest)) : 0;
            sqlite3_bind_double(write, 1, left);
            sqlite3_bind_double(write, 2, issued);
            sqlite3_bind_int64(write, 3, issuedValue);
            sqlite3_bind_int64(write, 4, price);
            sqlite3_bind_text(write, 5, key1, -1, SQLITE_TRANSIENT);
            if (key2)
                sqlite3_bind_text(write, 6, key2, -1, SQLITE_STATIC);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        sqlite3_reset(read);
        return left;
    };
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_step(counter);
        const qint64 number = sqlite3_column_int64(counter, 0);
        sqlite3_reset(counter);
        qint64 sum = 0;
        sqlite3_bind_int64(rows, 1, temporary);
        while (sqlite3_step(rows) == SQLITE_ROW) {
            const int por = sqlite3_column_int(rows, 0);
            const std::string code = reinterpret_cast<const char *>(sqlite3_column_text(rows, 1));
            const double quantity = sqlite3_column_double(rows, 2);
            const qint64 value =
                qint64(std::nearbyint(quantity * double(sqlite3_column_int64(rows, 3))));
            sum += value;
            sqlite3_bind_text(level, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(level, 2, "01", -1, SQLITE_STATIC);
            const double before =
                sqlite3_step(level) == SQLITE_ROW ? sqlite3_column_double(level, 0) : 0;
            sqlite3_reset(level);
            const double after = moveOn(level, levelWrite, code.c_str(), "01", quantity, value);
            moveOn(catalogue, catalogueWrite, code.c_str(), nullptr, quantity, value);
            sqlite3_bind_double(stamp, 1, before);
            sqlite3_bind_double(stamp, 2, after);
            sqlite3_bind_int64(stamp, 3, number);
            sqlite3_bind_int64(stamp, 4, temporary);
            sqlite3_bind_int(stamp, 5, por);
            sqlite3_step(stamp);
            sqlite3_reset(stamp);
        }
        sqlite3_reset(rows);
        sqlite3_bind_int64(head, 1, number);
        sqlite3_bind_int64(head, 2, sum);
        sqlite3_bind_int64(head, 3, temporary);
        sqlite3_step(head);
        sqlite3_reset(head);
        sqlite3_bind_int64(advance, 1, number + 1);
        sqlite3_step(advance);
        sqlite3_reset(advance);
        state.PauseTiming();
        bench.raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement :
         {counter, rows, level, stamp, levelWrite, catalogue, catalogueWrite, head, advance})
        sqlite3_finalize(statement);
}

BENCHMARK(BM_FixIssue)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixIssue_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

// The fix committed on PostgreSQL, as the issue's screen commits it.
void BM_FixIssue_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    qint64 number = 0;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            try {
                number =
                    stock::StockPosting(pg->connection, clock).fix(temporary, u"ADMIN"_s).number;
            } catch (const stock::PostingFailed &failed) {
                return failed.message().toStdString();
            }
            return std::nullopt;
        },
        [&] { return number == 500; }, "wrong number");
}

void BM_FixIssue_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_FixIssue_Pg");
}

BENCHMARK(BM_FixIssue_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixIssue_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
