// The shop-floor import of 10,000 finished failures of a customer's view
// (100 machines, a repair kind with one profession, one worker): per row a
// resolved report and its complete repair with profession and worker rows
// and the costs recomputed, one transaction per row, through
// failures::sync::ShopFloorImport with the view in a second SQLite file.
// Then the same view again, unchanged: one lookup per row, nothing written.
// Beside them, in the same run, the floor: the same report, record,
// profession and worker rows inserted on the SQLite C API, one transaction
// per row (*_Raw). The first import runs on PostgreSQL too (*_Pg, the
// server of VELMARIS_TEST_PG, the rows copied from the SQLite file), beside
// its floor: the rows it wrote inserted again through libpq, each row's
// transaction sent in one round trip, and checked to be the import's
// (*_Pg_Raw).
#include "ImportedFailures.h"
#include "PgImportedRows.h"
#include "PostgresProgram.h"
#include "RawSqlite.h"
#include "ScreenProgram.h"

#include "core/db/Connection.h"
#include "failures/sync/ShopFloorImport.h"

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
const QString viewConnection = u"shop-floor-bench"_s;

using bench::imported::failedAt;
using bench::imported::machineNumber;

QString viewTime(const QDateTime &at)
{
    return at.toString(u"dd.MM.yyyy HH:mm:ss"_s);
}

void seed(const QString &file)
{
    bench::imported::seedRepairGround(file);
    const bench::RawSqlite raw(file);
    raw.exec("INSERT INTO TypHlas (Typ, Nazev) VALUES ('EL', 'Elektro')");
    raw.exec("INSERT INTO TypOpr1 (Typ1, Nazev) VALUES ('3.4', 'Seřízení')");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// The customer's view over a table of finished failures.
QSqlDatabase view()
{
    static QTemporaryDir folder;
    if (QSqlDatabase::contains(viewConnection))
        return QSqlDatabase::database(viewConnection);
    QSqlDatabase peer = QSqlDatabase::addDatabase(u"QSQLITE"_s, viewConnection);
    peer.setDatabaseName(folder.filePath(u"sfc.sqlite"_s));
    peer.open();
    QSqlQuery query(peer);
    query.exec(u"CREATE TABLE SFC (FAILURE_ID TEXT, LAST_UPDATE_DATE TEXT, MACHINE_NAME TEXT, "
               u"EMPLOYEE_ID TEXT, EMPLOYEE_NAME TEXT, FAILED_FROM TEXT, REPAIR_FROM TEXT, "
               u"REPAIR_STARTED_BY TEXT, REPAIR_TO TEXT, REPAIR_ENDED_BY TEXT, FAIL_TYPE_ID TEXT, "
               u"FAIL_TYPE TEXT, DESCRIPTION TEXT, REPORTED_TYPE_ID TEXT, REPORTED_TYPE TEXT)"_s);
    query.exec(u"CREATE VIEW olo_sfc_fails AS SELECT * FROM SFC"_s);
    peer.transaction();
    query.prepare(u"INSERT INTO SFC VALUES (?, ?, ?, '7', 'Dvořák Petr', ?, ?, '7', ?, '7', "
                  u"'3,4', 'Seřízení', 'Stojí', 'EL', 'Elektro')"_s);
    for (int i = 1; i <= rowCount; ++i) {
        const QDateTime failed = failedAt(i);
        query.addBindValue(QString::number(i));
        query.addBindValue(viewTime(failed.addSecs(3600)));
        query.addBindValue(QString::fromStdString(machineNumber(i)));
        query.addBindValue(viewTime(failed));
        query.addBindValue(viewTime(failed.addSecs(900)));
        query.addBindValue(viewTime(failed.addSecs(3600)));
        query.exec();
    }
    peer.commit();
    return peer;
}

void clear(const QString &file)
{
    bench::imported::clearImported(file);
}

failures::sync::ShopFloorImport::Outcome importOnce(bench::ScreenProgram &p)
{
    failures::sync::ShopFloorImport::Memory memory;
    failures::sync::ShopFloorImport import(p.context().connection, *p.context().modules, view(),
                                           {1, u"admin"_s, u"OPR"_s}, memory);
    return import.run(QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
}

// clearAll() empties the import's tables between rounds.
void shopFloorImport(benchmark::State &state, bench::ScreenProgram &p,
                     const std::function<void()> &clearAll)
{
    view();
    failures::sync::ShopFloorImport::Outcome outcome;
    for (auto _ : state) {
        state.PauseTiming();
        clearAll();
        state.ResumeTiming();
        outcome = importOnce(p);
    }
    // The import's first message says why a row was refused.
    if (outcome.taken != rowCount)
        state.SkipWithError(outcome.lines.isEmpty() ? "not every row was taken"
                                                    : outcome.lines.first().toStdString().c_str());
}

void BM_ShopFloorImport(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    shopFloorImport(state, p, [&p] { clear(p.file()); });
}
BENCHMARK(BM_ShopFloorImport)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShopFloorImport_Unchanged(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    view();
    int taken = -1;
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        importOnce(p);
        state.ResumeTiming();
        taken = importOnce(p).taken;
    }
    if (taken != 0)
        state.SkipWithError("an unchanged row was taken again");
}
BENCHMARK(BM_ShopFloorImport_Unchanged)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ShopFloorImport_Raw(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        state.ResumeTiming();
        const bench::RawSqlite raw(p.file());
        std::vector<bench::imported::FloorFailure> failures;
        for (int i = 1; i <= rowCount; ++i)
            failures.push_back({machineNumber(i), failedAt(i).toString(Qt::ISODate).toStdString(),
                                failedAt(i).addSecs(3600).toString(Qt::ISODate).toStdString()});
        bench::imported::writeFloor(
            raw,
            {"INSERT INTO Hlaseni (PorHlas, IDalarmu, EvidCislo, Kdy, ProstojOd, Kdo, TypHlas, "
             "Vyrizeno, Odsunuto, KdyVyr, KdoVyr, Prevzato, KdoPrevzal, Popis, ZkratkaHlas) "
             "VALUES (?, ?, ?, ?, ?, 'Dvořák', 'EL', 1, 0, ?, 'Dvořák', 1, 'Dvořák', "
             "'IDalarmu 1 : Stojí', 'IDalarmu 1 : Stojí')",
             "INSERT INTO Udrzby (EvidCisloStroje, DruhUdrzby, TypUdr, ProfPC, Stupen, Datum, "
             "DatKonec, Trvani, PorHlas, TypOpr1, Poznamka, IntNaklady) VALUES (?, 'OPR', "
             "'Oprava', ?, 0, ?, ?, 0.75, ?, '3.4', 'Stojí', 150)",
             "INSERT INTO UdrzbyProfs (IDstroje, IDprof, ProfPC, KodProfs, Hodiny, PocPrac) VALUES "
             "(?, 'OPR', ?, 'MECH', 0.75, 1)",
             "INSERT INTO UdrzbyPrac (IDstroje, IDprof, ProfPC, KodProfs, OsobniCislo, Hodiny, "
             "HodSazba) VALUES (?, 'OPR', ?, 'MECH', 7, 0.75, 200)"},
            failures);
    }
}
BENCHMARK(BM_ShopFloorImport_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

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

void BM_ShopFloorImport_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        shopFloorImport(state, *pg->program, [pg] { importedOnPostgres(*pg).clear(); });
}
BENCHMARK(BM_ShopFloorImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor on PostgreSQL: the rows the program's import left (taken from
// it, every column), each row's in a transaction of its own sent at once.
void BM_ShopFloorImport_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::PgImportedRows &rows = importedOnPostgres(*pg);
    if (pg->program->context().connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt()
        != rowCount) {
        rows.clear();
        importOnce(*pg->program);
    }
    rows.take();
    for (auto _ : state) {
        state.PauseTiming();
        rows.clear();
        state.ResumeTiming();
        rows.write();
    }
    if (!rows.matches())
        state.SkipWithError("the floor left other rows than the import");
    state.counters["rows"] = double(rows.rows());
}
BENCHMARK(BM_ShopFloorImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("rows", std::to_string(rowCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
