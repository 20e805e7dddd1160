// The save of a maintenance entry (maintenance::entry::EntrySave): a record
// with 5 workers and 20 material lines issued from one store, its machine's
// stepped series carried on and its plan row removed, in a database of
// 1,000,000 maintenance records, on SQLite. Beside it, in the same run, its
// floor: the same inserts and updates through the SQLite C API with prepared
// statements in one transaction (*_Raw).
#include "BenchMain.h"
#include "MaintenanceRecords.h"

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
    void fill()
    {
        connection.beginTransaction();
        connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS, TypUIS) VALUES (1, 'ADMIN', 1)"_s);
        connection.exec(
            u"INSERT INTO Param (AdrKod, AutoVydej, CisSkladDokl) VALUES ('K1', ?, 1)"_s, {true});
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
        raw->exec("BEGIN");
        raw->exec("COMMIT");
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

    // What a save wrote goes back: the record unsaved and unissued, the
    // stock, the machine, the plan row.
    void undoSave()
    {
        raw->exec("BEGIN");
        raw->exec("DELETE FROM \"SklDokR\"");
        raw->exec("DELETE FROM \"SklDokH\"");
        raw->exec("UPDATE \"SkladStav\" SET \"Mnozstvi\" = 1000000");
        raw->exec("UPDATE \"MatCis\" SET \"Mnozstvi\" = 1000000");
        raw->exec("UPDATE \"UdrzbyMat\" SET \"CisVyd\" = NULL WHERE \"IDstroje\" = 'M1'");
        raw->exec("UPDATE \"Udrzby\" SET \"Zapsal\" = NULL, \"SklDokl\" = NULL WHERE "
                  "\"EvidCisloStroje\" = 'M1'");
        raw->exec("UPDATE \"Stroje\" SET \"PCUdrzba1\" = 10, \"PCUdrzba2\" = 5");
        raw->exec("COMMIT");
        insertPlanRow();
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
    dm.fftStroje.open();
    dm.fftPlanDetail.open();
    dm.fftUdrzbyAll.open();
    dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
    const maintenance::entry::EntryState entry =
        maintenance::entry::EntryState::fromCurrentPlanRow(dataModules);
    maintenance::entry::EntrySetup(dataModules, prompt).run(entry);
    dm.fftUdrzbyAll.post();
    for (auto _ : state) {
        if (!maintenance::entry::EntrySave(dataModules, prompt, nullptr).run(entry))
            state.SkipWithError(prompt.texts().join(u' ').toStdString().c_str());
        state.PauseTiming();
        if (bench.connection
                .scalar(u"SELECT COUNT(*) FROM UdrzbyMat WHERE IDstroje = 'M1' AND CisVyd > 0"_s)
                .toInt()
            != materials)
            state.SkipWithError("the save did not issue every line");
        bench.undoSave();
        dm.fftPlanDetail.refresh();
        dm.fftPlanDetail.locate(u"EvidCisloStroje;PC"_s, {u"M1"_s, 6});
        dm.fftUdrzbyAll.refresh();
        state.ResumeTiming();
    }
}

// The same writes by hand: the issue document and its lines, the stock and
// catalogue, the lines' issue number, the record, the machine, the plan row
// and its resources, in one transaction.
void BM_EntrySave_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    sqlite3_stmt *head = bench.raw->prepare(
        "INSERT INTO \"SklDokH\" (\"Zn\", \"CDokl\", \"Sklad\", \"DatumPoh\", \"IDstroje\", "
        "\"IDprof\", \"ProfPC\", \"Zapsal\") VALUES ('V', ?, 'S1', '2024-03-01T00:00:00', 'M1', "
        "'K2', 6, "
        "'ADMIN')");
    sqlite3_stmt *line = bench.raw->prepare(
        "INSERT INTO \"SklDokR\" (\"Zn\", \"CDokl\", \"Sklad\", \"KodPol\", \"Prijem\", \"Vydej\", "
        "\"Prevod\", \"FakCena\", \"CenaMJ\", \"StavPred\", \"StavPo\", \"Por\") VALUES ('V', ?, "
        "'S1', ?, 0, 1, 0, 0, ?, 1000000, 999999, ?)");
    sqlite3_stmt *stock = bench.raw->prepare(
        "UPDATE \"SkladStav\" SET \"Mnozstvi\" = \"Mnozstvi\" - 1 WHERE \"CisSklad\" = 'S1' AND "
        "\"KodMat\" = ?");
    sqlite3_stmt *catalogue = bench.raw->prepare(
        "UPDATE \"MatCis\" SET \"Mnozstvi\" = \"Mnozstvi\" - 1 WHERE \"KodMat\" = ?");
    sqlite3_stmt *issued = bench.raw->prepare(
        "UPDATE \"UdrzbyMat\" SET \"CisVyd\" = ?, \"CenaMJ\" = ? WHERE \"IDstroje\" = 'M1' AND "
        "\"IDprof\" = 'K2' AND \"ProfPC\" = 6 AND \"KodMat\" = ?");
    sqlite3_stmt *record = bench.raw->prepare(
        "UPDATE \"Udrzby\" SET \"Zapsal\" = 'ADMIN', \"DatumZapisu\" = '2024-03-26T09:00:00', "
        "\"SklDokl\" = ?, "
        "\"CisPracPri\" = 'M1/K2/6', \"IntervalReal\" = 85, \"MatNaklady\" = ? WHERE "
        "\"EvidCisloStroje\" = 'M1' AND \"DruhUdrzby\" = 'K2' AND \"ProfPC\" = 6");
    qint64 number = 1000;
    for (auto _ : state) {
        ++number;
        bench.raw->exec("BEGIN");
        sqlite3_bind_int64(head, 1, number);
        sqlite3_step(head);
        sqlite3_reset(head);
        for (int i = 0; i < materials; ++i) {
            const std::string code = "D" + std::to_string(i);
            sqlite3_bind_int64(line, 1, number);
            sqlite3_bind_text(line, 2, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int64(line, 3, 12345 + i);
            sqlite3_bind_int(line, 4, i + 1);
            sqlite3_step(line);
            sqlite3_reset(line);
            for (sqlite3_stmt *update : {stock, catalogue}) {
                sqlite3_bind_text(update, 1, code.c_str(), -1, SQLITE_TRANSIENT);
                sqlite3_step(update);
                sqlite3_reset(update);
            }
            sqlite3_bind_int64(issued, 1, number);
            sqlite3_bind_int64(issued, 2, 12345 + i);
            sqlite3_bind_text(issued, 3, code.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_step(issued);
            sqlite3_reset(issued);
        }
        sqlite3_bind_int64(record, 1, number);
        sqlite3_bind_int64(record, 2, 250000);
        sqlite3_step(record);
        sqlite3_reset(record);
        bench.raw->exec(
            "UPDATE \"Stroje\" SET \"DatumUdrzba1\" = '2024-03-01T00:00:00', \"DatumUdrzba2\" = "
            "'2024-03-01T00:00:00', \"PCUdrzba1\" = \"PCUdrzba1\" + 1, \"PCUdrzba2\" = "
            "\"PCUdrzba2\" + 1 WHERE \"EvidCislo\" = 'M1'");
        for (const char *table : {"PlanPrac", "PlanProfs", "PlanMat"})
            bench.raw->exec(std::string("DELETE FROM \"") + table
                            + "\" WHERE \"IDstroje\" = 'M1' AND \"IDprof\" = 'K2' AND "
                              "\"ProfPC\" = 6");
        bench.raw->exec("DELETE FROM \"Plan\" WHERE \"EvidCisloStroje\" = 'M1' AND \"DruhUdrzby\" "
                        "= 'K2' AND \"PC\" = 6");
        bench.raw->exec("COMMIT");
        state.PauseTiming();
        bench.undoSave();
        state.ResumeTiming();
    }
    for (sqlite3_stmt *statement : {head, line, stock, catalogue, issued, record})
        sqlite3_finalize(statement);
}

BENCHMARK(BM_EntrySave)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_EntrySave_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    core::pinLocalTimeZone(); // as the programs do at their start
    return bench::runBenchmarks(argc, argv);
}
