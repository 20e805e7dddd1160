// The register of request lines over 1,000,000 lines (100,000 requests of
// ten rows each), opened through the program's own wiring ("Evidence řádků
// požadavků"), beside the floors of the same run: its first screenful read
// straight from SQLite by key and a bare Qt window with a table of as many
// rows as it lists.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/TfrmEvidPozadR.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int requestCount = 100000;
constexpr int rowsPerRequest = 10;
constexpr int lineCount = requestCount * rowsPerRequest;
constexpr int visibleRows = 30;
constexpr int gridColumns = 15;

void seedLines(const QString &file)
{
    bench::seedRows(file, "PozadH",
                    "INSERT INTO PozadH (KdoVyst, DatVyst, Zkratka) VALUES "
                    "('Jana Správcová', '2025-01-02T00:00:00', ?)",
                    requestCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Ložiska " + std::to_string(i + 1));
                    });
    bench::seedRows(file, "PozadR",
                    "INSERT INTO PozadR (CisPozad, Por, KodMat, NazevMat, Jednotka, Mnozstvi, "
                    "Objednano) VALUES (?, ?, ?, 'Ložisko', 'ks', 2, ?)",
                    lineCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / rowsPerRequest + 1);
                        sqlite3_bind_int(insert, 2, i % rowsPerRequest + 1);
                        bench::bindText(insert, 3, "M" + std::to_string(i % 5000));
                        sqlite3_bind_int(insert, 4, i % 3 == 0 ? 1 : 0);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedLines);
}

// Floor: the register's first rows straight from SQLite, by key.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT CisPozad, Por, KodMat, NazevMat, Mnozstvi, Jednotka, Termin, JeNeskl, "
        "POBJvystaveno, POBJvystavenoDate, Objednano, ObjednanoDate, JeUkonceno, UkoncenoDate, "
        "PredpokladTermin FROM PozadR ORDER BY CisPozad, Por LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of the register's rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, lineCount, gridColumns, QSize(1000, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: its menu item triggered, the lines opened,
// shown and painted.
void BM_RequestLinesFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::TableDataset &lines = p.module<core::modules::TDMobj>().fftPozadRAll;
    if (!bench::timeRegisterFirstScreenful<purchasing::TfrmEvidPozadR>(
            p, state, u"Evidencedkpoadavk1"_s, lines))
        return;
    state.counters["lines"] = lineCount;
    state.counters["rows_fetched"] = lines.fetchedCount();
}
BENCHMARK(BM_RequestLinesFirstScreenful)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("lines", std::to_string(lineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
