// "Přepočet" of the downtime trend by machines over 1,000,000 maintenance
// records of 1,000 machines in one year, summed by month, through the
// program's rule (the grouped read by machine and day, bucketed by period in
// memory), beside its floor in the same run: the bare grouped query read row
// by row. The comparison of the machines over the twelve months of the same
// records ("Grafy Kestra") beside its own grouped query.
#include "BenchMain.h"
#include "ProgramDatabase.h"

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

void BM_MachineTrend_Recalculation(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t periods = 0;
    for (auto _ : state)
        periods = statistics::downtime::MachineTrend(db.connection)
                      .read({}, false, first, last, statistics::downtime::PeriodKind::Month)
                      ->rows()
                      .size();
    state.counters["periods"] = double(periods);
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

void BM_Comparison_Recalculation(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state)
        rows =
            statistics::charts::PeriodComparison(db.connection).read({}, first, last, true)->size();
    state.counters["rows"] = double(rows);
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

BENCHMARK(BM_MachineTrend_Recalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MachineTrend_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Comparison_Recalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Comparison_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
