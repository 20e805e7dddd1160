// "Import XLSX" of a failure report's material: a workbook of 10,000 rows
// (1,000 other codes the catalogue of 1,000 materials knows, each on ten
// modules) read within the workbook limits and stored in one transaction
// through failures::ReportMaterialImport, each row's code looked up in the
// catalogue. Beside it, in the same run, its floor: the same 10,000 report
// rows inserted through one prepared statement of the SQLite C API in one
// transaction (*_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"

#include "core/db/Connection.h"
#include "core/services/xlsx/XlsxSheet.h"
#include "failures/register/ReportMaterialImport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <xlsxwriter.h>

#include <optional>
#include <string>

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

void BM_MaterialImport(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    for (auto _ : state) {
        const failures::ReportMaterialImport::Result result =
            failures::ReportMaterialImport(bench.connection, true).run(1, bench.workbook);
        if (result.rows != rows || !result.added.isEmpty())
            state.SkipWithError("not every row imported");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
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

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
