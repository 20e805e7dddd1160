// The MES import of 10,000 new failures of a customer's exchange table
// (100 machines, a repair kind with one profession, one worker): per row a
// resolved report and its repair with profession and worker rows and the
// costs recomputed, one transaction per row, and the outside row marked
// taken, through failures::sync::MesImport with the table in a second
// SQLite file. Beside it, in the same run, the floor: the same report,
// record, profession and worker rows inserted on the SQLite C API, one
// transaction per row, and the same outside rows marked (*_Raw). On
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), beside its floor: the rows the import wrote inserted
// again through libpq, each row's transaction sent in one round trip, the
// outside row marked after it, and checked to be the import's (*_Pg_Raw).
#include "ImportedFailures.h"
#include "PgImportedRows.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "ScreenProgram.h"

#include "core/db/Connection.h"
#include "failures/sync/MesImport.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const int rowCount = bench::imported::failureCount(10000);
const QString peerConnection = u"mes-bench"_s;

using bench::imported::failedAt;
using bench::imported::machineNumber;

void seed(const QString &file)
{
    bench::imported::seedRepairGround(file);
    bench::RawSqlite(file).exec("INSERT INTO TypHlas (Typ, Nazev) VALUES ('EL', 'Elektro')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// The customer's exchange table, every row new.
QString peerFile()
{
    static QTemporaryDir folder;
    return folder.filePath(u"mes.sqlite"_s);
}

QSqlDatabase peer()
{
    if (QSqlDatabase::contains(peerConnection))
        return QSqlDatabase::database(peerConnection);
    QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, peerConnection);
    peer.setDatabaseName(peerFile());
    peer.open();
    QSqlQuery query(peer);
    // The outside database is kept as the floor's handle keeps it.
    query.exec(u"PRAGMA journal_mode = WAL"_s);
    query.exec(u"PRAGMA synchronous = NORMAL"_s);
    query.exec(u"CREATE TABLE EXP_FAILURES (ID INTEGER PRIMARY KEY, STATE INTEGER, MACHINE_ID "
               u"TEXT, FAILURE_ID TEXT, FAILURE_DESC TEXT, FAILURE_TIME TEXT, CREATEDON TEXT, "
               u"PERSON_ID TEXT, MODIFIEDON TEXT)"_s);
    query.exec(u"CREATE INDEX EXP_FAILURES_STATE ON EXP_FAILURES (STATE)"_s);
    peer.transaction();
    query.prepare(u"INSERT INTO EXP_FAILURES (ID, STATE, MACHINE_ID, FAILURE_ID, FAILURE_DESC, "
                  u"FAILURE_TIME, CREATEDON, PERSON_ID) VALUES (?, 1, ?, 'EL', 'Stojí', ?, ?, "
                  u"'7')"_s);
    for (int i = 1; i <= rowCount; ++i) {
        query.addBindValue(i);
        query.addBindValue(QString::fromStdString(machineNumber(i)));
        query.addBindValue(failedAt(i).toString(Qt::ISODate));
        query.addBindValue(failedAt(i).addSecs(3600).toString(Qt::ISODate));
        query.exec();
    }
    peer.commit();
    return peer;
}

void markOpen()
{
    QSqlQuery(peer()).exec(u"UPDATE EXP_FAILURES SET STATE = 1, MODIFIEDON = NULL"_s);
}

void clear(const QString &file)
{
    bench::imported::clearImported(file);
    markOpen();
}

failures::sync::MesImport::Outcome importOnce(bench::ScreenProgram &p)
{
    failures::sync::MesImport import(p.context().connection, *p.context().modules, peer(),
                                     {1, u"admin"_s, u"OPR"_s});
    return import.run(QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
}

// clearAll() empties the import's tables and opens the outside rows again
// between rounds.
void mesImport(benchmark::State &state, bench::ScreenProgram &p,
               const std::function<void()> &clearAll)
{
    peer();
    failures::sync::MesImport::Outcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        clearAll();
        state.ResumeTiming();
        outcome = importOnce(p);
    }
    state.counters["worker_rows"] =
        p.context().connection.scalar(u"SELECT COUNT(*) FROM UdrzbyPrac"_s).toInt();
    // The import's first message says why a row was refused.
    if (outcome.taken != rowCount)
        state.SkipWithError(outcome.lines.isEmpty() ? "not every row was taken"
                                                    : outcome.lines.first().toStdString().c_str());
}

void BM_MesImport(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    mesImport(state, p, [&p] { clear(p.file()); });
}
BENCHMARK(BM_MesImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_MesImport_Raw(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    peer();
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        state.ResumeTiming();
        const bench::RawSqlite raw(p.file());
        const bench::RawSqlite outside(peerFile());
        sqlite3_stmt *read = outside.prepare(
            "SELECT ID, MACHINE_ID, FAILURE_TIME, CREATEDON FROM EXP_FAILURES WHERE STATE = 1 "
            "ORDER BY ID");
        std::vector<bench::imported::FloorFailure> failures;
        while (sqlite3_step(read) == SQLITE_ROW)
            failures.push_back({reinterpret_cast<const char *>(sqlite3_column_text(read, 1)),
                                reinterpret_cast<const char *>(sqlite3_column_text(read, 2)),
                                reinterpret_cast<const char *>(sqlite3_column_text(read, 3))});
        sqlite3_finalize(read);
        sqlite3_stmt *mark =
            outside.prepare("UPDATE EXP_FAILURES SET STATE = 2, MODIFIEDON = ? WHERE ID = ?");
        const std::string now = "2025-01-03T08:00:00";
        bench::imported::writeFloor(
            raw,
            {"INSERT INTO Hlaseni (PorHlas, IDalarmu, EvidCislo, Kdy, ProstojOd, Kdo, TypHlas, "
             "Vyrizeno, Odsunuto, KdyVyr, KdoVyr, Dat1Reakce, ReDoba, DobaStart, Popis, "
             "ZkratkaHlas) VALUES (?, ?, ?, ?, ?, 'Dvořák', 'EL', 1, 0, ?, 'Dvořák', ?, 1, 1, "
             "'IDalarmu 1 : Stojí', 'IDalarmu 1 : Stojí')",
             "INSERT INTO Udrzby (EvidCisloStroje, DruhUdrzby, TypUdr, ProfPC, Stupen, Datum, "
             "DatKonec, Trvani, PorHlas, TypOpr2, Poznamka, IntNaklady) VALUES (?, 'OPR', "
             "'Oprava', ?, 0, ?, ?, 1, ?, 'EL', 'Stojí', 200)",
             "INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) VALUES "
             "(?, 'OPR', ?, 'MECH', 1, 1)",
             "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny, "
             "HodSazba) VALUES (?, 'OPR', ?, 'MECH', 7, 1, 200)"},
            failures, [&](int i) {
                bench::bindText(mark, 1, now);
                sqlite3_bind_int(mark, 2, i);
                sqlite3_step(mark);
                sqlite3_reset(mark);
            });
        sqlite3_finalize(mark);
    }
}
BENCHMARK(BM_MesImport_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

bench::PgImportedRows &importedOnPostgres(bench::PostgresProgram &pg)
{
    static bench::PgImportedRows rows(*pg.database->raw,
                                      {"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac"},
                                      bench::imported::reportOfRow);
    return rows;
}

void clearOnPostgres(bench::PostgresProgram &pg)
{
    importedOnPostgres(pg).clear();
    markOpen();
}

void BM_MesImport_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        mesImport(state, *pg->program, [pg] { clearOnPostgres(*pg); });
}
BENCHMARK(BM_MesImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor on PostgreSQL: the rows the program's import left (taken from
// it, every column), each row's in a transaction of its own sent at once,
// its outside row marked taken after the commit, as the import marks it.
void BM_MesImport_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::PgImportedRows &rows = importedOnPostgres(*pg);
    if (pg->program->context().connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt()
        != rowCount) {
        clearOnPostgres(*pg);
        importOnce(*pg->program);
    }
    rows.take();
    for (auto _ : state) {
        state.PauseTiming();
        clearOnPostgres(*pg);
        state.ResumeTiming();
        const bench::RawSqlite outside(peerFile());
        sqlite3_stmt *mark =
            outside.prepare("UPDATE EXP_FAILURES SET STATE = 2, MODIFIEDON = ? WHERE ID = ?");
        rows.write([mark](int i) {
            bench::bindText(mark, 1, "2025-01-03T08:00:00");
            sqlite3_bind_int(mark, 2, i);
            sqlite3_step(mark);
            sqlite3_reset(mark);
        });
        sqlite3_finalize(mark);
    }
    if (!rows.matches())
        state.SkipWithError("the floor left other rows than the import");
    state.counters["rows"] = double(rows.rows());
}
BENCHMARK(BM_MesImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("rows", std::to_string(rowCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
