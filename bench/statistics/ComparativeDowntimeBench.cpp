// The comparative downtime import of 100,000 file lines (1,000 cost centres
// of one machine each over 100 months) beside one set-based INSERT ... SELECT
// of the same rows, and the mobile terminal export over 1,000,000 stock rows
// beside a raw read of the same rows, each pair in the same run. Both run on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside their floors through libpq: the import's one
// INSERT … SELECT, checked to insert as many rows, and every statement of the
// export sent at once, checked to read as many stock cards as it writes.
#include "BenchMain.h"
#include "PgScript.h"
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/db/Connection.h"
#include "core/db/ResultRows.h"
#include "core/db/Transaction.h"
#include "reporting/exports/TerminalExport.h"
#include "statistics/comparative/ComparativeDowntimeFile.h"
#include "statistics/comparative/ComparativeDowntimeImport.h"

#include <QFile>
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

const QStringList tables{
    u"Stroje"_s,   u"NaklStrediska"_s, u"SrovProstoj"_s,    u"SkladStav"_s,   u"MatCis"_s,
    u"CisSklad"_s, u"CisSklUmist"_s,   u"SkladStavUmist"_s, u"SkladRights"_s, u"Uis"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"comparative.sqlite"_s);
    core::db::Connection connection{u"bench"_s};
    QByteArray csv;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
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

void clearComparative(core::db::Connection &connection)
{
    connection.exec(u"DELETE FROM SrovProstoj"_s);
}

void clearComparative(BenchDatabase &db)
{
    clearComparative(db.connection);
}

int comparativeImport(benchmark::State &state, core::db::Connection &connection)
{
    const QByteArray &csv = database().csv;
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearComparative(connection);
        state.ResumeTiming();
        const auto rows = statistics::comparative::ComparativeDowntimeFile::parse(csv);
        written = statistics::comparative::ComparativeDowntimeImport(connection).run(rows).inserted;
    }
    state.counters["rows"] = written;
    return written;
}

void BM_ComparativeImport_100kLines(benchmark::State &state)
{
    comparativeImport(state, database().connection);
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

// The lines of the stock cards' file an export wrote.
qint64 cardLines(const QTemporaryDir &out)
{
    QFile cards(out.filePath(u"KARTY.TXT"_s));
    if (!cards.open(QIODevice::ReadOnly))
        return -1;
    return cards.readAll().count('\n');
}

qint64 terminalExport(benchmark::State &state, const core::db::Connection &connection)
{
    QTemporaryDir out;
    for (auto _ : state)
        benchmark::DoNotOptimize(reporting::TerminalExport(connection).write(out.path()));
    return cardLines(out);
}

void BM_TerminalExport_1MStockRows(benchmark::State &state)
{
    terminalExport(state, database().connection);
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

// The program's tables on PostgreSQL, and beside them the file's lines as a
// table of the floor's, copied from the SQLite file's.
struct OnPostgres
{
    bench::SeededPostgres database{::database().file, tables, {}};

    OnPostgres()
    {
        if (!database.available())
            return;
        const bench::RawPostgres &raw = *database.raw;
        raw.exec("CREATE TABLE SrovStage (Kod VARCHAR(15), Rok INTEGER, Mesic INTEGER, "
                 "Mins INTEGER, VyrMins INTEGER)");
        raw.copyIn("COPY SrovStage FROM STDIN", [](const auto &send) {
            std::string lines;
            auto staged = ::database().connection.select(
                u"SELECT Kod, Rok, Mesic, Mins, VyrMins FROM SrovStage"_s);
            while (staged->next()) {
                for (int c = 0; c < 5; ++c)
                    lines += staged->value(c).toString().toStdString() + (c < 4 ? '\t' : '\n');
            }
            send(lines);
        });
        raw.exec("ANALYZE SrovStage");
    }
};

OnPostgres &onPostgres()
{
    static OnPostgres instance;
    return instance;
}

int importedOnPostgres = -1;
qint64 cardsOnPostgres = -1;

void BM_ComparativeImport_100kLines_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database))
        importedOnPostgres = comparativeImport(state, pg->connection);
}

// Floor on PostgreSQL: the same rows by one INSERT … SELECT from the table
// of the file's lines, in one transaction sent at once through libpq.
void BM_ComparativeImport_100kLines_Pg_RawInsertSelect(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database);
    if (!pg)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        clearComparative(pg->connection);
        state.ResumeTiming();
        bench::runScript(*pg->raw,
                         "BEGIN; INSERT INTO SrovProstoj (EvidCislo, Rok, Mesic, SrovProstojMin, "
                         "VyrobniCasMin, SrovProstojHod, VyrobniCasHod) SELECT s.EvidCislo, "
                         "g.Rok, g.Mesic, g.Mins, g.VyrMins, g.Mins / 60.0, g.VyrMins / 60.0 "
                         "FROM SrovStage g JOIN Stroje s ON s.NaklStredisko = g.Kod; COMMIT");
    }
    const int inserted = pg->connection.scalar(u"SELECT COUNT(*) FROM SrovProstoj"_s).toInt();
    if (inserted != importedOnPostgres)
        state.SkipWithError("the floor inserted other rows than the program");
    state.counters["rows"] = inserted;
}

void BM_TerminalExport_1MStockRows_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database))
        cardsOnPostgres = terminalExport(state, pg->connection);
}

// Floor on PostgreSQL: the export's every statement sent at once through
// libpq, every value of their rows read; the materials without stock by an
// anti-join, the plain way to the same rows (the stock's codes that are
// not null are the ones a NOT IN of them excludes).
void BM_TerminalExport_1MStockRows_Pg_RawRead(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, onPostgres().database);
    if (!pg)
        return;
    const std::string script =
        "SELECT s.KodMat, m.NazevMat, m.Jednotka, s.Mnozstvi, s.CisSklad, m.Specifikace, "
        "m.JinyKodMat FROM SkladStav s LEFT JOIN MatCis m ON m.KodMat = s.KodMat ORDER BY "
        "s.KodMat, s.CisSklad; SELECT m.KodMat, m.NazevMat, m.Jednotka, m.Mnozstvi, "
        "m.Specifikace, m.JinyKodMat FROM MatCis m WHERE NOT EXISTS (SELECT 1 FROM SkladStav s "
        "WHERE s.KodMat = m.KodMat) ORDER BY m.KodMat; SELECT Cislo, Nazev, "
        "JednaLokaceCisSkl FROM CisSklad ORDER BY Cislo; SELECT Kod, Nazev, Sklad FROM "
        "CisSklUmist ORDER BY Sklad, Kod; SELECT u.CisSklad, u.Umisteni, u.KodMat, m.NazevMat, "
        "m.Jednotka, u.Mnozstvi FROM SkladStavUmist u LEFT JOIN MatCis m ON m.KodMat = "
        "u.KodMat ORDER BY u.KodMat, u.CisSklad, u.Umisteni; SELECT r.KodUIS, "
        "MIN(u.CELEJMENO) FROM SkladRights r LEFT JOIN Uis u ON u.KodUIS = r.KodUIS GROUP BY "
        "r.KodUIS ORDER BY r.KodUIS; SELECT KodUIS, CisSklad FROM SkladRights ORDER BY KodUIS, "
        "CisSklad";
    qint64 cards = 0;
    for (auto _ : state) {
        const std::vector<bench::RawPostgres::Result> answers = bench::runScript(*pg->raw, script);
        std::size_t size = 0;
        for (const bench::RawPostgres::Result &answer : answers)
            for (int row = 0; row < PQntuples(answer.get()); ++row)
                for (int c = 0; c < PQnfields(answer.get()); ++c)
                    size += std::size_t(PQgetlength(answer.get(), row, c));
        benchmark::DoNotOptimize(size);
        cards = PQntuples(answers[0].get()) + PQntuples(answers[1].get());
    }
    if (cards != cardsOnPostgres)
        state.SkipWithError("the floor read other stock cards than the export wrote");
}

BENCHMARK(BM_ComparativeImport_100kLines)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComparativeImport_InsertSelectFloor)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TerminalExport_1MStockRows)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TerminalExport_RawReadFloor)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ComparativeImport_100kLines_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ComparativeImport_100kLines_Pg_RawInsertSelect)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_TerminalExport_1MStockRows_Pg)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TerminalExport_1MStockRows_Pg_RawRead)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
