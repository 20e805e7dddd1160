// The fix of one transfer of 100 lines from store 01 to store 02
// (stock::StockPosting on a transfer: the counter under its lock, every line
// stamped with the stock of its source and target before and after, both
// stores' rows moved, the target's at the source's average price) in a
// database of 1,000,000 stock rows (200,000 materials in five stores) on
// SQLite and on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file). Beside each, in the same run, its floor: the
// rows the fix wrote, written again through the SQLite C API or libpq with
// prepared statements in one transaction, and checked to leave the same rows
// (*_Raw). Each iteration is put back outside the timing.
#include "BenchMain.h"
#include "RawSqlite.h"
#include "RecordedWrites.h"
#include "RowSeeder.h"
#include "SeededDatabase.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "stock/StockPosting.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 200000;
constexpr int stores = 5;
constexpr int lines = 100;
constexpr qint64 temporary = 1000000000;
constexpr qint64 fixedNumber = 500;

int materialOfLine(int line)
{
    return line * 1999;
}

// The stock in bulk, then the unfixed transfer.
void fill(const QString &file)
{
    bench::seedStock(file, materials, stores, bench::spreadPrice);
    bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    raw.exec("INSERT INTO \"Param\" (\"CisSkladDokl\") VALUES (500)");
    raw.exec("INSERT INTO \"CisSklad\" (\"Cislo\", \"Nazev\") VALUES ('01', 'Hlavní'), "
             "('02', 'Dílna')");
    raw.exec("INSERT INTO \"DruhyPoh\" (\"Zn\", \"DrP\") VALUES ('M', 'M1')");
    raw.exec("INSERT INTO \"SklDokH\" (\"CDokl\", \"Zn\", \"DrP\", \"Sklad\", \"SklKam\", "
             "\"DatumPoh\") VALUES (1000000000, 'M', 'M1', '01', '02', '2024-03-26T00:00:00')");
    sqlite3_stmt *line =
        raw.prepare("INSERT INTO \"SklDokR\" (\"CDokl\", \"Zn\", \"Sklad\", \"SklKam\", \"Por\", "
                    "\"KodPol\", \"Prevod\", \"CenaMJ\", \"Prijem\", \"Vydej\") "
                    "VALUES (1000000000, 'M', '01', '02', ?, ?, 2, ?, 0, 0)");
    for (int r = 0; r < lines; ++r) {
        sqlite3_bind_int(line, 1, r + 1);
        bench::bindText(line, 2, bench::materialCode(materialOfLine(r)));
        sqlite3_bind_int64(line, 3, bench::spreadPrice(materialOfLine(r)));
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
    raw.exec("COMMIT");
}

// Every table of the file (the fix can write no other); of the stock,
// catalogue and documents only the transfer's materials and document.
std::vector<bench::RecordedWrites::Watched> watched(const bench::RawSqlite &raw)
{
    const auto stored = [&raw](const QString &table) {
        sqlite3_stmt *found = raw.prepare(
            "SELECT 1 FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(?)");
        bench::bindText(found, 1, table.toStdString());
        const bool exists = sqlite3_step(found) == SQLITE_ROW;
        sqlite3_finalize(found);
        return exists;
    };
    std::string codes;
    for (int r = 0; r < lines; ++r)
        codes += (r ? ", '" : "'") + bench::materialCode(materialOfLine(r)) + "'";
    const std::string document =
        "CDokl IN (" + std::to_string(temporary) + ", " + std::to_string(fixedNumber) + ")";
    std::vector<bench::RecordedWrites::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables()) {
        if (!stored(table.name))
            continue;
        std::string condition;
        if (table.name == u"SkladStav"_s || table.name == u"MatCis"_s)
            condition =
                bench::keyCollated("KodMat", table.name, u"byKodMat"_s) + " IN (" + codes + ")";
        else if (table.name == u"SklDokH"_s || table.name == u"SklDokR"_s)
            condition = document;
        tables.push_back({table.name.toStdString(), condition});
    }
    return tables;
}

// The tables the fix reads and writes.
const QStringList tables{u"Param"_s,   u"CisSklad"_s,  u"DruhyPoh"_s,
                         u"MatCis"_s,  u"SkladStav"_s, u"SkladStavUmist"_s,
                         u"SklDokH"_s, u"SklDokR"_s,   u"DokumentySklDok"_s};

struct BenchDatabase
{
    bench::SeededDatabase seeded{u"transfer.sqlite"_s, tables, fill};
    bench::RecordedWrites writes{*seeded.raw, watched(*seeded.raw)};
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().seeded.file, tables,
                                          watched(*database().seeded.raw));
    return instance;
}

void fixTransfer(benchmark::State &state, core::db::Connection &connection, bench::Recorded &writes)
{
    const core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    for (auto _ : state) {
        if (!writes.recorded()) {
            state.PauseTiming();
            writes.before();
            state.ResumeTiming();
        }
        qint64 number = 0;
        QString failure;
        try {
            stock::StockPosting posting(connection, clock);
            number = posting.fix(temporary, u"ADMIN"_s).number;
        } catch (const stock::PostingFailed &failed) {
            failure = failed.message();
        }
        state.PauseTiming();
        if (number == fixedNumber && !writes.recorded())
            writes.after();
        if (writes.recorded())
            writes.undo();
        state.ResumeTiming();
        if (number != fixedNumber) {
            state.SkipWithError(failure.isEmpty() ? "wrong number" : failure.toStdString().c_str());
            break;
        }
    }
    state.counters["rows"] = double(writes.rowsWritten());
}

void BM_FixTransfer(benchmark::State &state)
{
    fixTransfer(state, database().seeded.connection, database().writes);
}

// The floor: the rows the fix wrote (recorded by the case above) written
// again by hand, each by its identity, in one transaction.
void BM_FixTransfer_Raw(benchmark::State &state)
{
    bench::timeRecordedWrites(state, database().writes, "BM_FixTransfer");
}

BENCHMARK(BM_FixTransfer)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixTransfer_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FixTransfer_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        fixTransfer(state, pg->connection, *pg->writes);
}

void BM_FixTransfer_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_FixTransfer_Pg");
}

BENCHMARK(BM_FixTransfer_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_FixTransfer_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
