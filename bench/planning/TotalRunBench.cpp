// The total planning run (PlanningRun, all machines, one transaction) over
// 10,000 machines, each with a five-level stepped series of five kinds (7,
// 28, 91, 182 and 364 days) planned for a year, run again over the plan it
// made, on the program's SQLite database through the program's connection;
// beside it, in the same run, its floor: the old plan's rows deleted and the
// rows the run left bulk-inserted into the same table in one transaction,
// checked to leave the run's rows (*_BulkInsert). The machine count can be
// lowered with VELMARIS_BENCH_MACHINES for a quick look.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/modules/CoreModules.h"
#include "maintenance/planning/PlanningRun.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

int machineCount()
{
    const int wanted = qEnvironmentVariableIntValue("VELMARIS_BENCH_MACHINES");
    return wanted > 0 ? wanted : 10000;
}

const QStringList tables{u"Uis"_s,
                         u"UisParam"_s,
                         u"Param"_s,
                         u"Plan"_s,
                         u"Stroje"_s,
                         u"StupneUdrzby"_s,
                         u"StupneUdrzbyProfs"_s,
                         u"StupneUdrzbyPrac"_s,
                         u"StupneUdrzbyMat"_s,
                         u"Hlaseni"_s,
                         u"Pracovnici"_s,
                         u"StrojeProf"_s,
                         u"StrojeRadyStup"_s,
                         u"Zarazky"_s,
                         u"PlanProfs"_s,
                         u"PlanPrac"_s,
                         u"PlanMat"_s,
                         u"DGoStavy"_s,
                         u"DGoOdecty"_s,
                         u"PlanOdstavLin"_s,
                         u"Udrzby"_s,
                         u"PlanOdstavky"_s,
                         u"KalVyj"_s,
                         u"UkonyDrUdr"_s,
                         u"DokumentyUdr"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"plan.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    core::ScriptedPrompt prompt;
    std::optional<core::data::DataModules> modules;
    qint64 planRows = 0;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        connection.exec(u"INSERT INTO Param (PlanovatDnu, JeTransPlan, JePlanDleCIP) VALUES "
                        "(365, ?, ?)"_s,
                        {false, false});
        const int intervals[] = {7, 28, 91, 182, 364};
        for (int level = 1; level <= 5; ++level)
            connection.exec(u"INSERT INTO StupneUdrzby (Nazev, Interval, RidU, DniPred, Prostoj)"
                            " VALUES (?, ?, 'KAL', 2, 1.5)"_s,
                            {u"S%1"_s.arg(level), intervals[level - 1]});
        connection.close();
        seedMachines();
        bench::openFile(connection, file);
        modules.emplace(core::data::DataContext{
            connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
            core::schema::findTable, &clock});
        core::modules::registerCoreModules(*modules);
    }

    void seedMachines()
    {
        const std::string last = "2024-03-25T00:00:00.000";
        bench::seedRows(file, "Stroje",
                        "INSERT INTO \"Stroje\" (\"EvidCislo\", \"Nazev\", \"BodOdstavky\", "
                        "\"NazevUdrzba1\", \"NazevUdrzba2\", \"NazevUdrzba3\", \"NazevUdrzba4\", "
                        "\"NazevUdrzba5\", \"DatumUdrzba1\", \"DatumUdrzba2\", \"DatumUdrzba3\", "
                        "\"DatumUdrzba4\", \"DatumUdrzba5\", \"Interval1\", \"Interval2\", "
                        "\"Interval3\", \"Interval4\", \"Interval5\", \"PCUdrzba1\", "
                        "\"PCUdrzba2\", \"PCUdrzba3\", \"PCUdrzba4\", \"PCUdrzba5\") VALUES "
                        "(?1, 'Lis', ?2, 'S1', 'S2', 'S3', 'S4', 'S5', ?3, ?3, ?3, ?3, ?3, 7, 28, "
                        "91, 182, 364, 10, 10, 10, 10, 10)",
                        machineCount(), [&last](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, bench::numberedCode('M', i, 5));
                            bench::bindText(s, 2, "B" + std::to_string(i % 50));
                            bench::bindText(s, 3, last);
                        });
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

bool runPlanning(BenchDatabase &bench, benchmark::State &state)
{
    maintenance::planning::PlanningRun run(*bench.modules);
    const auto outcome = run.run({});
    if (outcome.result == maintenance::planning::PlanningRun::Result::Done)
        return true;
    state.SkipWithError(outcome.error.toStdString().c_str());
    return false;
}

// The run over a plan already made, as a user runs it again: the old plan's
// rows go and the new ones are written. The plan the run leaves is kept
// aside for the floor.
void BM_TotalRun(benchmark::State &state)
{
    BenchDatabase &bench = database();
    if (!runPlanning(bench, state))
        return;
    for (auto _ : state) {
        if (!runPlanning(bench, state))
            break;
    }
    bench::RawSqlite raw(bench.file);
    raw.exec("DROP TABLE IF EXISTS \"PlanLeft\"");
    raw.exec("CREATE TABLE \"PlanLeft\" AS SELECT * FROM \"Plan\"");
    bench.planRows = bench.connection.scalar(u"SELECT COUNT(*) FROM Plan"_s).toLongLong();
    state.counters["machines"] = machineCount();
    state.counters["rows"] = double(bench.planRows);
}

// The floor: the old plan's rows deleted and the rows the run left
// bulk-inserted in one set-based statement into the program's Plan table
// with its indexes, in one transaction; then the table is checked to hold
// exactly the run's rows.
void BM_TotalRun_BulkInsert(benchmark::State &state)
{
    BenchDatabase &bench = database();
    if (bench.planRows == 0) {
        state.SkipWithError("runs after BM_TotalRun, whose plan it writes again");
        return;
    }
    bench::RawSqlite raw(bench.file);
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("DELETE FROM \"Plan\"");
        raw.exec("INSERT INTO \"Plan\" SELECT * FROM \"PlanLeft\"");
        raw.exec("COMMIT");
    }
    sqlite3_stmt *differing = raw.prepare(
        "SELECT (SELECT COUNT(*) FROM (SELECT * FROM \"Plan\" EXCEPT SELECT * FROM "
        "\"PlanLeft\")) + (SELECT COUNT(*) FROM (SELECT * FROM \"PlanLeft\" EXCEPT SELECT * "
        "FROM \"Plan\")) + ABS((SELECT COUNT(*) FROM \"Plan\") - ?)");
    sqlite3_bind_int64(differing, 1, bench.planRows);
    const bool same =
        sqlite3_step(differing) == SQLITE_ROW && sqlite3_column_int64(differing, 0) == 0;
    sqlite3_finalize(differing);
    if (!same)
        state.SkipWithError("the floor left other plan rows than the run");
    state.counters["rows"] = double(bench.planRows);
}

} // namespace

BENCHMARK(BM_TotalRun)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TotalRun_BulkInsert)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
