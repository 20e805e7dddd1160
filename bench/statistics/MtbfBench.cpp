// Machine-mode MTBF over 1,000 machines with a year of available time each
// (365,000 day rows) and 100,000 downtime rows, through the program's engine
// (every day's failure time and count recomputed and written where it
// changed, the sums per machine read): as a rerun, and with every day row to
// write,
// beside its floor in the same run: the same day totals written by one
// set-based UPDATE and the same sums read by one grouped SELECT, in one
// transaction on the program's connection. Both run on PostgreSQL too
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), the floor there the same statements sent at once through libpq,
// checked to leave the same day totals and machines as the program.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "statistics/mtbf/MtbfByMachine.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000;
constexpr int stopCount = 100'000;
const QDate first(2024, 1, 1);
const QDate last(2024, 12, 30);

QString machineNumber(int i)
{
    return u"M%1"_s.arg(i, 5, 10, QChar(u'0'));
}

const QStringList tables{u"Stroje"_s, u"StrDispCas"_s, u"StrSledPro"_s, u"Typ3"_s,
                         u"BodyOdstavky"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"mtbf.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        core::db::Transaction seed(connection);
        for (int m = 0; m < machineCount; ++m) {
            connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)"_s,
                            {machineNumber(m), u"Stroj %1"_s.arg(m)});
            for (QDate day = first; day <= last; day = day.addDays(1))
                connection.exec(
                    u"INSERT INTO StrDispCas (EvidCisStroje, VyrDat, DispCas) VALUES (?, ?, ?)"_s,
                    {machineNumber(m), day, QTime(16, 0)});
        }
        for (int i = 0; i < stopCount; ++i) {
            const QTime start = QTime(6, 0).addSecs((i % 7) * 3600);
            connection.exec(u"INSERT INTO StrSledPro (EvidCisStroje, VyrDat, CasProstOd, "
                            u"CasProstDo, TypProstoje, JePorucha, DelkaProstoje) "
                            u"VALUES (?, ?, ?, ?, 'P', ?, ?)"_s,
                            {machineNumber(i % machineCount), first.addDays(i / machineCount * 3),
                             start, start.addSecs(1800), i % 5 != 0, QTime(0, 30)});
        }
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

// What a run left: its machines' rows and the failures its day totals count.
struct Left
{
    std::size_t machines = 0;
    qint64 failures = -1;
};

// The machine-mode run on a connection, each round; with every day's stored
// totals made wrong beforehand (untimed) when allDays, so that every day row
// is written.
Left mtbfByMachine(benchmark::State &state, core::db::Connection &connection, bool allDays)
{
    const auto machines = statistics::mtbf::machinesOf(connection);
    Left left;
    for (auto _ : state) {
        if (allDays) {
            state.PauseTiming();
            connection.exec(u"UPDATE StrDispCas SET PocPoruch = 99"_s);
            state.ResumeTiming();
        }
        left.machines =
            statistics::mtbf::MtbfByMachine(connection).compute(machines, first, last)->rows.size();
    }
    left.failures = connection.scalar(u"SELECT SUM(PocPoruch) FROM StrDispCas"_s).toLongLong();
    state.counters["machines"] = double(left.machines);
    return left;
}

void BM_MtbfByMachine(benchmark::State &state)
{
    mtbfByMachine(state, database().connection, false);
}

void BM_MtbfByMachine_AllDaysWritten(benchmark::State &state)
{
    mtbfByMachine(state, database().connection, true);
}

// Floor: the failure rows summed per machine and day by one grouped query,
// every day of the range reset and the sums written by one UPDATE … FROM (the
// continuation rule left out), the sums per machine read grouped.
void BM_MtbfByMachine_SetFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        core::db::Transaction t(db.connection);
        db.connection.exec(u"DROP TABLE IF EXISTS temp.daysums"_s);
        db.connection.exec(
            u"CREATE TEMP TABLE daysums AS SELECT EvidCisStroje AS m, VyrDat AS d, "
            u"TIME(SUM(JULIANDAY('2000-01-01 ' || DelkaProstoje) - JULIANDAY('2000-01-01')) "
            u"+ JULIANDAY('2000-01-01')) AS t, COUNT(*) AS c FROM StrSledPro "
            u"WHERE JePorucha AND VyrDat >= ? AND VyrDat <= ? GROUP BY EvidCisStroje, VyrDat"_s,
            {first, last});
        db.connection.exec(u"UPDATE StrDispCas SET CasPoruch = '00:00:00', PocPoruch = 0 "
                           u"WHERE VyrDat >= ? AND VyrDat <= ?"_s,
                           {first, last});
        db.connection.exec(u"UPDATE StrDispCas SET CasPoruch = s.t, PocPoruch = s.c FROM daysums s "
                           u"WHERE s.m = StrDispCas.EvidCisStroje AND s.d = StrDispCas.VyrDat"_s);
        auto sums =
            db.connection.select(u"SELECT EvidCisStroje, COUNT(*), SUM(PocPoruch) FROM StrDispCas "
                                 u"WHERE VyrDat >= ? AND VyrDat <= ? GROUP BY EvidCisStroje"_s,
                                 {first, last});
        rows = 0;
        while (sums->next())
            ++rows;
        t.commit();
    }
    state.counters["machines"] = double(rows);
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, {});
    return instance;
}

// What the program's runs on PostgreSQL left, for the floors to compare with.
Left leftOnPostgres;

void BM_MtbfByMachine_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        leftOnPostgres = mtbfByMachine(state, pg->connection, false);
}

void BM_MtbfByMachine_AllDaysWritten_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        leftOnPostgres = mtbfByMachine(state, pg->connection, true);
}

// Floor on PostgreSQL: every day's failure time and count summed by one
// grouped query and written by one UPDATE … FROM where they differ from the
// stored ones, as the program writes only the days that changed (so a rerun
// writes nothing, and every day when all are wrong), then the sums per
// machine read grouped; sent at once in one transaction. With every day's
// totals made wrong beforehand (untimed) when allDays, as its case does.
// Checked to leave the failures the program's day totals count and to read
// its machines.
void timeSetFloorOnPostgres(benchmark::State &state, bool allDays)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    const std::string binary = core::db::collationName(core::db::Collation::Binary).toStdString();
    const std::string range = "VyrDat >= '" + first.toString(Qt::ISODate).toStdString()
        + "' AND VyrDat <= '" + last.toString(Qt::ISODate).toStdString() + "'";
    // Machine numbers compared byte by byte (the program looks each machine
    // up by its own number), the rows to write found again by their place.
    const std::string exact = " COLLATE " + binary;
    const std::string script =
        "BEGIN; UPDATE StrDispCas d SET CasPoruch = n.t, PocPoruch = n.c FROM (SELECT a.ctid "
        "AS place, COALESCE(s.t, TIME '00:00') AS t, COALESCE(s.c, 0) AS c, a.CasPoruch AS "
        "was, a.PocPoruch AS wasCount FROM StrDispCas a LEFT JOIN (SELECT EvidCisStroje"
        + exact
        + " AS m, VyrDat AS day, SUM(DelkaProstoje - TIME '00:00')::time AS t, COUNT(*) AS c "
          "FROM StrSledPro WHERE JePorucha AND "
        + range + " GROUP BY 1, 2) s ON s.m = a.EvidCisStroje" + exact
        + " AND s.day = a.VyrDat WHERE a." + range
        + ") n WHERE d.ctid = n.place AND (n.was IS DISTINCT FROM n.t OR n.wasCount IS "
          "DISTINCT FROM n.c); SELECT EvidCisStroje"
        + exact + ", COUNT(*), SUM(PocPoruch) FROM StrDispCas WHERE " + range
        + " GROUP BY 1; COMMIT";
    Left left;
    for (auto _ : state) {
        if (allDays) {
            state.PauseTiming();
            pg->raw->exec("UPDATE StrDispCas SET PocPoruch = 99");
            state.ResumeTiming();
        }
        const std::vector<bench::RawPostgres::Result> answers = bench::runScript(*pg->raw, script);
        const PGresult *sums = bench::rowsOf(answers);
        left = {std::size_t(PQntuples(sums)), 0};
        for (int row = 0; row < PQntuples(sums); ++row)
            left.failures += std::stoll(PQgetvalue(sums, row, 2));
    }
    if (left.machines != leftOnPostgres.machines || left.failures != leftOnPostgres.failures)
        state.SkipWithError("the floor left other day totals or machines than the program");
    state.counters["machines"] = double(left.machines);
}

void BM_MtbfByMachine_Pg_SetFloor(benchmark::State &state)
{
    timeSetFloorOnPostgres(state, false);
}

void BM_MtbfByMachine_AllDaysWritten_Pg_SetFloor(benchmark::State &state)
{
    timeSetFloorOnPostgres(state, true);
}

BENCHMARK(BM_MtbfByMachine)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_AllDaysWritten)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_SetFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_Pg_SetFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_AllDaysWritten_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_MtbfByMachine_AllDaysWritten_Pg_SetFloor)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
