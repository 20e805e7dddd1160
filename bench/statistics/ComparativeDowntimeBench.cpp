// The comparative downtime import of 100,000 file lines (1,000 cost centres
// of one machine each over 100 months) beside one set-based INSERT ... SELECT
// of the same rows, and the mobile terminal export over 1,000,000 stock rows
// beside a raw read of the same rows, each pair in the same run.
#include "BenchMain.h"
#include "ProgramDatabase.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "reporting/exports/TerminalExport.h"
#include "statistics/comparative/ComparativeDowntimeFile.h"
#include "statistics/comparative/ComparativeDowntimeImport.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int centreCount = 1000;
constexpr int monthCount = 100;
constexpr int materialCount = 1000;
constexpr int storeCount = 1000; // 1,000,000 stock rows

const QString numbers =
    u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "_s;

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"comparative.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    QByteArray csv;

    BenchDatabase()
    {
        bench::openWithTables(connection, file,
                              {u"Stroje"_s, u"NaklStrediska"_s, u"SrovProstoj"_s, u"SkladStav"_s,
                               u"MatCis"_s, u"CisSklad"_s, u"CisSklUmist"_s, u"SkladStavUmist"_s,
                               u"SkladRights"_s, u"Uis"_s});
        core::db::Transaction seed(connection);
        connection.exec(numbers
                            + u"INSERT INTO NaklStrediska (Kod, Nazev) "
                              u"SELECT printf('K%04d', i), 'Středisko' FROM n"_s,
                        {centreCount});
        connection.exec(numbers
                            + u"INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko) "
                              u"SELECT printf('M%04d', i), 'Stroj', printf('K%04d', i) FROM n"_s,
                        {centreCount});
        // The file's lines as a table too: the floor inserts them set-based.
        connection.exec(u"CREATE TABLE SrovStage (Kod VARCHAR(15), Rok INTEGER, Mesic INTEGER, "
                        u"Mins INTEGER, VyrMins INTEGER)"_s);
        connection.exec(numbers
                            + u"INSERT INTO SrovStage SELECT printf('K%04d', i % ?), "
                              u"2000 + (i / ?) / 12, 1 + (i / ?) % 12, i % 500, 28800 FROM n"_s,
                        {centreCount * monthCount, centreCount, centreCount, centreCount});
        csv = "Kod;Obdobi;Min;VyrMin;Hod;VyrHod\r\n";
        auto lines = connection.select(u"SELECT Kod, Rok, Mesic, Mins, VyrMins FROM SrovStage"_s);
        while (lines->next())
            csv += u"%1;%2%3;%4;%5;;\r\n"_s.arg(lines->value(0).toString())
                       .arg(lines->value(1).toInt())
                       .arg(lines->value(2).toInt(), 2, 10, QChar(u'0'))
                       .arg(lines->value(3).toInt())
                       .arg(lines->value(4).toInt())
                       .toLatin1();

        connection.exec(numbers
                            + u"INSERT INTO MatCis (KodMat, NazevMat, Jednotka, Mnozstvi) "
                              u"SELECT printf('MAT%05d', i), 'Materiál', 'ks', i * 0.5 FROM n"_s,
                        {materialCount * 2}); // half of them without stock
        connection.exec(numbers
                            + u"INSERT INTO CisSklad (Cislo, Nazev, JednaLokaceCisSkl) "
                              u"SELECT printf('S%04d', i), 'Sklad', i % 2 FROM n"_s,
                        {storeCount});
        connection.exec(numbers
                            + u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) "
                              u"SELECT printf('MAT%05d', i % ?), printf('S%04d', i / ?), "
                              u"(i % 17) * 0.25 FROM n"_s,
                        {materialCount * storeCount, materialCount, materialCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

void clearComparative(BenchDatabase &db)
{
    db.connection.exec(u"DELETE FROM SrovProstoj"_s);
}

void BM_ComparativeImport_100kLines(benchmark::State &state)
{
    BenchDatabase &db = database();
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearComparative(db);
        state.ResumeTiming();
        const auto rows = statistics::comparative::ComparativeDowntimeFile::parse(db.csv);
        written =
            statistics::comparative::ComparativeDowntimeImport(db.connection).run(rows).inserted;
    }
    state.counters["rows"] = written;
}

// Floor: the same rows in one INSERT ... SELECT from a table that already
// holds the file's lines, in one transaction.
void BM_ComparativeImport_InsertSelectFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    for (auto _ : state) {
        state.PauseTiming();
        clearComparative(db);
        state.ResumeTiming();
        core::db::Transaction write(db.connection);
        db.connection.exec(
            u"INSERT INTO SrovProstoj (EvidCislo, Rok, Mesic, SrovProstojMin, VyrobniCasMin, "
            u"SrovProstojHod, VyrobniCasHod) SELECT s.EvidCislo, g.Rok, g.Mesic, g.Mins, "
            u"g.VyrMins, "
            u"g.Mins / 60.0, g.VyrMins / 60.0 FROM SrovStage g JOIN Stroje s ON s.NaklStredisko = "
            u"g.Kod"_s);
        write.commit();
    }
    state.counters["rows"] = db.connection.scalar(u"SELECT COUNT(*) FROM SrovProstoj"_s).toDouble();
}

void BM_TerminalExport_1MStockRows(benchmark::State &state)
{
    BenchDatabase &db = database();
    QTemporaryDir out;
    for (auto _ : state)
        benchmark::DoNotOptimize(reporting::TerminalExport(db.connection).write(out.path()));
}

// Floor: the stock rows with their material read raw, every value touched.
void BM_TerminalExport_RawReadFloor(benchmark::State &state)
{
    BenchDatabase &db = database();
    for (auto _ : state) {
        auto read = db.connection.select(
            u"SELECT s.KodMat, m.NazevMat, m.Jednotka, s.Mnozstvi, s.CisSklad, m.Specifikace, "
            u"m.JinyKodMat FROM SkladStav s LEFT JOIN MatCis m ON m.KodMat = s.KodMat "
            u"ORDER BY s.KodMat, s.CisSklad"_s);
        qsizetype size = 0;
        while (read->next())
            for (int i = 0; i < 7; ++i)
                size += read->value(i).toString().size();
        benchmark::DoNotOptimize(size);
    }
}

BENCHMARK(BM_ComparativeImport_100kLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComparativeImport_InsertSelectFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TerminalExport_1MStockRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TerminalExport_RawReadFloor)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
