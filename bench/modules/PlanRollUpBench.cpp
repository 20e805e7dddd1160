// The worker roll-up of the whole plan (TDMplan::qPocPrac) over 20,000 plan
// rows with 60,000 planned workers on SQLite, beside its floors in the same
// run: the same statement through the SQLite C API (*_Raw). The keys compare
// by the worker key's collation so the key's index serves the look-ups; the
// same statement comparing byte by byte finds no index and took minutes.
#include "core/db/Connection.h"
#include "core/db/IcuCollations.h"
#include "core/log/VypisLog.h"
#include "core/modules/plan/WorkerRollUp.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <stdexcept>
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
    sqlite3 *raw = nullptr;

    BenchDatabase()
    {
        db::ConnectionParams params;
        params.database = file;
        connection.open(params);
        log::VypisLog log;
        for (const QString &name : {u"Plan"_s, u"PlanPrac"_s})
            schema::TableDesigner(connection, *schema::findTable(name), schema::allTables(), log)
                .makeTable();
        sqlite3_open(file.toUtf8().constData(), &raw);
        db::registerSqliteCollations(raw);
        fill();
    }
    ~BenchDatabase() { sqlite3_close(raw); }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    sqlite3_stmt *prepare(const std::string &sql) const
    {
        sqlite3_stmt *statement = nullptr;
        if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(raw));
        return statement;
    }

    void exec(const std::string &sql) const
    {
        char *error = nullptr;
        if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            const std::string text = error;
            sqlite3_free(error);
            throw std::runtime_error(text);
        }
    }

    // Machine M0000..M0999, 20 kinds each, PC 1; three workers a row.
    void fill() const
    {
        exec("BEGIN");
        sqlite3_stmt *plan = prepare("INSERT INTO \"Plan\" (\"EvidCisloStroje\", \"Nazev\", "
                                     "\"DruhUdrzby\", \"PC\") VALUES (?, 'Lis', ?, 1)");
        sqlite3_stmt *worker =
            prepare("INSERT INTO \"PlanPrac\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodProfs\", "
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
        exec("COMMIT");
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
        database().exec(sql);
}

BENCHMARK(BM_qPocPrac)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_qPocPrac_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
