// The automatic issue of a maintenance record's 50 material rows
// (stock::RecordAutomaticIssue: the rows read with their prices, one line
// per material, the head and the lines filed in a few statements, then the
// fix under the counter's lock) inside the caller's transaction, among
// 1,000,000 stock rows (200,000 materials in five stores) on SQLite and on
// PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the
// SQLite file). On SQLite each iteration runs inside a transaction rolled
// back afterwards, as a failed save would, so every iteration starts from
// the same stock. Beside it, in the same run, its floor: the same inserts
// and updates done raw through the SQLite C API (*_Raw). On PostgreSQL the
// issue is committed, as a save commits it, and put back outside the timing;
// its floor writes the rows the issue wrote again through libpq in one
// transaction sent at once and checks they stand as the issue left them
// (*_Pg_Raw).
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RolledBack.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"
#include "WatchedFileTables.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "stock/RecordAutomaticIssue.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 200000;
constexpr int stores = 5;
constexpr int rows = 50;
constexpr qint64 price = 120000;

std::string materialOfRow(int r)
{
    return bench::materialCode(r * 3999);
}

// The stock in bulk, the maintenance record and its material rows.
void fill(const QString &file)
{
    bench::seedStock(file, materials, stores, [](int) { return price; });
    bench::seedRows(file, "UdrzbyMat",
                    "INSERT INTO \"UdrzbyMat\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                    "\"KodMat\", \"Mnozstvi\", \"Sklad\") VALUES ('M1', 'K3', 7, ?, 1.5, '01')",
                    rows, [](sqlite3_stmt *insert, int r) {
                        const std::string code = materialOfRow(r);
                        sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                    });
    bench::RawSqlite seed(file);
    seed.exec("BEGIN");
    seed.exec("INSERT INTO \"Param\" (\"CisSkladDokl\", \"ImplDruhPohybu\") VALUES (500, 'V1')");
    seed.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('01', 'Hlavní')");
    seed.exec("INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\") VALUES ('V', 'V1')");
    seed.exec("INSERT INTO \"Stroje\" (\"EvidCislo\", \"Nazev\") VALUES ('M1', 'Lis')");
    seed.exec("INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"DruhUdrzby\", \"ProfPC\", "
              "\"NazevStroje\", \"Datum\") VALUES ('M1', 'K3', 7, 'Lis', '2024-03-26T00:00:00')");
    seed.exec("COMMIT");
}

// The tables the issue reads and writes.
const QStringList tables{u"Param"_s,           u"CisSklad"_s,       u"CisSklUmist"_s, u"MatCis"_s,
                         u"SkladStav"_s,       u"SkladStavUmist"_s, u"SklDokH"_s,     u"SklDokR"_s,
                         u"DokumentySklDok"_s, u"DruhyPoh"_s,       u"Stroje"_s,      u"Udrzby"_s,
                         u"UdrzbyMat"_s};

bench::SeededDatabase &database()
{
    static bench::SeededDatabase instance(u"issue.sqlite"_s, tables, fill);
    return instance;
}

// Of the stock and the catalogue only the record's materials.
std::vector<bench::Watched> watched()
{
    std::vector<std::string> codes;
    for (int r = 0; r < rows; ++r)
        codes.push_back(materialOfRow(r));
    return bench::watchedForMaterials(*database().raw, codes);
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, watched());
    return instance;
}

const stock::RecordAutomaticIssue::Request request{{u"M1"_s, u"K3"_s, 7}, u"01"_s, false, {}, 1};

void BM_AutomaticIssue(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    bench::inRolledBackTransaction(state, bench.connection, [&] {
        const stock::RecordAutomaticIssue issue(bench.connection, clock);
        const stock::RecordAutomaticIssue::Draft draft = issue.build(request);
        if (draft.lines.size() != rows || issue.file(draft, u"ADMIN"_s).number != 500)
            state.SkipWithError("wrong issue");
    });
}

// The same by hand: the rows read with their store's price, the head and
// the lines inserted, per line the stock before read and the line stamped,
// the store's and the catalogue's rows moved, the head numbered, the
// counter raised.
void BM_AutomaticIssue_Raw(benchmark::State &state)
{
    bench::SeededDatabase &bench = database();
    const std::string byStore = "\"KodMat\" " + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 0)
        + " AND \"CisSklad\" " + bench::keyEquals(u"SkladStav"_s, u"byKodMat"_s, 1);
    sqlite3_stmt *counter = bench.raw->prepare("SELECT \"CisSkladDokl\" FROM \"Param\"");
    sqlite3_stmt *material = bench.raw->prepare(
        "SELECT u.\"KodMat\", u.\"Mnozstvi\", s.\"Cena\" FROM \"UdrzbyMat\" u LEFT JOIN "
        "\"SkladStav\" s ON s.\"KodMat\" COLLATE "
        + bench::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0)
        + " = u.\"KodMat\" AND s.\"CisSklad\" COLLATE "
        + bench::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 1)
        + " = '01' WHERE u.\"IDstroje\" = 'M1' AND u.\"IDprof\" = 'K3' AND u.\"ProfPC\" = 7 "
          "AND u.\"CisVyd\" IS NULL ORDER BY u.\"KodMat\"");
    sqlite3_stmt *head = bench.raw->prepare(
        "INSERT INTO \"SklDokH\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"DatumPoh\", "
        "\"IDstroje\", \"IDprof\", \"ProfPC\") VALUES ('V', 'V1', 1000000000, '01', "
        "'2024-03-26T00:00:00', 'M1', 'K3', 7)");
    sqlite3_stmt *line = bench.raw->prepare(
        "INSERT INTO \"SklDokR\" (\"Zn\", \"DrP\", \"CDokl\", \"Sklad\", \"KodPol\", \"Vydej\", "
        "\"CenaMJ\", \"StavPred\", \"StavPo\", \"Por\", \"Prijem\", \"Prevod\", \"FakCena\") "
        "VALUES "
        "('V', 'V1', ?, '01', ?, ?, ?, ?, ?, ?, 0, 0, 0)");
    sqlite3_stmt *levelRead =
        bench.raw->prepare("SELECT \"Mnozstvi\" FROM \"SkladStav\" WHERE " + byStore);
    const std::string storeKey = " WHERE \"KodMat\" COLLATE "
        + bench::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 0) + " = ?3 AND \"CisSklad\" COLLATE "
        + bench::keyCollation(u"SkladStav"_s, u"byKodMat"_s, 1) + " = '01'";
    sqlite3_stmt *level = bench.raw->prepare(
        "UPDATE \"SkladStav\" SET \"Mnozstvi\" = \"Mnozstvi\" - ?1, \"Vydej\" = "
        "COALESCE(\"Vydej\", 0) + ?1, \"VydejKc\" = COALESCE(\"VydejKc\", 0) + ?2"
        + storeKey);
    sqlite3_stmt *catalogue = bench.raw->prepare(
        "UPDATE \"MatCis\" SET \"Mnozstvi\" = \"Mnozstvi\" - ?1, \"Vydej\" = "
        "COALESCE(\"Vydej\", 0) + ?1, \"VydejKc\" = COALESCE(\"VydejKc\", 0) + ?2 WHERE "
        "\"KodMat\" COLLATE "
        + bench::keyCollation(u"MatCis"_s, u"byKodMat"_s, 0) + " = ?3");
    sqlite3_stmt *number = bench.raw->prepare(
        "UPDATE \"SklDokH\" SET \"CDokl\" = ?, \"SumCenaMJ\" = ?, \"Zapsal\" = 'ADMIN' "
        "WHERE \"CDokl\" = 1000000000");
    sqlite3_stmt *advance = bench.raw->prepare("UPDATE \"Param\" SET \"CisSkladDokl\" = ?");
    for (auto _ : state) {
        bench.raw->exec("BEGIN IMMEDIATE");
        sqlite3_step(counter);
        const qint64 final = sqlite3_column_int64(counter, 0);
        sqlite3_reset(counter);
        sqlite3_step(head);
        sqlite3_reset(head);
        qint64 sum = 0;
        int por = 0;
        while (sqlite3_step(material) == SQLITE_ROW) {
            const std::string code =
                reinterpret_cast<const char *>(sqlite3_column_text(material, 0));
            const double quantity = sqlite3_column_double(material, 1);
            const qint64 unit = sqlite3_column_int64(material, 2);
            const qint64 value = qint64(quantity * double(unit) + 0.5);
            sum += value;
            sqlite3_bind_text(levelRead, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(levelRead, 2, "01", -1, SQLITE_STATIC);
            const double before =
                sqlite3_step(levelRead) == SQLITE_ROW ? sqlite3_column_double(levelRead, 0) : 0;
            sqlite3_reset(levelRead);
            sqlite3_bind_double(level, 1, quantity);
            sqlite3_bind_int64(level, 2, value);
            sqlite3_bind_text(level, 3, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(level);
            sqlite3_reset(level);
            sqlite3_bind_double(catalogue, 1, quantity);
            sqlite3_bind_int64(catalogue, 2, value);
            sqlite3_bind_text(catalogue, 3, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(catalogue);
            sqlite3_reset(catalogue);
            sqlite3_bind_int64(line, 1, final);
            sqlite3_bind_text(line, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_double(line, 3, quantity);
            sqlite3_bind_int64(line, 4, unit);
            sqlite3_bind_double(line, 5, before);
            sqlite3_bind_double(line, 6, before - quantity);
            sqlite3_bind_int(line, 7, ++por);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
        sqlite3_reset(material);
        sqlite3_bind_int64(number, 1, final);
        sqlite3_bind_int64(number, 2, sum);
        sqlite3_step(number);
        sqlite3_reset(number);
        sqlite3_bind_int64(advance, 1, final + 1);
        sqlite3_step(advance);
        sqlite3_reset(advance);
        if (por != rows)
            state.SkipWithError("wrong lines");
        state.PauseTiming();
        bench.raw->exec("ROLLBACK");
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement :
         {counter, material, head, line, levelRead, level, catalogue, number, advance})
        sqlite3_finalize(statement);
}

BENCHMARK(BM_AutomaticIssue)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AutomaticIssue_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

// The issue committed on PostgreSQL, as the record's save commits it.
void BM_AutomaticIssue_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    size_t lines = 0;
    qint64 number = 0;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            core::db::Transaction around(pg->connection);
            const stock::RecordAutomaticIssue issue(pg->connection, clock);
            const stock::RecordAutomaticIssue::Draft draft = issue.build(request);
            lines = draft.lines.size();
            number = issue.file(draft, u"ADMIN"_s).number;
            around.commit();
            return std::nullopt;
        },
        [&] { return lines == rows && number == 500; }, "wrong issue");
}

void BM_AutomaticIssue_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_AutomaticIssue_Pg");
}

BENCHMARK(BM_AutomaticIssue_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_AutomaticIssue_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
