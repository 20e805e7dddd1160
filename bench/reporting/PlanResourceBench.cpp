// The plan's resource reports over a plan of 1,000,000 planned rows of
// workers and of professions (200,000 of them in the printed period): the
// human-resource plan (hours per worker and day) and the profession-use plan
// (hours per profession and day against the capacity of its workers), each
// laid out on pages by the report engine with its band events, beside its
// floor in the same run: the same sums as one bare grouped statement. Both
// run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same grouped statements through
// libpq, checked to sum as many rows as the report reads.
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "maintenance/planprints/PlanResourceLayouts.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/PrintState.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <optional>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;
using maintenance::planprints::PlanResourceLayouts;
using maintenance::planprints::ProfessionWorkersData;

namespace {

// Seeds a temporary SQLite file once, then times print layout and plain reads over the same period
// of it. The period's SELECT texts and their two bound dates are shared by the reports on both
// databases, so each pair lays out the same query. The PostgreSQL copy is made from the seeded
// file on first use. Report benchmarks there leave their row counts in two globals that the libpq
// floors compare against, so each report has to run before its floor, and the registrations at the
// end keep that order.
constexpr int rowCount = 1'000'000;
constexpr int workerCount = 200;
constexpr int professionCount = 20;
// 1,000,000 rows over 365 days: the 73 days from 1 March hold 200,000.
const QDate periodStart(2024, 3, 1);
// The last day printed, 12 May 2024, itself included. It is computed from periodStart during
// static initialization, so it has to stay below it.
const QDate periodEnd = periodStart.addDays(72);

// Used both to create the SQLite tables and to name those copied to PostgreSQL, so a table that a
// statement here reads belongs in this list.
const QStringList tables{u"PlanPrac"_s, u"PlanProfs"_s, u"Pracovnici"_s, u"Profese"_s};

struct BenchDatabase
{
    // Members are destroyed in reverse order, so the connection goes before the directory that
    // holds its file.
    QTemporaryDir dir;
    QString file = dir.filePath(u"planresources.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        core::db::Transaction seed(connection);
        // Yields i from 0 to one less than the bound count. Its placeholder comes first in each
        // statement, so the row count leads every parameter list.
        const QString numbers =
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "_s;
        // Integer division spreads the rows evenly in ascending order: with 1,000,000 bound, i =
        // 164,384 gives 59,  plus a fraction reaching 60, the first row of 1 March, and i =
        // 364,383 is the last one of day 132, 12 May.
        const QString day =
            u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i * 365 / ?) || ' days')"_s;
        // Worker i gets profession i % 20, which makes ten workers for each of the 20 professions.
        connection.exec(numbers
                            + u"INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs) "
                              u"SELECT i, 'Jan', 'Pracovník ' || i, 'P' || (i % ?) FROM n"_s,
                        {workerCount, professionCount});
        connection.exec(numbers
                            + u"INSERT INTO Profese (KodProfs, NazevProfs, HodSazba) "
                              u"SELECT 'P' || i, 'Profese ' || i, 3500000 FROM n"_s,
                        {professionCount});
        // Because 200 is a multiple of 20, the profession i % 20 of a planned row is also that of
        // its worker i % 200: row 437 goes to worker 37 and profession P17, as worker 37 has. The
        // last bound value belongs to the day expression.
        connection.exec(numbers
                            + u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, "
                              u"KodProfs, Hodiny, Datum) SELECT printf('M%05d', i % 1000), 'R1', "
                              u"i, i % ?, 'P' || (i % ?), (i % 9) * 0.5, "_s
                            + day + u" FROM n"_s,
                        {rowCount, workerCount, professionCount, rowCount});
        connection.exec(
            numbers
                + u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, PocPrac, "
                  u"Hodiny, Datum) SELECT printf('M%05d', i % 1000), 'R1', i, "
                  u"'P' || (i % ?), 1 + i % 3, (i % 9) * 0.5, "_s
                + day + u" FROM n"_s,
            {rowCount, professionCount, rowCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    // Built on the first call, which the benchmarks make before their timed loop, so seeding is
    // not counted in any result.
    static BenchDatabase db;
    return db;
}

// The rows of the period in the report's order, as the print dialog's
// button leaves the statistics list (its own index, the period's filter).
QString periodRows(const QString &select, const QString &order)
{
    // Datum stands without a table alias, so just one table of the select may have a column of
    // that name. The select must end before its WHERE, and the two placeholders are filled by
    // periodValues().
    return select + u" WHERE Datum >= ? AND Datum < ? ORDER BY "_s + order;
}

QVariantList periodValues()
{
    // The upper bound is midnight after the last day, 13 May, and is exclusive, so all of 12 May
    // is read whatever the time in Datum.
    return {periodStart.startOfDay(), periodEnd.addDays(1).startOfDay()};
}

// Laid out on pages each round; answers the rows the report read.
int layOut(benchmark::State &state, core::db::Connection &connection,
           PlanResourceLayouts::Need need, const QString &sql)
{
    reporting::PrintState period;
    period.DatumTiskOd = periodStart.startOfDay();
    // Here the end is the last day itself, unlike the exclusive bound given to the query.
    period.DatumTiskDo = periodEnd.startOfDay();
    // The report is built once, outside the timing, and reused by each round; just its data
    // changes. The period is declared before it and so outlives it.
    reporting::Report report(PlanResourceLayouts::layout(need));
    PlanResourceLayouts::attach(report, need, period);
    int pages = 0;
    int read = 0;
    for (auto _ : state) {
        core::data::QueryDataset rows(connection);
        rows.setSql(sql);
        rows.setParams(periodValues());
        rows.open();
        reporting::DatasetReportData data(rows);
        // Filled just for the profession plan, whose data wraps the plain rows and also gets the
        // connection. Declared after data, it is destroyed before the rows it was built on.
        std::optional<ProfessionWorkersData> professions;
        if (need == PlanResourceLayouts::Need::Professions)
            professions.emplace(data, connection);
        // The cast gives both branches a common pointer type, as the two data classes are
        // otherwise unrelated to the conditional operator.
        report.setData(professions ? static_cast<reporting::ReportData *>(&*professions) : &data);
        pages = report.pageCount();
        // The report outlives this round's data, so it is detached before the data and the dataset
        // go out of scope.
        report.setData(nullptr);
        read = rows.recordCount();
    }
    state.counters["pages"] = pages;
    return read;
}

// The left join keeps planned rows whose worker is not found, and as each number is seeded once
// among the workers, it adds no rows. Ordering by worker and day brings the rows of one sum
// together.
const QString workerRows =
    periodRows(u"SELECT d.OsobniCislo, d.Datum, d.Hodiny, w.Jmeno AS JmenoLookUp, "
               u"w.Prijmeni AS PrijmeniLookUp FROM PlanPrac d LEFT JOIN Pracovnici w "
               u"ON w.OsobniCislo = d.OsobniCislo"_s,
               u"d.OsobniCislo, d.Datum"_s);

void BM_PlanPrac_Report(benchmark::State &state)
{
    layOut(state, database().connection, PlanResourceLayouts::Need::Workers, workerRows);
}

// What the report's reading alone costs: the period's rows through the
// dataset, each field the layout prints read once.
void BM_PlanPrac_RowsRead(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        core::data::QueryDataset list(db.connection);
        list.setSql(workerRows);
        list.setParams(periodValues());
        list.open();
        reporting::DatasetReportData data(list);
        // Reset each round, so the counter shows the rows of one reading and not a total over
        // rounds.
        rows = 0;
        double sum = 0;
        for (data.first(); !data.eof(); data.next()) {
            sum += data.value(u"Hodiny"_s).toDouble();
            benchmark::DoNotOptimize(data.value(u"OsobniCislo"_s));
            benchmark::DoNotOptimize(data.value(u"Datum"_s));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

void BM_PlanPrac_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The database does the summing here, so the loop sees one row per worker and day: 73 days
        // of 200 workers make 14,600 groups out of 200,000 planned rows. The rows counter
        // therefore counts groups, while in BM_PlanPrac_RowsRead it counts planned rows.
        auto read = db.connection.select(
            u"SELECT OsobniCislo, Datum, SUM(Hodiny), COUNT(*) FROM PlanPrac WHERE Datum >= ? "
            u"AND Datum < ? GROUP BY OsobniCislo, Datum ORDER BY OsobniCislo, Datum"_s,
            periodValues());
        rows = 0;
        double sum = 0;
        while (read->next()) {
            sum += read->value(2).toDouble();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

// Same shape as workerRows, ordered by profession and day, with the name and hourly rate joined
// from Profese.
const QString professionRows =
    periodRows(u"SELECT d.KodProfs, d.Datum, d.Hodiny, d.PocPrac, p.NazevProfs AS "
               u"NazevProfeseLookUp, p.HodSazba AS HodSazbaLookUp FROM PlanProfs d "
               u"LEFT JOIN Profese p ON p.KodProfs = d.KodProfs"_s,
               u"d.KodProfs, d.Datum"_s);

void BM_PlanProfs_Report(benchmark::State &state)
{
    layOut(state, database().connection, PlanResourceLayouts::Need::Professions, professionRows);
}

void BM_PlanProfs_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        // The subquery counts the workers of the group's profession, ten in the seeded data, as
        // the capacity side of the plan. The period gives 73 × 20 = 1,460 groups.
        auto read = db.connection.select(
            u"SELECT d.KodProfs, d.Datum, SUM(d.Hodiny), MAX(d.PocPrac), COUNT(*), "
            u"(SELECT COUNT(*) FROM Pracovnici w WHERE w.KodProfs = d.KodProfs) FROM PlanProfs d "
            u"WHERE d.Datum >= ? AND d.Datum < ? GROUP BY d.KodProfs, d.Datum "
            u"ORDER BY d.KodProfs, d.Datum"_s,
            periodValues());
        rows = 0;
        double sum = 0;
        while (read->next()) {
            sum += read->value(2).toDouble();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

bench::SeededPostgres &postgres()
{
    // Asking for database().file seeds the SQLite file first if no earlier benchmark has, so the
    // PostgreSQL benchmarks can run on their own.
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// Stays -1 until the report has run on PostgreSQL. No row count equals that, so a floor selected
// without its report ends with the error of the mismatch.
int workerRowsOnPostgres = -1;
int professionRowsOnPostgres = -1;

void BM_PlanPrac_Report_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        workerRowsOnPostgres =
            layOut(state, pg->connection, PlanResourceLayouts::Need::Workers, workerRows);
}

void BM_PlanProfs_Report_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        professionRowsOnPostgres =
            layOut(state, pg->connection, PlanResourceLayouts::Need::Professions, professionRows);
}

// A grouped statement of the period through libpq; checked to count (the
// column counted) the rows the report read.
void timeGroupedOnPostgres(benchmark::State &state, const std::string &sql, int counted,
                           int reportRows)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    // The same half-open period as periodValues(), as ISO text for libpq: 2024-03-01T00:00:00 and
    // 2024-05-13T00:00:00.
    const std::vector<std::string> period{
        periodStart.startOfDay().toString(Qt::ISODate).toStdString(),
        periodEnd.addDays(1).startOfDay().toString(Qt::ISODate).toStdString()};
    // The groups' counts are compared, not the number of groups: they have to add up to the
    // 200,000 rows the report went through.
    if (bench::timeGroupedRead(state, *pg->raw, sql, period, 2, counted) != reportRows)
        state.SkipWithError("the floor summed other rows than the report read");
}

void BM_PlanPrac_Report_Pg_RawGrouped(benchmark::State &state)
{
    // Counted from zero, column 2 is the sum of hours and column 3 is COUNT(*), the one checked.
    // Adding a column before them shifts both positions.
    timeGroupedOnPostgres(state,
                          "SELECT OsobniCislo, Datum, SUM(Hodiny), COUNT(*) FROM PlanPrac WHERE "
                          "Datum >= $1 AND Datum < $2 GROUP BY OsobniCislo, Datum ORDER BY "
                          "OsobniCislo, Datum",
                          3, workerRowsOnPostgres);
}

void BM_PlanProfs_Report_Pg_RawGrouped(benchmark::State &state)
{
    // MAX(d.PocPrac) stands before COUNT(*) here, so the checked column is 4 instead of 3; the sum
    // is still column 2.
    timeGroupedOnPostgres(
        state,
        "SELECT d.KodProfs, d.Datum, SUM(d.Hodiny), MAX(d.PocPrac), COUNT(*), (SELECT COUNT(*) "
        "FROM Pracovnici w WHERE w.KodProfs = d.KodProfs) FROM PlanProfs d WHERE d.Datum >= $1 "
        "AND d.Datum < $2 GROUP BY d.KodProfs, d.Datum ORDER BY d.KodProfs, d.Datum",
        4, professionRowsOnPostgres);
}

} // namespace

// One iteration each, since a single pass over the period is long enough to measure. Benchmarks
// run in the order registered.
BENCHMARK(BM_PlanPrac_Report)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanPrac_RowsRead)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanPrac_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanProfs_Report)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanProfs_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanPrac_Report_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanPrac_Report_Pg_RawGrouped)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanProfs_Report_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PlanProfs_Report_Pg_RawGrouped)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // The engine measures text with the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before any benchmark runs, so the reports find it when they measure text. Qt takes its
    // own options out of the arguments first, and the benchmark library then reads the rest.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
