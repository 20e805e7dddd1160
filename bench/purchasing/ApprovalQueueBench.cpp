// The approval queue over 1,000,000 approval rows (250,000 orders with four
// approvers each; the logged user decides 25,000 of them now), opened
// through the program's own wiring ("Objednávky ke schválení"), beside the
// floors of the same run: its first screenful read straight from SQLite and
// a bare Qt window with a table of as many rows as the queue holds.
#include "RowSeeder.h"
#include "ScreenFloors.h"
#include "ScreenProgram.h"

#include "core/modules/TDMobj.h"
#include "core/data/TableDataset.h"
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
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seedApprovals);
}

// Floor: the queue's last rows straight from SQLite, by the approver's index.
void BM_RawSqliteFirstScreenful(benchmark::State &state)
{
    const std::string select =
        "SELECT IDobj, KdoVyst, KdyVyst, DoKdySchv, Duvod, TypRozh, PoradiRozh FROM SchvalObj "
        "WHERE SchUis = 1 AND JeSchv = 0 AND JeNeschv = 0 AND JeAktRozh = 1 AND JePlatny = 1 "
        "ORDER BY IDobj DESC LIMIT ?";
    bench::timeRawFirstScreenful(state, program().file(), select, visibleRows);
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

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("approval_rows", std::to_string(orderCount * approversPerOrder));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
