// The worker roll-up of the whole plan (TDMplan::qPocPrac) over 20,000 plan
// rows with 60,000 planned workers on SQLite, beside its floors in the same
// run: the same statement through the SQLite C API (*_Raw). The keys compare
// by the worker key's collation so the key's index serves the look-ups; the
// same statement comparing byte by byte finds no index and took minutes.
// The same on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), the floor the program's PostgreSQL statement
// through libpq, checked to leave the plan's rows as the program does.
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "core/modules/plan/WorkerRollUp.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int planRows = 20000;
constexpr int workersPerRow = 3;
constexpr int kinds = 20;

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"plan.sqlite"_s);
    db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, QStringList{u"Plan"_s, u"PlanPrac"_s});
        raw.emplace(file);
        fill();
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    // Machine M0000..M0999, 20 kinds each, PC 1; three workers a row.
    void fill() const
    {
        raw->exec("BEGIN");
        sqlite3_stmt *plan = raw->prepare("INSERT INTO \"Plan\" (\"EvidCisloStroje\", \"Nazev\", "
                                          "\"DruhUdrzby\", \"PC\") VALUES (?, 'Lis', ?, 1)");
        sqlite3_stmt *worker = raw->prepare(
            "INSERT INTO \"PlanPrac\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodProfs\", "
            "\"OsobniCislo\", \"Hodiny\") VALUES (?, ?, 1, 'EL', ?, 1.25)");
        for (int row = 0; row < planRows; ++row) {
            const std::string machine = "M" + std::to_string(1000 + row / kinds).substr(1);
            const std::string kind = "Druh " + std::to_string(row % kinds);
            sqlite3_bind_text(plan, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(plan, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(plan);
            sqlite3_reset(plan);
            for (int w = 0; w < workersPerRow; ++w) {
                sqlite3_bind_text(worker, 1, machine.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(worker, 2, kind.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(worker, 3, row * workersPerRow + w);
                sqlite3_step(worker);
                sqlite3_reset(worker);
            }
        }
        sqlite3_finalize(plan);
        sqlite3_finalize(worker);
        raw->exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

modules::plan::WorkerRollUp &rollUp()
{
    static modules::plan::WorkerRollUp statement(database().connection,
                                                 *schema::findTable(u"PlanPrac"_s),
                                                 modules::plan::RollUpScope::AllRows);
    return statement;
}

void BM_qPocPrac(benchmark::State &state)
{
    rollUp();
    for (auto _ : state)
        rollUp().exec();
}

void BM_qPocPrac_Raw(benchmark::State &state)
{
    const std::string sql = rollUp().sql().toStdString();
    for (auto _ : state)
        database().raw->exec(sql);
}

BENCHMARK(BM_qPocPrac)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_qPocPrac_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

const QStringList tables{u"Plan"_s, u"PlanPrac"_s};

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

modules::plan::WorkerRollUp &rollUpOnPostgres()
{
    static modules::plan::WorkerRollUp statement(postgres().connection,
                                                 *schema::findTable(u"PlanPrac"_s),
                                                 modules::plan::RollUpScope::AllRows);
    return statement;
}

// The plan's rows as they stand, as one digest.
std::string planDigest(const bench::RawPostgres &raw)
{
    return PQgetvalue(
        raw.query("SELECT md5(string_agg(t::text, ',' ORDER BY t.row_seq)) FROM plan t").get(), 0,
        0);
}

std::string leftByProgram; // the plan's digest after the program's roll-up

void BM_qPocPrac_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    rollUpOnPostgres();
    for (auto _ : state)
        rollUpOnPostgres().exec();
    leftByProgram = planDigest(*pg->raw);
}

void BM_qPocPrac_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    if (leftByProgram.empty()) {
        state.SkipWithError("runs after BM_qPocPrac_Pg, whose result it checks");
        return;
    }
    const std::string sql = rollUpOnPostgres().sql().toStdString();
    // The roll-up's columns emptied first, so the check sees what the floor
    // wrote; the dead rows of that and of the program's runs cleared, so the
    // floor meets the table as the program met it.
    pg->raw->exec("UPDATE plan SET pocprac = NULL, sumaclovhod = NULL");
    pg->raw->exec("VACUUM ANALYZE plan");
    for (auto _ : state)
        pg->raw->exec(sql);
    if (planDigest(*pg->raw) != leftByProgram)
        state.SkipWithError("the floor left other plan rows than the program");
}

BENCHMARK(BM_qPocPrac_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_qPocPrac_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
