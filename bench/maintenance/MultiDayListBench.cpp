// The multi-day list ("Vícedenní (nedokončené) údržby") over 1,000,000
// performed-maintenance records of which 10,000 are unfinished, opened
// through the program's own wiring (its menu item), beside the floors of the
// same run: the rows of the first screenful read straight from SQLite by the
// list's order under the same condition, and a bare Qt window with a table of
// as many rows as the list holds.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDM.h"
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
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedRecords);
}

// Floor: the list's visible rows of the unfinished records by its order,
// straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT EvidCisloStroje, NazevStroje, DruhUdrzby, Datum, ProfPC, Popis40 FROM Udrzby "
        "WHERE JeNP = 1 ORDER BY Datum LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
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

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("records", std::to_string(recordCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
