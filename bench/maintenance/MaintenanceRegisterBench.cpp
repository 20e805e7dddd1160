// The performed-maintenance register over 1,000,000 records, opened through
// the program's own wiring (its menu item "Provedené údržby") by a user whose
// rights show the machines of two cost centres, beside the floors of the
// same run: the rows of the first screenful read straight from SQLite by the
// list's order under the same condition, and a bare Qt window with a table
// of as many rows; and the mass cost recalculation over 10,000 listed
// records beside the same number of raw updates.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/register/MassRecalculation.h"
#include "ui/kit/RegisterFilter.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1000000;
constexpr int machineCount = 1000;
constexpr int unitCount = 100; // a unit holds 10,000 records
// Rows of the list the register's smallest window shows, and its columns.
constexpr int visibleRows = 28;
constexpr int listColumns = 27;
constexpr int restrictedUser = 5;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

void seedRecords(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko, CenaProstoje) "
                    "VALUES (?, ?, ?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "S" + std::to_string(i % 40));
                        sqlite3_bind_int64(insert, 4, 1250000); // 125 an hour
                    });
    bench::seedRows(
        file, "Udrzby",
        "INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
        "Zacatek, Konec, Trvani, Prostoj, NaklStredisko, Utvar, Popis40, Zapsal, DatumZapisu, "
        "Zamek) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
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
            bench::bindText(insert, 7, "08:00:00.000");
            bench::bindText(insert, 8, "09:30:00.000");
            sqlite3_bind_double(insert, 9, 1.5);
            sqlite3_bind_double(insert, 10, i % 3 == 0 ? 1.5 : 0.0);
            bench::bindText(insert, 11, "S" + std::to_string(machine % 40));
            bench::bindText(insert, 12, "U" + std::to_string(i % unitCount));
            bench::bindText(insert, 13, "Záznam " + std::to_string(i));
            bench::bindText(insert, 14, "MASTER");
            bench::bindText(insert, 15, day);
            sqlite3_bind_int(insert, 16, i % 50 == 0);
        });
    // A user who sees the machines of two cost centres.
    const bench::RawSqlite raw(file);
    raw.exec(
        "INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (5, 'PAVEL', 'Pavel', 2)");
    raw.exec("INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (5, 1)");
    raw.exec("INSERT INTO UiStRightFiltry (KODUIS, FiltrUdr) VALUES (5, "
             "'NaklStredisko = ''S7'' OR NaklStredisko = ''S8''')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRecords);
}

// Logs a user in (the administrator 1, role 1, or the restricted user, role
// 2) unless he is the one logged in.
void logIn(bench::ScreenProgram &p, int user)
{
    static int current = 1;
    if (std::exchange(current, user) == user)
        return;
    p.window().windowHost().closeRegisters();
    p.module<core::modules::TDM>().copyLoggedUser(user);
    p.window().login(user, user == 1 ? 1 : 2);
}

// Floor: the list's visible rows under the rights condition, by its order,
// straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, Zacatek, Konec, "
        "Trvani, Prostoj, IntNaklady, ExtNaklady, MatNaklady, ProstojNaklady, DatumPlan, "
        "NaklStredisko, Umisteni, Popis40, PorHlas, CisZak, JeNP, JeNeprov, Zamek, Zapsal, "
        "DatumZapisu FROM Udrzby WHERE NaklStredisko = 'S7' OR NaklStredisko = 'S8' "
        "ORDER BY Datum, EvidCisloStroje, DruhUdrzby, ProfPC LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, recordCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The register's first screenful for the restricted user: the menu item
// triggered on a program whose record cursor is closed and whose register
// does not exist yet, the window shown on its list and painted.
void BM_MaintenanceRegisterFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    logIn(p, restrictedUser);
    core::data::TableDataset &records = p.module<core::modules::TDM>().fftUdrzbyAll;
    if (!bench::timeRegisterFirstScreenful(p, state, u"PrUdrzby"_s, records))
        return;
    state.counters["records"] = recordCount;
    state.counters["rows_fetched"] = records.fetchedCount();
}
BENCHMARK(BM_MaintenanceRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor of the recalculation: the costs of the unit's 10,000 records
// written by raw updates by their identity, one transaction.
void BM_RawSqliteCostUpdates(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    std::vector<sqlite3_int64> listed;
    sqlite3_stmt *select = raw.prepare("SELECT row_seq FROM Udrzby WHERE Utvar = 'U7'");
    while (sqlite3_step(select) == SQLITE_ROW)
        listed.push_back(sqlite3_column_int64(select, 0));
    sqlite3_finalize(select);
    sqlite3_stmt *update = raw.prepare(
        "UPDATE Udrzby SET IntNaklady = ?, MatNaklady = ?, CenaProstoje = ?, ProstojNaklady = ?, "
        "SumaClovHod = ?, SumaClovHod2 = ? WHERE row_seq = ?");
    for (auto _ : state) {
        raw.exec("BEGIN");
        for (const sqlite3_int64 row : listed) {
            for (int k = 1; k <= 6; ++k)
                sqlite3_bind_int64(update, k, 0);
            sqlite3_bind_int64(update, 3, 1250000);
            sqlite3_bind_int64(update, 7, row);
            sqlite3_step(update);
            sqlite3_reset(update);
        }
        raw.exec("COMMIT");
    }
    sqlite3_finalize(update);
    state.counters["records"] = double(listed.size());
}
BENCHMARK(BM_RawSqliteCostUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

// "Hromadný přepočet nákladů" over the 10,000 records of one unit, listed by
// the administrator's filter: each record's costs from its rows and the
// downtime at its machine's price, saved one by one.
void BM_MassCostRecalculation(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    logIn(p, 1);
    auto *window = p.openRegister<maintenance::TfrmUdrzby>(state, u"PrUdrzby"_s);
    if (!window)
        return;
    window->filter()->applyText(u"Utvar = 'U7'"_s);
    int done = 0;
    int locked = 0;
    for (auto _ : state) {
        const auto outcome =
            maintenance::performed::MassRecalculation(*p.context().modules).run({});
        done = outcome.recalculated;
        locked = outcome.locked;
    }
    state.counters["recalculated"] = done;
    state.counters["locked"] = locked;
}
BENCHMARK(BM_MassCostRecalculation)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
