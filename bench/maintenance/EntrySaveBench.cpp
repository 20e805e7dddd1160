// The save of a maintenance entry (maintenance::entry::EntrySave): a record
// with 5 workers and 20 material lines issued from one store, its machine's
// stepped series carried on and its plan row removed, in a database of
// 1,000,000 maintenance records, on SQLite, and the same on PostgreSQL
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file). Beside each, in the same run, its floor: the rows the save wrote,
// written again through the SQLite C API or libpq with prepared statements
// in one transaction, and checked to leave the same rows (*_Raw).
#include "BenchMain.h"
#include "MaintenanceRecords.h"
#include "RecordedWrites.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/app/ShellValues.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDM2.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/TDMsklad.h"
#include "core/modules/TDMzak.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/save/EntrySave.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int workers = 5;
constexpr int materials = 20;

struct BenchDatabase : bench::MaintenanceRecords
{
    BenchDatabase()
        : MaintenanceRecords("K1")
    {
        fill();
    }

    // The machine M1 and what its case needs, written as the program writes them.
    bench::RecordedWrites writes{*raw, watchedForM1()};

    void fill()
    {
        connection.beginTransaction();
        seedSaveGround(u"S1"_s, workers, materials, false);
        connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, NazevUdrzba1, "
                        "NazevUdrzba2, PCUdrzba1, PCUdrzba2, DatumUdrzba1, DatumUdrzba2) VALUES "
                        "('M1', 'Lis', ?, 'K1', 'K2', 10, 5, ?, ?)"_s,
                        {false, QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
                         QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
        connection.commit();
        insertPlanRow();
    }

    // The plan row of K2 with its workers and material, as the save finds it.
    void insertPlanRow()
    {
        connection.exec(u"INSERT INTO Plan (EvidCisloStroje, DruhUdrzby, PC, DatumP, RidU, TypUdr, "
                        "JeVynech, Stupen, RadaStup, Nazev, ImplHodin) VALUES ('M1', 'K2', 6, ?, "
                        "'KAL', 'Stupnovita', ?, 2, 0, 'Lis', 4)"_s,
                        {QDateTime(QDate(2024, 3, 1), QTime(0, 0)), false});
        raw->exec("BEGIN");
        raw->exec("INSERT INTO \"PlanProfs\" (\"IDstroje\", \"IDprof\", \"ProfPC\", \"KodProfs\", "
                  "\"Hodiny\", \"PocPrac\") VALUES ('M1', 'K2', 6, 'EL', 4, 5)");
        for (int i = 0; i < workers; ++i)
            raw->exec("INSERT INTO \"PlanPrac\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                      "\"KodProfs\", \"OsobniCislo\", \"Hodiny\") VALUES ('M1', 'K2', 6, 'EL', "
                      + std::to_string(i + 1) + ", 4)");
        for (int i = 0; i < materials; ++i)
            raw->exec("INSERT INTO \"PlanMat\" (\"IDstroje\", \"IDprof\", \"ProfPC\", "
                      "\"KodMat\", \"Mnozstvi\") VALUES ('M1', 'K2', 6, 'D"
                      + std::to_string(i) + "', 1)");
        raw->exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The same rows on PostgreSQL, copied from the SQLite file as seeded.
bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, bench::allTableNames(),
                                          BenchDatabase::watchedForM1());
    return instance;
}

// The entry as the user has it before saving: its form's modules open on
// the plan row of K2, the setup run and the record posted.
struct PreparedEntry
{
    explicit PreparedEntry(db::Connection &connection)
        : dataModules(data::DataContext{connection, prompt,
                                        data::DatasetFilter::compiler(connection.dialect(), clock),
                                        schema::findTable, &clock, &shell})
        , dm(dataModules.create<modules::TDM>())
    {
        dm.copyLoggedUser(1);
        dataModules.create<modules::TDM2>();
        dataModules.create<modules::TDMsklad>();
        dataModules.create<modules::TDMdiag>();
        dataModules.create<modules::TDMzak>();
        dm.fftStroje.open();
        dm.fftPlanDetail.open();
        dm.fftUdrzbyAll.open();
        dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
        entry.emplace(maintenance::entry::EntryState::fromCurrentPlanRow(dataModules));
        maintenance::entry::EntrySetup(dataModules, prompt).run(*entry);
        dm.fftUdrzbyAll.post();
    }

    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    ShellValues shell;
    data::DataModules dataModules;
    modules::TDM &dm;
    std::optional<maintenance::entry::EntryState> entry;
};

// Prepared once a backend: each save is undone after it, so every repetition
// saves the same entry again (a second setup would post a second record,
// which the recorded writes know nothing of).
PreparedEntry &preparedEntry(db::Connection &connection)
{
    static std::map<db::Connection *, std::unique_ptr<PreparedEntry>> prepared;
    std::unique_ptr<PreparedEntry> &entry = prepared[&connection];
    if (!entry)
        entry = std::make_unique<PreparedEntry>(connection);
    return *entry;
}

void entrySave(benchmark::State &state, db::Connection &connection, bench::Recorded &writes)
{
    PreparedEntry &prepared = preparedEntry(connection);
    modules::TDM &dm = prepared.dm;
    bench::timeRecordedCase(
        state, writes,
        [&]() -> std::optional<std::string> {
            if (maintenance::entry::EntrySave(prepared.dataModules, prepared.prompt, nullptr)
                    .run(*prepared.entry))
                return std::nullopt;
            return prepared.prompt.texts().join(u' ').toStdString();
        },
        [&] {
            return connection
                       .scalar(
                           u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'M1' AND CisVyd > 0"_s)
                       .toInt()
                == materials;
        },
        "the save did not issue every line",
        [&] {
            dm.fftPlanDetail.refresh();
            dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
            dm.fftUdrzbyAll.refresh();
        });
}

void BM_EntrySave(benchmark::State &state)
{
    entrySave(state, database().connection, database().writes);
}

// The floor: the rows the save wrote (recorded by the case above) written
// again by hand, each by its identity, in one transaction; after it the
// tables stand as the save left them.
void BM_EntrySave_Raw(benchmark::State &state)
{
    bench::timeRecordedWrites(state, database().writes, "BM_EntrySave");
}

void BM_EntrySave_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        entrySave(state, pg->connection, *pg->writes);
}

void BM_EntrySave_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_EntrySave_Pg");
}

BENCHMARK(BM_EntrySave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySave_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySave_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySave_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
