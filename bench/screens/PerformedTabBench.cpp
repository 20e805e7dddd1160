// The machine card's "Provedené údržby" for a machine with 100,000 of
// 1,000,000 maintenance records, opened through the program's own wiring: the
// tab's first screenful (the list on its last row with the footer sums) and
// the cost totals, each beside a raw floor of the same run. Both run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same reads on libpq.
#include "MachineRows.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/QueryDataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/PerformedTab.h"
#include "machines/forms/TfrmStroje.h"
#include "ui/forms/FilterButtons.h"

#include <QAction>
#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000;
constexpr int records = 1000000;
constexpr int visibleRows = 30;
const char *const benchMachine = "M0007";

// Every tenth record is the benchmark machine's; the others spread over the
// remaining machines.
int machineOf(int record)
{
    if (record % 10 == 0)
        return 7;
    const int other = 1 + record % (machineCount - 1);
    return other == 7 ? 0 : other;
}

std::string done(int day)
{
    return bench::calendarDay(day, 2015, "00:00:00.000");
}

void seed(const QString &file)
{
    bench::seedMachines(file, machineCount);
    bench::seedRows(file, "Udrzby",
                    "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, "
                    "TypUdr, IntNaklady, MatNaklady, Trvani) VALUES (?, 'Stroj', ?, ?, ?, ?, ?, "
                    "?, 1.5)",
                    records, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, bench::machineNumber(machineOf(i)));
                        bench::bindText(insert, 2, "Druh" + std::to_string(i % 5));
                        sqlite3_bind_int(insert, 3, i);
                        bench::bindText(insert, 4, done(i % 3360));
                        bench::bindText(insert, 5, i % 3 == 0 ? "Oprava" : "Preventivni");
                        sqlite3_bind_int64(insert, 6, 10000LL * (i % 100));
                        sqlite3_bind_int64(insert, 7, 2500LL * (i % 7));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

machines::TfrmStroje *openOnMachine(benchmark::State &state, bench::ScreenProgram &p)
{
    auto *r = p.openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
    if (r)
        p.module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s,
                                                        {QString::fromLatin1(benchMachine)});
    return r;
}

// Floor: the machine's last visible records in the list's order, straight from SQLite.
void BM_RawSqlitePerformedLastScreenful(benchmark::State &state)
{
    const std::string select =
        std::string("SELECT Datum, DruhUdrzby, Popis40, IntNaklady, ExtNaklady, MatNaklady, "
                    "ProstojNaklady, Prostoj, Trvani, StavDg, ZodOsoba, ReDoba FROM Udrzby WHERE "
                    "EvidCisloStroje = '")
        + benchMachine + "' ORDER BY Datum DESC LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqlitePerformedLastScreenful)->Unit(benchmark::kMillisecond);

// Floor: the grouped sums of all the machine's records, straight from SQLite.
void BM_RawSqliteMachineCostSums(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string sums = std::string("SELECT SUM(IntNaklady), SUM(ExtNaklady), "
                                         "SUM(MatNaklady), SUM(ProstojNaklady), SUM(Prostoj), "
                                         "SUM(Trvani), COUNT(*) FROM Udrzby WHERE "
                                         "EvidCisloStroje = '")
        + benchMachine + "' LIMIT ?";
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::rawFirstScreenful(raw, sums, 1));
}
BENCHMARK(BM_RawSqliteMachineCostSums)->Unit(benchmark::kMillisecond);

// The tab's first screenful: the list opened on its last row with its footer
// sums over the machine's 100,000 records, the tab painted.
void performedTabFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    machines::TfrmStroje *r = openOnMachine(state, p);
    if (!r)
        return;
    core::data::TableDataset &list = p.module<core::modules::TDM>().fftUdrzby;
    const int listTab = r->behaviour().indexOfTab(u"TabSheet15"_s);
    const int tab = r->behaviour().indexOfTab(u"TabSheet4"_s);
    for (auto _ : state) {
        state.PauseTiming();
        r->tabs()->setCurrentIndex(listTab);
        list.close();
        QApplication::processEvents();
        state.ResumeTiming();
        r->tabs()->setCurrentIndex(tab);
        bench::paintNow(*r);
        // The footer sums come right after the rows.
        QApplication::processEvents();
        bench::paintNow(*r);
    }
    state.counters["records"] = records;
    state.counters["rows_fetched"] = list.fetchedCount();
}
void BM_PerformedTabFirstScreenful(benchmark::State &state)
{
    performedTabFirstScreenful(state, program());
}
BENCHMARK(BM_PerformedTabFirstScreenful)->Unit(benchmark::kMillisecond);

// "Celkem náklady :" with every record of the machine listed, then with its
// repairs (a third of them): the totals query opened over the list's condition.
void performedTotals(benchmark::State &state, bench::ScreenProgram &p)
{
    machines::TfrmStroje *r = openOnMachine(state, p);
    if (!r)
        return;
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet4"_s));
    auto *tab = r->findChild<machines::PerformedTab *>();
    core::data::QueryDataset &totals = p.module<core::modules::TDM>().ffqNaklady;
    if (state.range(0) == 1)
        r->findChild<QAction *>(u"Opravy"_s)->trigger();
    for (auto _ : state) {
        tab->LEDButton2Click();
        if (!totals.isActive()) {
            state.SkipWithError("the totals did not open");
            return;
        }
        state.PauseTiming();
        tab->LEDButton2Click();
        state.ResumeTiming();
    }
    if (state.range(0) == 1)
        tab->filterButtons()->drop();
}
void BM_PerformedTotals(benchmark::State &state)
{
    performedTotals(state, program());
}
BENCHMARK(BM_PerformedTotals)->Arg(0)->Arg(1)->ArgName("repairs")->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (nothing written, none recorded).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

// The machine's records, compared as the key of its records and their date
// compares, so the server reads them through that index.
std::string ofTheMachine()
{
    return bench::keyCollated("EvidCisloStroje", u"Udrzby"_s, u"byEvidCisloStroje"_s) + " = '"
        + benchMachine + "'";
}

// The machine's last visible records in the list's order, on PostgreSQL
// (the key of the machine's records read backwards: its NULLs, first
// forwards, come last).
std::string lastScreenfulOnPostgres()
{
    return "SELECT Datum, DruhUdrzby, Popis40, IntNaklady, ExtNaklady, MatNaklady, "
           "ProstojNaklady, Prostoj, Trvani, StavDg, ZodOsoba, ReDoba FROM Udrzby WHERE "
        + ofTheMachine() + " ORDER BY Datum DESC NULLS LAST LIMIT $1";
}

// The sums of all the machine's records, on PostgreSQL.
std::string costSumsOnPostgres()
{
    return "SELECT SUM(IntNaklady), SUM(ExtNaklady), SUM(MatNaklady), SUM(ProstojNaklady), "
           "SUM(Prostoj), SUM(Trvani), COUNT(*) FROM Udrzby WHERE "
        + ofTheMachine() + " LIMIT $1";
}

void BM_PerformedTabFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        performedTabFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_PerformedTabFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: what the tab reads, through libpq: the machine's last visible
// records and the sums of the footer.
void BM_PerformedTabFirstScreenful_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    const std::string rows = lastScreenfulOnPostgres();
    const std::string sums = costSumsOnPostgres();
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench::rawFirstScreenful(raw, rows, visibleRows));
        benchmark::DoNotOptimize(bench::rawFirstScreenful(raw, sums, 1));
    }
}
BENCHMARK(BM_PerformedTabFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_PerformedTotals_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        performedTotals(state, *pg->program);
}
BENCHMARK(BM_PerformedTotals_Pg)->Arg(0)->Arg(1)->ArgName("repairs")->Unit(benchmark::kMillisecond);

// Floor: the grouped sums of all the machine's records through libpq.
void BM_PerformedTotals_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        for (auto _ : state)
            benchmark::DoNotOptimize(
                bench::rawFirstScreenful(*pg->database->raw, costSumsOnPostgres(), 1));
}
BENCHMARK(BM_PerformedTotals_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(records));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
