// The work statistics over 1,000,000 records each: repairs against
// preventive maintenance for two quarters of a year (1,000 machines, every
// other record with professions) and one worker's hours per week over the
// year (UdrzbyPrac of 100 workers), each beside its floor in the same run:
// the same figures as bare grouped statements, their rows only read. Both
// run on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same statements through libpq,
// checked to count the hours and rows the program counts.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "statistics/workload/RepairPreventiveRatio.h"
#include "statistics/workload/WorkerHours.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace statistics::workload;

namespace {

constexpr int recordCount = 1'000'000;
constexpr int machineCount = 1000;
constexpr int workerCount = 100;
const QDate first(2024, 1, 1);
const QDate last(2024, 12, 31);

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"workload.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s});
        core::db::Transaction seed(connection);
        const QString numbers =
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "_s;
        connection.exec(
            numbers
                + u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, "
                  u"TypUdr, SumaClovHod, Trvani, Prostoj, TypProstoje) "
                  u"SELECT printf('M%05d', i % ?), 'Stroj', 'O', i, "
                  u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366) || "
                  u"' days'), CASE WHEN i % 3 = 0 THEN 'Oprava' ELSE 'Preventivní' END, "
                  u"(i % 5) * 0.5, (i % 4) * 0.25, (i % 7) * 0.5, "
                  u"CASE i % 3 WHEN 0 THEN 'Mpor' WHEN 1 THEN 'epor' ELSE '' END FROM n"_s,
            {recordCount, machineCount, machineCount});
        connection.exec(numbers
                            + u"INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs) "
                              u"SELECT printf('M%05d', i % ?), 'O', i, 'P' || (i % 12) FROM n "
                              u"WHERE i % 2 = 0"_s,
                        {recordCount, machineCount});
        connection.exec(
            numbers
                + u"INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, "
                  u"Hodiny, Datum) SELECT printf('M%05d', i % ?), 'O', i, i % ?, 'E', "
                  u"(i % 9) * 0.5, strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || "
                  u"(i / ? % 366) || ' days') FROM n"_s,
            {recordCount, machineCount, workerCount, workerCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

std::array<RatioPeriod, 2> quarters()
{
    return {*RatioPeriod::of(RatioPeriodKind::Quarter, {u"2024"_s, u"1"_s, {}, {}}),
            *RatioPeriod::of(RatioPeriodKind::Quarter, {u"2024"_s, u"2"_s, {}, {}})};
}

// The person-hours a ratio's run counted, both kinds of both periods.
double ratioHours(benchmark::State &state, const core::db::Connection &connection)
{
    const auto periods = quarters();
    std::size_t rows = 0;
    double hours = 0;
    for (auto _ : state) {
        const auto result = RepairPreventiveRatio(connection).compute(periods, {}, {});
        rows = result->rows.size();
        hours = 0;
        for (const RatioRow &row : result->rows)
            for (const RatioFigures &figures : row.periods)
                hours += figures.repairHours + figures.preventiveHours;
    }
    state.counters["rows"] = double(rows);
    return hours;
}

void BM_RepairPreventiveRatio_TwoQuarters(benchmark::State &state)
{
    ratioHours(state, database().connection);
}

// Floor: per quarter and source the same sums per machine, kind, downtime
// type and first profession as one bare grouped statement.
void BM_RepairPreventiveRatio_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    const auto periods = quarters();
    std::size_t rows = 0;
    for (auto _ : state) {
        rows = 0;
        double sum = 0;
        for (const RatioPeriod &period : periods)
            for (int source = 0; source < 2; ++source) {
                const SqlCondition where = period.condition(u"Datum"_s);
                auto read = db.connection.select(
                    u"SELECT EvidCisloStroje, TypUdr = 'Oprava', UPPER(TypProstoje), "
                    u"(SELECT MIN(p.KodProfs) FROM UdrzbyProfs p WHERE p.IDstroje COLLATE cz_ci = "
                    u"Udrzby.EvidCisloStroje AND p.IDprof COLLATE cz_ci = Udrzby.DruhUdrzby AND "
                    u"p.ProfPC = Udrzby.ProfPC) AS prof, COUNT(*), SUM(SumaClovHod), SUM(Trvani), "
                    u"SUM(Prostoj) FROM Udrzby WHERE "_s
                        + where.sql + u" GROUP BY 1, 2, 3, 4"_s,
                    where.values);
                while (read->next()) {
                    sum += read->value(7).toDouble();
                    ++rows;
                }
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

// The time rows a worker's hours counted.
qint64 workerRows(benchmark::State &state, core::db::Connection &connection)
{
    std::size_t rows = 0;
    qint64 actions = 0;
    for (auto _ : state) {
        const std::vector<WorkerHoursRow> weeks =
            WorkerHours(connection).read(7, first, last, WorkGrouping::Week);
        rows = weeks.size();
        actions = 0;
        for (const WorkerHoursRow &week : weeks)
            actions += week.actions;
    }
    state.counters["rows"] = double(rows);
    return actions;
}

void BM_WorkerHours_YearByWeek(benchmark::State &state)
{
    workerRows(state, database().connection);
}

// Floor: the worker's hours and rows per day of the year, one grouped statement.
void BM_WorkerHours_GroupedFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto read = db.connection.select(
            u"SELECT Datum, SUM(Hodiny), COUNT(*) FROM UdrzbyPrac WHERE OsobniCislo = ? AND "
            u"Datum >= ? AND Datum < ? GROUP BY Datum"_s,
            {7, first.startOfDay(), last.addDays(1).startOfDay()});
        rows = 0;
        double sum = 0;
        while (read->next()) {
            sum += read->value(1).toDouble();
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file,
                                          {u"Udrzby"_s, u"UdrzbyProfs"_s, u"UdrzbyPrac"_s}, {});
    return instance;
}

// A condition's "?" as PostgreSQL's numbered placeholders from first, its
// values as text.
std::string numbered(const QString &sql, int first = 1)
{
    std::string text;
    int next = first;
    for (const QChar c : sql)
        text += c == u'?' ? "$" + std::to_string(next++) : QString(c).toStdString();
    return text;
}

std::vector<std::string> asText(const QVariantList &values)
{
    std::vector<std::string> text;
    for (const QVariant &value : values)
        text.push_back(value.toString().toStdString());
    return text;
}

double ratioHoursOnPostgres = -1;
qint64 workerRowsOnPostgres = -1;

void BM_RepairPreventiveRatio_TwoQuarters_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        ratioHoursOnPostgres = ratioHours(state, pg->connection);
}

// Floor on PostgreSQL: the SQLite floor's statement per quarter and source
// through libpq; checked to count the person-hours of each source's own kind
// that the program counts.
void BM_RepairPreventiveRatio_TwoQuarters_Pg_RawGrouped(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const auto periods = quarters();
    std::size_t rows = 0;
    double hours = 0;
    for (auto _ : state) {
        rows = 0;
        hours = 0;
        for (const RatioPeriod &period : periods)
            for (int source = 0; source < 2; ++source) {
                const SqlCondition where = period.condition(u"Datum"_s);
                const bench::RawPostgres::Result read = pg->raw->query(
                    "SELECT EvidCisloStroje, TypUdr = 'Oprava', UPPER(TypProstoje), (SELECT "
                    "MIN(p.KodProfs) FROM UdrzbyProfs p WHERE p.IDstroje COLLATE cz_ci = "
                    "Udrzby.EvidCisloStroje AND p.IDprof COLLATE cz_ci = Udrzby.DruhUdrzby AND "
                    "p.ProfPC = Udrzby.ProfPC) AS prof, COUNT(*), SUM(SumaClovHod), "
                    "SUM(Trvani), SUM(Prostoj) FROM Udrzby WHERE "
                        + numbered(where.sql) + " GROUP BY 1, 2, 3, 4",
                    asText(where.values));
                benchmark::DoNotOptimize(bench::columnSum(read.get(), 7));
                // The repairs' source counts the repairs, the other the rest.
                const char *ownKind = source == 0 ? "t" : "f";
                for (int row = 0; row < PQntuples(read.get()); ++row)
                    if (std::string(PQgetvalue(read.get(), row, 1)) == ownKind)
                        hours += std::stod(PQgetvalue(read.get(), row, 5));
                rows += std::size_t(PQntuples(read.get()));
            }
    }
    if (std::abs(hours - ratioHoursOnPostgres) > 1e-6 * std::max(1.0, hours))
        state.SkipWithError("the floor counted other person-hours than the program");
    state.counters["rows"] = double(rows);
}

void BM_WorkerHours_YearByWeek_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        workerRowsOnPostgres = workerRows(state, pg->connection);
}

// Floor on PostgreSQL: the worker's hours and rows per day through libpq;
// checked to count the time rows the program counts.
void BM_WorkerHours_YearByWeek_Pg_RawGrouped(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const double actions = bench::timeGroupedRead(
        state, *pg->raw,
        "SELECT Datum, SUM(Hodiny), COUNT(*) FROM UdrzbyPrac WHERE OsobniCislo = $1 AND "
        "Datum >= $2 AND Datum < $3 GROUP BY Datum",
        {"7", "2024-01-01T00:00:00", "2025-01-01T00:00:00"}, 1, 2);
    if (actions != double(workerRowsOnPostgres))
        state.SkipWithError("the floor counted other time rows than the program");
}

BENCHMARK(BM_RepairPreventiveRatio_TwoQuarters)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairPreventiveRatio_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_WorkerHours_YearByWeek)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WorkerHours_GroupedFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RepairPreventiveRatio_TwoQuarters_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairPreventiveRatio_TwoQuarters_Pg_RawGrouped)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_WorkerHours_YearByWeek_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_WorkerHours_YearByWeek_Pg_RawGrouped)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
