// The management overview's six figures and the top ten's tally over
// 1,000,000 maintenance records of 1,000 machines, beside their floors in the
// same run: the same aggregates as bare statements, their rows only read.
#include "BenchMain.h"
#include "ProgramDatabase.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataContext.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "core/schema/tables/SchemaTables.h"
#include "statistics/overview/OverviewFigures.h"
#include "statistics/topten/TopTenTally.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1'000'000;
constexpr int machineCount = 1000;
const QDate today(2024, 12, 31);

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"overview.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    core::FixedClock clock{QDateTime(today, QTime(9, 0))};
    core::ScriptedPrompt prompt;
    core::data::DataContext context{
        connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
        core::schema::findTable, &clock};

    BenchDatabase()
    {
        bench::openWithTables(
            connection, file,
            {u"Stroje"_s, u"Udrzby"_s, u"Plan"_s, u"Hlaseni"_s, u"MatCis"_s, u"Param"_s});
        core::db::Transaction seed(connection);
        connection.exec(u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n "
                        u"WHERE i + 1 < ?) INSERT INTO Stroje (EvidCislo, Nazev, JeStop) "
                        u"SELECT printf('M%05d', i), 'Stroj ' || i, i % 9 = 0 FROM n"_s,
                        {machineCount});
        connection.exec(
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
            u"DatumZapisu, Prostoj, Trvani, IntNaklady) SELECT printf('M%05d', i % ?), 'Stroj', "
            u"'O', i, CASE WHEN i % 3 = 0 THEN 'Oprava' ELSE 'Revize' END, "
            u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i / ? % 366) || ' days'), "
            u"strftime('%Y-%m-%dT08:00:00.000', '2024-01-01', '+' || (i / ? % 366) || ' days'), "
            u"(i % 7) * 0.5, (i % 5) * 0.25, (i % 11) * 10000 FROM n"_s,
            {recordCount, machineCount, machineCount, machineCount});
        connection.exec(u"INSERT INTO Param (Currency) VALUES ('Kč')"_s);
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

void BM_Overview_SixFigures(benchmark::State &state)
{
    BenchDatabase &db = database();
    statistics::overview::SourceCondition conditions(db.context, {});
    statistics::overview::OverviewFigures figures(db.connection, conditions);
    double total = 0;
    for (auto _ : state) {
        figures.recalculate(statistics::overview::PeriodBounds::of({}, today), db.clock.now());
        for (int chart = 0; chart < statistics::overview::chartCount; ++chart)
            total += figures.figure(statistics::overview::Chart(chart), {}).rows.front().value;
    }
    benchmark::DoNotOptimize(total);
}

// Floor: the seven aggregate statements, one row each.
void BM_Overview_RawStatementsFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    const QVariantList period{QDateTime(QDate(1899, 12, 31), QTime(0, 0)),
                              QDateTime(today, QTime(0, 0))};
    const QStringList statements{
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END), SUM(IntNaklady), SUM(ExtNaklady), SUM(MatNaklady), "
        u"SUM(ProstojNaklady), SUM(Trvani), SUM(SumaClovHod), SUM(Prostoj) FROM Udrzby WHERE "
        u"Datum >= ? AND Datum <= ?"_s,
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END) FROM Plan WHERE DatumP >= ? AND DatumP <= ?"_s,
        u"SELECT SUM(CASE WHEN TypUdr <> 'Oprava' THEN 1 ELSE 0 END), SUM(CASE WHEN TypUdr = "
        u"'Oprava' THEN 1 ELSE 0 END) FROM Udrzby WHERE DatumZapisu >= ? AND DatumZapisu < ?"_s,
    };
    double total = 0;
    for (auto _ : state) {
        for (const QString &sql : statements) {
            auto rows = db.connection.select(sql, period);
            if (rows->next())
                total += rows->value(0).toDouble();
        }
        for (const QString &sql :
             {u"SELECT SUM(CASE WHEN Vyrizeno THEN 1 ELSE 0 END) FROM Hlaseni"_s,
              u"SELECT COUNT(EvidCislo), SUM(CASE WHEN JeStop THEN 1 ELSE 0 END) FROM Stroje"_s,
              u"SELECT COUNT(KodMat), SUM(CASE WHEN Mnozstvi < MinLimit THEN 1 ELSE 0 END) FROM "
              u"MatCis"_s,
              u"SELECT Currency FROM Param"_s}) {
            auto rows = db.connection.select(sql);
            if (rows->next())
                total += rows->value(0).toDouble();
        }
    }
    benchmark::DoNotOptimize(total);
}

void BM_TopTen_Tally(benchmark::State &state)
{
    BenchDatabase &db = database();
    statistics::topten::TopTenTally tally(db.connection);
    std::size_t machines = 0;
    for (auto _ : state) {
        const auto rows = tally.read({});
        machines = statistics::topten::TopTenTally::ranked(*rows, {}).size();
    }
    state.counters["machines"] = double(machines);
}

// Floor: the same grouped statement, its rows only read.
void BM_TopTen_GroupedReadFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t machines = 0;
    for (auto _ : state) {
        auto rows = db.connection.select(
            u"SELECT EvidCisloStroje, MAX(NazevStroje), SUM(CASE WHEN TypUdr = 'Oprava' THEN 1 "
            u"ELSE 0 END), SUM(CASE WHEN TypUdr = 'Oprava' THEN 0 ELSE 1 END), "
            u"SUM(IntNaklady + ExtNaklady + MatNaklady + ProstojNaklady), SUM(Trvani), "
            u"SUM(Prostoj), SUM(TrvaniMin), SUM(ProstojMin) FROM Udrzby GROUP BY "
            u"EvidCisloStroje"_s);
        machines = 0;
        while (rows->next()) {
            benchmark::DoNotOptimize(rows->value(2));
            ++machines;
        }
    }
    state.counters["machines"] = double(machines);
}

BENCHMARK(BM_Overview_SixFigures)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Overview_RawStatementsFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_Tally)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TopTen_GroupedReadFloor)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
