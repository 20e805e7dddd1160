// The plan view's calendar over 100,000 plan items (100 machines, items
// spread over a year): the month view with a worker chosen, who is planned
// for 5,000 of them, read and painted through the program's wiring, beside a
// raw read of the same rows in the same run. The same on PostgreSQL (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// floor's read through libpq (*_Pg_Raw).
#include "MachineRows.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/ScreenRegistry.h"
#include "maintenance/forms/TfrmPlan.h"
#include "maintenance/forms/calendar/PlanCalendarTab.h"
#include "maintenance/forms/calendar/PlanCalendarView.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 100;
constexpr int itemCount = 100000;
// Item numbers divisible by this get a PlanPrac row, so 100000 / 20 gives the worker 5000 items.
constexpr int workerEvery = 20; // the worker's items
// Both floor queries spell this number out as W.OsobniCislo = 7, so a change here has to be made
// in their text too.
constexpr int worker = 7;

// Day d of 2025 (0..363), at eight.
std::string at(int d, int hour = 8)
{
    // The year is cut into twelve months of 28 days, so that every date exists without a look at
    // month lengths: d = 100 gives month 1 + 3 = 4 and day 1 + 16 = 17, thus 2025-04-17. The days
    // 29 to 31 never occur, and from d = 336 on the months start again at January.
    const int month = 1 + d / 28 % 12;
    char text[32];
    std::snprintf(text, sizeof text, "2025-%02d-%02dT%02d:00:00.000", month, 1 + d % 28, hour);
    return text;
}

// Fills three tables that have to agree: a PlanPrac row belongs to a plan item by machine, kind
// and PC, so both inserts derive these from the same item number i and write the same kind,
// 'Revize'.
void seed(const QString &file)
{
    bench::seedMachines(file, machineCount);
    bench::seedRows(
        file, "Plan",
        "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, DatumP, DatumStart, "
        "DatumFinish, Caption, Stupen, RadaStup, RidU, TypUdr, JeVynech, JeZapis, RZapDrUdr) "
        "VALUES (?, 'Stroj', 'Revize', ?, ?, ?, ?, ?, 1, 0, 'KAL', 'Stupnovita', 0, 0, 1)",
        itemCount, [](sqlite3_stmt *insert, int i) {
            // 336 is 12 * 28, the number of different days at() can give, so the items go round
            // the whole year evenly.
            const int day = i % 336;
            bench::bindText(insert, 1, bench::machineNumber(i % machineCount));
            // Machine i % 100 and PC i / 100 + 1 together are unique: item 0 is the first
            // machine's PC 1, item 100 its PC 2. Without that a PlanPrac row would match several
            // items.
            sqlite3_bind_int(insert, 2, i / machineCount + 1);
            bench::bindText(insert, 3, at(day, 0));
            bench::bindText(insert, 4, at(day));
            bench::bindText(insert, 5, at(day, 10));
            bench::bindText(insert, 6, bench::machineNumber(i % machineCount) + " (Revize)");
        });
    bench::seedRows(file, "PlanPrac",
                    "INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                    "Hodiny, Datum) VALUES (?, 'Revize', ?, 'ZAM', ?, 2, ?)",
                    itemCount / workerEvery, [](sqlite3_stmt *insert, int n) {
                        // Turns the row number back into the item's number, so that machine, PC
                        // and day come out as in Plan: n = 5 is item 100, the first machine's PC 2
                        // on day 100. The last, n = 4999, is item 99980, still below itemCount.
                        const int i = n * workerEvery;
                        bench::bindText(insert, 1, bench::machineNumber(i % machineCount));
                        sqlite3_bind_int(insert, 2, i / machineCount + 1);
                        sqlite3_bind_int(insert, 3, worker);
                        bench::bindText(insert, 4, at(i % 336, 0));
                    });
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, JePracUdrzby, "
                    "JeNeaktivni) VALUES (?, 'Malá', 'Eva', 1, 0)",
                    1, [](sqlite3_stmt *insert, int) { sqlite3_bind_int(insert, 1, worker); });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// Floor: the month's rows of the worker's items, straight from SQLite.
void BM_RawSqliteCalendarMonthOfAWorker(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    // The dates span the six weeks from Monday 31 March to Sunday 11 May 2025, the grid around
    // April. As text, '2025-05-12' sorts before '2025-05-12T08:00:00.000', so items of 12 May stay
    // out. Of the seeded days these are 84 to 122.
    sqlite3_stmt *select = raw.prepare(
        "SELECT ID, DatumStart, DatumFinish, DatumP, EvidCisloStroje, DruhUdrzby, PC, TypUdr, "
        "Caption, LabelColor, Message FROM Plan WHERE JeVynech = 0 AND DatumStart < "
        "'2025-05-12' AND DatumFinish >= '2025-03-31' AND EXISTS (SELECT 1 FROM PlanPrac W "
        "WHERE W.IDstroje = Plan.EvidCisloStroje AND W.IDprof = Plan.DruhUdrzby AND "
        "W.ProfPC = Plan.PC AND W.OsobniCislo = 7) ORDER BY DatumP, ID");
    std::vector<std::string> ids;
    for (auto _ : state) {
        ids.clear();
        // The statement is prepared once and run again each round, and the ids are cleared with
        // it, so those compared below are the last round's alone.
        sqlite3_reset(select);
        while (sqlite3_step(select) == SQLITE_ROW)
            ids.push_back(std::to_string(sqlite3_column_int64(select, 0)));
    }
    // The statement has to be finalized before raw goes out of scope, as SQLite does not close a
    // connection normally while a statement of it is left.
    sqlite3_finalize(select);
    // The ids are sorted as text here and in the calendar's case alike, so the comparison looks at
    // which items were found and not at their order.
    std::sort(ids.begin(), ids.end());
    state.counters["rows"] = double(ids.size());
    if (!bench::sameAsTwin("calendar", std::move(ids)))
        state.SkipWithError("the floor read other items than the calendar shows");
}
BENCHMARK(BM_RawSqliteCalendarMonthOfAWorker)->Unit(benchmark::kMillisecond);

// The calendar's month view with the worker chosen: his items under the
// list's filter and rights, his hours of each day, the view painted.
void calendarMonthOfAWorker(benchmark::State &state, bench::ScreenProgram &p,
                            const std::string &twin)
{
    p.window().shell().screens.open(u"TfrmPlan"_s);
    auto *view =
        qobject_cast<maintenance::TfrmPlan *>(p.window().windowHost().openRegister(u"TfrmPlan"_s));
    if (!view) {
        state.SkipWithError("the plan view did not open");
        return;
    }
    view->showTab(u"TabSheet5"_s);
    maintenance::forms::PlanCalendarTab *tab = view->calendar();
    // This date decides which weeks are shown and has to stay in step with the date range written
    // in the floor queries, or the two sides would compare different items.
    tab->view()->goToDate(QDate(2025, 4, 15));
    // Opening the view, switching the tab and going to the month happen before the loop, so the
    // time holds just the choice of the worker and the painting.
    for (auto _ : state) {
        tab->chooseWorker(worker);
        bench::paintNow(*view);
    }
    std::vector<std::string> ids;
    // The ids are taken from the items the view holds after the last round, not from a query of
    // their own, so the check covers what the calendar itself loaded.
    for (const auto &item : tab->view()->items())
        ids.push_back(std::to_string(item.id));
    std::sort(ids.begin(), ids.end());
    state.counters["rows"] = double(ids.size());
    if (!bench::sameAsTwin(twin, std::move(ids)))
        state.SkipWithError("the calendar shows other items than the floor read");
    state.counters["plan_rows"] = itemCount;
}

void BM_CalendarMonthOfAWorker(benchmark::State &state)
{
    calendarMonthOfAWorker(state, program(), "calendar");
}
BENCHMARK(BM_CalendarMonthOfAWorker)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    // No tables are named to be watched. The callers test the returned pointer and leave their
    // case without measuring when it is null.
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>{}; });
}

// Floor on PostgreSQL: the same rows through libpq in one round trip.
void BM_CalendarMonthOfAWorker_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    // The SQLite floor's query with the flag compared as a boolean; its dates and worker number
    // have to change together with that one.
    const std::string select =
        "SELECT ID, DatumStart, DatumFinish, DatumP, EvidCisloStroje, DruhUdrzby, PC, TypUdr, "
        "Caption, LabelColor, Message FROM Plan WHERE JeVynech = false AND DatumStart < "
        "'2025-05-12' AND DatumFinish >= '2025-03-31' AND EXISTS (SELECT 1 FROM PlanPrac W "
        "WHERE W.IDstroje = Plan.EvidCisloStroje AND W.IDprof = Plan.DruhUdrzby AND "
        "W.ProfPC = Plan.PC AND W.OsobniCislo = 7) ORDER BY DatumP, ID";
    std::vector<std::string> ids;
    for (auto _ : state) {
        ids.clear();
        // The result lives for one round, so releasing it is part of the measured time, and the
        // ids are copied into strings before it goes.
        const bench::RawPostgres::Result rows = pg->database->raw->query(select);
        for (int r = 0; r < PQntuples(rows.get()); ++r) {
            // Column 0 is read below as the id; the others are touched here so that the compiler
            // cannot drop their reading.
            for (int c = 1; c < PQnfields(rows.get()); ++c)
                benchmark::DoNotOptimize(PQgetvalue(rows.get(), r, c));
            ids.emplace_back(PQgetvalue(rows.get(), r, 0));
        }
    }
    std::sort(ids.begin(), ids.end());
    state.counters["rows"] = double(ids.size());
    if (!bench::sameAsTwin("calendar-pg", std::move(ids)))
        state.SkipWithError("the floor read other items than the calendar shows");
}
BENCHMARK(BM_CalendarMonthOfAWorker_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_CalendarMonthOfAWorker_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        calendarMonthOfAWorker(state, *pg->program, "calendar-pg");
}
BENCHMARK(BM_CalendarMonthOfAWorker_Pg)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("plan_rows", std::to_string(itemCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
