// The save of a maintenance entry (maintenance::entry::EntrySave): a record
// with 5 workers and 20 material lines issued from one store, its machine's
// stepped series carried on and its plan row removed, in a database of
// 1,000,000 maintenance records, on SQLite. Beside it, in the same run, its
// floor: the rows the save wrote, written again through the SQLite C API
// with prepared statements in one transaction, and checked to leave the
// same rows (*_Raw).
#include "BenchMain.h"
#include "MaintenanceRecords.h"
#include "RecordedWrites.h"

#include "core/app/Clock.h"
#include "core/app/LocalTimeZone.h"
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
#include "core/schema/SqlNames.h"
#include "maintenance/entry/EntrySetup.h"
#include "maintenance/entry/EntryState.h"
#include "maintenance/entry/save/EntrySave.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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
    bench::RecordedWrites writes{*raw, watched()};

    void fill()
    {
        connection.beginTransaction();
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'ADMIN', 1)"_s);
        connection.exec(
            u"INSERT INTO Param (AdrKod, AutoVydej, CisSkladDokl, ImplDruhPohybu) VALUES ('K1', ?, "
            "1, 'V1')"_s,
            {true});
        connection.exec(u"INSERT INTO DruhyPoh (Zn, DrP) VALUES ('V', 'V1')"_s);
        connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, NazevUdrzba1, "
                        "NazevUdrzba2, PCUdrzba1, PCUdrzba2, DatumUdrzba1, DatumUdrzba2) VALUES "
                        "('M1', 'Lis', ?, 'K1', 'K2', 10, 5, ?, ?)"_s,
                        {false, QDateTime(QDate(2024, 2, 1), QTime(0, 0)),
                         QDateTime(QDate(2024, 1, 1), QTime(0, 0))});
        connection.exec(u"INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S1', 'Hlavní')"_s);
        for (int i = 0; i < workers; ++i)
            connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, "
                            "HodSazba) VALUES (?, 'P', 'J', 'EL', 1500000)"_s,
                            {i + 1});
        for (int i = 0; i < materials; ++i) {
            connection.exec(u"INSERT INTO MatCis (KodMat, NazevMat, Cena, Mnozstvi) VALUES (?, "
                            "'Díl', ?, 1000000)"_s,
                            {u"D%1"_s.arg(i), 12345 + i});
            connection.exec(u"INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi, Cena) VALUES "
                            "(?, 'S1', 1000000, ?)"_s,
                            {u"D%1"_s.arg(i), 12345 + i});
        }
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

    // Every table the save may write; of the records only the machine's.
    std::vector<bench::RecordedWrites::Watched> watched() const
    {
        std::vector<bench::RecordedWrites::Watched> tables;
        tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
        for (const core::schema::TableDef &table : core::schema::allTables())
            tables.push_back(
                {table.name.toStdString(),
                 table.name == u"Udrzby"_s
                     ? bench::keyCollated("\"EvidCisloStroje\"", u"Udrzby"_s, u"byMDplan"_s)
                         + " = 'M1'"
                     : std::string()});
        return tables;
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

void BM_EntrySave(benchmark::State &state)
{
    BenchDatabase &bench = database();
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    ShellValues shell;
    data::DataModules dataModules(data::DataContext{
        bench.connection, prompt, data::DatasetFilter::compiler(bench.connection.dialect(), clock),
        schema::findTable, &clock, &shell});
    modules::TDM &dm = dataModules.create<modules::TDM>();
    dm.copyLoggedUser(1);
    dataModules.create<modules::TDM2>();
    dataModules.create<modules::TDMsklad>();
    dataModules.create<modules::TDMdiag>();
    dataModules.create<modules::TDMzak>();
    dm.fftStroje.open();
    dm.fftPlanDetail.open();
    dm.fftUdrzbyAll.open();
    dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
    const maintenance::entry::EntryState entry =
        maintenance::entry::EntryState::fromCurrentPlanRow(dataModules);
    maintenance::entry::EntrySetup(dataModules, prompt).run(entry);
    dm.fftUdrzbyAll.post();
    for (auto _ : state) {
        if (!bench.writes.recorded()) {
            state.PauseTiming();
            bench.writes.before();
            state.ResumeTiming();
        }
        if (!maintenance::entry::EntrySave(dataModules, prompt, nullptr).run(entry)) {
            state.SkipWithError(prompt.texts().join(u' ').toStdString().c_str());
            break;
        }
        state.PauseTiming();
        const bool issued =
            bench.connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'M1' AND CisVyd > 0"_s)
                .toInt()
            == materials;
        if (!bench.writes.recorded())
            bench.writes.after();
        bench.writes.undo();
        dm.fftPlanDetail.refresh();
        dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
        dm.fftUdrzbyAll.refresh();
        state.ResumeTiming();
        // The error is said with the timer running: the library refuses to
        // pause or resume a case it was told failed.
        if (!issued) {
            state.SkipWithError("the save did not issue every line");
            break;
        }
    }
    state.counters["rows"] = double(bench.writes.rowsWritten());
}

// The floor: the rows the save wrote (recorded by the case above) written
// again by hand, each by its identity, in one transaction; after it the
// tables stand as the save left them.
void BM_EntrySave_Raw(benchmark::State &state)
{
    bench::timeRecordedWrites(state, database().writes, "BM_EntrySave");
}

BENCHMARK(BM_EntrySave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySave_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    return bench::runBenchmarks(argc, argv);
}
