// The archive of performed maintenance over 1,000,000 archived records,
// opened through the program's own wiring (its menu item "ARCHIV provedených
// údržeb") by a user whose rights show the machines of two cost centres, on
// its latest record, beside the floors of the same run: the rows of the last
// screenful read straight from SQLite by the list's order under the same
// condition, and a bare Qt window with a table of as many rows. The first
// screenful on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows
// copied from the SQLite file), beside the same last rows read through libpq
// with the bare window (*_Pg_Raw).
#include "PgScreenfulFloor.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "maintenance/forms/TfrmUdrzbyA.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <set>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 1000000;
constexpr int machineCount = 1000;
// Rows of the list the archive's smallest window shows, and its columns.
constexpr int visibleRows = 28;
constexpr int listColumns = 27;
constexpr int restrictedUser = 5;

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

void seedArchive(const QString &file)
{
    bench::seedRows(file, "Stroje",
                    "INSERT INTO Stroje (EvidCislo, Nazev, NaklStredisko) VALUES (?, ?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, "S" + std::to_string(i % 40));
                    });
    bench::seedRows(
        file, "UdrzbyA",
        "INSERT INTO UdrzbyA (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, "
        "Zacatek, Konec, Trvani, NaklStredisko, Popis40, Zapsal, DatumZapisu) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        recordCount, [](sqlite3_stmt *insert, int i) {
            const int machine = i % machineCount;
            const std::string day = QDateTime(QDate(2010, 1, 1), QTime(0, 0))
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
            bench::bindText(insert, 10, "S" + std::to_string(machine % 40));
            bench::bindText(insert, 11, "Záznam " + std::to_string(i));
            bench::bindText(insert, 12, "MASTER");
            bench::bindText(insert, 13, day);
        });
    // A user who sees the machines of two cost centres.
    const bench::RawSqlite raw(file);
    raw.exec(
        "INSERT INTO Uis (KODUIS, JMENOUIS, CELEJMENO, TypUIS) VALUES (5, 'PAVEL', 'Pavel', 2)");
    raw.exec("INSERT INTO UisParam (KodUIS, StrojeRights) VALUES (5, 1)");
    raw.exec("INSERT INTO UiStRightFiltry (KODUIS, FiltrUdr) VALUES (5, "
             "'NaklStredisko = ''S7'' OR NaklStredisko = ''S8''')");
}

// The restricted user logged in to the program, once.
bench::ScreenProgram &loggedIn(bench::ScreenProgram &p)
{
    static std::set<const bench::ScreenProgram *> done;
    if (done.insert(&p).second) {
        p.module<core::modules::TDM>().copyLoggedUser(restrictedUser);
        p.window().login(restrictedUser, 2);
    }
    return p;
}

bench::ScreenProgram &program()
{
    return loggedIn(bench::sharedProgram(seedArchive));
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    bench::PostgresProgram *pg =
        bench::postgresProgram(state, seedArchive, [] { return std::vector<bench::Watched>{}; });
    if (pg)
        loggedIn(*pg->program);
    return pg;
}

// The list's last rows under the rights condition, by its order.
const std::string lastScreenful =
    "SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, TypUdr, Datum, Zacatek, Konec, "
    "Trvani, Prostoj, IntNaklady, ExtNaklady, MatNaklady, ProstojNaklady, DatumPlan, "
    "NaklStredisko, Umisteni, Popis40, PorHlas, CisZak, JeNP, JeNeprov, Zamek, Zapsal, "
    "DatumZapisu FROM UdrzbyA WHERE NaklStredisko = 'S7' OR NaklStredisko = 'S8' "
    "ORDER BY Datum DESC, EvidCisloStroje DESC, DruhUdrzby DESC, ProfPC DESC LIMIT ";

// Floor: the last rows straight from SQLite.
void BM_RawSqliteLastScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), lastScreenful + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteLastScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, recordCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The archive's first screenful for the restricted user: the menu item
// triggered on a program whose archive cursor is closed and whose window
// does not exist yet, the window shown on its latest record and painted.
void BM_ArchiveFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::TableDataset &records = p.module<core::modules::TDMarchiv>().fftUdrzbyA;
    if (!bench::timeRegisterFirstScreenful(p, state, u"ARCHIV1"_s, records))
        return;
    state.counters["records"] = recordCount;
    state.counters["rows_fetched"] = records.fetchedCount();
}
BENCHMARK(BM_ArchiveFirstScreenful)->Unit(benchmark::kMillisecond);

void BM_ArchiveFirstScreenful_Pg(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    core::data::TableDataset &records = pg->program->module<core::modules::TDMarchiv>().fftUdrzbyA;
    if (!bench::timeRegisterFirstScreenful(*pg->program, state, u"ARCHIV1"_s, records))
        return;
    state.counters["records"] = recordCount;
    state.counters["rows_fetched"] = records.fetchedCount();
}
BENCHMARK(BM_ArchiveFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the same last rows through libpq and a bare window of a million
// rows, once a round.
void BM_ArchiveFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(state, *pg->database->raw, lastScreenful + "$1", visibleRows,
                                      recordCount, listColumns, QSize(900, 560));
}
BENCHMARK(BM_ArchiveFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
