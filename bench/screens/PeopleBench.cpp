// The workers area over a large plant, opened through the program's own
// wiring, beside the floors of the same run: the personal plan over
// 1,000,000 plan rows (its menu item), the worker picker's first
// screenful over 100,000 workers and the register of workers on performed
// maintenance over 1,000,000 worker rows (its menu item). Each runs on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside the same floors on libpq.
#include "PostgresKeyOrder.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/ScreenRegistry.h"
#include "core/db/Collation.h"
#include "core/schema/TableDef.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "people/PersonalPlanQuery.h"
#include "people/forms/TfrmCisPrac.h"
#include "people/forms/TfrmEvidUdrPrac.h"
#include "people/forms/TfrmOsobniPlan.h"
#include "shell/forms/TfrmMain.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int workerCount = 100000;
constexpr int planCount = 1000000;
// The logged user's worker is planned on every thousandth plan row.
constexpr int ownWorker = 7;
constexpr int ownEvery = 1000;
constexpr int visibleRows = 20;
constexpr int workRowCount = 1000000;
constexpr int workRowColumns = 49;

std::string machineNumber(int i)
{
    return bench::numberedCode('M', i, 7);
}

// A day of two years from 1 January 2025 at 6:00, stored as the program stores it.
std::string planDay(int i)
{
    return QDateTime(QDate(2025, 1, 1).addDays(i % 730), QTime(6, 0))
        .toString(Qt::ISODateWithMs)
        .toStdString();
}

void seed(const QString &file)
{
    bench::seedRows(file, "Pracovnici",
                    "INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, KodProfs, JeNeaktivni, "
                    "JePracUdrzby) VALUES (?, ?, ?, ?, ?, 1)",
                    workerCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        bench::bindText(insert, 2, "Prijmeni" + std::to_string(i % 9973));
                        bench::bindText(insert, 3, "Jmeno" + std::to_string(i % 101));
                        bench::bindText(insert, 4, "P" + std::to_string(i % 30));
                        sqlite3_bind_int(insert, 5, i % 20 == 0);
                    });
    bench::seedRows(file, "Plan",
                    "INSERT INTO Plan (EvidCisloStroje, Nazev, DruhUdrzby, PC, DatumP, JeVynech) "
                    "VALUES (?, ?, 'Prohlidka', 1, ?, 0)",
                    planCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                        bench::bindText(insert, 3, planDay(i));
                    });
    bench::seedRows(file, "PlanPrac",
                    "INSERT INTO PlanPrac (IDstroje, IDprof, ProfPC, OsobniCislo, KodProfs) "
                    "VALUES (?, 'Prohlidka', 1, ?, 'P1')",
                    planCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        sqlite3_bind_int(insert, 2,
                                         i % ownEvery == 0 ? ownWorker : 1000 + i % (workerCount - 1000));
                    });
    bench::seedRows(file, "UdrzbyPrac",
                    "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, "
                    "Datum, CasOd, CasDo, Hodiny, Minuty) VALUES (?, 'Oprava', ?, 'P1', ?, ?, "
                    "'06:00:00.000', '08:00:00.000', 2, 120)",
                    workRowCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i % 50000));
                        sqlite3_bind_int(insert, 2, i);
                        sqlite3_bind_int(insert, 3, 1 + i % workerCount);
                        bench::bindText(insert, 4, planDay(i));
                    });
    bench::RawSqlite(file).exec("UPDATE Uis SET OsCis = " + std::to_string(ownWorker)
                                + " WHERE KODUIS = 1");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

std::string planSelect()
{
    QString sql = people::PersonalPlanQuery::sql(false);
    return sql.replace(u"?"_s, QString::number(ownWorker)).toStdString();
}

// Floor: the worker's plan rows straight from SQLite, in the plan's order.
void BM_RawSqlitePersonalPlan(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), planSelect() + " LIMIT ?", planCount);
}
BENCHMARK(BM_RawSqlitePersonalPlan)->Unit(benchmark::kMillisecond);

// The personal plan from its menu item: the worker found, his plan and the
// unfinished maintenance read, the window shown and painted, then closed.
void personalPlanFromTheMenu(benchmark::State &state, bench::ScreenProgram &p)
{
    QAction *item = p.window().menuAction(u"Osobnpln1"_s);
    int rows = 0;
    for (auto _ : state) {
        item->trigger();
        people::TfrmOsobniPlan *plan = nullptr;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *shown = qobject_cast<people::TfrmOsobniPlan *>(top); shown && shown->isVisible())
                plan = shown;
        if (!plan) {
            state.SkipWithError("the personal plan did not show");
            return;
        }
        bench::paintNow(*plan);
        rows = plan->planRows();
        state.PauseTiming();
        plan->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
    state.counters["plan_rows"] = planCount;
    state.counters["own_rows"] = rows;
}
void BM_PersonalPlanFromTheMenu(benchmark::State &state)
{
    personalPlanFromTheMenu(state, program());
}
BENCHMARK(BM_PersonalPlanFromTheMenu)->Unit(benchmark::kMillisecond);

// The picker's columns of the active workers in the order given, the mark
// of the inactive compared as the backend holds it (a number, a boolean).
std::string workerSelect(const char *active, const std::string &order)
{
    return std::string("SELECT OsobniCislo, Prijmeni, Jmeno, KodProfs FROM Pracovnici WHERE "
                       "JeNeaktivni = ")
        + active + " ORDER BY " + order;
}

// Floor: the picker's visible workers by surname straight from SQLite.
void BM_RawSqliteWorkerFirstScreenful(benchmark::State &state)
{
    // By surname: the fields of the picker's index, each in its collation.
    const core::schema::IndexDef *index =
        core::schema::findTable(u"Pracovnici"_s)->index(u"byPrijmeni"_s);
    std::string order;
    for (const auto &field : index->fields)
        order += (order.empty() ? "" : ", ") + field.field.toStdString() + " COLLATE "
            + core::db::collationName(field.collation).toStdString();
    bench::timeRawFirstScreenful(state, program().file(), workerSelect("0", order) + " LIMIT ?",
                                 visibleRows);
}
BENCHMARK(BM_RawSqliteWorkerFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, workerCount, 4, QSize(516, 405));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The worker picker as a screen opens it: the shared list closed, the picker
// made, shown on the active workers by surname and painted, then freed.
void workerPickerFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::TableDataset &workers = p.module<core::modules::TDM>().fftPracovnici;
    for (auto _ : state) {
        state.PauseTiming();
        workers.close();
        state.ResumeTiming();
        auto *picker = new people::TfrmCisPrac(p.window().shell(), p.context(), false, &p.window());
        picker->show();
        bench::paintNow(*picker);
        state.PauseTiming();
        delete picker;
        state.ResumeTiming();
    }
    state.counters["workers"] = workerCount;
    state.counters["rows_fetched"] = workers.fetchedCount();
}
void BM_WorkerPickerFirstScreenful(benchmark::State &state)
{
    workerPickerFirstScreenful(state, program());
}
BENCHMARK(BM_WorkerPickerFirstScreenful)->Unit(benchmark::kMillisecond);

// The register's worker rows in the worker's order. The keys of byOC&Datum
// hold no text, so they take no collation.
const std::string workRowsSelect = "SELECT * FROM UdrzbyPrac ORDER BY OsobniCislo, Datum, CasOd";
// The same on PostgreSQL, in the order the program's cursor names its index's.
const std::string workRowsSelectOnPostgres = "SELECT * FROM UdrzbyPrac ORDER BY "
    + bench::keyOrderOnPostgres(u"UdrzbyPrac"_s, u"byOC&Datum"_s);

// Floor: the register's visible worker rows in the worker's order straight from SQLite.
void BM_RawSqliteWorkRowsFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), workRowsSelect + " LIMIT ?", visibleRows);
}
BENCHMARK(BM_RawSqliteWorkRowsFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of as many rows and columns, shown and painted.
void BM_BareWorkRowsWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, workRowCount, workRowColumns, QSize(1100, 600));
}
BENCHMARK(BM_BareWorkRowsWindow)->Unit(benchmark::kMillisecond);

// The register from "PRACOVNÍCI": its rows closed before each round; timed,
// the menu item, the window made on its rows with their look-ups, the footer
// decided, shown and painted.
void workRowsRegisterFirstScreenful(benchmark::State &state, bench::ScreenProgram &p)
{
    core::data::Dataset *rows = nullptr;
    for (auto _ : state) {
        state.PauseTiming();
        p.window().windowHost().closeRegisters();
        QApplication::processEvents();
        state.ResumeTiming();
        auto *window = p.openRegister<people::TfrmEvidUdrPrac>(state, u"PRACOVNCI2"_s,
                                                               "the register did not open");
        if (!window)
            return;
        bench::paintNow(*window);
        rows = &window->rows();
        state.counters["rows_fetched"] = rows->fetchedCount();
    }
    state.counters["work_rows"] = workRowCount;
}
void BM_WorkRowsRegisterFirstScreenful(benchmark::State &state)
{
    workRowsRegisterFirstScreenful(state, program());
}
BENCHMARK(BM_WorkRowsRegisterFirstScreenful)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (nothing written, none recorded).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

void BM_PersonalPlanFromTheMenu_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        personalPlanFromTheMenu(state, *pg->program);
}
BENCHMARK(BM_PersonalPlanFromTheMenu_Pg)->Unit(benchmark::kMillisecond);

// Floor: the worker's plan rows through libpq, in the plan's order.
void BM_PersonalPlanFromTheMenu_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenful(state, *pg->database->raw, planSelect() + " LIMIT $1",
                                     planCount);
}
BENCHMARK(BM_PersonalPlanFromTheMenu_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_WorkerPickerFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        workerPickerFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_WorkerPickerFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the picker's visible workers read through libpq and a bare window of
// as many rows as the workers shown and painted.
void BM_WorkerPickerFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw,
            workerSelect("false", bench::keyOrderOnPostgres(u"Pracovnici"_s, u"byPrijmeni"_s))
                + " LIMIT $1",
            visibleRows, workerCount, 4, QSize(516, 405));
}
BENCHMARK(BM_WorkerPickerFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

void BM_WorkRowsRegisterFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        workRowsRegisterFirstScreenful(state, *pg->program);
}
BENCHMARK(BM_WorkRowsRegisterFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the register's visible worker rows read through libpq and a bare
// window of as many rows and columns shown and painted.
void BM_WorkRowsRegisterFirstScreenful_Pg_RawInBareWindow(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRawFirstScreenfulInBareWindow(
            state, *pg->database->raw, workRowsSelectOnPostgres + " LIMIT $1", visibleRows,
            workRowCount, workRowColumns, QSize(1100, 600));
}
BENCHMARK(BM_WorkRowsRegisterFirstScreenful_Pg_RawInBareWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("plan_rows", std::to_string(planCount));
    benchmark::AddCustomContext("workers", std::to_string(workerCount));
    benchmark::AddCustomContext("work_rows", std::to_string(workRowCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
