// The bulk creation of repair-type links: 100 level-1 × 100 level-2 types
// ticked, 10,000 pairs appended through the link dataset in one save scope
// (maintenance::repairtypes::RepairTypeLinks, each pair looked for first), on
// SQLite. Beside it, in the same run, its floor: the same 10,000 rows
// inserted through one prepared statement of the SQLite C API in one
// transaction (*_Raw). The same on PostgreSQL (*_Pg, the server of
// VELMARIS_TEST_PG, the tables copied from the SQLite file), each iteration
// put back outside the timing, beside the rows it wrote written again
// through libpq in one round trip (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDM2.h"
#include "maintenance/repairtypes/RepairTypeLinks.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int typesPerLevel = 100;

QString code(char level, int n)
{
    return QString(QLatin1Char(level)) + QString::number(n).rightJustified(4, u'0');
}

const QStringList tables{u"Uis"_s,       u"Param"_s,      u"TypOpr1"_s, u"TypOpr2"_s,
                         u"TypOpr3"_s,   u"TypOpr4"_s,    u"TypOpr5"_s, u"TypOpr6"_s,
                         u"TypOpr1v2"_s, u"TypOpr1v2v3"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"links.sqlite"_s);
    db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;
    QStringList level1;
    QStringList level2;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        raw.emplace(file);
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
        for (int n = 0; n < typesPerLevel; ++n) {
            level1 << code('A', n);
            level2 << code('B', n);
        }
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    void reset() const { raw->exec("DELETE FROM \"TypOpr1v2\""); }
};

BenchDatabase &database()
{
    static BenchDatabase bench;
    return bench;
}

// The program's modules on a connection, as the links' screen uses them.
struct Program
{
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    data::DataModules dataModules;

    explicit Program(db::Connection &connection)
        : dataModules(data::DataContext{connection, prompt,
                                        data::DatasetFilter::compiler(connection.dialect(), clock),
                                        schema::findTable, &clock})
    {
        modules::registerCoreModules(dataModules);
    }
};

void BM_RepairTypeLinks(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    Program program(bench.connection);
    maintenance::repairtypes::RepairTypeLinks links(program.dataModules.get<modules::TDM2>());
    for (auto _ : state) {
        if (links.create({bench.level1, bench.level2}) != typesPerLevel * typesPerLevel)
            state.SkipWithError("not every pair appended");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}

void BM_RepairTypeLinks_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    bench.reset();
    sqlite3_stmt *insert =
        bench.raw->prepare("INSERT INTO \"TypOpr1v2\" (\"TypOpr1\", \"TypOpr2\") VALUES (?, ?)");
    std::vector<std::string> level1;
    std::vector<std::string> level2;
    for (const QString &each : bench.level1)
        level1.push_back(each.toStdString());
    for (const QString &each : bench.level2)
        level2.push_back(each.toStdString());
    for (auto _ : state) {
        bench.raw->exec("BEGIN");
        for (const std::string &typ1 : level1)
            for (const std::string &typ2 : level2) {
                sqlite3_bind_text(insert, 1, typ1.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 2, typ2.c_str(), -1, SQLITE_STATIC);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
    sqlite3_finalize(insert);
}

BENCHMARK(BM_RepairTypeLinks)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairTypeLinks_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {{"TypOpr1v2", ""}});
    return instance;
}

void BM_RepairTypeLinks_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    BenchDatabase &bench = database();
    Program program(pg->connection);
    maintenance::repairtypes::RepairTypeLinks links(program.dataModules.get<modules::TDM2>());
    int appended = 0;
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            appended = links.create({bench.level1, bench.level2});
            return std::nullopt;
        },
        [&appended] { return appended == typesPerLevel * typesPerLevel; },
        "not every pair appended");
}

// The floor on PostgreSQL: the 10,000 rows the program wrote, inserted again
// by a prepared statement in one transaction sent at once.
void BM_RepairTypeLinks_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_RepairTypeLinks_Pg");
}

BENCHMARK(BM_RepairTypeLinks_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RepairTypeLinks_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
