// The set-up of a maintenance entry (maintenance::entry::EntrySetup) from a
// plan row with 20 professions, 20 workers and 20 materials, in a database of
// 1,000,000 maintenance records, on SQLite. Beside it, in the same run, its
// floor: the same rows removed and inserted through the SQLite C API with
// prepared statements in one transaction (*_Raw). The same on PostgreSQL
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), beside the rows the set-up wrote written again through libpq in one
// transaction and checked to leave the same rows (*_Pg_Raw).
#include "BenchMain.h"
#include "MaintenanceRecords.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <optional>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

// Seeding, the row checks and the hand-written floor share this number, so they change together.
// One set-up writes 3 x 20 = 60 rows for professions, workers and materials beside its record.
constexpr int rowsPerKind = 20;

// Holds two ways into one SQLite file: connection, which the program's modules use, and raw, the C
// API handle that clears up and writes the floor. A change made through raw is not seen by an open
// dataset until it is refreshed.
struct BenchDatabase : bench::MaintenanceRecords
{
    BenchDatabase()
        : MaintenanceRecords("Revize1")
    {
        fill();
    }

    // The machine M1 and what its case needs, written as the program writes them.
    void fill()
    {
        // One transaction holds all 104 inserts: 4 single rows and 5 for each of the 20 rounds of
        // the loop.
        connection.beginTransaction();
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'ADMIN', 1)"_s);
        connection.exec(u"INSERT INTO Param (AdrKod) VALUES ('K1')"_s);
        connection.exec(
            u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj) VALUES ('M1', 'Lis', ?)"_s, {false});
        // The key M1, Revize1, 1 comes back as IDstroje, IDprof and ProfPC in the PlanProfs,
        // PlanPrac and PlanMat rows below and in the floor's statements; a change here must reach
        // them all.
        connection.exec(
            u"INSERT INTO Plan (EvidCisloStroje, DruhUdrzby, PC, DatumP, DatumStart, "
            "DatumFinish, Options, RidU, TypUdr, JeVynech, Stupen, Nazev) VALUES ('M1', "
            "'Revize1', 1, ?, ?, ?, 2, 'KAL', 'Stupnovita', ?, 1, 'Lis')"_s,
            {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), QDateTime(QDate(2024, 3, 1), QTime(8, 0)),
             QDateTime(QDate(2024, 3, 1), QTime(12, 0)), false});
        // Each round makes a profession with one worker of its own and one material. For i = 3
        // these are profession P3, worker 4 with rate 153 * 10000 = 1530000, and material S3 at
        // price 12348; the floor binds the same values.
        for (int i = 0; i < rowsPerKind; ++i) {
            const QString profession = u"P%1"_s.arg(i);
            connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, "
                            "HodSazba) VALUES (?, 'P', 'J', ?, ?)"_s,
                            {i + 1, profession, qint64(150 + i) * 10000});
            connection.exec(u"INSERT INTO PlanProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, "
                            "PocPrac) VALUES ('M1', 'Revize1', 1, ?, 4, 1)"_s,
                            {profession});
            // The times 8:00 to 12:00 agree with the 4 hours here and with the start and finish of
            // the plan row; the floor writes them as 240 minutes.
            connection.exec(u"INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, KodProfs, "
                            "OsobniCislo, Hodiny, CasOd, CasDo) VALUES ('M1', 'Revize1', 1, ?, ?, "
                            "4, ?, ?)"_s,
                            {profession, i + 1, QTime(8, 0), QTime(12, 0)});
            connection.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena) VALUES (?, 'Díl', ?)"_s,
                            {u"S%1"_s.arg(i), 12345 + i});
            connection.exec(u"INSERT INTO PlanMat (IDstroje, IDprof, ProfPC, KodMat, Mnozstvi) "
                            "VALUES ('M1', 'Revize1', 1, ?, 2)"_s,
                            {u"S%1"_s.arg(i)});
        }
        // The PostgreSQL copy is made from the file, so the rows have to be committed before
        // postgres() is first called.
        connection.commit();
    }

    // What a set-up wrote for M1 goes again.
    void removeEntry() const
    {
        // Rows go by machine alone, whatever their kind or number, while the plan rows stay, so
        // the next round starts from the same plan.
        for (const char *table : {"UdrzbyPrac", "UdrzbyProfs", "UdrzbyMat", "UkonyUdrzby"})
            raw->exec(std::string("DELETE FROM \"") + table + "\" WHERE \"IDstroje\" = 'M1'");
        raw->exec("DELETE FROM \"Udrzby\" WHERE \"EvidCisloStroje\" = 'M1'");
    }
};

BenchDatabase &database()
{
    // Built on the first call and kept for the whole run, so the million records are seeded once.
    // The benchmarks share it, and each SQLite one has to take its rows out again before the next
    // starts.
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    // The copy shows the file as it stands at the first call, so an entry left behind by a SQLite
    // case would be carried over. Calling this also seeds the SQLite database when only the
    // PostgreSQL cases are run.
    static bench::SeededPostgres instance(database().file, bench::allTableNames(),
                                          BenchDatabase::watchedForM1());
    return instance;
}

// The program's modules on connection, standing on M1's plan row.
struct SetupModules
{
    explicit SetupModules(db::Connection &connection)
        : dataModules(data::DataContext{connection, prompt,
                                        data::DatasetFilter::compiler(connection.dialect(), clock),
                                        schema::findTable, &clock})
        , dm(dataModules.create<modules::TDM>())
    {
        dm.copyLoggedUser(1);
        dataModules.create<modules::TDM2>();
        dataModules.create<modules::TDMsklad>();
        dataModules.create<modules::TDMdiag>();
        // The datasets are opened once, outside the timing. setUp does no locate, so it works on
        // the row where fftPlanDetail stands after opening.
        dm.fftStroje.open();
        dm.fftPlanDetail.open();
        dm.fftUdrzbyAll.open();
    }

    // Reading the plan row into an EntryState is part of the timed work. The record in
    // fftUdrzbyAll is not posted here; the callers cancel it before they refresh.
    void setUp()
    {
        const maintenance::entry::EntryState entry =
            maintenance::entry::EntryState::fromCurrentPlanRow(dataModules);
        maintenance::entry::EntrySetup(dataModules, prompt).run(entry);
    }

    // The order of these members matters: dataModules is given clock and prompt, and dm refers
    // into dataModules, so each must be built after what it uses and destroyed before it. The
    // fixed time keeps runs on different days alike.
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    // No answers are queued, as the set-up is expected to ask nothing; any text found here
    // afterwards is reported as an error.
    ScriptedPrompt prompt;
    data::DataModules dataModules;
    modules::TDM &dm;
};

void BM_EntrySetup(benchmark::State &state)
{
    BenchDatabase &bench = database();
    // Made before the loop, so creating the modules and opening their datasets is not measured.
    SetupModules modules(bench.connection);
    for (auto _ : state) {
        modules.setUp();
        state.PauseTiming();
        // The worker rows stand for the whole result: 20 planned workers must give 20 rows. The
        // count runs while the clock is paused.
        if (bench.connection.scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = 'M1'"_s)
                .toInt()
            != rowsPerKind)
            state.SkipWithError("the set-up wrote other rows");
        // The order matters: the open edit is dropped first, then the rows are deleted through
        // raw, and only then does the refresh read the table without them.
        modules.dm.fftUdrzbyAll.cancel();
        bench.removeEntry();
        modules.dm.fftUdrzbyAll.refresh();
        state.ResumeTiming();
    }
    // The prompt gathers texts over all rounds, so one look after the loop finds a message from
    // any of them.
    if (!modules.prompt.texts().isEmpty())
        state.SkipWithError(modules.prompt.texts().join(u' ').toStdString().c_str());
}

void BM_EntrySetup_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    SetupModules modules(pg->connection);
    // The callbacks are, in order, the timed work, which returns an error text or nothing, the
    // check of its rows with the message for a failed check, and the step that brings the datasets
    // back in line.
    bench::timeRecordedCase(
        state, *pg->writes,
        [&]() -> std::optional<std::string> {
            modules.setUp();
            if (modules.prompt.texts().isEmpty())
                return std::nullopt;
            return modules.prompt.texts().join(u' ').toStdString();
        },
        [&] {
            return pg->connection.scalar(u"SELECT COUNT(*) FROM UdrzbyPrac WHERE IDstroje = 'M1'"_s)
                       .toInt()
                == rowsPerKind;
        },
        "the set-up wrote other rows",
        [&] {
            // removeEntry is not used here, since it deletes from the SQLite file and not from the
            // server.
            modules.dm.fftUdrzbyAll.cancel();
            modules.dm.fftUdrzbyAll.refresh();
        });
}

// The floor: the rows the set-up wrote (recorded by the case above) written
// again through libpq in one transaction; after it the tables stand as the
// set-up left them.
void BM_EntrySetup_Pg_Raw(benchmark::State &state)
{
    // The name says whose recorded writes are meant, so renaming that benchmark means changing
    // this string too.
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_EntrySetup_Pg");
}

// The same rows by hand: the left-overs of the key removed, the record and
// its 60 rows inserted, in one transaction.
void BM_EntrySetup_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    // The four statements are prepared once before the loop, so the floor measures running them
    // and not parsing them.
    sqlite3_stmt *record = bench.raw->prepare(
        "INSERT INTO \"Udrzby\" (\"EvidCisloStroje\", \"DruhUdrzby\", \"ProfPC\", \"Datum\", "
        "\"Trvani\", \"TrvaniMin\", \"IntNaklady\", \"MatNaklady\") VALUES ('M1', 'Revize1', 1, "
        "?, 4, 240, ?, ?)");
    sqlite3_stmt *profession = bench.raw->prepare(
        "INSERT INTO \"UdrzbyProfs\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodProfs\", "
        "\"Hodiny\", \"Minuty\", \"PocPrac\") VALUES ('M1', 'Revize1', 1, ?, 4, 240, 1)");
    sqlite3_stmt *worker = bench.raw->prepare(
        "INSERT INTO \"UdrzbyPrac\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodProfs\", "
        "\"OsobniCislo\", \"Hodiny\", \"Minuty\", \"HodSazba\") VALUES ('M1', 'Revize1', 1, ?, ?, "
        "4, 240, ?)");
    sqlite3_stmt *material = bench.raw->prepare(
        "INSERT INTO \"UdrzbyMat\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodMat\", "
        "\"Mnozstvi\", \"PozadMnozstvi\", \"CenaMJ\") VALUES ('M1', 'Revize1', 1, ?, 2, 2, ?)");
    for (auto _ : state) {
        bench.raw->exec("BEGIN");
        // These tables are already empty for the key after removeEntry, yet the deletes stay in
        // the timing because the set-up's work includes them. Udrzby is not among them.
        for (const char *table : {"UdrzbyPrac", "UdrzbyProfs", "UdrzbyMat", "UkonyUdrzby"})
            bench.raw->exec(std::string("DELETE FROM \"") + table
                            + "\" WHERE \"IDstroje\" = 'M1' AND \"IDprof\" = 'Revize1' AND "
                              "\"ProfPC\" = 1");
        sqlite3_bind_double(record, 1, 45352.0);
        sqlite3_bind_int64(record, 2, 0);
        sqlite3_bind_int64(record, 3, 0);
        sqlite3_step(record);
        sqlite3_reset(record);
        for (int i = 0; i < rowsPerKind; ++i) {
            const std::string code = "P" + std::to_string(i);
            // SQLITE_TRANSIENT makes SQLite copy the text, as code lives for one round only while
            // a binding lasts until it is replaced.
            sqlite3_bind_text(profession, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(profession);
            // A stepped statement must be reset before it can take new values; without this the
            // binds of the next round would be refused.
            sqlite3_reset(profession);
            sqlite3_bind_text(worker, 1, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(worker, 2, i + 1);
            sqlite3_bind_int64(worker, 3, qint64(150 + i) * 10000);
            sqlite3_step(worker);
            sqlite3_reset(worker);
            const std::string part = "S" + std::to_string(i);
            sqlite3_bind_text(material, 1, part.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(material, 2, 12345 + i);
            sqlite3_step(material);
            sqlite3_reset(material);
        }
        // The commit is inside the timing, so the floor bears the cost of writing the transaction
        // to the file.
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        // Without this each round would add another Udrzby record for M1, as the timed deletes
        // leave that table alone.
        bench.removeEntry();
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement : {record, profession, worker, material})
        sqlite3_finalize(statement);
}

// Benchmarks run in the order they are registered, so BM_EntrySetup_Pg has to stand before
// BM_EntrySetup_Pg_Raw, which writes its recorded rows again. The fixed 20 iterations give each
// case the same number of rounds.
BENCHMARK(BM_EntrySetup)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySetup_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySetup_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySetup_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
