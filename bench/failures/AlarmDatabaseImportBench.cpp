// The import of 10,000 finished alarms of a customer's alarm database (100
// machines, a repair kind with one profession and one worker): per alarm a
// resolved report and its repair record with profession and worker rows and
// the costs recomputed, one transaction per alarm, through
// failures::imports::AlarmDatabaseImport. Beside it, in the same run, its
// floor: the very report, record, profession and worker rows the import
// wrote (every column) inserted again on the SQLite C API, one transaction
// per alarm (*_Raw). On PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the same
// floor through libpq, each alarm's transaction sent in one round trip, and
// checked to leave the rows the import left (*_Pg_Raw).
#include "ImportedFailures.h"
#include "RawSqlite.h"
#include "PgImportedRows.h"
#include "PostgresProgram.h"
#include "ScreenProgram.h"

#include "core/db/Connection.h"
#include "failures/imports/AlarmDatabaseImport.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr int alarmCount = 10000;
using bench::imported::machineNumber;

void seed(const QString &file)
{
    bench::imported::seedRepairGround(file);
    const bench::RawSqlite raw(file);
    raw.exec("INSERT INTO Pracovnici (OsobniCislo, Jmeno, Prijmeni, KodProfs, HodSazba) VALUES "
             "(8, 'Jan', 'Nový', 'MECH', 150)");
    raw.exec("INSERT INTO StupneUdrzbyPrac (IDprof, KodProfs, OsobniCislo) VALUES ('OPR', 'MECH', "
             "7)");
}

bench::ScreenProgram &program()
{
    return bench::sharedProgram(seed);
}

void clear(const QString &file)
{
    bench::imported::clearImported(file,
                                   {"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac", "UdrzbyMat"});
}

QList<failures::imports::AlarmDatabaseRow> alarms()
{
    QList<failures::imports::AlarmDatabaseRow> rows;
    for (int i = alarmCount; i >= 1; --i) {
        failures::imports::AlarmDatabaseRow row;
        row.id = i;
        row.typAlarmu = u"Porucha"_s;
        row.zamestnanecId = 7;
        row.zamestnanecFn = u"Petr"_s;
        row.zamestnanecLn = u"Dvořák"_s;
        row.kymUkonId = 8;
        row.kymUkonFn = u"Jan"_s;
        row.kymUkonLn = u"Nový"_s;
        row.popisReseni = u"Vyměněno"_s;
        row.vytvoreno = QDateTime(QDate(2024, 1, 1), QTime(6, 0)).addSecs(qint64(i) * 600);
        row.potvrzeno = row.vytvoreno.addSecs(900);
        row.ukonceno = row.vytvoreno.addSecs(3600);
        row.bnu = QString::fromStdString(machineNumber(i));
        rows.append(row);
    }
    return rows;
}

const std::vector<std::string> importedTables{"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac",
                                              "UdrzbyMat"};

int importOnce(bench::ScreenProgram &p, const QList<failures::imports::AlarmDatabaseRow> &rows)
{
    failures::imports::AlarmDatabaseImport import(p.context().connection, *p.context().modules,
                                                  u"OPR"_s, u"admin"_s,
                                                  QDateTime(QDate(2025, 1, 3), QTime(8, 0)));
    return import.run(rows, {}).imported;
}

// clearAll() empties the import's tables between rounds.
void alarmImport(benchmark::State &state, bench::ScreenProgram &p,
                 const std::function<void()> &clearAll)
{
    const auto rows = alarms();
    int imported = 0;
    for (auto _ : state) {
        state.PauseTiming();
        clearAll();
        state.ResumeTiming();
        imported = importOnce(p, rows);
    }
    if (imported != alarmCount)
        state.SkipWithError("not every alarm was imported");
}

void BM_AlarmDatabaseImport(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    alarmImport(state, p, [&p] { clear(p.file()); });
}
BENCHMARK(BM_AlarmDatabaseImport)->Unit(benchmark::kMillisecond)->Iterations(1);

// The rows of one table in the order written, every column's value kept.
struct TableRows
{
    std::string insert;
    std::vector<std::vector<sqlite3_value *>> rows;
};

TableRows readRows(const bench::RawSqlite &raw, const std::string &table)
{
    TableRows read;
    sqlite3_stmt *select = raw.prepare("SELECT * FROM \"" + table + "\" ORDER BY rowid");
    std::string columns;
    std::string marks;
    for (int i = 0; i < sqlite3_column_count(select); ++i) {
        columns += std::string(i > 0 ? ", " : "") + "\"" + sqlite3_column_name(select, i) + "\"";
        marks += i > 0 ? ", ?" : "?";
    }
    read.insert = "INSERT INTO \"" + table + "\" (" + columns + ") VALUES (" + marks + ")";
    while (sqlite3_step(select) == SQLITE_ROW) {
        std::vector<sqlite3_value *> row;
        for (int i = 0; i < sqlite3_column_count(select); ++i)
            row.push_back(sqlite3_value_dup(sqlite3_column_value(select, i)));
        read.rows.push_back(std::move(row));
    }
    sqlite3_finalize(select);
    return read;
}

void insertRow(sqlite3_stmt *insert, const std::vector<sqlite3_value *> &row)
{
    for (size_t i = 0; i < row.size(); ++i)
        sqlite3_bind_value(insert, int(i) + 1, row[i]);
    sqlite3_step(insert);
    sqlite3_reset(insert);
}

// The floor writes the very rows the program's import writes (every column,
// the costs included): they are taken from an import run before it.
void BM_AlarmDatabaseImport_Raw(benchmark::State &state)
{
    bench::ScreenProgram &p = program();
    if (p.context().connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt() != alarmCount) {
        clear(p.file());
        importOnce(p, alarms());
    }
    std::vector<TableRows> tables;
    {
        const bench::RawSqlite raw(p.file());
        for (const char *table : {"Hlaseni", "Udrzby", "UdrzbyProfs", "UdrzbyPrac"})
            tables.push_back(readRows(raw, table));
    }
    // One alarm's rows: its report, record and profession, and its workers.
    const size_t workersPerAlarm = tables[3].rows.size() / size_t(alarmCount);
    for (auto _ : state) {
        state.PauseTiming();
        clear(p.file());
        state.ResumeTiming();
        const bench::RawSqlite raw(p.file());
        std::vector<sqlite3_stmt *> inserts;
        for (const TableRows &table : tables)
            inserts.push_back(raw.prepare(table.insert));
        for (size_t alarm = 0; alarm < size_t(alarmCount); ++alarm) {
            raw.exec("BEGIN");
            for (size_t table = 0; table < 3; ++table)
                insertRow(inserts[table], tables[table].rows[alarm]);
            for (size_t worker = 0; worker < workersPerAlarm; ++worker)
                insertRow(inserts[3], tables[3].rows[alarm * workersPerAlarm + worker]);
            raw.exec("COMMIT");
        }
        for (sqlite3_stmt *statement : inserts)
            sqlite3_finalize(statement);
    }
    if (p.context().connection.scalar(u"SELECT COUNT(*) FROM UdrzbyPrac"_s).toInt()
        != int(tables[3].rows.size()))
        state.SkipWithError("the floor did not write every row");
    for (TableRows &table : tables)
        for (auto &row : table.rows)
            for (sqlite3_value *value : row)
                sqlite3_value_free(value);
}
BENCHMARK(BM_AlarmDatabaseImport_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

bench::PostgresProgram *postgres(benchmark::State &state)
{
    return bench::postgresProgram(state, seed, [] { return std::vector<bench::Watched>(); });
}

bench::PgImportedRows &importedOnPostgres(bench::PostgresProgram &pg)
{
    static bench::PgImportedRows rows(*pg.database->raw, importedTables,
                                      bench::imported::reportOfRow);
    return rows;
}

void BM_AlarmDatabaseImport_Pg(benchmark::State &state)
{
    if (bench::PostgresProgram *pg = postgres(state))
        alarmImport(state, *pg->program, [pg] { importedOnPostgres(*pg).clear(); });
}
BENCHMARK(BM_AlarmDatabaseImport_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);

// The floor on PostgreSQL: the rows the program's import left, each
// alarm's in a transaction of its own sent at once.
void BM_AlarmDatabaseImport_Pg_Raw(benchmark::State &state)
{
    bench::PostgresProgram *pg = postgres(state);
    if (!pg)
        return;
    bench::PgImportedRows &rows = importedOnPostgres(*pg);
    if (pg->program->context().connection.scalar(u"SELECT COUNT(*) FROM Udrzby"_s).toInt()
        != alarmCount) {
        rows.clear();
        importOnce(*pg->program, alarms());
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
BENCHMARK(BM_AlarmDatabaseImport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    benchmark::AddCustomContext("alarms", std::to_string(alarmCount));
    return bench::runScreenBenchmarks(argc, argv, [] { program(); });
}
