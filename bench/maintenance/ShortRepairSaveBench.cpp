// The save of a short repair entry (maintenance::shortrepair): a repair of
// three workers running over three days, with four catalogue lines issued
// from one store and four lines of material new to the catalogue, in a
// database of 1,000,000 maintenance records, on SQLite and on PostgreSQL
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file); the questions asked before the transaction (the store and the
// issue's checks) are timed with it. Beside each, in the same run, its
// floor: the rows the save wrote, written again through the SQLite C API or
// libpq with prepared statements in one transaction, and checked to leave
// the same rows (*_Raw).
#include "BenchMain.h"
#include "MaintenanceRecords.h"
#include "RecordedWrites.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/db/Connection.h"
#include "maintenance/shortrepair/ShortRepairIssue.h"
#include "maintenance/shortrepair/ShortRepairSave.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace core;
using namespace Qt::StringLiterals;
using maintenance::shortrepair::ShortRepairEntry;

namespace {

constexpr int workers = 3;
constexpr int lines = 4;

struct BenchDatabase : bench::MaintenanceRecords
{
    BenchDatabase()
        : MaintenanceRecords("OPR")
    {
        fill();
    }

    bench::RecordedWrites writes{*raw, watchedForM1()};

    void fill()
    {
        connection.beginTransaction();
        seedSaveGround(u"01"_s, workers, lines, true, u"Spotřeba"_s);
        connection.exec(u"INSERT INTO UisParam (KodUIS) VALUES (1)"_s);
        connection.exec(
            u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj) VALUES ('M1', 'Lis', ?)"_s, {false});
        connection.exec(u"INSERT INTO StupneUdrzby (Nazev, TypUdr, Interval) VALUES ('OPR', "
                        "'Oprava', 0)"_s);
        connection.exec(u"INSERT INTO CisSkupMat (Skupina, Nazev, Vzorec, JeAutomatKod, JeText1, "
                        "VzorText1, JeCislo, Oddelovac1, Oddelovac2, PorText1, PorText2, PorCislo, "
                        "PocetMistCisla, DalsiIntCis) VALUES ('ND', 'Náhradní díly', 'ND-nnnn', ?, "
                        "?, 'ND', ?, '-', '', 1, 3, 2, 4, 1)"_s,
                        {true, true, true});
        connection.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

ShortRepairEntry repair()
{
    ShortRepairEntry e;
    e.machine = u"M1"_s;
    e.kind = u"OPR"_s;
    e.start = QDateTime(QDate(2024, 3, 25), QTime(22, 0));
    e.end = QDateTime(QDate(2024, 3, 27), QTime(6, 0));
    e.repairTypes = {u"T1"_s, u"T2"_s, u"T3"_s, u"T4"_s};
    for (int i = 0; i < workers; ++i)
        e.workers[size_t(i)] = {quint32(i + 1), u"EL"_s};
    e.description = u"výměna dílů"_s;
    e.downtime = true;
    for (int i = 0; i < lines; ++i) {
        e.existing[size_t(i)] = {u"D%1"_s.arg(i), 2, 123.45 + i, {}, {}, {}};
        e.fresh[size_t(i)] = {u"ND"_s, u"Nový díl %1"_s.arg(i), 1, 10};
    }
    return e;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, bench::allTableNames(),
                                          BenchDatabase::watchedForM1());
    return instance;
}

void shortRepairSave(benchmark::State &state, db::Connection &connection, bench::Recorded &writes)
{
    const FixedClock clock{QDateTime(QDate(2024, 3, 27), QTime(7, 0))};
    ScriptedPrompt prompt;
    bench::timeRecordedCase(
        state, writes,
        [&]() -> std::optional<std::string> {
            ShortRepairEntry e = repair();
            bool saved = maintenance::shortrepair::ShortRepairIssue(connection, clock)
                             .prepare(
                                 e.existing, prompt,
                                 [](QString &store) {
                                     store = u"01"_s;
                                     return true;
                                 },
                                 e.store);
            if (saved) {
                maintenance::shortrepair::ShortRepairSave save(connection, u"ADMIN"_s, clock.now());
                save.setIssuingUser(1, u"ADMIN"_s);
                try {
                    save.save(e);
                } catch (const std::exception &error) {
                    prompt.message(QString::fromUtf8(error.what()));
                    saved = false;
                }
            }
            if (saved)
                return std::nullopt;
            return prompt.texts().join(u' ').toStdString();
        },
        [&] {
            return connection
                       .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'M1' AND "
                               "CisVyd > 0"_s)
                       .toInt()
                == lines
                && connection.scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = 'M1'"_s)
                       .toInt()
                == workers * 3;
        },
        "the save did not write every line and day");
}

void BM_ShortRepairSave(benchmark::State &state)
{
    shortRepairSave(state, database().connection, database().writes);
}

// The floor: the rows the save wrote (recorded by the case above) written
// again by hand, each by its identity, in one transaction.
void BM_ShortRepairSave_Raw(benchmark::State &state)
{
    bench::timeRecordedWrites(state, database().writes, "BM_ShortRepairSave");
}

BENCHMARK(BM_ShortRepairSave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ShortRepairSave_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_ShortRepairSave_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        shortRepairSave(state, pg->connection, *pg->writes);
}

void BM_ShortRepairSave_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_ShortRepairSave_Pg");
}

BENCHMARK(BM_ShortRepairSave_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ShortRepairSave_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
