// The order form over 1,000,000 orders of one series, opened through the
// program's own wiring ("Objednávky": the user's one series taken at once,
// the window on the last order), beside the floors of the same run: the rows
// of its first screenful read straight from SQLite and a bare Qt window with
// a table of as many rows; and the totals recalculation of an order with 100
// rows beside the same sums and write on SQLite; the invoicing totals of the
// listed orders beside the one aggregate statement they are; the first
// screenful once more in the invoicing-totals installation, whose list sums
// itself once it has painted. The first screenfuls run on PostgreSQL too
// (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file), each beside its floor there: the screenful through libpq and the
// bare window.
#include "PgFirstScreenful.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/OrderListTab.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/orders/InvoicingTotals.h"
#include "purchasing/orders/OrderTotals.h"
#include "shell/forms/WindowHost.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int orderCount = 1000000;
constexpr int rowsOfOrder = 100;
constexpr int visibleRows = 30;
constexpr int gridColumns = 20;
// The installation code of this program's settings row.
const QString installationCode = u"B1"_s;

void seedOrders(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyObj (Nazev) VALUES ('Nákup')");
        raw.exec("INSERT INTO UisRadyObj (IDradyObj, Uzivatel, JeVyst) VALUES (1, 1, 1)");
        raw.exec("INSERT INTO Partneri (Nazev) VALUES ('Dodavatel')");
        raw.exec("INSERT INTO Param (AdrKod) SELECT 'B1' WHERE NOT EXISTS (SELECT 1 FROM Param)");
        raw.exec("UPDATE Param SET AdrKod = 'B1'");
    }
    bench::seedRows(file, "ObjH",
                    "INSERT INTO ObjH (IDradyObj, PCisObj, Partner, Nazev, DatVyst, KcNab, "
                    "SchvalenoKc, JeFakt, JeOdeslano, JeSchvaleno, KcFakt) "
                    "VALUES (1, ?, 1, 'Dodavatel', '2025-01-02T00:00:00', ?, ?, ?, ?, ?, ?)",
                    orderCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Obj/2025/" + std::to_string(i + 1));
                        sqlite3_bind_int64(insert, 2, (i % 1000) * 10000);
                        sqlite3_bind_int64(insert, 3, (i % 1000) * 10000);
                        // Every state's colour among the rows painted.
                        sqlite3_bind_int(insert, 4, i % 3 == 0);
                        sqlite3_bind_int(insert, 5, i % 2 == 0);
                        sqlite3_bind_int(insert, 6, i % 5 != 0);
                        sqlite3_bind_int64(insert, 7, i % 3 == 0 ? (i % 1000) * 10000 : 0);
                    });
    // The last order has its hundred rows.
    bench::RawSqlite rows(file);
    rows.exec("BEGIN");
    for (int r = 1; r <= rowsOfOrder; ++r)
        rows.exec("INSERT INTO ObjR (CisObj, Por, KodMat, NazevMat, Mnozstvi, NabCenaKc, "
                  "NabCenaCM, KcPrij, MnozPrij) VALUES ("
                  + std::to_string(orderCount) + ", " + std::to_string(r) + ", 'TXT"
                  + std::to_string(r) + "', 'Položka', 3, 3333, 0, 0, 0)");
    rows.exec("COMMIT");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedOrders);
}

// The list's last rows, by order number ("LIMIT " and its placeholder after).
const std::string listRows =
    "SELECT CisObj, PCisObj, IDradyObj, DatVyst, KdoVyst, Partner, Nazev, Zkratka, KcNab, "
    "KcFakt, Termin, JeSchvRizeni, JeSchvaleno, JeZamitnuto, JeOdeslano, JeKon, JeStorno, "
    "NaklStred, EvidCislo, PorHlas FROM ObjH WHERE IDradyObj = 1 OR IDradyObj IS NULL "
    "ORDER BY CisObj DESC LIMIT ";

// Floor: the list's last rows, by order number, straight from SQLite.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), listRows + "?", visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of a million rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, orderCount, gridColumns, QSize(1006, 645));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The list's first screenful: "Objednávky" triggered on a program whose
// order form does not exist and whose orders are closed, the series taken,
// the window shown on its list and painted.
void orderListFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset &orders = p.module<core::modules::TDMobj>().fftObjH;
    if (!bench::timeRegisterFirstScreenful<purchasing::TfrmObjednavky>(
            p, state, u"Objednvky1"_s, orders, "the order form did not open",
            [](purchasing::TfrmObjednavky &window) { window.showTab(u"TabSheet2"_s); }))
        return;
    state.counters["orders"] = orderCount;
    state.counters["rows_fetched"] = orders.fetchedCount();
    p.window().windowHost().closeRegisters();
}

void BM_OrderListFirstScreenful(benchmark::State &state)
{
    orderListFirstScreenful(state, program());
}
BENCHMARK(BM_OrderListFirstScreenful)->Unit(benchmark::kMillisecond);

// The same in the invoicing-totals installation, whose list sums its offered
// and invoiced amounts under it and the approved amounts beside it once it
// has painted: painted as it first shows (the sums blank), and painted
// again once the sums are in.
void timeInvoicingTotalsScreenful(benchmark::State &state, bench::ScreenProgram &p, bool withSums)
{
    const QString setting = u"Purchasing/InvoicingTotalsInstallation"_s;
    p.context().registry.setValue(setting, installationCode);
    p.module<core::modules::TDM>().context().registry = &p.context().registry;
    core::data::Dataset &orders = p.module<core::modules::TDMobj>().fftObjH;
    const bool opened = bench::timeRegisterFirstScreenful<purchasing::TfrmObjednavky>(
        p, state, u"Objednvky1"_s, orders, "the order form did not open",
        [withSums](purchasing::TfrmObjednavky &window) {
            window.showTab(u"TabSheet2"_s);
            if (!withSums)
                return;
            // The list first, then its sums, then the list with them.
            bench::paintNow(window);
            const QLabel *sum = window.listTab()->invoicedSum();
            QElapsedTimer waited;
            waited.start();
            while (sum->text().isEmpty() && waited.elapsed() < 60000)
                QCoreApplication::processEvents();
        });
    if (opened) {
        state.counters["orders"] = orderCount;
        state.counters["rows_fetched"] = orders.fetchedCount();
        p.window().windowHost().closeRegisters();
    }
    p.context().registry.remove(setting);
}

void BM_OrderListFirstScreenfulInvoicingTotals(benchmark::State &state)
{
    timeInvoicingTotalsScreenful(state, program(), false);
}
BENCHMARK(BM_OrderListFirstScreenfulInvoicingTotals)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstScreenfulWithItsSums(benchmark::State &state)
{
    timeInvoicingTotalsScreenful(state, program(), true);
}
BENCHMARK(BM_OrderListFirstScreenfulWithItsSums)->Unit(benchmark::kMillisecond);

// Floor of the recalculation: the same sums and header write in one SQLite
// transaction.
void BM_RawSqlitePrepocetOfAnOrder(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string order = std::to_string(orderCount);
    for (auto _ : state) {
        raw.exec("BEGIN");
        raw.exec("UPDATE ObjH SET KcNab = (SELECT SUM(Mnozstvi * NabCenaKc) FROM ObjR WHERE "
                 "CisObj = "
                 + order + "), KcPrij = (SELECT SUM(KcPrij) FROM ObjR WHERE CisObj = " + order
                 + ") WHERE CisObj = " + order);
        raw.exec("COMMIT");
    }
}
BENCHMARK(BM_RawSqlitePrepocetOfAnOrder)->Unit(benchmark::kMillisecond);

// "Přepočet" of the order with 100 rows, through the form's datasets.
void BM_PrepocetOfAnOrderWith100Rows(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto &obj = p.module<core::modules::TDMobj>();
    if (!p.openRegister(u"Objednvky1"_s) || !obj.fftObjH.locate(u"CisObj"_s, {orderCount})) {
        state.SkipWithError("the order form did not open on the order");
        return;
    }
    purchasing::orders::OrderTotals totals(obj, p.prompt());
    for (auto _ : state)
        totals.Prepocet();
    state.counters["rows"] = obj.fftObjR.recordCount();
    // The form goes before the program does.
    p.window().windowHost().closeRegisters();
}
BENCHMARK(BM_PrepocetOfAnOrderWith100Rows)->Unit(benchmark::kMillisecond);

// Floor of the invoicing totals: the four sums over the series' orders in one
// statement on SQLite.
// The four sums over the series' orders, in one statement (the mark written
// TRUE, which either backend reads).
const std::string invoicingSums =
    "SELECT SUM(CASE WHEN JeFakt = TRUE THEN SchvalenoKc ELSE 0 END), "
    "SUM(CASE WHEN JeFakt = TRUE THEN 0 ELSE SchvalenoKc END), SUM(KcNab), SUM(KcFakt) FROM ObjH "
    "WHERE IDradyObj = 1 OR IDradyObj IS NULL";

void BM_RawSqliteInvoicingSums(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    for (auto _ : state)
        raw.exec(invoicingSums);
}
BENCHMARK(BM_RawSqliteInvoicingSums)->Unit(benchmark::kMillisecond);

// "Je fakturace suma" and "Není fakturace suma" of the list the form shows.
void BM_InvoicingTotalsOfTheList(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    auto &obj = p.module<core::modules::TDMobj>();
    if (!p.openRegister(u"Objednvky1"_s)) {
        state.SkipWithError("the order form did not open");
        return;
    }
    purchasing::orders::InvoicingTotals totals;
    for (auto _ : state)
        benchmark::DoNotOptimize(totals = purchasing::orders::InvoicingTotals::of(obj.fftObjH));
    p.window().windowHost().closeRegisters();
}
BENCHMARK(BM_InvoicingTotalsOfTheList)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedOrders, [] { return std::vector<bench::Watched>{}; });
}

// The list as it first shows on PostgreSQL: its last rows from the last order.
const bench::PgScreenful listOnPostgres{listRows + "$1", visibleRows, std::to_string(orderCount),
                                        orderCount,      gridColumns, QSize(1006, 645)};

void BM_OrderListFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        orderListFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_OrderListFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgFirstScreenful(state, *pg->database->raw, listOnPostgres);
}
BENCHMARK(BM_OrderListFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstScreenfulInvoicingTotals_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        timeInvoicingTotalsScreenful(state, *pg->program, false);
}
BENCHMARK(BM_OrderListFirstScreenfulInvoicingTotals_Pg)->Unit(benchmark::kMillisecond);

// The installation's list shows as the plain one does before its sums.
void BM_OrderListFirstScreenfulInvoicingTotals_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timePgFirstScreenful(state, *pg->database->raw, listOnPostgres);
}
BENCHMARK(BM_OrderListFirstScreenfulInvoicingTotals_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_OrderListFirstScreenfulWithItsSums_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        timeInvoicingTotalsScreenful(state, *pg->program, true);
}
BENCHMARK(BM_OrderListFirstScreenfulWithItsSums_Pg)->Unit(benchmark::kMillisecond);

// With its sums: the screenful, the four sums in one statement, the window.
void BM_OrderListFirstScreenfulWithItsSums_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    bench::timePgFirstScreenful(state, raw, listOnPostgres, [&raw] {
        const bench::RawPostgres::Result sums = raw.query(invoicingSums);
        benchmark::DoNotOptimize(PQgetvalue(sums.get(), 0, 3));
    });
}
BENCHMARK(BM_OrderListFirstScreenfulWithItsSums_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("orders", std::to_string(orderCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
