// One run of the database benchmark (TfrmBenchmark, 10,000 scratch rows) per
// backend: the stage times the run stores are reported as counters (seconds).
// Beside them, in the same run, the floor of its first stage: 10,000 single
// inserts, each its own transaction, through the SQLite C API
// (BM_CreateRows_Raw). PostgreSQL runs with the server of VELMARIS_TEST_PG
// (argument 1); without it that case is skipped.
#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/benchmark/DatabaseBenchmark.h"
#include "core/benchmark/Pinger.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/db/IcuCollations.h"
#include "core/log/VypisLog.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMarchiv.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/SchemaTables.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

// The server answers at once: the run's network part is not measured here.
class NoPinger : public core::benchmark::Pinger
{
public:
    std::optional<core::benchmark::EchoReply> echo(const QString &, int) override
    {
        return core::benchmark::EchoReply{u"127.0.0.1"_s, 0};
    }
};

// Only the loop over state is timed, so building the tables and seed rows stays out of the
// reported milliseconds. The counters come from the row the run stores, not from the library's
// timer.
void BM_BenchmarkRun(::benchmark::State &state)
{
    const auto backend = state.range(0) == 0 ? db::Backend::Sqlite : db::Backend::Postgres;
    testsupport::TestDatabase database(backend);
    // SkipWithError only marks the case as skipped and does not leave the function, so the return
    // is what keeps the connection from being opened without a server.
    if (!database.available()) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG)");
        return;
    }
    db::Connection connection(u"benchmark-run"_s);
    connection.open(database.params());
    log::VypisLog log;
    for (const QString &name : {u"Param"_s, u"Uis"_s, u"Stroje"_s, u"TestZaznam"_s, u"TestRus"_s})
        schema::TableDesigner(connection, *schema::findTable(name), schema::allTables(), log)
            .makeTable();
    connection.exec(u"INSERT INTO Param (BenchmarkPor) VALUES (1)"_s);
    // The 1 matches the argument of copyLoggedUser below; change both together.
    connection.exec(u"INSERT INTO Uis (KODUIS, JMENOUIS) VALUES (1, 'MASTER')"_s);
    // The number is padded to four digits, so i = 7 gives S0007 and the last key is S0499:
    // distinct, and in text order as in number order.
    for (int i = 0; i < 500; ++i)
        connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, 'Lis')"_s,
                        {u"S%1"_s.arg(i, 4, 10, QChar(u'0'))});
    FixedClock clock{QDateTime(QDate(2025, 1, 3), QTime(8, 0))};
    ScriptedPrompt prompt;
    // Locals are destroyed in reverse order, so the connection, prompt and clock handed over here
    // outlive the modules.
    data::DataModules modules(data::DataContext{
        connection, prompt, data::DatasetFilter::compiler(connection.dialect(), clock),
        schema::findTable, &clock});
    modules.create<modules::TDM>().copyLoggedUser(1);
    modules.create<modules::TDMarchiv>();
    NoPinger pinger;
    core::benchmark::DatabaseBenchmark run(modules, {}, pinger);
    for (auto _ : state)
        run.start();
    // No WHERE or ORDER BY, and only the first row is read: this relies on the single iteration
    // set at registration.
    QSqlQuery row = connection.exec(
        u"SELECT CasZalozeni, MaxProdleva, CasScitani, CasCteni, CasZruseni, CasCteniDB, CasSum "
        "FROM TestZaznam"_s);
    if (!row.next()) {
        state.SkipWithError("no result row");
        return;
    }
    // Paired with the SELECT list by position, so index 2 is CasScitani in both; a new column must
    // go into the query, this array and the loop bound.
    const char *names[] = {"CasZalozeni", "MaxProdleva", "CasScitani", "CasCteni",
                           "CasZruseni",  "CasCteniDB",  "CasSum"};
    // A NULL time converts to 0, so it shows as a zero counter.
    for (int i = 0; i < 7; ++i)
        state.counters[names[i]] = row.value(i).toDouble();
}

void BM_CreateRows_Raw(::benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray file = dir.filePath(u"raw.sqlite"_s).toUtf8();
    sqlite3 *raw = nullptr;
    sqlite3_open(file.constData(), &raw);
    db::registerSqliteCollations(raw);
    sqlite3_exec(raw,
                 "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; CREATE TABLE TestRus "
                 "(row_seq INTEGER PRIMARY KEY, KodUIS INTEGER, IP TEXT, PC INTEGER, CasZalozeni "
                 "TEXT)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt *insert = nullptr;
    sqlite3_prepare_v2(raw,
                       "INSERT INTO TestRus (KodUIS, IP, PC, CasZalozeni) VALUES (1, "
                       "'10.0.0.1', ?, '2025-01-03T08:00:00')",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        // There is no BEGIN, so SQLite commits at each step; wrapping the loop in a transaction
        // would measure something else.
        for (int i = 1; i <= core::benchmark::DatabaseBenchmark::defaultRows; ++i) {
            sqlite3_bind_int(insert, 1, i);
            sqlite3_step(insert);
            // A stepped statement must be reset before it takes a new binding, or the next bind is
            // refused.
            sqlite3_reset(insert);
        }
    }
    // The statement goes first: sqlite3_close refuses to close a connection that still has
    // unfinalized statements.
    sqlite3_finalize(insert);
    sqlite3_close(raw);
}

// The fixed count of 1 keeps the library from repeating the run to reach its minimum time.
BENCHMARK(BM_BenchmarkRun)->Arg(0)->Arg(1)->Unit(::benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CreateRows_Raw)->Unit(::benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    // Created before any case runs, because Qt needs the application object to load its SQL
    // drivers.
    QCoreApplication app(argc, argv);
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
