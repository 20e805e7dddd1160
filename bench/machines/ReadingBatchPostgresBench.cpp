// The import of a batch of readings (its load into the work table and the
// import) on PostgreSQL, over 1,000 tools with 1,000,000 readings, beside its
// floor in the same run: the work row, the reading and the machine's state of
// each row written raw through libpq in one transaction. Batches of 10,000,
// 20,000, 40,000 and 100,000 rows show how the time grows with the batch. It runs with
// the server of VELMARIS_TEST_PG; without it the cases are skipped.
#include "DatabaseTest.h"

#include "core/app/Clock.h"
#include "core/db/Connection.h"
#include "core/log/VypisLog.h"
#include "core/schema/TableDesigner.h"
#include "core/schema/tables/IndexKeys.h"
#include "core/schema/tables/SchemaTables.h"
#include "machines/diagnostics/BatchFile.h"
#include "machines/diagnostics/BatchImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr int readingCount = 1000000;
constexpr int toolCount = 1000;

QString tool(int i)
{
    return u"T"_s + QString::number(i % toolCount);
}

struct PostgresDatabase
{
    testsupport::TestDatabase database{core::db::Backend::Postgres};
    core::db::Connection connection{u"bench-batch"_s};

    PostgresDatabase()
    {
        if (!database.available())
            return;
        connection.open(database.params());
        core::log::VypisLog log;
        for (const core::schema::TableDef &table : core::schema::allTables())
            core::schema::TableDesigner(connection, table, core::schema::allTables(), log)
                .makeTable();
        connection.exec(u"INSERT INTO Param (FormEditor) VALUES (?)"_s, {false});
        connection.exec(u"INSERT INTO Stroje (EvidCislo, Nazev, JeNastroj, TypOdectu, StavDg) "
                        u"SELECT 'T' || i, 'Forma ' || i, true, 'Napocet', 0 "
                        u"FROM generate_series(0, ?) AS i"_s,
                        {toolCount - 1});
        // The seed numbers the readings itself: with the counter set first the
        // numbering trigger leaves it alone instead of rewriting it a million
        // times in one transaction.
        connection.exec(u"UPDATE schema_autoinc SET counter = ? WHERE table_name = 'denikdg'"_s,
                        {readingCount});
        connection.exec(u"INSERT INTO DenikDg (EvidCislo, TypOdectu, MinStavDg, DavkaDg, StavDg, "
                        u"DatOdectu, PorOdectu) SELECT 'T' || (i % ?), 'Napocet', i / ?, 1, "
                        u"i / ? + 1, TIMESTAMP '2015-01-01' + (i / ?) * INTERVAL '1 day', i + 1 "
                        u"FROM generate_series(0, ?) AS i"_s,
                        {toolCount, toolCount, toolCount, toolCount, readingCount - 1});
        connection.exec(u"ANALYZE"_s);
    }
};

// Each case once a batch size: the import is not repeatable on one database.
void batchSizes(benchmark::internal::Benchmark *run)
{
    run->Unit(benchmark::kMillisecond)->Iterations(1);
    for (int rows : {10000, 20000, 40000, 100000})
        run->Arg(rows);
}

PostgresDatabase *postgres(benchmark::State &state)
{
    static PostgresDatabase db;
    if (!db.database.available()) {
        state.SkipWithError("no PostgreSQL server (VELMARIS_TEST_PG)");
        return nullptr;
    }
    return &db;
}

// Floor of the import: per row the work row, the reading and the machine's
// state written raw in one transaction, then undone.
void BM_RawPostgresBatchWrites(benchmark::State &state)
{
    PostgresDatabase *db = postgres(state);
    if (!db)
        return;
    const core::db::ConnectionParams &params = db->database.params();
    const QString info = u"host=%1 port=%2 dbname=%3 user=%4"_s.arg(params.host)
                             .arg(params.port)
                             .arg(params.database, params.user);
    const std::unique_ptr<PGconn, decltype(&PQfinish)> raw(PQconnectdb(info.toUtf8().constData()),
                                                           &PQfinish);
    if (PQstatus(raw.get()) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(raw.get()));
        return;
    }
    const auto run = [&](const char *sql) { PQclear(PQexec(raw.get(), sql)); };
    const auto prepare = [&](const char *name, const char *sql) {
        PQclear(PQprepare(raw.get(), name, sql, 0, nullptr));
    };
    prepare("work",
            "INSERT INTO DenikDgDav (EvidCislo, TypOdectu, DatOdectu, DavkaDg, Kdy) "
            "VALUES ($1, 'Napocet', $2, 1, TIMESTAMP '2030-01-01')");
    prepare("reading",
            "INSERT INTO DenikDg (EvidCislo, TypOdectu, MinStavDg, DavkaDg, StavDg, "
            "DatOdectu, CisDavky, Kdo, Kdy) VALUES ($1, 'Napocet', 0, 1, 1, $2, 1, "
            "'bench', TIMESTAMP '2030-01-01')");
    // The machine found as the program finds it, through the index's
    // collation; a plain "=" would scan the table.
    const QString machineIs = core::schema::keyEquals(u"Stroje"_s, u"byEvidCisloAsc"_s);
    prepare("machine",
            (u"UPDATE Stroje SET StavDg = StavDg + 1, DatZapDg = TIMESTAMP '2030-01-01', "
             "PorOdectu = $1, PustitPlan = true WHERE "_s
             + QString(machineIs).replace(u'?', u"$2"_s))
                .toUtf8()
                .constData());
    const int batchRows = int(state.range(0));
    for (auto _ : state) {
        run("BEGIN");
        for (int i = 0; i < batchRows; ++i) {
            const std::string number = tool(i).toStdString();
            const std::string day =
                QDate(2030, 1, 1).addDays(i / toolCount).toString(Qt::ISODate).toStdString();
            const char *values[] = {number.c_str(), day.c_str()};
            for (const char *name : {"work", "reading"})
                PQclear(PQexecPrepared(raw.get(), name, 2, values, nullptr, nullptr, 0));
            const std::string order = std::to_string(i);
            const char *machine[] = {order.c_str(), number.c_str()};
            PQclear(PQexecPrepared(raw.get(), "machine", 2, machine, nullptr, nullptr, 0));
        }
        run("ROLLBACK");
    }
}
BENCHMARK(BM_RawPostgresBatchWrites)->Apply(batchSizes);

// The batch loaded and imported, once; each batch on days of its own, so that
// no reading counts as one imported already.
void BM_BatchImportPostgres(benchmark::State &state)
{
    PostgresDatabase *db = postgres(state);
    if (!db)
        return;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(u"Qvxdgdav.dbf"_s);
    const core::SystemClock clock;
    const int batchRows = int(state.range(0));
    static int batches = 0;
    const QDate first = QDate(2030, 1, 1).addYears(++batches);
    int written = 0;
    for (auto _ : state) {
        state.PauseTiming();
        using machines::diagnostics::BatchFile;
        BatchFile::create(path, BatchFile::standardColumns());
        {
            BatchFile file(path);
            for (int i = 0; i < batchRows; ++i)
                file.append({tool(i), QString(), first.addDays(i / toolCount), 1.0, QString(),
                             false, QString()});
        }
        BatchFile file(path);
        machines::diagnostics::BatchImport batch(db->connection, clock, u"bench"_s, {});
        state.ResumeTiming();
        const auto load = batch.load(file);
        written = batch.import(file, load).written;
    }
    state.counters["written"] = written;
    if (written != batchRows)
        state.SkipWithError("not every reading was written");
}
BENCHMARK(BM_BatchImportPostgres)->Apply(batchSizes);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::AddCustomContext("readings", std::to_string(readingCount));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
