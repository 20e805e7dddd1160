// The register of request lines over 1,000,000 lines (100,000 requests of
// ten rows each), opened through the program's own wiring ("Evidence řádků
// požadavků"), beside the floors of the same run: its first screenful read
// straight from SQLite by key and a bare Qt window with a table of as many
// rows as it lists. The first screenful runs on PostgreSQL too (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), beside
// its floor there: the screenful through libpq and the bare window.
#include "PgFirstScreenful.h"
#include "PostgresProgram.h"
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

// The register's first rows by key, in the key's order as given.
std::string registerRows(const std::string &order)
{
    return "SELECT CisPozad, Por, KodMat, NazevMat, Mnozstvi, Jednotka, Termin, JeNeskl, "
           "POBJvystaveno, POBJvystavenoDate, Objednano, ObjednanoDate, JeUkonceno, "
           "UkoncenoDate, PredpokladTermin FROM PozadR ORDER BY "
        + order;
}
constexpr QSize registerWindow(1000, 600);

// Floor: the register's first rows straight from SQLite, by key.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), registerRows("CisPozad, Por LIMIT ?"),
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of the register's rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, lineCount, gridColumns, registerWindow);
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful: its menu item triggered, the lines opened,
// shown and painted.
void requestLinesFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::TableDataset &lines = p.module<core::modules::TDMobj>().fftPozadRAll;
    if (!bench::timeRegisterFirstScreenful<purchasing::TfrmEvidPozadR>(
            p, state, u"Evidencedkpoadavk1"_s, lines))
        return;
    state.counters["lines"] = lineCount;
    state.counters["rows_fetched"] = lines.fetchedCount();
}

void BM_RequestLinesFirstScreenful(benchmark::State &state)
{
    requestLinesFirstScreenful(state, program());
}
BENCHMARK(BM_RequestLinesFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedLines, [] { return std::vector<bench::Watched>{}; });
}

void BM_RequestLinesFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        requestLinesFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_RequestLinesFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: the register's first rows from the first request
// through libpq (in the order of PostgreSQL's index, whose nulls come first,
// as the program orders it there), and the bare window of its rows.
void BM_RequestLinesFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgFirstScreenful(state, *pg->database->raw,
                                    {registerRows("CisPozad NULLS FIRST, Por NULLS FIRST LIMIT $1"),
                                     visibleRows, "1", lineCount, gridColumns, registerWindow});
}
BENCHMARK(BM_RequestLinesFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("lines", std::to_string(lineCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
