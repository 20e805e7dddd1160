// The two-level cost summary of performed maintenance ("Náklady - sumáře" by
// machine, then maintenance kind; maintenance::performed::CostSummary) over
// 1,000,000 records on SQLite: the program's query opened and read to its
// last row with its calculated columns. Beside it, in the same run, its
// floor: the same GROUP BY with the same sums run raw through the C API and
// stepped to its end; each checked to give the groups the program gives.
// The same on PostgreSQL (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same statement prepared through
// libpq and read to its end (*_Pg_Floor).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "core/data/QueryDataset.h"
#include "core/db/Connection.h"
#include "maintenance/register/CostSummary.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTemporaryDir>

#include <string>

namespace {

using namespace Qt::StringLiterals;
using maintenance::performed::CostSummary;

constexpr int records = 1'000'000;
constexpr int machines = 2'000;
constexpr int kinds = 8;

struct SummaryDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"summary.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    SummaryDatabase()
    {
        bench::openWithTables(connection, file, {u"Param"_s, u"Stroje"_s, u"Udrzby"_s});
        const core::db::ConnectionParams params = connection.params();
        connection.close();
        bench::seedRows(file, "Stroje",
                        "INSERT INTO \"Stroje\" (\"EvidCislo\", \"Nazev\") VALUES (?, ?)", machines,
                        [](sqlite3_stmt *row, int i) {
                            bench::bindText(row, 1, machine(i));
                            bench::bindText(row, 2, "Stroj " + std::to_string(i));
                        });
        bench::seedRows(
            file, "Udrzby",
            "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"NazevStroje\", \"DruhUdrzby\", "
            "\"ProfPC\", \"TypUdr\", \"Datum\", \"IntNaklady\", \"ExtNaklady\", \"MatNaklady\", "
            "\"ProstojNaklady\", \"Prostoj\", \"Trvani\", \"SumaClovHod\", \"TrvaniMinPlan\") "
            "VALUES (?, 'Stroj', ?, ?, ?, ?, 1205000, 300000, 122500, 400000, 0.5, 1.25, 2.5, 90)",
            records, [](sqlite3_stmt *row, int i) {
                bench::bindText(row, 1, machine(i % machines));
                bench::bindText(row, 2, "K" + std::to_string(i % kinds));
                sqlite3_bind_int(row, 3, i / machines + 1);
                bench::bindText(row, 4, i % 3 == 0 ? "Oprava" : "Prevence");
                bench::bindText(row, 5,
                                "20" + std::to_string(15 + i % 10) + "-0"
                                    + std::to_string(1 + i % 9) + "-15T00:00:00");
            });
        bench::RawSqlite(file).exec("ANALYZE");
        connection.open(params);
    }

    static std::string machine(int i) { return bench::numberedCode('M', i, 5); }
};

SummaryDatabase &database()
{
    static SummaryDatabase made;
    return made;
}

const CostSummary::Choice choice{1, 2};
const CostSummary::Period period{QDate(2016, 1, 1), QDate(2023, 12, 31)};

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres made(database().file, {u"Param"_s, u"Stroje"_s, u"Udrzby"_s}, {});
    return made;
}

// The groups the program's summary gives on connection.
int summaryGroups(core::db::Connection &connection)
{
    auto query = CostSummary(connection).query(choice, period, {});
    query->open();
    query->last();
    return query->recordCount();
}

void summary(benchmark::State &state, core::db::Connection &connection)
{
    CostSummary summary(connection);
    int rows = 0;
    for (auto _ : state) {
        auto query = summary.query(choice, period, {});
        query->open();
        query->last();
        rows = query->recordCount();
        benchmark::DoNotOptimize((*query)[u"ProcOpr1"_s].asFloat());
    }
    state.counters["groups"] = rows;
}

void BM_TwoLevelSummary(benchmark::State &state)
{
    summary(state, database().connection);
}

// The same statement, raw.
void BM_TwoLevelSummary_Floor(benchmark::State &state)
{
    SummaryDatabase &db = database();
    bench::RawSqlite raw(db.file);
    QString sql = CostSummary::statement(CostSummary::grouping(choice), {});
    sqlite3_stmt *statement = raw.prepare(sql.toStdString());
    int rows = 0;
    for (auto _ : state) {
        bench::bindText(statement, 1, "2016-01-01T00:00:00");
        bench::bindText(statement, 2, "2024-01-01T00:00:00");
        rows = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            benchmark::DoNotOptimize(sqlite3_column_double(statement, 2));
            ++rows;
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    if (rows != summaryGroups(db.connection))
        state.SkipWithError("the floor gave other groups than the program");
    state.counters["groups"] = rows;
}

void BM_TwoLevelSummary_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        summary(state, pg->connection);
}

// The same statement prepared through libpq, its places numbered as the
// server names them, every group's sums read as text.
void BM_TwoLevelSummary_Pg_Floor(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    QString sql = CostSummary::statement(CostSummary::grouping(choice), {});
    for (int place = 1; sql.contains(u'?'); ++place)
        sql.replace(sql.indexOf(u'?'), 1, u"$"_s + QString::number(place));
    pg->raw->prepare("summary", sql.toStdString());
    int rows = 0;
    for (auto _ : state) {
        const bench::RawPostgres::Result read =
            pg->raw->execPrepared("summary", {"2016-01-01T00:00:00", "2024-01-01T00:00:00"});
        rows = PQntuples(read.get());
        for (int r = 0; r < rows; ++r)
            benchmark::DoNotOptimize(PQgetvalue(read.get(), r, 2));
    }
    pg->raw->exec("DEALLOCATE summary");
    if (rows != summaryGroups(pg->connection))
        state.SkipWithError("the floor gave other groups than the program");
    state.counters["groups"] = rows;
}

BENCHMARK(BM_TwoLevelSummary)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwoLevelSummary_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwoLevelSummary_Pg)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_TwoLevelSummary_Pg_Floor)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
