// The machine card's "Plán údržeb" over a plan of 1,000,000 rows (1,000
// machines with 1,000 items each), opened through the program's own wiring,
// and the write-off gate's checks on a machine with 10,000 performed and
// 10,000 archived records, each beside a raw floor of the same run. Both run
// on PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied
// from the SQLite file), beside the same reads on libpq.
#include "MachineRows.h"
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/app/ScreenRegistry.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "maintenance/plan/forms/PlanTab.h"
#include "machines/forms/TfrmStroje.h"
#include "maintenance/plan/WriteOffGate.h"
#include "shell/Shell.h"
#include "shell/forms/TfrmMain.h"
#include "shell/forms/WindowHost.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QTabWidget>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int machineCount = 1000;
constexpr int itemsPerMachine = 1000;
constexpr int records = 10000;
constexpr int visibleRows = 30;
// The plan grid's visible columns and the register's window.
constexpr int planColumns = 23;
constexpr QSize registerWindow(958, 605);
const char *const benchMachine = "M0007";

std::string planned(int day)
{
    return bench::calendarDay(day, 2025, "08:00:00.000");
}

void seed(const QString &file)
{
    bench::seedMachines(file, machineCount, ", PCUdrzba1", ", 0");
    bench::seedSteppedPlan(file, machineCount, itemsPerMachine, planned);
    for (const char *table : {"Udrzby", "UdrzbyA"})
        bench::seedRows(file, table,
                        std::string("INSERT INTO ") + table
                            + " (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, "
                              "DatumZapisu, Zapsal) VALUES (?, 'Stroj', ?, ?, ?, ?, 'MASTER')",
                        records, [table](sqlite3_stmt *insert, int i) {
                            bench::bindText(insert, 1, benchMachine);
                            bench::bindText(insert, 2, "Stary" + std::to_string(i % 7));
                            sqlite3_bind_int(insert, 3, i + (table[6] == 'A' ? records : 0));
                            bench::bindText(insert, 4, planned(i % 300));
                            bench::bindText(insert, 5, planned(i % 300));
                        });
}

// The entry is another screen's work: it is closed as soon as it shows.
class EntryCloser : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched->objectName() == u"TfrmZapisUdrzby"_s)
            if (auto *entry = qobject_cast<QDialog *>(watched))
                QTimer::singleShot(0, entry, &QDialog::reject);
        return false;
    }
};

// The entry closed wherever it shows, on either backend's program.
void closeEntries()
{
    static EntryCloser closer;
    static const bool installed = [] {
        qApp->installEventFilter(&closer);
        return true;
    }();
    (void)installed;
}

bench::ScreenProgram &program()
{
    bench::ScreenProgram &p = bench::sharedProgram(seed);
    closeEntries();
    return p;
}

// The register on the benchmarks' machine; null, and the case skipped, when
// it did not open.
machines::TfrmStroje *openOnMachine(benchmark::State &state, bench::ScreenProgram &p)
{
    auto *r = p.openRegister<machines::TfrmStroje>(state, u"Kartastroje1"_s);
    if (r)
        p.module<core::modules::TDM>().fftStroje.locate(u"EvidCislo"_s,
                                                        {QString::fromLatin1(benchMachine)});
    return r;
}

// A text column of the machine compared as the index of table compares it,
// so the backend (SQLite or the server) reads through that index.
std::string ofTheMachine(const char *column, const char *table, const char *index)
{
    return bench::keyCollated(column, QString::fromLatin1(table), QString::fromLatin1(index))
        + " = '" + benchMachine + "'";
}

// The machine's plan as the tab lists it: the stored columns its grid shows
// (the seeded rows name no person, report or partner to look up), the rows
// of the machine not skipped (skipped as the backend holds the mark: a
// number, a boolean) in the tab's order, their total for the label beside
// the grid, and a bare window of the grid's visible columns at the
// register's size.
bench::ListScreenful planScreenful(const std::string &ofMachine, const char *notSkipped,
                                   const char *order)
{
    const std::string where = " FROM Plan WHERE " + ofMachine + " AND JeVynech = " + notSkipped;
    return {.select = "SELECT EvidCisloStroje, DruhUdrzby, PC, DatumP, DatumZmena, DatumPuv, "
                      "JeFixObs, ZodOsoba, PorPoh, PorHlas, PlanStavDg, Message, DatumStart, "
                      "DatumFinish, Prior, ZodProfese, Popis40, Partner, ExtNaklSum"
                + where + " ORDER BY " + order,
            .count = "SELECT COUNT(*)" + where,
            .visibleRows = visibleRows,
            .columns = planColumns,
            .size = registerWindow};
}

// The fields of the floor's first columns that tell a plan row.
const QStringList planKey{u"EvidCisloStroje"_s, u"DruhUdrzby"_s, u"PC"_s};

bench::ListScreenful sqlitePlan()
{
    return planScreenful(ofTheMachine("EvidCisloStroje", "Plan", "byEvidCisloStrojeAsc"), "0",
                         "DatumP LIMIT ?");
}

// Floor: the machine's visible plan rows in the tab's order and their total,
// straight from SQLite, shown in a bare window of as many rows and the
// grid's columns.
void BM_RawSqlitePlanFirstScreenful(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    bench::timeListScreenfulInBareWindow(state, raw, sqlitePlan());
}
BENCHMARK(BM_RawSqlitePlanFirstScreenful)->Unit(benchmark::kMillisecond);

// Where the floor's plan differs from what the tab shows.
using AgainstFloor = std::function<std::string(core::data::Dataset &plan)>;

// The tab's first screenful: the machine's plan opened and the tab painted.
void planTabFirstScreenful(benchmark::State &state, bench::ScreenProgram &p,
                           const AgainstFloor &againstFloor)
{
    machines::TfrmStroje *r = openOnMachine(state, p);
    if (!r)
        return;
    core::data::TableDataset &plan = p.module<core::modules::TDM>().fftPlanDetail;
    const int list = r->behaviour().indexOfTab(u"TabSheet15"_s);
    const int tab = r->behaviour().indexOfTab(u"TabSheet6"_s);
    for (auto _ : state) {
        state.PauseTiming();
        r->tabs()->setCurrentIndex(list);
        plan.close();
        QApplication::processEvents();
        state.ResumeTiming();
        r->tabs()->setCurrentIndex(tab);
        bench::paintNow(*r);
    }
    state.counters["plan_rows"] = machineCount * itemsPerMachine;
    state.counters["rows_fetched"] = plan.fetchedCount();
    if (const std::string difference = againstFloor(plan); !difference.empty())
        state.SkipWithError(difference.c_str());
}
void BM_PlanTabFirstScreenful(benchmark::State &state)
{
    planTabFirstScreenful(state, program(), [](core::data::Dataset &plan) {
        const bench::RawSqlite raw(program().file());
        return bench::differenceFromScreen(raw, sqlitePlan(), plan, planKey);
    });
}
BENCHMARK(BM_PlanTabFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: the statements of the gate's checks, straight from SQLite.
void BM_RawSqliteGateChecks(benchmark::State &state)
{
    const bench::RawSqlite raw(program().file());
    const std::string m = std::string("'") + benchMachine + "'";
    const std::string statements[] = {
        "SELECT Datum, DatumZapisu, Zapsal FROM Udrzby WHERE EvidCisloStroje = " + m
            + " AND DruhUdrzby = 'Druh1' AND ProfPC = 1",
        "SELECT COUNT(*) FROM Plan WHERE EvidCisloStroje = " + m
            + " AND JeVynech = 0 AND Stupen = 1 AND RadaStup = 0 AND DruhUdrzby = 'Druh1' AND PC < "
              "1",
        "SELECT PoslPC, PoslUdrzba FROM StrojeProf WHERE EvidCislostroje = " + m
            + " AND IDstupneU = 'Druh1'"};
    for (auto _ : state)
        for (const std::string &sql : statements)
            benchmark::DoNotOptimize(bench::rawFirstScreenful(raw, sql + " LIMIT ?", 1));
}
BENCHMARK(BM_RawSqliteGateChecks)->Unit(benchmark::kMillisecond);

// The gate on the machine's first item: every check, the mark, the entry.
void writeOffGateChecks(benchmark::State &state, bench::ScreenProgram &p)
{
    machines::TfrmStroje *r = openOnMachine(state, p);
    if (!r)
        return;
    r->tabs()->setCurrentIndex(r->behaviour().indexOfTab(u"TabSheet6"_s));
    machines::plan::WriteOffGate &gate = machines::PlanTab::of(*r)->gate();
    core::data::TableDataset &plan = p.module<core::modules::TDM>().fftPlanDetail;
    const machines::plan::WriteOffRequest request{QString::fromLatin1(benchMachine), u"Druh1"_s, 1,
                                                  u"A"_s, false};
    for (auto _ : state) {
        if (gate.run(request) != machines::plan::WriteOffGate::Outcome::Entered) {
            const std::string why = p.prompt().lastText().toStdString();
            state.SkipWithError(("the gate refused: " + why).c_str());
            return;
        }
        state.PauseTiming();
        gate.OdznacJeZapis();
        // The entry closed unsaved leaves the record it set up; the next
        // round starts without it, as a cancelled entry would.
        p.connection().exec(u"DELETE FROM Udrzby WHERE EvidCisloStroje = ? AND DruhUdrzby = ?"_s,
                            {QString::fromLatin1(benchMachine), u"Druh1"_s});
        (void)plan;
        state.ResumeTiming();
    }
    state.counters["records"] = 2 * records;
}
void BM_WriteOffGateChecks(benchmark::State &state)
{
    writeOffGateChecks(state, program());
}
BENCHMARK(BM_WriteOffGateChecks)->Unit(benchmark::kMillisecond);

// The program on PostgreSQL (nothing recorded: the floors read).
bench::PostgresProgram *postgres(benchmark::State &state)
{
    closeEntries();
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

bench::ListScreenful postgresPlan()
{
    return planScreenful(ofTheMachine("EvidCisloStroje", "Plan", "byEvidCisloStrojeAsc"), "false",
                         "DatumP ASC NULLS FIRST LIMIT $1");
}

void BM_PlanTabFirstScreenful_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        planTabFirstScreenful(state, *pg->program, [pg](core::data::Dataset &plan) {
            return bench::differenceFromScreen(*pg->database->raw, postgresPlan(), plan, planKey);
        });
}
BENCHMARK(BM_PlanTabFirstScreenful_Pg)->Unit(benchmark::kMillisecond);

// Floor: the machine's visible plan rows in the tab's order and their total
// through libpq, shown in a bare window of as many rows and the grid's
// columns.
void BM_PlanTabFirstScreenful_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeListScreenfulInBareWindow(state, *pg->database->raw, postgresPlan());
}
BENCHMARK(BM_PlanTabFirstScreenful_Pg_Raw)->Unit(benchmark::kMillisecond);

void BM_WriteOffGateChecks_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        writeOffGateChecks(state, *pg->program);
}
BENCHMARK(BM_WriteOffGateChecks_Pg)->Unit(benchmark::kMillisecond);

// Floor: the statements of the gate's checks through libpq, sent together
// in one round trip (a plain client needs no answer before the next).
void BM_WriteOffGateChecks_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const std::string statements[] = {
        "SELECT Datum, DatumZapisu, Zapsal FROM Udrzby WHERE "
            + ofTheMachine("EvidCisloStroje", "Udrzby", "byEvidCisloStroje")
            + " AND DruhUdrzby = 'Druh1' AND ProfPC = 1",
        "SELECT COUNT(*) FROM Plan WHERE "
            + ofTheMachine("EvidCisloStroje", "Plan", "byEvidCisloStrojeAsc")
            + " AND JeVynech = false AND Stupen = 1 AND RadaStup = 0 AND DruhUdrzby = 'Druh1' "
              "AND PC < 1",
        "SELECT PoslPC, PoslUdrzba FROM StrojeProf WHERE EvidCislostroje = '"
            + std::string(benchMachine) + "' AND IDstupneU = 'Druh1'"};
    std::string batch;
    for (const std::string &sql : statements)
        batch += sql + " LIMIT 1;";
    const bench::RawPostgres &raw = *pg->database->raw;
    for (auto _ : state) {
        PQsendQuery(raw.handle(), batch.c_str());
        int answers = 0;
        while (PGresult *result = PQgetResult(raw.handle())) {
            answers += PQresultStatus(result) == PGRES_TUPLES_OK;
            PQclear(result);
        }
        if (answers != 3) {
            state.SkipWithError(PQerrorMessage(raw.handle()));
            break;
        }
    }
}
BENCHMARK(BM_WriteOffGateChecks_Pg_Raw)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("plan_rows", std::to_string(machineCount * itemsPerMachine));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
