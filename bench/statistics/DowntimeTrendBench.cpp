// "Přepočet" of the downtime trend by machines over 1,000,000 maintenance
// records of 1,000 machines in one year, summed by month, through the
// program's rule (the grouped read by machine and day, bucketed by period in
// memory), beside its floor in the same run: the bare grouped query read row
// by row. The comparison of the machines over the twelve months of the same
// records ("Grafy Kestra") beside its own grouped query. Both run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same grouped queries through libpq, checked
// to count the records the program counts.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "statistics/charts/PeriodComparison.h"
#include "statistics/downtime/MachineTrend.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1'000'000;
constexpr int machineCount = 1000;
const QDate first(2024, 1, 1);
const QDate last(2024, 12, 31);

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"downtime.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, {u"Stroje"_s, u"Udrzby"_s});
        core::db::Transaction seed(connection);
        connection.exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        u"WHERE i + 1 < ?) INSERT INTO Stroje (EvidCislo, Nazev) "
                        u"SELECT printf('M%05d', i), 'Stroj ' || i FROM n"_s,
                        {machineCount});
        connection.exec(
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, "
            u"Prostoj, IntNaklady, MatNaklady, Trvani) SELECT printf('M%05d', i % ?), 'Stroj', "
            u"'O', i, "
            u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366) || ' days'), "
            u"(i % 7) * 0.5, (i % 13) * 10000, CASE WHEN i % 5 = 0 THEN NULL ELSE 20000 END, "
            u"(i % 7) * 0.5 FROM n"_s,
            {recordCount, machineCount, machineCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

// The records a program's run counted, for its floor on PostgreSQL.
qint64 trendRecords = -1;
qint64 comparisonRecords = -1;

qint64 machineTrend(benchmark::State &state, core::db::Connection &connection)
{
    std::size_t periods = 0;
    qint64 records = 0;
    for (auto _ : state) {
        const auto trend =
            statistics::downtime::MachineTrend(connection)
                .read({}, false, first, last, statistics::downtime::PeriodKind::Month);
        periods = trend->rows().size();
        records = 0;
        for (const statistics::downtime::TrendRow &row : trend->rows())
            records += row.actionsSum;
    }
    state.counters["periods"] = double(periods);
    return records;
}

void BM_MachineTrend_Recalculation(benchmark::State &state)
{
    machineTrend(state, database().connection);
}

// Floor: the same grouped query, its rows only read.
void BM_MachineTrend_GroupedReadFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto read = db.connection.select(
            u"SELECT EvidCisloStroje, Datum, SUM(COALESCE(Prostoj, 0)), COUNT(*) FROM Udrzby "
            u"WHERE Datum >= ? AND Datum < ? GROUP BY EvidCisloStroje, Datum"_s,
            {first.startOfDay(), last.addDays(1).startOfDay()});
        rows = 0;
        double sum = 0;
        while (read->next()) {
            sum += read->value(2).toDouble();
            benchmark::DoNotOptimize(read->value(1));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

qint64 comparison(benchmark::State &state, core::db::Connection &connection)
{
    std::size_t rows = 0;
    qint64 records = 0;
    for (auto _ : state) {
        const auto compared =
            statistics::charts::PeriodComparison(connection).read({}, first, last, true);
        rows = compared->size();
        records = 0;
        for (const statistics::charts::ComparisonRow &row : *compared)
            records += qint64(row.sum(statistics::charts::ComparisonMeasure::Count));
    }
    state.counters["rows"] = double(rows);
    return records;
}

void BM_Comparison_Recalculation(benchmark::State &state)
{
    comparison(state, database().connection);
}

// Floor: the comparison's grouped query, its rows only read.
void BM_Comparison_GroupedReadFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        auto read = db.connection.select(
            u"SELECT EvidCisloStroje, Datum, SUM(COALESCE(IntNaklady, 0) + COALESCE(ExtNaklady, "
            u"0) + COALESCE(MatNaklady, 0) + COALESCE(ProstojNaklady, 0)), "
            u"SUM(COALESCE(Trvani, 0)), COUNT(*) FROM Udrzby WHERE Datum >= ? AND Datum < ? "
            u"GROUP BY EvidCisloStroje, Datum"_s,
            {first.startOfDay(), last.addDays(1).startOfDay()});
        rows = 0;
        double sum = 0;
        while (read->next()) {
            sum += read->value(2).toDouble() + read->value(3).toDouble();
            benchmark::DoNotOptimize(read->value(4));
            ++rows;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["rows"] = double(rows);
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, {u"Stroje"_s, u"Udrzby"_s}, {});
    return instance;
}

// The year's records as bound text.
const std::vector<std::string> year{"2024-01-01T00:00:00", "2025-01-01T00:00:00"};

void BM_MachineTrend_Recalculation_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        trendRecords = machineTrend(state, pg->connection);
}

// A grouped query's rows read through libpq; checked to count the records
// the program's run counted (the column countColumn).
void timeGroupedRead(benchmark::State &state, const std::string &sql, int countColumn,
                     qint64 program)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (pg && bench::timeGroupedRead(state, *pg->raw, sql, year, 2, countColumn) != double(program))
        state.SkipWithError("the floor counted other records than the program");
}

void BM_MachineTrend_Recalculation_Pg_RawGroupedRead(benchmark::State &state)
{
    timeGroupedRead(state,
                    "SELECT EvidCisloStroje, Datum, SUM(COALESCE(Prostoj, 0)), COUNT(*) FROM "
                    "Udrzby WHERE Datum >= $1 AND Datum < $2 GROUP BY EvidCisloStroje, Datum",
                    3, trendRecords);
}

void BM_Comparison_Recalculation_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        comparisonRecords = comparison(state, pg->connection);
}

void BM_Comparison_Recalculation_Pg_RawGroupedRead(benchmark::State &state)
{
    timeGroupedRead(state,
                    "SELECT EvidCisloStroje, Datum, SUM(COALESCE(IntNaklady, 0) + "
                    "COALESCE(ExtNaklady, 0) + COALESCE(MatNaklady, 0) + "
                    "COALESCE(ProstojNaklady, 0)) + SUM(COALESCE(Trvani, 0)), COUNT(*) FROM "
                    "Udrzby WHERE Datum >= $1 AND Datum < $2 GROUP BY EvidCisloStroje, Datum",
                    3, comparisonRecords);
}

BENCHMARK(BM_MachineTrend_Recalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MachineTrend_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Comparison_Recalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Comparison_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MachineTrend_Recalculation_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MachineTrend_Recalculation_Pg_RawGroupedRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_Comparison_Recalculation_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Comparison_Recalculation_Pg_RawGroupedRead)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
