// The approval queue over 1,000,000 approval rows (250,000 orders with four
// approvers each; the logged user decides 25,000 of them now), opened
// through the program's own wiring ("Objednávky ke schválení"), beside the
// floors of the same run: its first screenful read straight from SQLite and
// a bare Qt window with a table of as many rows as the queue holds. Then a
// decision in the queue: the user approves its last order, whose other
// approvers approved already, so the order is approved finally; beside it
// its floor, the rows the decision wrote written again through the SQLite C
// API in one transaction and checked to leave the same rows, then the
// queue's first screenful from its first order, where the program stands
// after, read straight (*_Raw). The decision and its floor run on PostgreSQL
// too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from the SQLite
// file, the floor on libpq).
#include "PostgresProgram.h"
#include "RecordedWrites.h"
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMobj.h"
#include "core/data/TableDataset.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "purchasing/approval/ApprovalMail.h"
#include "purchasing/approval/ApprovalQueue.h"
#include "purchasing/forms/TfrmSchvaleniObj.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int orderCount = 250000;
constexpr int approversPerOrder = 4;
constexpr int queueRows = orderCount / 10;
constexpr int visibleRows = 30;
constexpr int gridColumns = 12;

void seedApprovals(const QString &file)
{
    {
        const bench::RawSqlite raw(file);
        raw.exec("INSERT INTO RadyObj (Nazev) VALUES ('Nákup')");
        raw.exec("INSERT INTO Partneri (Nazev) VALUES ('Dodavatel')");
    }
    bench::seedRows(file, "ObjH",
                    "INSERT INTO ObjH (IDradyObj, PCisObj, Partner, Nazev, DatVyst, KcNab, "
                    "JeSchvRizeni, ZapsalKodUis) VALUES (1, ?, 1, 'Dodavatel', "
                    "'2025-01-02T00:00:00', ?, 1, 2)",
                    orderCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, "Obj/2025/" + std::to_string(i + 1));
                        sqlite3_bind_int64(insert, 2, (i % 1000) * 10000);
                    });
    // Users 1 to 4 approve every order; user 1 decides every tenth one now.
    bench::seedRows(file, "SchvalObj",
                    "INSERT INTO SchvalObj (IDobj, KdoVyst, KdyVyst, DoKdySchv, SchUis, "
                    "PoradiRozh, JePlatny, JeHlavni, JeSchv, JeNeschv, JeAktRozh) VALUES "
                    "(?, 2, '2025-01-02T00:00:00', '2025-01-10T00:00:00', ?, 1, 1, 1, 0, 0, ?)",
                    orderCount * approversPerOrder, [](sqlite3_stmt *insert, int i) {
                        const int order = i / approversPerOrder + 1;
                        const int user = i % approversPerOrder + 1;
                        sqlite3_bind_int64(insert, 1, order);
                        sqlite3_bind_int(insert, 2, user);
                        sqlite3_bind_int(insert, 3, order % 10 == 0 ? 1 : 0);
                    });
    const bench::RawSqlite raw(file);
    raw.exec("UPDATE SchvalObj SET JeSchv = 1, KdySchv = '2025-01-03T07:00:00' WHERE IDobj = "
             + std::to_string(orderCount) + " AND SchUis <> 1");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedApprovals);
}

// The queue's rows from one end, by the index of the approver's rows to
// decide (its marks written TRUE and FALSE, which either backend reads), in
// the index's order, as the program reads them.
std::string queueRowsFrom(const std::string &direction)
{
    return "SELECT IDobj, KdoVyst, KdyVyst, DoKdySchv, Duvod, TypRozh, PoradiRozh "
           "FROM SchvalObj WHERE SchUis = 1 AND JeSchv = FALSE AND JeNeschv = FALSE "
           "AND JeAktRozh = TRUE AND JePlatny = TRUE ORDER BY SchUis "
        + direction + ", JeSchv " + direction + ", JeNeschv " + direction + ", JeAktRozh "
        + direction + ", JePlatny " + direction + ", IDobj " + direction + " LIMIT ?";
}
// The queue opens on its last row; after a decision it stands on its first.
const std::string queueScreenful = queueRowsFrom("DESC");
const std::string queueScreenfulFromStart = queueRowsFrom("ASC");
// The queue's first order: every tenth order is in it.
constexpr qint64 firstQueued = 10;

// Floor: the queue's last rows straight from SQLite, by the approver's index.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    bench::timeRawFirstScreenful(state, program().file(), queueScreenful, visibleRows);
}
BENCHMARK(BM_RawSqliteFirstScreenful)->Unit(benchmark::kMillisecond);

// Floor: a bare window with a table of the queue's rows, shown and painted.
void BM_BareTableWindow(benchmark::State &state)
{
    bench::timeBareTableWindow(state, queueRows, gridColumns, QSize(900, 560));
}
BENCHMARK(BM_BareTableWindow)->Unit(benchmark::kMillisecond);

// The queue's first screenful: "Objednávky ke schválení" triggered, the
// queue read and the window shown on its last row with the budget, painted.
void BM_ApprovalQueueFirstScreenful(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    core::data::Dataset &rows = p.module<core::modules::TDMobj>().fftSchvalObjAll;
    bool onLastRow = false;
    if (!bench::timeModalFirstScreenful<purchasing::TfrmSchvaleniObj>(
            p, state, u"Objednvkykeschvlen1"_s, rows,
            [&onLastRow](purchasing::TfrmSchvaleniObj &queue) {
                onLastRow = queue.queue().rows()[u"IDobj"_s].asLargeInt() == orderCount;
            }))
        return;
    if (!onLastRow)
        state.SkipWithError("the queue did not stand on its last order");
    state.counters["approval_rows"] = orderCount * approversPerOrder;
    state.counters["queue_rows"] = queueRows;
}
BENCHMARK(BM_ApprovalQueueFirstScreenful)->Unit(benchmark::kMillisecond);

// The decision's notices are not sent: the settings send no mail.
class NoMail : public purchasing::approval::ApprovalMail
{
public:
    void send(const purchasing::approval::ApprovalNotice &) override { }
};

// Every table a decision may write; of the orders and approval rows only
// the decided order's.
std::vector<bench::RecordedWrites::Watched> watchedByDecision()
{
    const std::string order = std::to_string(orderCount);
    std::vector<bench::RecordedWrites::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables()) {
        std::string condition;
        if (table.name == u"SchvalObj"_s)
            condition = "IDobj = " + order;
        else if (table.name == u"ObjH"_s)
            condition = "CisObj = " + order;
        tables.push_back({table.name.toStdString(), condition});
    }
    return tables;
}

struct Decision
{
    bench::RawSqlite raw{program().file()};
    bench::RecordedWrites writes{raw, watchedByDecision()};
};

Decision &decision()
{
    static Decision instance;
    return instance;
}

// "Schválit" on the queue's last order and its "Yes": the user's row taken,
// the order approved finally, the queue read again, standing on its first
// order (the decided row left it). Put back outside the timing.
void approvalDecision(benchmark::State &state, bench::ScreenProgram &p, bench::Recorded &writes)
{
    const core::FixedClock clock(QDateTime(QDate(2025, 1, 3), QTime(9, 0)));
    NoMail mail;
    purchasing::approval::ApprovalQueue queue(p.module<core::modules::TDMobj>(), p.prompt(), clock,
                                              mail, 1);
    queue.open();
    for (auto _ : state) {
        state.PauseTiming();
        const bool found = queue.locate(orderCount);
        if (found && !writes.recorded())
            writes.before();
        p.prompt().queueAnswer(core::Prompt::Answer::Yes);
        state.ResumeTiming();
        const bool decided = found && queue.approve();
        state.PauseTiming();
        const bool final = queue.finallyApproved() == orderCount;
        const bool onFirst = decided && queue.rows()[u"IDobj"_s].asLargeInt() == firstQueued;
        if (decided && !writes.recorded())
            writes.after();
        if (writes.recorded())
            writes.undo();
        queue.refresh();
        state.ResumeTiming();
        if (!decided || !final || !onFirst) {
            state.SkipWithError(!found       ? "the queue did not find its last order"
                                    : !final ? "the order was not approved finally"
                                             : "the queue did not stand on its first order");
            break;
        }
    }
    state.counters["rows"] = double(writes.rowsWritten());
}

void BM_ApprovalDecision(benchmark::State &state)
{
    approvalDecision(state, program(), decision().writes);
}

// The floor: the rows the decision wrote (recorded by the case above)
// written again by hand, each by its identity, in one transaction, then the
// queue's first screenful read again, as the program shows it after: from
// its first order.
void BM_ApprovalDecision_Raw(benchmark::State &state)
{
    Decision &d = decision();
    bool whole = true;
    bench::timeRecordedWrites(state, d.writes, "BM_ApprovalDecision", [&d, &whole] {
        whole = bench::rawFirstScreenful(d.raw, queueScreenfulFromStart, visibleRows) == visibleRows
            && whole;
    });
    if (!whole)
        state.SkipWithError("the floor read less than a screenful of the queue");
}

BENCHMARK(BM_ApprovalDecision)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ApprovalDecision_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seedApprovals, watchedByDecision);
}

void BM_ApprovalDecision_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        approvalDecision(state, *pg->program, *pg->database->writes);
}

// The floor on PostgreSQL: the recorded rows written again through libpq,
// then the queue's first screenful from its first order read by a prepared
// statement.
void BM_ApprovalDecision_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    const bench::RawPostgres &raw = *pg->database->raw;
    // In the order of PostgreSQL's index, whose nulls come first, as the
    // program orders it there.
    std::string screenful = queueRowsFrom("ASC NULLS FIRST");
    screenful.replace(screenful.find('?'), 1, "$1");
    raw.prepare("queue_screenful", screenful);
    bool whole = true;
    bench::timeRecordedWrites(state, *pg->database->writes, "BM_ApprovalDecision_Pg", [&] {
        const bench::RawPostgres::Result rows =
            raw.execPrepared("queue_screenful", {std::to_string(visibleRows)});
        whole = PQntuples(rows.get()) == visibleRows && whole;
    });
    raw.exec("DEALLOCATE queue_screenful");
    if (!whole)
        state.SkipWithError("the floor read less than a screenful of the queue");
}

BENCHMARK(BM_ApprovalDecision_Pg)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_ApprovalDecision_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("approval_rows", std::to_string(orderCount * approversPerOrder));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
