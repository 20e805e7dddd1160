// The total planning run (PlanningRun, all machines, one transaction) over
// 10,000 machines, each with a five-level stepped series of five kinds (7,
// 28, 91, 182 and 364 days) planned for a year, run again over the plan it
// made, on the program's SQLite database through the program's connection;
// beside it, in the same run, its floor: the old plan's rows deleted and the
// rows the run left bulk-inserted into the same table in one transaction,
// checked to leave the run's rows (*_BulkInsert). The same on PostgreSQL
// (*_Pg, the server of VELMARIS_TEST_PG) over 1,000 machines, the rows
// copied from a SQLite file seeded so, the floor's rows sent by COPY.
// VELMARIS_BENCH_MACHINES sets the machines of both, up to 10,000.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "PgTableCopy.h"
#include "SeededPostgres.h"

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

#include <algorithm>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// The machines of a run: `usual`, or as many as VELMARIS_BENCH_MACHINES
// asks, at most `most`.
int machineCount(int usual, int most)
{
    const int wanted = qEnvironmentVariableIntValue("VELMARIS_BENCH_MACHINES");
    return wanted > 0 ? std::min(wanted, most) : usual;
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

// The program's data modules on a connection, as the planning run uses them.
struct Program
{
    core::FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    core::ScriptedPrompt prompt;
    std::optional<core::data::DataModules> modules;

    void open(core::db::Connection &connection)
    {
        modules.emplace(core::data::DataContext{
            connection, prompt, core::data::DatasetFilter::compiler(connection.dialect(), clock),
            core::schema::findTable, &clock});
        core::modules::registerCoreModules(*modules);
    }
};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"plan.sqlite"_s);
    core::db::Connection connection;
    int machines;
    Program program;
    qint64 planRows = 0;

    BenchDatabase(const QString &name, int count)
        : connection(name)
        , machines(count)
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
        program.open(connection);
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
                        machines, [&last](sqlite3_stmt *s, int i) {
                            bench::bindText(s, 1, bench::numberedCode('M', i, 5));
                            bench::bindText(s, 2, "B" + std::to_string(i % 50));
                            bench::bindText(s, 3, last);
                        });
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance(u"bench"_s, machineCount(10000, 10000));
    return instance;
}

// The PostgreSQL side: its own seeded file of 1,000 machines (or as many as
// VELMARIS_BENCH_MACHINES asks), copied into a database of the server, the
// program's modules on that database.
struct PostgresDatabase
{
    BenchDatabase seeded{u"bench-seed"_s, machineCount(1000, 10000)};
    bench::SeededPostgres database{seeded.file, tables, {}};
    Program program;
    qint64 planRows = 0;
    std::string planLeft; // the run's plan rows as COPY's text

    PostgresDatabase()
    {
        if (database.available())
            program.open(database.connection);
    }
};

PostgresDatabase *postgres(benchmark::State &state)
{
    static PostgresDatabase instance;
    return bench::postgresOrSkip(state, instance.database) ? &instance : nullptr;
}

bool runPlanning(Program &program, benchmark::State &state)
{
    maintenance::planning::PlanningRun run(*program.modules);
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
    if (!runPlanning(bench.program, state))
        return;
    for (auto _ : state) {
        if (!runPlanning(bench.program, state))
            break;
    }
    bench::RawSqlite raw(bench.file);
    raw.exec("DROP TABLE IF EXISTS \"PlanLeft\"");
    raw.exec("CREATE TABLE \"PlanLeft\" AS SELECT * FROM \"Plan\"");
    bench.planRows = bench.connection.scalar(u"SELECT COUNT(*) FROM Plan"_s).toLongLong();
    state.counters["machines"] = bench.machines;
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

void BM_TotalRun_Pg(benchmark::State &state)
{
    PostgresDatabase *pg = postgres(state);
    if (!pg || !runPlanning(pg->program, state))
        return;
    // The tables' statistics as the server's autovacuum takes them once the
    // first run's rows are committed: the timed run otherwise planned its
    // reads of a machine's rows on those of the empty plan the first run met,
    // and its time swung by half with when the server got round to it.
    pg->database.raw->exec("ANALYZE");
    for (auto _ : state) {
        if (!runPlanning(pg->program, state))
            break;
    }
    const bench::RawPostgres &raw = *pg->database.raw;
    raw.exec("SET client_min_messages = warning");
    raw.exec("DROP TABLE IF EXISTS planleft");
    raw.exec("CREATE TABLE planleft AS SELECT * FROM plan");
    pg->planLeft = bench::copiedOut(raw, "plan");
    pg->planRows = pg->database.connection.scalar(u"SELECT COUNT(*) FROM Plan"_s).toLongLong();
    state.counters["machines"] = pg->seeded.machines;
    state.counters["rows"] = double(pg->planRows);
}

// The floor on PostgreSQL: the old plan's rows deleted and the rows the run
// left sent by COPY into the program's plan table with its indexes and
// triggers, in one transaction, the client holding the rows as the program
// does; then the table is checked to hold exactly the run's rows.
void BM_TotalRun_Pg_BulkInsert(benchmark::State &state)
{
    PostgresDatabase *pg = postgres(state);
    if (!pg)
        return;
    if (pg->planRows == 0) {
        state.SkipWithError("runs after BM_TotalRun_Pg, whose plan it writes again");
        return;
    }
    const bench::RawPostgres &raw = *pg->database.raw;
    const std::string &rows = pg->planLeft;
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("DELETE FROM plan");
        bench::copiedIn(raw, "plan", rows);
        raw.exec("COMMIT");
    }
    if (!bench::sameRows(raw, "plan", "planleft"))
        state.SkipWithError("the floor left other plan rows than the run");
    state.counters["rows"] = double(pg->planRows);
}

} // namespace

BENCHMARK(BM_TotalRun)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TotalRun_BulkInsert)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TotalRun_Pg)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_TotalRun_Pg_BulkInsert)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
