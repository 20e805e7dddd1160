// The sub-assembly register over 1,000,000 sub-assemblies (100,000 jobs of
// ten rows each), opened through the program's own wiring ("Evidence
// podsestav (řádků zakázek)": a modal window on the last row, each row with
// its job's data looked up), beside the floors of the same run: the rows of
// its first screenful read straight from SQLite with their jobs, and a bare
// Qt window with a table of as many rows. The same on PostgreSQL (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), beside
// the rows read through libpq and the bare window (*_Pg_Raw).
#include "ScreenFloors.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "jobs/forms/TfrmEvidZakR.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int jobCount = 100000;
constexpr int rowsPerJob = 10;
constexpr int rowCount = jobCount * rowsPerJob;
constexpr int visibleRows = 30;
constexpr int gridColumns = 30;

void seedRows(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyZak (Nazev) VALUES ('Výroba')");
    }
    bench::seedRows(file, "ZakH",
                    "INSERT INTO ZakH (IDradyZak, PCisZak, NazevZak, PocetKs, Zadavatel, "
                    "AktTermin) VALUES (1, ?, ?, 1, 'Novák', '2025-03-03T00:00:00')",
                    jobCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Zak/2025/" + std::to_string(i + 1));
                        bench::bindText(insert, 2, "Zakázka " + std::to_string(i + 1));
                    });
    bench::seedRows(file, "ZakR",
                    "INSERT INTO ZakR (CisZak, Por, CisVykres, NazevR, PocetKs, AktTermin) "
                    "VALUES (?, ?, ?, 'Bok', 5, '2025-02-28T00:00:00')",
                    rowCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / rowsPerJob + 1);
                        sqlite3_bind_int(insert, 2, i % rowsPerJob + 1);
                        bench::bindText(insert, 3, "V" + std::to_string(i));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRows);
}

// The list's last rows by job and order with their job's values, but for the
// limit's place.
const char *const firstRows =
    "SELECT r.CisZak, r.Por, r.CisVykres, r.NazevR, r.PocetKs, r.PlanHodin, r.RealHodin, "
    "r.SumKc, r.PuvTermin, r.AktTermin, r.DatKon, r.Partner, r.RozbTyp, r.Zadavatel, "
    "r.CisObj, h.NazevZak, h.PCisZak, h.IDradyZak, h.EvidCislo, h.NaklStred, h.Zadavatel, "
    "h.JeKon, h.AktTermin FROM ZakR r JOIN ZakH h ON h.CisZak = r.CisZak "
    "ORDER BY r.CisZak DESC, r.Por DESC LIMIT ";

// Floor: those rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), std::string(firstRows) + "?",
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, rowCount, gridColumns, QSize(1000, 600));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// "Evidence podsestav (řádků zakázek)" triggered, the window made on the last
// row, the list shown and painted, then closed and freed.
void subAssemblyListFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    int fetched = 0;
    for (auto _ : state) {
        if (!p.withModalRegister<jobs::forms::TfrmEvidZakR>(
                u"Evidencepodsestavdkzakzek1"_s, [&fetched](jobs::forms::TfrmEvidZakR &window) {
                    bench::paintNow(window);
                    fetched = window.rows().fetchedCount();
                })) {
            state.SkipWithError("the register did not open");
            return;
        }
    }
    state.counters["rows"] = rowCount;
    state.counters["rows_fetched"] = fetched;
}

void BM_SubAssemblyListFirstScreenful(benchmark::State &state)
{
    subAssemblyListFirstScreenful(state, program());
}
BENCHMARK(BM_SubAssemblyListFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedRows, [] { return std::vector<bench::Watched>{}; });
}

void BM_SubAssemblyListFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        subAssemblyListFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_SubAssemblyListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: the list's last rows through libpq and the bare
// window of a million rows.
void BM_SubAssemblyListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, std::string(firstRows) + "$1",
                                         visibleRows, rowCount, gridColumns, QSize(1000, 600));
}
BENCHMARK(BM_SubAssemblyListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("sub-assemblies", std::to_string(rowCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
