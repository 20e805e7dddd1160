// "Přepočet" of the plan fulfilment over 1,000,000 performed maintenance
// records and 200,000 open plan items of 1,000 machines in one year, and of
// the weekly failure-report counts over 1,000,000 reports, each through the
// program's rule (grouped statements read into memory) beside its floor in
// the same run: the bare grouped statements read row by row. Both run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same statements through libpq (the plan's two
// sent at once), checked to count the actions and reports the program counts.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "statistics/planfulfilment/PlanFulfilmentRun.h"
#include "statistics/reports/ReportCounts.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

// Records are laid out in blocks of 1,000, one per machine, and block b is first planned for day b
// % 366 of the year. One record in ten is an 'Oprava', which leaves 900,000 for the fulfilment
// statements to count.
constexpr int recordCount = 1'000'000;
constexpr int planCount = 200'000;
// The seed puts 2,740 reports on a day, so a million fill day offsets 0 to 364, the last of them
// with 2,640. Raising this number would carry the reports into the next year.
constexpr int reportCount = 1'000'000;
constexpr int machineCount = 1000;
// Both days belong to the period. The PostgreSQL floor writes the same year out as text, so a
// change here has to be made there too.
const QDate first(2024, 1, 1);
const QDate last(2024, 12, 31);

const QStringList tables{u"Stroje"_s,       u"Udrzby"_s,       u"Plan"_s,
                         u"StupneUdrzby"_s, u"BodyOdstavky"_s, u"Hlaseni"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"plan.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    // Fixed in the middle of the seeded year, and used for the PostgreSQL run as well, so both
    // databases are asked for the same moment whatever the day of the run.
    core::FixedClock clock{QDateTime(QDate(2024, 7, 1), QTime(8, 0))};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        core::db::Transaction seed(connection);
        // The text ends in a space so that an INSERT can follow directly. Its placeholder comes
        // first in each statement, so the row count must head every list of values. The recursion
        // stops at count - 1: a count of 20 yields 0 to 19.
        const QString numbers =
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "_s;
        connection.exec(numbers
                            + u"INSERT INTO Stroje (EvidCislo, Nazev) "
                              u"SELECT printf('M%05d', i), 'Stroj ' || i FROM n"_s,
                        {machineCount});
        // The twenty names K0 to K19 are the ones the records and plan items below refer to
        // through i % 20.
        connection.exec(numbers
                            + u"INSERT INTO StupneUdrzby (Nazev, Interval, ImplHodin) "
                              u"SELECT 'K' || i, 30, 1 + i % 4 FROM n"_s,
                        {20});
        // Done up to three days either side of the day first planned.
        connection.exec(
            numbers
                + u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, "
                  u"TypUdr, Trvani, Datum, DatumPuvPlan) SELECT printf('M%05d', i % ?), "
                  u"'Stroj', 'K' || (i % 20), i, CASE WHEN i % 10 = 0 THEN 'Oprava' "
                  u"ELSE 'Preventivní' END, (i % 5) * 0.5, "
                  u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366 + "
                  u"i % 7 - 3) || ' days'), "
                  u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366) || "
                  u"' days') FROM n"_s,
            {recordCount, machineCount, machineCount, machineCount});
        // Here 200 consecutive items share a day. Item 73,451 belongs to M00451: 73,451 / 200 =
        // 367 and 367 % 366 = 1 give 2 January as Datum and DatumPuv, i % 5 = 1 moves DatumP to 3
        // January, and DatO follows seven days later on the 10th. JeVynech is set for one item in
        // fifty, 4,000 in all, leaving 196,000 to count.
        connection.exec(
            numbers
                + u"INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, TypUdr, "
                  u"JeVynech, Datum, DatumP, DatumPuv, DatO) SELECT printf('M%05d', i % ?), "
                  u"'Stroj', 'K' || (i % 20), i, 'Preventivní', i % 50 = 0, "
                  u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / 200 % 366) || "
                  u"' days'), strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || "
                  u"(i / 200 % 366 + i % 5) || ' days'), "
                  u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / 200 % 366) || "
                  u"' days'), strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || "
                  u"(i / 200 % 366 + i % 5 + 7) || ' days') FROM n"_s,
            {planCount, machineCount});
        // Made at any hour; three in four resolved within a few days.
        connection.exec(
            numbers
                + u"INSERT INTO Hlaseni (EvidCislo, Kdy, KdyVyr, Vyrizeno, Odsunuto, ReDoba) "
                  u"SELECT printf('M%05d', i % ?), "
                  u"strftime('%Y-%m-%dT%H:00:00.000', '2024-01-01', '+' || (i / 2740) || "
                  u"' days', '+' || (i % 24) || ' hours'), "
                  u"CASE WHEN i % 4 = 0 THEN NULL ELSE strftime('%Y-%m-%dT%H:00:00.000', "
                  u"'2024-01-01', '+' || (i / 2740 + i % 6) || ' days', '+' || (i % 24) || "
                  u"' hours') END, i % 4 <> 0, i % 13 = 0, (i % 9) * 0.25 FROM n"_s,
            {reportCount, machineCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    // Filled once, on the first call, which the cases make before their timing loop, so no round
    // pays for the seeding.
    static BenchDatabase db;
    return db;
}

statistics::planfulfilment::PlanQuery year()
{
    // The three empty values leave the query with nothing but its dates.
    return {first, last, {}, {}, {}};
}

int planFulfilment(benchmark::State &state, core::db::Connection &connection,
                   const core::Clock &clock)
{
    int actions = 0;
    // A new run object is made in each round, so the measured time includes its construction and
    // no round can use what an earlier one kept in it. The result is dereferenced untested, so
    // totals() must give one for this query.
    for (auto _ : state)
        actions = statistics::planfulfilment::PlanFulfilmentRun(connection, clock)
                      .totals(year())
                      ->ppCelkemAkci;
    state.counters["actions"] = actions;
    return actions;
}

void BM_PlanFulfilment_Recalculation(benchmark::State &state)
{
    BenchDatabase &db = database();
    planFulfilment(state, db.connection, db.clock);
}

// Floor: the counts and sums alone, as two grouped statements over the same
// rows, read row by row.
void BM_PlanFulfilment_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    // The end is the midnight after the last day and is compared with <, so 31 December is
    // included whatever its time of day, the same year the program is asked for.
    const QVariantList period{first.startOfDay(), last.addDays(1).startOfDay()};
    for (auto _ : state) {
        double sum = 0;
        // The day that decides whether a row falls in the period is the first planned one, and
        // COALESCE falls back to a later date column where that is NULL. Grouping by the other
        // dates as well keeps actions with different dates apart.
        for (const QString &sql :
             {u"SELECT d, Datum, COUNT(*), SUM(Trvani) FROM (SELECT COALESCE(DatumPuvPlan, "
              u"DatumPlan, Datum) AS d, Datum, Trvani FROM Udrzby WHERE TypUdr <> 'Oprava') "
              u"WHERE d >= ? AND d < ? GROUP BY d, Datum"_s,
              u"SELECT d, DatumP, DatO, COUNT(*) FROM (SELECT COALESCE(DatumPuv, DatumP) AS d, "
              u"DatumP, DatO FROM Plan WHERE JeVynech = 0 AND TypUdr <> 'Oprava') "
              u"WHERE d >= ? AND d < ? GROUP BY d, DatumP, DatO"_s}) {
            auto rows = db.connection.select(sql, period);
            while (rows->next()) {
                sum += rows->value(2).toDouble();
                benchmark::DoNotOptimize(rows->value(1));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
}

// The reports the last round's groups count.
qint64 reportCounts(benchmark::State &state, core::db::Connection &connection)
{
    std::size_t weeks = 0;
    qint64 reports = 0;
    for (auto _ : state) {
        // The groups are read from the database once per round, and both the weekly rows and the
        // total below are formed from them in memory.
        const auto groups = statistics::reports::ReportCounts(connection).read({});
        weeks = statistics::reports::ReportCounts::weekly(groups, false, false, 10).rows.size();
        // Reset in each round. Otherwise three rounds over a million reports would answer
        // 3,000,000 and the PostgreSQL floor's check would fail.
        reports = 0;
        for (const statistics::reports::ReportGroup &group : groups)
            reports += group.count;
    }
    state.counters["weeks"] = double(weeks);
    return reports;
}

void BM_ReportCounts_WeeklyRecalculation(benchmark::State &state)
{
    reportCounts(state, database().connection);
}

// Floor: the reports made and resolved per day, grouped by the database.
void BM_ReportCounts_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    for (auto _ : state) {
        // date() cuts off the hour, so the reports of a day fall together. GROUP BY treats NULLs
        // as equal, so a day's reports without a KdyVyr form one group instead of one each.
        auto rows =
            db.connection.select(u"SELECT date(Kdy), date(KdyVyr), Vyrizeno, COUNT(*) FROM Hlaseni "
                                 u"GROUP BY date(Kdy), date(KdyVyr), Vyrizeno"_s);
        double sum = 0;
        while (rows->next()) {
            sum += rows->value(3).toDouble();
            benchmark::DoNotOptimize(rows->value(0));
        }
        benchmark::DoNotOptimize(sum);
    }
}

bench::SeededPostgres &postgres()
{
    // Asking for the path seeds the SQLite file first if need be. The one instance serves the four
    // PostgreSQL cases, so the rows are copied once and outside the measured loops.
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// Left by the program's cases for their floors. At -1 no program case has run, and a floor started
// alone reports an error, because its own count is never negative.
int actionsOnPostgres = -1;
qint64 reportsOnPostgres = -1;

void BM_PlanFulfilment_Recalculation_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        actionsOnPostgres = planFulfilment(state, pg->connection, database().clock);
}

// Floor on PostgreSQL: the two grouped statements sent at once through
// libpq; checked to count every action the program counts.
void BM_PlanFulfilment_Recalculation_Pg_RawGrouped(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    // Ends in an open GROUP BY list, which each statement completes with its own remaining
    // columns; both must therefore call their deciding date d.
    const std::string period =
        " WHERE d >= '2024-01-01T00:00:00' AND d < '2025-01-01T00:00:00' GROUP BY d, ";
    // JeVynech is compared with FALSE because PostgreSQL does not compare a boolean with the
    // number 0 as the SQLite statement does. The subqueries are named because not every PostgreSQL
    // server accepts them without an alias.
    const std::string script =
        "SELECT d, Datum, COUNT(*), SUM(Trvani) FROM (SELECT COALESCE(DatumPuvPlan, DatumPlan, "
        "Datum) AS d, Datum, Trvani FROM Udrzby WHERE TypUdr <> 'Oprava') AS done"
        + period
        + "Datum; SELECT d, DatumP, DatO, COUNT(*) FROM (SELECT COALESCE(DatumPuv, DatumP) AS d, "
          "DatumP, DatO FROM Plan WHERE JeVynech = FALSE AND TypUdr <> 'Oprava') AS planned"
        + period + "DatumP, DatO";
    double actions = 0;
    for (auto _ : state) {
        const std::vector<bench::RawPostgres::Result> answers = bench::runScript(*pg->raw, script);
        benchmark::DoNotOptimize(bench::columnSum(answers[0].get(), 3));
        // The count is column 2 in the first answer but column 3 in the second, which groups by
        // one more date. With this seed 900,000 + 196,000 = 1,096,000 actions.
        actions = bench::columnSum(answers[0].get(), 2) + bench::columnSum(answers[1].get(), 3);
    }
    if (actions != actionsOnPostgres)
        state.SkipWithError("the floor counted other actions than the program");
    state.counters["actions"] = actions;
}

void BM_ReportCounts_WeeklyRecalculation_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        reportsOnPostgres = reportCounts(state, pg->connection);
}

// Floor on PostgreSQL: the reports made and resolved per day, grouped by the
// server, through libpq; checked to count the reports the program counts.
void BM_ReportCounts_WeeklyRecalculation_Pg_RawGrouped(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    // The answer is compared with a number of reports, so it must be the total of COUNT(*), column
    // 3 counted from 0. A column added before it in the SELECT would shift that place.
    const double reports = bench::timeGroupedRead(
        state, *pg->raw,
        "SELECT Kdy::date, KdyVyr::date, Vyrizeno, COUNT(*) FROM Hlaseni GROUP BY Kdy::date, "
        "KdyVyr::date, Vyrizeno",
        {}, 3, 3);
    if (reports != double(reportsOnPostgres))
        state.SkipWithError("the floor counted other reports than the program");
}

BENCHMARK(BM_PlanFulfilment_Recalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanFulfilment_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportCounts_WeeklyRecalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportCounts_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
// The program's case comes before its floor in both PostgreSQL pairs, since the floor checks
// itself against the count the program's case has stored.
BENCHMARK(BM_PlanFulfilment_Recalculation_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PlanFulfilment_Recalculation_Pg_RawGrouped)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ReportCounts_WeeklyRecalculation_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReportCounts_WeeklyRecalculation_Pg_RawGrouped)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
