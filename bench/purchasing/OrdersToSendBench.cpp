// The list of orders to send over 1,000,000 orders (a tenth of them
// approved and not sent yet, all in the logged user's sending series),
// opened through the program's own wiring ("Objednávky k odeslání"), beside
// the floors of the same run: its first screenful read straight from SQLite
// by key and a bare Qt window with a table of as many rows as it lists. The
// first screenful runs on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside its floor
// there: the screenful through libpq and the bare window.
#include "PgFirstScreenful.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/data/TableDataset.h"
#include "core/modules/TDMobj.h"
#include "purchasing/followup/FollowUpList.h"
#include "purchasing/forms/TfrmObjKodeslani.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int orderCount = 1000000;
constexpr int listedRows = orderCount / 10;
constexpr int visibleRows = 30;
constexpr int gridColumns = 67;

void seedOrders(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyObj (Nazev) VALUES ('Nákup')");
        raw.exec("INSERT INTO Partneri (Nazev) VALUES ('Dodavatel')");
        raw.exec("INSERT INTO UisRadyObj (IDradyObj, Uzivatel, JeVyst, JePlatny, JeOdesPoSchv) "
                 "VALUES (1, 1, 1, 1, 1)");
    }
    // Every tenth order waits to be sent; the others are sent already.
    bench::seedRows(file, "ObjH",
                    "INSERT INTO ObjH (IDradyObj, PCisObj, Partner, Nazev, DatVyst, KcNab, "
                    "JeSchvRizeni, JeSchvaleno, JeOdeslano, JeStorno, ZapsalKodUis) VALUES "
                    "(1, ?, 1, 'Dodavatel', '2025-01-02T00:00:00', ?, 1, 1, ?, 0, 2)",
                    orderCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Obj/2025/" + std::to_string(i + 1));
                        sqlite3_bind_int64(insert, 2, (i % 1000) * 10000);
                        sqlite3_bind_int(insert, 3, (i + 1) % 10 == 0 ? 0 : 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedOrders);
}

// The list's last rows by key, their marks written TRUE and FALSE, which
// either backend reads ("LIMIT " and its placeholder after).
const std::string listRows =
    "SELECT CisObj, PCisObj, JeOdeslano, DatOdesl, JeKon, DatKon, JeFakt, KcNab, Nazev "
    "FROM ObjH WHERE JeOdeslano = FALSE AND JeSchvaleno = TRUE AND JeStorno = FALSE AND "
    "IDradyObj IN (1) ORDER BY CisObj DESC LIMIT ";
constexpr QSize listWindow(1000, 600);

// Floor: the list's last rows straight from SQLite, by key.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), listRows + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of the list's rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, listedRows, gridColumns, listWindow);
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The list's first screenful: "Objednávky k odeslání" triggered (the menu's
// look for a row first), the user's series read, the list opened, shown on
// its last order and painted.
void ordersToSendFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &unused = p.module<core::modules::TDMobj>().fftObjH;
    bool onLastOrder = false;
    if (!bench::timeModalFirstScreenful<purchasing::TfrmObjKodeslani>(
            p, state, u"Objednvkykodesln1"_s, unused,
            [&onLastOrder](purchasing::TfrmObjKodeslani &list) {
                onLastOrder = list.list().orders()[u"CisObj"_s].asLargeInt() == orderCount;
            }))
        return;
    if (!onLastOrder)
        state.SkipWithError("the list did not stand on its last order");
    state.counters["orders"] = orderCount;
    state.counters["listed"] = listedRows;
}

void BM_OrdersToSendFirstScreenful(benchmark::State &state)
{
    ordersToSendFirstScreenful(state, program());
}
BENCHMARK(BM_OrdersToSendFirstScreenful)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedOrders, [] { return std::vector<bench::Watched>{}; });
}

void BM_OrdersToSendFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        ordersToSendFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_OrdersToSendFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: the list's last rows from its last order through
// libpq, and the bare window of its rows.
void BM_OrdersToSendFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgFirstScreenful(state, *pg->database->raw,
                                    {listRows + "$1", visibleRows, std::to_string(orderCount),
                                     listedRows, gridColumns, listWindow});
}
BENCHMARK(BM_OrdersToSendFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("orders", std::to_string(orderCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
