// The bulk resolve of 1,000 open failure reports among 1,000,000, each with
// its purchase order of two rows, through the program's own service (the
// checks and the save of the resolutions, their orders closed and the
// catalogue's quantities lowered), beside the floors of the same run: the
// same rows updated on the SQLite C API one transaction per report, and one
// set-based statement per table for all of them, checked to leave the rows
// the program leaves. On PostgreSQL too (*_Pg,
// the server of VELMARIS_TEST_PG, the rows copied from the SQLite file),
// beside its floor: the rows the program wrote, written again through libpq
// in one transaction sent at once, and checked to leave the same rows
// (*_Pg_Raw).
#include "PostgresProgram.h"
#include "RowSeeder.h"
#include "ScreenProgram.h"
#include "TwinCheck.h"

#include "core/data/TableDataset.h"
#include "core/schema/SqlNames.h"
#include "core/schema/tables/SchemaTables.h"
#include "core/modules/TDMdiag.h"
#include "core/modules/tdmdiag/FailureReportRightChecks.h"
#include "failures/resolve/BulkResolve.h"
#include "failures/resolve/ResolveInstallations.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int reportCount = 1000000;
constexpr int openCount = 1000;
constexpr int machineCount = 1000;
constexpr int rowsPerOrder = 2;

// The open reports are every thousandth one.
int openReport(int n)
{
    return (n + 1) * (reportCount / openCount);
}

std::string machineNumber(int i)
{
    return "M" + std::to_string(100000 + i % machineCount);
}

void seed(const QString &file)
{
    bench::seedRows(file, "Stroje", "INSERT INTO Stroje (EvidCislo, Nazev) VALUES (?, ?)",
                    machineCount, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, machineNumber(i));
                        bench::bindText(insert, 2, "Stroj " + std::to_string(i));
                    });
    bench::seedRows(file, "Hlaseni",
                    "INSERT INTO Hlaseni (PorHlas, EvidCislo, Kdy, Kdo, TypHlas, Vyrizeno, "
                    "Odsunuto, Prevzato, Popis) VALUES (?, ?, ?, 'MASTER', ?, ?, 0, 0, ?)",
                    reportCount, [](sqlite3_stmt *insert, int i) {
                        const int number = i + 1;
                        sqlite3_bind_int(insert, 1, number);
                        bench::bindText(insert, 2, machineNumber(i));
                        bench::bindText(insert, 3,
                                        QDateTime(QDate(2020, 1, 1), QTime(6, 0))
                                            .addSecs(qint64(i) * 90)
                                            .toString(Qt::ISODate)
                                            .toStdString());
                        bench::bindText(insert, 4, "T" + std::to_string(i % 8));
                        sqlite3_bind_int(insert, 5, number % (reportCount / openCount) != 0);
                        bench::bindText(insert, 6,
                                        "Stroj stojí, porucha číslo " + std::to_string(i));
                    });
    bench::seedRows(file, "MatCis",
                    "INSERT INTO MatCis (KodMat, NazevMat, ObjMnoz) VALUES (?, ?, 0)",
                    openCount * rowsPerOrder, [](sqlite3_stmt *insert, int i) {
                        bench::bindText(insert, 1, bench::materialCode(i));
                        bench::bindText(insert, 2, "Díl " + std::to_string(i));
                    });
    bench::seedRows(file, "ObjH",
                    "INSERT INTO ObjH (CisObj, Partner, PorHlas, JeKon) VALUES (?, 1, ?, 0)",
                    openCount, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i + 1);
                        sqlite3_bind_int(insert, 2, openReport(i));
                    });
    bench::seedRows(file, "ObjR",
                    "INSERT INTO ObjR (CisObj, Por, KodMat, Mnozstvi, MnozPrij, JeKon) "
                    "VALUES (?, ?, ?, 5, 1, 0)",
                    openCount * rowsPerOrder, [](sqlite3_stmt *insert, int i) {
                        sqlite3_bind_int(insert, 1, i / rowsPerOrder + 1);
                        sqlite3_bind_int(insert, 2, i % rowsPerOrder + 1);
                        bench::bindText(insert, 3, bench::materialCode(i));
                    });
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

// The journal block a bulk resolution appends to a report's description.
const std::string journalBlock =
    "\n\r------------------- 03.01.2025 08:00:00, MASTER(Jana Správcová)  [Vyřízeno] "
    "-------------------\r\n\r\n";

// The open reports open again, their orders too (untimed between rounds).
void reopen(const QString &file)
{
    const bench::RawSqlite raw(file);
    raw.exec("BEGIN");
    raw.exec("UPDATE Hlaseni SET Vyrizeno = 0, Odsunuto = 0, KdyVyr = NULL, KdoVyr = NULL, "
             "Dat1Reakce = NULL, DobaStart = NULL, ReDoba = NULL, "
             "Popis = 'Stroj stojí' WHERE PorHlas % 1000 = 0");
    raw.exec("UPDATE ObjH SET JeKon = 0, DatKon = NULL, KdoKon = NULL");
    raw.exec("UPDATE ObjR SET JeKon = 0");
    raw.exec("UPDATE MatCis SET ObjMnoz = 4");
    raw.exec("COMMIT");
}

// Floor: each report's writes as its own transaction on the SQLite C API.
void BM_RawSqliteResolvePerReport(benchmark::State &state)
{
    const QString file = program().file();
    for (auto _ : state) {
        state.PauseTiming();
        reopen(file);
        state.ResumeTiming();
        const bench::RawSqlite raw(file);
        sqlite3_stmt *report = raw.prepare(
            "UPDATE Hlaseni SET Vyrizeno = 1, Odsunuto = 0, KdyVyr = ?, KdoVyr = 'MASTER', "
            "Dat1Reakce = ?, DobaStart = 1.5, ReDoba = 1.5, Popis = Popis || ? WHERE PorHlas = ?");
        sqlite3_stmt *catalogue = raw.prepare(
            "UPDATE MatCis SET ObjMnoz = ObjMnoz - (SELECT SUM(Mnozstvi - MnozPrij) FROM ObjR R "
            "WHERE R.CisObj = ? AND R.KodMat = MatCis.KodMat) "
            "WHERE KodMat IN (SELECT KodMat FROM ObjR WHERE CisObj = ?)");
        sqlite3_stmt *rows = raw.prepare("UPDATE ObjR SET JeKon = 1 WHERE CisObj = ?");
        sqlite3_stmt *header = raw.prepare(
            "UPDATE ObjH SET JeKon = 1, DatKon = ?, KdoKon = 'Jana Správcová' WHERE CisObj = ?");
        const std::string now = "2025-01-03T08:00:00";
        for (int n = 0; n < openCount; ++n) {
            raw.exec("BEGIN");
            bench::bindText(report, 1, now);
            bench::bindText(report, 2, now);
            bench::bindText(report, 3,
                            "\r\n------------------- [Vyřízeno] -------------------\r\n");
            sqlite3_bind_int(report, 4, openReport(n));
            for (sqlite3_stmt *statement : {catalogue, rows, header}) {
                const int at = statement == header ? 2 : 1;
                if (statement == header)
                    bench::bindText(header, 1, now);
                sqlite3_bind_int(statement, at, n + 1);
                if (statement == catalogue)
                    sqlite3_bind_int(statement, 2, n + 1);
            }
            for (sqlite3_stmt *statement : {report, catalogue, rows, header}) {
                sqlite3_step(statement);
                sqlite3_reset(statement);
            }
            raw.exec("COMMIT");
        }
        for (sqlite3_stmt *statement : {report, catalogue, rows, header})
            sqlite3_finalize(statement);
    }
    state.counters["reports"] = openCount;
}
BENCHMARK(BM_RawSqliteResolvePerReport)->Unit(benchmark::kMillisecond)->Iterations(3);

// What a resolve of the open reports leaves of them, their orders and the
// catalogue, for the program's case and the set-based floor to compare.
std::vector<std::string> resolvedRows(const QString &file)
{
    const bench::RawSqlite raw(file);
    std::vector<std::string> rows;
    for (const char *select :
         {"SELECT PorHlas, Vyrizeno, Odsunuto, KdyVyr, KdoVyr, Dat1Reakce, DobaStart, ReDoba, "
          "Popis FROM Hlaseni WHERE PorHlas % 1000 = 0",
          "SELECT CisObj, JeKon, DatKon, KdoKon FROM ObjH", "SELECT CisObj, Por, JeKon FROM ObjR",
          "SELECT KodMat, ObjMnoz FROM MatCis"}) {
        const std::vector<std::string> read = bench::rowsOf(raw, select);
        rows.insert(rows.end(), read.begin(), read.end());
    }
    return rows;
}

// Floor: one statement per table for all the open reports, writing what the
// program writes: the state, who and when, the reaction times counted from
// each report's time, the journal block, the orders and the catalogue.
void BM_RawSqliteResolveSetBased(benchmark::State &state)
{
    const QString file = program().file();
    const std::string now = "2025-01-03T08:00:00.000";
    const std::string hours = "(strftime('%s', '" + now + "') - strftime('%s', Kdy)) / 3600.0";
    for (auto _ : state) {
        state.PauseTiming();
        reopen(file);
        state.ResumeTiming();
        const bench::RawSqlite raw(file);
        raw.exec("BEGIN");
        raw.exec("UPDATE MatCis SET ObjMnoz = ObjMnoz - (SELECT SUM(R.Mnozstvi - R.MnozPrij) "
                 "FROM ObjR R WHERE R.KodMat = MatCis.KodMat AND R.JeKon = 0) WHERE KodMat IN "
                 "(SELECT R.KodMat FROM ObjR R JOIN ObjH H ON H.CisObj = R.CisObj JOIN Hlaseni X "
                 "ON X.PorHlas = H.PorHlas WHERE X.Vyrizeno = 0 AND R.JeKon = 0)");
        raw.exec("UPDATE ObjR SET JeKon = 1 WHERE CisObj IN (SELECT H.CisObj FROM ObjH H JOIN "
                 "Hlaseni X ON X.PorHlas = H.PorHlas WHERE X.Vyrizeno = 0)");
        raw.exec("UPDATE ObjH SET JeKon = 1, DatKon = '" + now
                 + "', KdoKon = 'Jana Správcová' WHERE PorHlas IN (SELECT PorHlas FROM Hlaseni "
                   "WHERE Vyrizeno = 0 AND PorHlas % 1000 = 0)");
        raw.exec("UPDATE Hlaseni SET Vyrizeno = 1, Odsunuto = 0, KdyVyr = '" + now
                 + "', KdoVyr = 'MASTER', Dat1Reakce = '" + now + "', DobaStart = " + hours
                 + ", ReDoba = " + hours + ", Popis = Popis || '" + journalBlock
                 + "' WHERE PorHlas % 1000 = 0 AND Vyrizeno = 0");
        raw.exec("COMMIT");
    }
    if (!bench::sameAsTwin("bulk resolve", resolvedRows(file)))
        state.SkipWithError("the floor left other rows than the program");
    state.counters["reports"] = openCount;
}
BENCHMARK(BM_RawSqliteResolveSetBased)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bulk resolve of the program: the ticked reports through the service
// the register's "Vyřídit" runs, the list cursor open over all reports;
// reopenAll() opens the reports and their orders again between rounds.
void bulkResolve(benchmark::State &state, bench::ScreenProgram &p,
                 const std::function<void()> &reopenAll, bench::Recorded *writes = nullptr)
{
    core::data::TableDataset &list = p.module<core::modules::TDMdiag>().fftHlaseniAll;
    QList<int> ticked;
    for (int n = 0; n < openCount; ++n)
        ticked << openReport(n);
    core::modules::tdmdiag::FailureReportRightChecks rights(*p.context().modules);
    int resolved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (writes && !writes->recorded())
            writes->before();
        else
            reopenAll();
        if (list.isActive())
            list.refresh();
        else
            list.open();
        state.ResumeTiming();
        failures::resolve::BulkResolve bulk(
            p.context(), failures::resolve::ResolveInstallations::read(p.context().registry),
            rights);
        resolved = bulk.run(ticked).resolved;
        state.PauseTiming();
        if (writes && !writes->recorded() && resolved == openCount)
            writes->after();
        state.ResumeTiming();
    }
    if (resolved != openCount)
        state.SkipWithError("not every report was resolved");
    state.counters["reports"] = reportCount;
    state.counters["resolved"] = resolved;
}

void BM_BulkResolve1000Of1000000(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    bulkResolve(state, p, [&p] { reopen(p.file()); });
    if (!bench::sameAsTwin("bulk resolve", resolvedRows(p.file())))
        state.SkipWithError("the program left other rows than the set-based floor");
}
BENCHMARK(BM_BulkResolve1000Of1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every table the resolve may write; of the reports only the open ones.
std::vector<bench::Watched> watchedByResolve()
{
    std::vector<bench::Watched> tables;
    tables.push_back({core::schema::sqlnames::counters.toStdString(), {}});
    for (const core::schema::TableDef &table : core::schema::allTables())
        tables.push_back({table.name.toStdString(),
                          table.name == u"Hlaseni"_s ? "PorHlas % 1000 = 0" : std::string()});
    return tables;
}

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, watchedByResolve);
}

// The first round records what the resolve wrote; each round after starts
// from the rows as seeded, the recorded writes undone.
void BM_BulkResolve1000Of1000000_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state)) {
        bench::PgRecordedWrites &writes = *pg->database->writes;
        bulkResolve(
            state, *pg->program, [&writes] { writes.undo(); }, &writes);
        if (writes.recorded())
            writes.undo();
    }
}
BENCHMARK(BM_BulkResolve1000Of1000000_Pg)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the rows the resolve wrote (recorded by the case above), its
// reports, orders and catalogue rows, written again by their identities in
// one transaction sent in one round trip.
void BM_BulkResolve1000Of1000000_Pg_Raw(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        bench::timeRecordedWrites(state, *pg->database->writes, "BM_BulkResolve1000Of1000000_Pg");
}
BENCHMARK(BM_BulkResolve1000Of1000000_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("reports", std::to_string(reportCount));
    benchmark::AddCustomContext("resolved", std::to_string(openCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
