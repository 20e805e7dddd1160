// "Import XLSX" of a failure report's material: a workbook of 10,000 rows
// (1,000 other codes the catalogue of 1,000 materials knows, each on ten
// modules) read within the workbook limits and stored in one transaction
// through failures::ReportMaterialImport, each row's code looked up in the
// catalogue. Beside it, in the same run, its floor: the same 10,000 report
// rows inserted through one prepared statement of the SQLite C API in one
// transaction (*_Raw). On PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the catalogue copied from the SQLite file), beside its
// floor: the rows the import wrote, inserted again through libpq in one
// transaction sent in one round trip, and checked to be the import's
// (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "core/schema/SqlNames.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "failures/register/ReportMaterialImport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int materials = 1000;
constexpr int modulesPerMaterial = 10;
constexpr int rows = materials * modulesPerMaterial;

std::string otherCode(int n)
{
    return "J" + std::to_string(100000 + n);
}
std::string moduleCode(int n)
{
    return "MOD" + std::to_string(n);
}

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"material.sqlite"_s);
    QString workbook = dir.filePath(u"material.xlsx"_s);
    core::db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, QStringList{u"MatCis"_s, u"HlaseniMat"_s});
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        raw->exec("BEGIN");
        sqlite3_stmt *insert = raw->prepare(
            "INSERT INTO \"MatCis\" (\"KodMat\", \"JinyKodMat\", \"NazevMat\") VALUES (?, ?, ?)");
        for (int n = 0; n < materials; ++n) {
            const std::string code = "M" + std::to_string(n);
            const std::string other = otherCode(n);
            sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, other.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        raw->exec("COMMIT");

        lxw_workbook *book = workbook_new(workbook.toUtf8().constData());
        lxw_worksheet *sheet = workbook_add_worksheet(book, nullptr);
        for (int c = 0; c < 6; ++c)
            worksheet_write_string(sheet, 0, lxw_col_t(c), "Sloupec", nullptr);
        for (int i = 0; i < rows; ++i) {
            const lxw_row_t row = lxw_row_t(i + 1);
            worksheet_write_string(sheet, row, 0, moduleCode(i / materials).c_str(), nullptr);
            worksheet_write_number(sheet, row, 1, 2, nullptr);
            worksheet_write_string(sheet, row, 2, "Díl", nullptr);
            worksheet_write_string(sheet, row, 3, otherCode(i % materials).c_str(), nullptr);
            worksheet_write_number(sheet, row, 4, 1.5, nullptr);
        }
        workbook_close(book);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    void reset() const { raw->exec("DELETE FROM \"HlaseniMat\""); }
};

BenchDatabase &database()
{
    static BenchDatabase bench;
    return bench;
}

// The catalogue on PostgreSQL, copied from the file as seeded; the floor's
// recorder watches the report's material rows and the counters.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(
        database().file, QStringList{u"MatCis"_s, u"HlaseniMat"_s},
        {{core::schema::sqlnames::counters.toStdString(), {}}, {"HlaseniMat", {}}});
    return instance;
}

// reset() empties the report's material between rounds.
void materialImport(benchmark::State &state, core::db::Connection &connection,
                    const std::function<void()> &reset, bench::Recorded *writes = nullptr)
{
    const QString workbook = database().workbook;
    reset();
    for (auto _ : state) {
        if (writes && !writes->recorded()) {
            state.PauseTiming();
            writes->before();
            state.ResumeTiming();
        }
        const failures::ReportMaterialImport::Result result =
            failures::ReportMaterialImport(connection, true).run(1, workbook);
        if (result.rows != rows || !result.added.isEmpty()) {
            state.SkipWithError("not every row imported");
            break;
        }
        state.PauseTiming();
        if (writes && !writes->recorded())
            writes->after();
        reset();
        state.ResumeTiming();
    }
}

void BM_MaterialImport(benchmark::State &state)
{
    BenchDatabase &bench = database();
    materialImport(state, bench.connection, [&bench] { bench.reset(); });
}

// What of it is reading the workbook alone.
void BM_MaterialImport_WorkbookRead(benchmark::State &state)
{
    BenchDatabase &bench = database();
    for (auto _ : state)
        benchmark::DoNotOptimize(core::services::XlsxSheet::readFirst(bench.workbook).lastRow());
}

void BM_MaterialImport_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    sqlite3_stmt *insert = bench.raw->prepare(
        "INSERT INTO \"HlaseniMat\" (\"PorHlas\", \"KodMat\", \"JinyKodMat\", \"Mnozstvi\", "
        "\"KodModul\", \"Pozn\") VALUES (1, ?, ?, 3, ?, '2 * 1,5')");
    for (auto _ : state) {
        bench.raw->exec("BEGIN");
        for (int i = 0; i < rows; ++i) {
            const std::string code = "M" + std::to_string(i % materials);
            const std::string other = otherCode(i % materials);
            const std::string module = moduleCode(i / materials);
            sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, other.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, module.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
}

BENCHMARK(BM_MaterialImport)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MaterialImport_WorkbookRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MaterialImport_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_MaterialImport_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres())) {
        const bench::RawPostgres &raw = *pg->raw;
        materialImport(
            state, pg->connection, [&raw] { raw.exec("DELETE FROM hlasenimat"); }, &*pg->writes);
    }
}

// The floor: the rows the import wrote (recorded by the case above) inserted
// again by their identities in one transaction sent in one round trip.
void BM_MaterialImport_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_MaterialImport_Pg");
}

BENCHMARK(BM_MaterialImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MaterialImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
