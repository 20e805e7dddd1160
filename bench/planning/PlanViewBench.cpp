// The whole plan's view over 1,000,000 plan rows (100 machines with 10,000
// items each), opened through the program's registry as its callers do, and
// the quick write-off marks put on the 10,000 rows of one machine's filter,
// each beside a raw floor of the same run. Both run on PostgreSQL too (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file): the
// first screenful beside the rows read through libpq and the bare window,
// the marks beside the same UPDATE and count through libpq (*_Pg_Raw).
#include "MachineRows.h"
#include "ScreenFloors.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmPlan.h"
#include "maintenance/planview/QuickMarks.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"
#include "ui/kit/RegisterFilter.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 100;
constexpr int itemsPerMachine = 10000;
constexpr int visibleRows = 30;
const char *const markedMachine = "M0007";

std::string planned(int day)
{
    return bench::calendarDay(day, 2025, "08:00:00.000");
}

void seed(const QString &file)
{
    bench::seedMachines(file, machineCount);
    bench::seedSteppedPlan(
        file, machineCount, itemsPerMachine, [](int item) { return planned(item % 3000); },
        ", RZapDrUdr", ", 1");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

maintenance::TfrmPlan *openPlanView(benchmark::State &state, bench::ScreenProgram &p = program())
{
    p.window().shell().screens.open(u"TfrmPlan"_s);
    auto *view =
        qobject_cast<maintenance::TfrmPlan *>(p.window().windowHost().openRegister(u"TfrmPlan"_s));
    if (!view)
        state.SkipWithError("the plan view did not open");
    return view;
}

// The list's first rows in its order, but for the limit's place.
const char *const firstRows =
    "SELECT EvidCisloStroje, Nazev, DruhUdrzby, BodOdstavky, DatumP, DatumZmena, JeFixObs, "
    "ZodOsoba, NaklStredisko, Umisteni, PorHlas, Stupen, TypUdr, Message FROM Plan WHERE "
    "JeVynech = 0 ORDER BY DatumP, EvidCisloStroje, DruhUdrzby LIMIT ";
// The same on PostgreSQL, in the order the list reads there (the flag a
// boolean; the date, then the row's identity).
const char *const firstRowsOnPostgres =
    "SELECT EvidCisloStroje, Nazev, DruhUdrzby, BodOdstavky, DatumP, DatumZmena, JeFixObs, "
    "ZodOsoba, NaklStredisko, Umisteni, PorHlas, Stupen, TypUdr, Message FROM Plan WHERE "
    "JeVynech = false ORDER BY DatumP NULLS FIRST, row_seq LIMIT $1";

void clearMarks()
{
    const bench::RawSqlite raw(program().file());
    raw.exec("UPDATE Plan SET RZap = NULL, RZapUIS = NULL WHERE RZapUIS IS NOT NULL");
}

// Floor: the list's first rows in its order, straight from SQLite.
void BM_RawSqlitePlanViewFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), std::string(firstRows) + "?",
                                 visibleRows);
}
BENCHMARK(BM_RawSqlitePlanViewFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, machineCount * itemsPerMachine, 13, QSize(950, 554));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The list's first screenful: the plan opened under the base filter and the
// user's rights, the view shown on its list and painted.
void planViewFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::TableDataset &plan = p.module<core::modules::TDM>().fftPlan;
    for (auto _ : state) {
        state.PauseTiming();
        p.window().windowHost().closeRegisters();
        QApplication::processEvents();
        plan.close();
        state.ResumeTiming();
        maintenance::TfrmPlan *view = openPlanView(state, p);
        if (!view)
            return;
        bench::paintNow(*view);
    }
    state.counters["plan_rows"] = machineCount * itemsPerMachine;
    state.counters["rows_fetched"] = plan.fetchedCount();
}

void BM_PlanViewFirstScreenful(benchmark::State &state)
{
    planViewFirstScreenful(state, program());
}
BENCHMARK(BM_PlanViewFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>{}; });
}

void BM_PlanViewFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        planViewFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_PlanViewFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: the list's first rows through libpq and the bare
// window of as many rows.
void BM_PlanViewFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, firstRowsOnPostgres,
                                         visibleRows, machineCount * itemsPerMachine, 13,
                                         QSize(950, 554));
}
BENCHMARK(BM_PlanViewFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// What a marking left: the marked rows' keys and marks.
std::vector<std::string> markedRows(const bench::RawSqlite &raw)
{
    return bench::rowsOf(raw,
                         "SELECT EvidCisloStroje, DruhUdrzby, PC, RZap, RZapUIS FROM Plan "
                         "WHERE RZapUIS IS NOT NULL");
}

// Floor: what the marking does, straight from SQLite in one transaction: the
// machine's rows marked (found through the plan's machine index, compared in
// its collation as the list's filter compares) and those that may not be
// marked counted; checked to mark the rows the program marks.
void BM_RawSqliteMarkUpdate(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string machine =
        bench::keyCollated("EvidCisloStroje", u"Plan"_s, u"byEvidCisloStrojeAsc"_s) + " = '"
        + markedMachine + "'";
    const std::string update = "UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE " + machine
        + " AND JeVynech = 0 AND RZapDrUdr = 1 AND (RZapUIS = 1 OR RZap IS NULL OR RZap = '')";
    sqlite3_stmt *notAllowed = raw.prepare("SELECT COUNT(*) FROM Plan WHERE " + machine
                                           + " AND JeVynech = 0 AND (RZapDrUdr IS NULL OR "
                                             "RZapDrUdr <> 1)");
    // Its connection reads the machine's rows once first, as the program's
    // has when the user marks them: no case times a cold page cache.
    sqlite3_step(notAllowed);
    sqlite3_reset(notAllowed);
    raw.exec("SELECT COUNT(*) FROM Plan WHERE " + machine + " AND RZap IS NULL");
    for (auto _ : state) {
        state.PauseTiming();
        clearMarks();
        state.ResumeTiming();
        raw.exec("BEGIN");
        raw.exec(update);
        sqlite3_reset(notAllowed);
        sqlite3_step(notAllowed);
        benchmark::DoNotOptimize(sqlite3_column_int(notAllowed, 0));
        sqlite3_reset(notAllowed);
        raw.exec("COMMIT");
    }
    sqlite3_finalize(notAllowed);
    if (!bench::sameAsTwin("marks", markedRows(raw)))
        state.SkipWithError("the floor marked other rows than the program");
    state.counters["rows"] = itemsPerMachine;
}
BENCHMARK(BM_RawSqliteMarkUpdate)->Unit(benchmark::kMillisecond);

// "Označit vše vybrané jako provedené" over the list filtered to the
// machine: the conditional marking in one transaction and the count of the
// kinds without quick write-off.
// The marks as PostgreSQL holds them: their rows put back unmarked, and the
// marked rows' keys and marks, in order.
void clearMarks(const bench::RawPostgres &raw)
{
    raw.exec("UPDATE Plan SET RZap = NULL, RZapUIS = NULL WHERE RZapUIS IS NOT NULL");
}

std::vector<std::string> markedRows(const bench::RawPostgres &raw)
{
    const bench::RawPostgres::Result rows =
        raw.query("SELECT EvidCisloStroje, DruhUdrzby, PC, RZap, RZapUIS FROM Plan WHERE "
                  "RZapUIS IS NOT NULL ORDER BY row_seq");
    std::vector<std::string> marked;
    for (int r = 0; r < PQntuples(rows.get()); ++r) {
        std::string &row = marked.emplace_back();
        for (int c = 0; c < PQnfields(rows.get()); ++c)
            row += std::string(c ? "\t" : "") + PQgetvalue(rows.get(), r, c);
    }
    return marked;
}

// The marking on the program p of the list filtered to the machine: the
// marks cleared before each round by clear, the rows it marked (readMarks)
// compared with twin's.
void quickMarks(benchmark::State &state, bench::ScreenProgram &p,
                const std::function<void()> &clear,
                const std::function<std::vector<std::string>()> &readMarks, const std::string &twin)
{
    maintenance::TfrmPlan *view = openPlanView(state, p);
    if (!view)
        return;
    view->filter()->applyText(u"EvidCisloStroje = '"_s + QString::fromLatin1(markedMachine)
                              + u'\'');
    core::data::TableDataset &plan = p.module<core::modules::TDM>().fftPlan;
    maintenance::planview::QuickMarks marks(p.connection(), 1);
    int marked = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clear();
        state.ResumeTiming();
        marked = marks.markListed(plan, u"A"_s).marked;
    }
    if (marked != itemsPerMachine)
        state.SkipWithError("not every row was marked");
    else if (!bench::sameAsTwin(twin, readMarks()))
        state.SkipWithError("the program marked other rows than the floor");
    state.counters["rows"] = marked;
}

void BM_QuickMarksOnTheFilteredList(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    quickMarks(
        state, p, [] { clearMarks(); }, [&p] { return markedRows(bench::RawSqlite(p.file())); },
        "marks");
}
BENCHMARK(BM_QuickMarksOnTheFilteredList)->Unit(benchmark::kMillisecond);

void BM_QuickMarksOnTheFilteredList_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    quickMarks(
        state, *pg->program, [&raw] { clearMarks(raw); }, [&raw] { return markedRows(raw); },
        "marks-pg");
}
BENCHMARK(BM_QuickMarksOnTheFilteredList_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: the program's UPDATE and count through libpq, the
// values bound as the program binds them, in one transaction, the machine
// compared in the list filter's collation there; checked to mark the rows
// the program marks.
void BM_QuickMarksOnTheFilteredList_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    const std::string listed = "(JeVynech = false AND EvidCisloStroje COLLATE cz_ci = $1)";
    raw.prepare("mark",
                "UPDATE Plan SET RZap = 'A', RZapUIS = 1 WHERE " + listed
                    + " AND RZapDrUdr = true AND (RZapUIS = 1 OR RZap IS NULL OR RZap = '')");
    raw.prepare("notAllowed",
                "SELECT COUNT(*) FROM Plan WHERE " + listed
                    + " AND (RZapDrUdr IS NULL OR RZapDrUdr <> true)");
    const bench::RawPostgres::Values machine{std::string(markedMachine)};
    for (auto _ : state) {
        state.PauseTiming();
        clearMarks(raw);
        state.ResumeTiming();
        raw.exec("BEGIN");
        raw.execPrepared("mark", machine);
        benchmark::DoNotOptimize(PQgetvalue(raw.execPrepared("notAllowed", machine).get(), 0, 0));
        raw.exec("COMMIT");
    }
    if (!bench::sameAsTwin("marks-pg", markedRows(raw)))
        state.SkipWithError("the floor marked other rows than the program");
    state.counters["rows"] = itemsPerMachine;
}
BENCHMARK(BM_QuickMarksOnTheFilteredList_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("plan_rows", std::to_string(machineCount * itemsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
