// The capacity planning run over 1,000 operation types, 5,000 machines (each
// with its available time on the 20 working days of the horizon) and 200,000
// unfinished operations, beside the floor of the same run: the raw grouped
// sums of the same rows straight from SQLite. The same on PostgreSQL (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file), the
// sums through libpq.
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "SeededPostgres.h"

#include "jobs/capacity/CapacityPlanning.h"

#include <QDate>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int typeCount = 1000;
constexpr int machineCount = 5000;
constexpr int operationCount = 200000;
constexpr int operationsPerRow = 4;
constexpr int reportCount = 50000;
constexpr int dayCount = 20;
const QDate today(2025, 3, 3);

std::string typeCode(int i)
{
    return bench::numberedCode('T', i % typeCount, 4);
}

const QStringList tables{u"Param"_s,   u"TypyOperaci"_s, u"OperStroje"_s, u"StrDispCas"_s,
                         u"OperDny"_s, u"OperMes"_s,     u"ZakR"_s,       u"ZakOp"_s,
                         u"ZakVyk"_s,  u"ZakH"_s,        u"KalPrac"_s};

struct Database
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"capacity.db"_s);
    core::db::Connection connection{u"NxDbBenchCapacity"_s};

    Database()
    {
        bench::openWithTables(connection, file, tables);
        connection.exec(u"INSERT INTO Param (ZakUco, PocPracDnuPlanZak) VALUES ('202503', 20)"_s);
        // The rows go in through SQLite's own interface while the program's
        // connection is closed.
        connection.close();
        bench::seedRows(file, "TypyOperaci",
                        "INSERT INTO TypyOperaci (Typ, Nazev, DenKapacita) VALUES (?, ?, 8)",
                        typeCount, [](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, typeCode(i));
                            bench::bindText(insert, 2, "Operace " + std::to_string(i));
                        });
        // Every machine serves two types at half of its time.
        bench::seedRows(
            file, "OperStroje",
            "INSERT INTO OperStroje (TypOp, IDstroje, ProcDispCasStrNaOp) "
            "VALUES (?, ?, 50)",
            2 * machineCount, [](sqlite3_stmt *insert, int i) {
                bench::bindText(insert, 1, typeCode(i % machineCount + i / machineCount));
                bench::bindText(insert, 2, bench::numberedCode('M', i % machineCount, 5));
            });
        bench::seedRows(file, "StrDispCas",
                        "INSERT INTO StrDispCas (EvidCisStroje, VyrDat, DispCas) "
                        "VALUES (?, ?, '07:30:00.000')",
                        machineCount * dayCount, [](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, bench::numberedCode('M', i / dayCount, 5));
                            bench::bindText(
                                insert, 2,
                                today.addDays(i % dayCount).toString(Qt::ISODate).toStdString());
                        });
        bench::seedRows(file, "ZakR",
                        "INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs) VALUES (?, 1, ?, 2)",
                        operationCount / operationsPerRow, [](sqlite3_stmt *insert, int i) {
                            sqlite3_bind_int(insert, 1, i + 1);
                            bench::bindText(insert, 2, "V" + std::to_string(i + 1));
                        });
        bench::seedRows(file, "ZakOp",
                        "INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin, RealHodin, "
                        "JeKon) VALUES (?, ?, ?, ?, 1.5, 0.5, 0)",
                        operationCount, [](sqlite3_stmt *insert, int i) {
                            const int row = i / operationsPerRow + 1;
                            sqlite3_bind_int(insert, 1, row);
                            bench::bindText(insert, 2, "V" + std::to_string(row));
                            sqlite3_bind_int(insert, 3, i % operationsPerRow + 1);
                            bench::bindText(insert, 4, typeCode(i));
                        });
        bench::seedRows(file, "ZakVyk",
                        "INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, OsobniCislo, Datum, "
                        "Uco, Hodin) VALUES (?, ?, 1, 'T0000', 11, ?, '202503', 0.5)",
                        reportCount, [](sqlite3_stmt *insert, int i) {
                            const int row = i % (operationCount / operationsPerRow) + 1;
                            sqlite3_bind_int(insert, 1, row);
                            bench::bindText(insert, 2, "V" + std::to_string(row));
                            bench::bindText(
                                insert, 3,
                                today.addDays(i % dayCount).toString(Qt::ISODate).toStdString()
                                    + "T00:00:00.000");
                        });
        bench::openFile(connection, file);
    }
};

Database &database()
{
    static Database db;
    return db;
}

// Floor: the sums the run makes, as grouped statements over the same rows.
void BM_RawGroupedSums(benchmark::State &state)
{
    const bench::RawSqlite raw(database().file);
    const std::string last = today.addDays(dayCount - 1).toString(Qt::ISODate).toStdString();
    const std::vector<std::string> sums = {
        "SELECT O.TypOp, D.VyrDat, SUM(ROUND(O.ProcDispCasStrNaOp / 100.0 * 7.5, 2)) FROM "
        "OperStroje O JOIN StrDispCas D ON D.EvidCisStroje = O.IDstroje WHERE D.VyrDat >= "
        "'2025-03-01' AND D.VyrDat <= '"
            + last + "' GROUP BY O.TypOp, D.VyrDat",
        "SELECT O.TypOp, SUM(O.PlanHodin * COALESCE(R.PocetKs, 0) - O.RealHodin) FROM ZakOp O "
        "LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND R.CisVykres = O.CisVykres WHERE O.JeKon = 0 "
        "GROUP BY O.TypOp",
        "SELECT substr(V.Datum, 1, 10), O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON "
        "O.CisZak = V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp GROUP BY 1, 2"};
    for (auto _ : state)
        for (const std::string &sql : sums) {
            sqlite3_stmt *statement = raw.prepare(sql);
            while (sqlite3_step(statement) == SQLITE_ROW) { }
            sqlite3_finalize(statement);
        }
}
BENCHMARK(BM_RawGroupedSums)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// Floor on PostgreSQL: the same sums through libpq (the dates' day and the
// rounding in the server's own terms).
void BM_CapacityPlanningRun_Pg_Raw(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const std::string last = today.addDays(dayCount - 1).toString(Qt::ISODate).toStdString();
    const std::vector<std::string> sums = {
        "SELECT O.TypOp, D.VyrDat, SUM(ROUND((O.ProcDispCasStrNaOp / 100.0 * 7.5)::numeric, 2)) "
        "FROM OperStroje O JOIN StrDispCas D ON D.EvidCisStroje = O.IDstroje WHERE D.VyrDat >= "
        "'2025-03-01' AND D.VyrDat <= '"
            + last + "' GROUP BY O.TypOp, D.VyrDat",
        "SELECT O.TypOp, SUM(O.PlanHodin * COALESCE(R.PocetKs, 0) - O.RealHodin) FROM ZakOp O "
        "LEFT JOIN ZakR R ON R.CisZak = O.CisZak AND R.CisVykres = O.CisVykres WHERE O.JeKon = "
        "false GROUP BY O.TypOp",
        "SELECT CAST(V.Datum AS date), O.TypOp, SUM(V.Hodin) FROM ZakVyk V JOIN ZakOp O ON "
        "O.CisZak = V.CisZak AND O.CisVykres = V.CisVykres AND O.Por = V.PorOp GROUP BY 1, 2"};
    for (auto _ : state)
        for (const std::string &sql : sums)
            benchmark::DoNotOptimize(PQntuples(pg->raw->query(sql).get()));
}
BENCHMARK(BM_CapacityPlanningRun_Pg_Raw)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// "Plánovat": the whole run in its one transaction (the run gives the same
// figures each time, so every repetition does the same work).
void capacityPlanningRun(benchmark::State &state, core::db::Connection &connection)
{
    jobs::capacity::CapacityPlanning planning(connection);
    for (auto _ : state)
        planning.run({.today = today, .horizonEnd = today.addDays(dayCount - 1), .closing = false});
    state.counters["types"] = typeCount;
    state.counters["machines"] = machineCount;
    state.counters["operations"] = operationCount;
}

void BM_CapacityPlanningRun(benchmark::State &state)
{
    capacityPlanningRun(state, database().connection);
}
BENCHMARK(BM_CapacityPlanningRun)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_CapacityPlanningRun_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        capacityPlanningRun(state, pg->connection);
}
BENCHMARK(BM_CapacityPlanningRun_Pg)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

} // namespace

#include "BenchMain.h"

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
