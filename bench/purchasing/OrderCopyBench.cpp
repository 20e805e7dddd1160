// "Kopie obj." of the order list over 1,000 selected orders with 10 rows each,
// made through the order form's own datasets (each header through the order
// view and its numbering, the rows and the quantities on order in statements
// of their own, all one transaction), beside the floor of the same run: the
// same headers and rows inserted straight on SQLite in one transaction. Both
// are rolled back after each iteration, outside the timing. The copy runs on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside its floor there: the same headers and rows by two
// set-based inserts sent at once through libpq, checked to write as many
// orders and rows as the program's copy.
#include "PostgresProgram.h"
#include "RolledBack.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"

#include "core/db/Transaction.h"
#include "core/modules/TDMobj.h"
#include "purchasing/forms/TfrmObjednavky.h"
#include "purchasing/orders/OrderCopy.h"
#include "shell/forms/WindowHost.h"

#include <QDateTime>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int orderCount = 1000;
constexpr int rowsOfOrder = 10;

void seedOrders(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyObj (Nazev) VALUES ('Nákup')");
        raw.exec("INSERT INTO UisRadyObj (IDradyObj, Uzivatel, JeVyst) VALUES (1, 1, 1)");
        raw.exec("INSERT INTO Partneri (Nazev) VALUES ('Dodavatel')");
        raw.exec("INSERT INTO MatCis (KodMat, NazevMat, Jednotka) VALUES ('M1', 'Ložisko', 'ks')");
    }
    bench::seedRows(file, "ObjH",
                    "INSERT INTO ObjH (IDradyObj, PCisObj, Partner, Nazev, Zkratka, DatVyst, "
                    "SchvalitDo, ZapsalKodUis) VALUES (1, ?, 1, 'Dodavatel', 'Ložiska', "
                    "'2025-01-02T00:00:00', '2025-01-05T00:00:00', 1)",
                    orderCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Obj/2025/" + std::to_string(i + 1));
                    });
    bench::seedRows(file, "ObjR",
                    "INSERT INTO ObjR (CisObj, Por, KodMat, NazevMat, Jednotka, Mnozstvi, "
                    "NabCenaKc) VALUES (?, ?, 'M1', 'Ložisko', 'ks', 2, 1500)",
                    orderCount * rowsOfOrder, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / rowsOfOrder + 1);
                        sqlite3_bind_int(insert, 2, i % rowsOfOrder + 1);
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedOrders);
}

std::vector<qint64> sources()
{
    std::vector<qint64> orders;
    for (int order = 1; order <= orderCount; ++order)
        orders.push_back(order);
    return orders;
}

// Floor: each order's header and rows inserted by one statement each, the
// new numbers following the last, in one SQLite transaction.
void BM_RawSqliteInsertsOfTheCopies(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    std::vector<std::string> sql;
    for (int order = 1; order <= orderCount; ++order) {
        const std::string source = std::to_string(order);
        const std::string copy = std::to_string(orderCount + order);
        sql.push_back("INSERT INTO ObjH (CisObj, IDradyObj, PCisObj, Partner, Nazev, Zkratka, "
                      "DatVyst, SchvalitDo, ZapsalKodUis) SELECT "
                      + copy + ", IDradyObj, 'Obj/2026/" + source
                      + "', Partner, Nazev, Zkratka, '2026-12-30T00:00:00', "
                        "'2027-01-02T00:00:00', 1 FROM ObjH WHERE CisObj = "
                      + source);
        sql.push_back("INSERT INTO ObjR (CisObj, Por, KodMat, NazevMat, Jednotka, Mnozstvi, "
                      "NabCenaKc) SELECT "
                      + copy
                      + ", Por, KodMat, NazevMat, Jednotka, Mnozstvi, NabCenaKc "
                        "FROM ObjR WHERE CisObj = "
                      + source);
    }
    bench::rawInRolledBackTransaction(state, raw, sql);
    state.counters["orders"] = orderCount;
}
BENCHMARK(BM_RawSqliteInsertsOfTheCopies)->Unit(benchmark::kMillisecond);

// What a copy left: its new orders and their rows (the seed numbers its
// orders from 1), counted on the connection that made them.
struct Copied
{
    qint64 orders = -1;
    qint64 rows = -1;
};

const QString copiedOrders = u"SELECT COUNT(*) FROM ObjH WHERE CisObj > %1"_s.arg(orderCount);
const QString copiedRows = u"SELECT COUNT(*) FROM ObjR WHERE CisObj > %1"_s.arg(orderCount);

// The list's "Kopie obj." of every order: OrderCopy as the form's tools run
// it; what the last round left counted before it is undone.
Copied listCopy(benchmark::State &state, bench::ScreenProgram &p)
{
    Copied copied;
    auto &obj = p.module<core::modules::TDMobj>();
    if (!p.openRegister<purchasing::TfrmObjednavky>(state, u"Objednvky1"_s,
                                                    "the order form did not open"))
        return copied;
    const std::vector<qint64> chosen = sources();
    const QDateTime now(QDate(2026, 12, 30), QTime(9, 0));
    std::size_t made = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto around = std::make_unique<core::db::Transaction>(p.connection());
        state.ResumeTiming();
        made = purchasing::orders::OrderCopy(obj, now)
                   .make(chosen, purchasing::orders::OrderCopy::Source::Order)
                   .size();
        state.PauseTiming();
        copied = {p.connection().scalar(copiedOrders).toLongLong(),
                  p.connection().scalar(copiedRows).toLongLong()};
        around->rollback();
        around.reset();
        // The views no longer show the undone copies.
        obj.fftObjH.refresh();
        obj.fftObjR.refresh();
        state.ResumeTiming();
    }
    if (made != chosen.size())
        state.SkipWithError("not every order was copied");
    state.counters["orders"] = double(made);
    p.window().windowHost().closeRegisters();
    return copied;
}

void BM_ListCopyOf1000Orders(benchmark::State &state)
{
    listCopy(state, program());
}
BENCHMARK(BM_ListCopyOf1000Orders)->Unit(benchmark::kMillisecond);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedOrders, [] { return std::vector<bench::Watched>{}; });
}

// What the copy on PostgreSQL left, for its floor to compare with.
Copied copiedOnPostgres;

void BM_ListCopyOf1000Orders_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        copiedOnPostgres = listCopy(state, *pg->program);
}
BENCHMARK(BM_ListCopyOf1000Orders_Pg)->Unit(benchmark::kMillisecond);

// Floor on PostgreSQL: every order's header and rows copied by one
// INSERT … SELECT each over all the orders, the new numbers following the
// last, in one transaction sent at once; rolled back outside the timing.
void BM_ListCopyOf1000Orders_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    const std::string last = std::to_string(orderCount);
    const std::string copies =
        "BEGIN; INSERT INTO ObjH (CisObj, IDradyObj, PCisObj, Partner, Nazev, Zkratka, DatVyst, "
        "SchvalitDo, ZapsalKodUis) SELECT CisObj + "
        + last
        + ", IDradyObj, 'Obj/2026/' || CisObj, Partner, Nazev, Zkratka, '2026-12-30T00:00:00', "
          "'2027-01-02T00:00:00', 1 FROM ObjH WHERE CisObj <= "
        + last
        + "; INSERT INTO ObjR (CisObj, Por, KodMat, NazevMat, Jednotka, Mnozstvi, NabCenaKc) "
          "SELECT CisObj + "
        + last + ", Por, KodMat, NazevMat, Jednotka, Mnozstvi, NabCenaKc FROM ObjR WHERE CisObj <= "
        + last;
    Copied copied;
    for (auto _ : state) {
        const bench::RawPostgres::Result done(PQexec(raw.handle(), copies.c_str()), &PQclear);
        state.PauseTiming();
        const bool written = PQresultStatus(done.get()) == PGRES_COMMAND_OK;
        if (written)
            copied = {std::stoll(PQgetvalue(raw.query(copiedOrders.toStdString()).get(), 0, 0)),
                      std::stoll(PQgetvalue(raw.query(copiedRows.toStdString()).get(), 0, 0))};
        const std::string failure = PQresultErrorMessage(done.get());
        raw.exec("ROLLBACK");
        state.ResumeTiming();
        if (!written) {
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    if (copied.orders != copiedOnPostgres.orders || copied.rows != copiedOnPostgres.rows)
        state.SkipWithError("the floor copied other orders or rows than the program");
    state.counters["orders"] = double(copied.orders);
}
BENCHMARK(BM_ListCopyOf1000Orders_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("orders", std::to_string(orderCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
