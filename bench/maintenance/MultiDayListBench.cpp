// The multi-day list ("Vícedenní (nedokončené) údržby") over 1,000,000
// performed-maintenance records of which 10,000 are unfinished, opened
// through the program's own wiring (its menu item), beside the floors of the
// same run: the rows of the first screenful read straight from SQLite by the
// list's order under the same condition, and a bare Qt window with a table of
// as many rows as the list holds. And the end of a record with 20 material
// rows in 3 stores and two workers at it, beside the same writes made raw in
// one transaction. Both on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file): the screenful
// beside its rows read through libpq with the bare window, the end (of one
// record, undone after each round) beside the rows it wrote written again
// through libpq in one transaction and checked to leave the same rows
// (*_Pg_Raw).
#include "MaintenanceRecords.h"
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/ScriptedPrompt.h"
#include "core/modules/TDM.h"
#include "maintenance/workpanel/MultiDayEnd.h"
#include "maintenance/forms/TfrmVicedenniUdr.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1000000;
constexpr int unfinishedEvery = 100; // 10,000 unfinished records
constexpr int machineCount = 1000;
// Rows and columns the list's window shows at its opening size.
constexpr int visibleRows = 20;
constexpr int listColumns = 7;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

// The records the end closes, one a round: the unfinished ones numbered
// n * unfinishedEvery, each on its own machine, with 20 material rows over 3
// stores and two workers at work since 07:00 of the program's day.
constexpr int endedRecords = 12;
constexpr int materialRows = 20;
constexpr int storeCount = 3;

std::string endedMachine(int n)
{
    return machineNumber(n * unfinishedEvery);
}
std::string endedKind(int n)
{
    return n * unfinishedEvery % 3 == 0 ? "Oprava" : "Mazání";
}
int endedPc(int n)
{
    return n * unfinishedEvery / machineCount + 1;
}
std::string materialOf(int row)
{
    return "MAT" + std::to_string(row);
}
std::string storeOf(int row)
{
    return "S" + std::to_string(row % storeCount + 1);
}

void seedRecords(const QString &file)
{
    bench::seedRows(file, "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    bench::seedRows(file, "Udrzby",
                    "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, "
                    "Datum, Popis40, JeNP, DatumZapisu) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    recordCount, [](sqlite3_stmt *insert, int i) {
                        const int machine = i % machineCount;
                        const std::string day = QDateTime(QDate(2015, 1, 1), QTime(0, 0))
                                                    .addSecs(qint64(i) * 300)
                                                    .toString(Qt::ISODate)
                                                    .toStdString();
                        bench::bindText(insert, 1, machineNumber(machine));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(machine));
                        bench::bindText(insert, 3, i % 3 == 0 ? "Oprava" : "Mazání");
                        sqlite3_bind_int(insert, 4, i / machineCount + 1);
                        bench::bindText(insert, 5, i % 3 == 0 ? "Oprava" : "Preventivní");
                        bench::bindText(insert, 6, day);
                        bench::bindText(insert, 7, "Záznam " + std::to_string(i));
                        sqlite3_bind_int(insert, 8, i % unfinishedEvery == 0);
                        bench::bindText(insert, 9, day);
                    });
    bench::seedRows(file, "MatCis",
                    "INSERT INTO MatCis (KodMat, NazevMat, Mnozstvi) VALUES (?, ?, 1000000)",
                    materialRows, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, materialOf(i));
                        bench::bindText(insert, 2, "Díl " + std::to_string(i));
                    });
    bench::seedRows(file, "SkladStav",
                    "INSERT INTO SkladStav (KodMat, CisSklad, Mnozstvi) VALUES (?, ?, 1000000)",
                    materialRows, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, materialOf(i));
                        bench::bindText(insert, 2, storeOf(i));
                    });
    const auto bindRecord = [](sqlite3_stmt *insert, int n) {
        bench::bindText(insert, 1, endedMachine(n));
        bench::bindText(insert, 2, endedKind(n));
        sqlite3_bind_int(insert, 3, endedPc(n));
    };
    bench::seedRows(file, "UdrzbyMat",
                    "INSERT INTO UdrzbyMat (IDstroje, IDprof, ProfPC, KodMat, Sklad, Mnozstvi) "
                    "VALUES (?, ?, ?, ?, ?, 1)",
                    endedRecords * materialRows, [&](sqlite3_stmt *insert, int i) {
                        bindRecord(insert, i / materialRows);
                        bench::bindText(insert, 4, materialOf(i % materialRows));
                        bench::bindText(insert, 5, storeOf(i % materialRows));
                    });
    bench::seedRows(file, "UdrzbyPrac",
                    "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs, "
                    "Datum, CasOd) VALUES (?, ?, ?, ?, 'EL', '2025-01-03T00:00:00', "
                    "'07:00:00.000')",
                    endedRecords * 2, [&](sqlite3_stmt *insert, int i) {
                        bindRecord(insert, i / 2);
                        sqlite3_bind_int(insert, 4, i % 2 + 1);
                    });
    const bench::RawSqlite raw(file);
    raw.exec("UPDATE Param SET AutoVydej = 1, CisSkladDokl = 100, ImplDruhPohybu = 'V1'");
    raw.exec("INSERT INTO DruhyPoh (Zn, DrP) VALUES ('V', 'V1')");
    raw.exec("INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs) VALUES "
             "(1, 'Novák', 'Jan', 'EL'), (2, 'Svoboda', 'Petr', 'EL')");
    for (int store = 1; store <= storeCount; ++store)
        raw.exec("INSERT INTO CisSklad (Cislo, Nazev) VALUES ('S" + std::to_string(store)
                 + "', 'Sklad')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRecords);
}

// The program on PostgreSQL; what the end of the first record writes recorded.
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedRecords, [] {
        return bench::MaintenanceRecords::watchedForMachine(endedMachine(0));
    });
}

// The list's visible rows of the unfinished records by its order; the
// flag's truth written as each backend holds it, and the limit's place.
std::string firstScreenful(const char *unfinished, const char *limit)
{
    return std::string("SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, Datum, ProfPC, Popis40 "
                       "FROM Udrzby WHERE JeNP = ")
        + unfinished + " ORDER BY Datum LIMIT " + limit;
}

// Floor: the list's visible rows straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), firstScreenful("1", "?"), visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows as the list holds.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, recordCount / unfinishedEvery, listColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The list's first screenful: the menu item triggered on a program where the
// list does not exist yet, the window shown on its list and painted.
void BM_MultiDayListFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::TableDataset &shared = p.module<core::modules::TDM>().fftUdrzbyAll;
    if (!bench::timeRegisterFirstScreenful<maintenance::TfrmVicedenniUdr>(
            p, state, u"VicedenniUdr"_s, shared))
        return;
    state.counters["records"] = recordCount;
}
BENCHMARK(BM_MultiDayListFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_MultiDayListFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::TableDataset &shared = pg->program->module<core::modules::TDM>().fftUdrzbyAll;
    if (!bench::timeRegisterFirstScreenful<maintenance::TfrmVicedenniUdr>(
            *pg->program, state, u"VicedenniUdr"_s, shared))
        return;
    state.counters["records"] = recordCount;
}
BENCHMARK(BM_MultiDayListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the same visible rows through libpq and a bare window of as many
// rows as the list holds, once a round.
void BM_MultiDayListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, firstScreenful("true", "$1"),
                                      visibleRows, recordCount / unfinishedEvery, listColumns,
                                      QSize(900, 560));
}
BENCHMARK(BM_MultiDayListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

// Floor of the end: its writes made raw in one transaction — the two work
// rows closed, the record finished, one issue document a store with its rows,
// the stock levels lowered and the material rows numbered — on a record of
// its own, then undone so that every round writes the same.
void BM_RawSqliteEndWrites(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string machine = endedMachine(endedRecords - 1);
    const std::string key = "IDstroje = '" + machine + "' AND IDprof = '"
        + endedKind(endedRecords - 1)
        + "' AND ProfPC = " + std::to_string(endedPc(endedRecords - 1));
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE UdrzbyPrac SET CasDo = '08:00:00.000', Hodiny = 1, Minuty = 60 WHERE "
                 + key + " AND CasDo IS NULL");
        raw.exec("UPDATE Udrzby SET DatKonec = '2025-01-03T00:00:00', Konec = '08:00:00.000', "
                 "Trvani = 1, JeNP = 0, TypOpr6 = 'AUP', SklDokl = 100 WHERE EvidCisloStroje = '"
                 + machine + "' AND ProfPC = " + std::to_string(endedPc(endedRecords - 1)));
        for (int store = 1; store <= storeCount; ++store)
            raw.exec("INSERT INTO SklDokH (Zn, DrP, CDokl, Sklad, IDstroje) VALUES ('V', 'V1', "
                     + std::to_string(100 + store) + ", 'S" + std::to_string(store) + "', '"
                     + machine + "')");
        for (int row = 0; row < materialRows; ++row) {
            raw.exec("INSERT INTO SklDokR (Zn, DrP, Sklad, KodPol, Vydej, IDstroje) VALUES ('V', "
                     "'V1', '"
                     + storeOf(row) + "', '" + materialOf(row) + "', 1, '" + machine + "')");
            raw.exec("UPDATE SkladStav SET Mnozstvi = Mnozstvi - 1 WHERE KodMat = '"
                     + materialOf(row) + "' AND CisSklad = '" + storeOf(row) + "'");
            raw.exec("UPDATE UdrzbyMat SET CisVyd = 100 WHERE " + key + " AND KodMat = '"
                     + materialOf(row) + "'");
        }
        raw.exec("ROLLBACK");
    }
}
BENCHMARK(BM_RawSqliteEndWrites)->Unit(benchmark::kMillisecond)->Iterations(endedRecords - 1);

// The n-th ended record's key, the program's prompt told the answers a user
// gives: no note, end everybody's work, issue from the three stores.
maintenance::workpanel::RecordKey endAnswered(bench::ScreenProgram &p, int n)
{
    core::ScriptedPrompt &prompt = p.prompt();
    prompt.clear();
    for (const auto answer :
         {core::Prompt::Answer::No, core::Prompt::Answer::Yes, core::Prompt::Answer::Yes})
        prompt.queueAnswer(answer);
    return {QString::fromStdString(endedMachine(n)), QString::fromStdString(endedKind(n)),
            quint32(endedPc(n))};
}

// "ukončení" of a record with its two workers at work, answered as a user
// does: no note, end everybody's work, issue from the three stores.
void BM_MultiDayEnd(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    int n = 0;
    int finished = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const maintenance::workpanel::RecordKey record = endAnswered(p, n);
        ++n;
        state.ResumeTiming();
        const auto outcome = maintenance::workpanel::MultiDayEnd(p.context(), false).run(record, 1);
        finished += outcome == maintenance::workpanel::MultiDayEnd::Outcome::Finished;
    }
    state.counters["finished"] = finished;
    if (finished != n)
        state.SkipWithError(p.prompt().texts().join(u" | "_s).toStdString().c_str());
}
BENCHMARK(BM_MultiDayEnd)->Unit(benchmark::kMillisecond)->Iterations(endedRecords - 1);

// The end of a record a round, answered as above, the first record's last;
// what that round wrote is recorded, then undone, for the floor (its rows'
// identities are then free: no round after it takes them).
void BM_MultiDayEnd_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::ScreenProgram &p = *pg->program;
    bench::Recorded &writes = *pg->database->writes;
    const int rounds = endedRecords - 1;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const int n = ++round % rounds;
        const maintenance::workpanel::RecordKey record = endAnswered(p, n);
        if (n == 0)
            writes.before();
        state.ResumeTiming();
        const bool finished = maintenance::workpanel::MultiDayEnd(p.context(), false).run(record, 1)
            == maintenance::workpanel::MultiDayEnd::Outcome::Finished;
        if (!finished) {
            const std::string told = p.prompt().texts().join(u" | "_s).toStdString();
            state.SkipWithError(("not finished: " + told).c_str());
            break;
        }
        state.PauseTiming();
        if (n == 0) {
            writes.after();
            writes.undo();
        }
        state.ResumeTiming();
    }
    state.counters["rows"] = double(writes.rowsWritten());
}
BENCHMARK(BM_MultiDayEnd_Pg)->Unit(benchmark::kMillisecond)->Iterations(endedRecords - 1);

// The rows the end wrote, written again through libpq in one transaction.
void BM_MultiDayEnd_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_MultiDayEnd_Pg");
}
BENCHMARK(BM_MultiDayEnd_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(endedRecords - 1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
