// A saved work report and the roll-ups it starts (operation, row, job header)
// on SQLite: a job of 50 rows, two operations a row and five reports an
// operation, in a table of 1,000,000 work reports. Each iteration changes the
// hours of one report through TDMzak::fftZakVyk and saves it. Beside it, in
// the same run, its floor: the same reads and writes through the SQLite C API
// with prepared statements, in one transaction (*_Raw). The save runs on
// PostgreSQL too (*_Pg, the server of VELMARIS_TEST_PG, the rows copied from
// the SQLite file), each iteration put back outside the timing, beside the
// rows it wrote written again through libpq in one round trip (*_Pg_Raw).
#include "BenchMain.h"
#include "ProgramDatabase.h"
#include "RawSqlite.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/app/ScriptedPrompt.h"
#include "core/data/DataModules.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/CoreModules.h"
#include "core/modules/TDMzak.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace core;
using namespace Qt::StringLiterals;

namespace {

constexpr int reportsInTable = 1'000'000;
constexpr int rowsPerJob = 50;
constexpr int operationsPerRow = 2;
constexpr int reportsPerOperation = 5;
constexpr int reportsPerJob = rowsPerJob * operationsPerRow * reportsPerOperation;
constexpr qint64 unitsPerWhole = 10000;
// The row whose report is saved.
constexpr int savedRow = 25;

std::string drawing(int row)
{
    return "Z/" + std::to_string(row);
}

const QStringList tables{u"Uis"_s,     u"Param"_s,  u"Pracovnici"_s, u"TypyOperaci"_s,
                         u"RadyZak"_s, u"ZakH"_s,   u"ZakR"_s,       u"ZakOp"_s,
                         u"ZakVyk"_s,  u"ZakMat"_s, u"MatCis"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"jobs.sqlite"_s);
    db::Connection connection{u"bench"_s};
    std::optional<bench::RawSqlite> raw;

    BenchDatabase()
    {
        bench::openWithTables(connection, file, tables);
        raw.emplace(file);
        fill();
        // The program's own connection settings, so both sides pay the same commits.
        raw->exec("PRAGMA journal_mode = WAL");
        raw->exec("PRAGMA synchronous = NORMAL");
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    // Job 1 with its rows, operations and reports as the program writes them;
    // the other reports, of jobs 2 and on, by hand.
    void fill()
    {
        connection.beginTransaction();
        connection.exec(u"INSERT INTO Param (AdrKod, ZakUco) VALUES ('K1', '202301')"_s);
        for (int worker = 0; worker < 20; ++worker)
            connection.exec(u"INSERT INTO Pracovnici (OsobniCislo, Prijmeni, Jmeno, HodSazba) "
                            "VALUES (?, 'P', 'J', ?)"_s,
                            {worker, qint64(250 + worker) * unitsPerWhole + 3333});
        connection.exec(u"INSERT INTO TypyOperaci (Typ, Nazev) VALUES ('SVA', 'Svařování')"_s);
        const QDateTime day(QDate(2024, 3, 1), QTime(0, 0));
        connection.exec(u"INSERT INTO ZakH (CisZak, PCisZak, PocetKs, AktTermin, CisVykres) "
                        "VALUES (1, 'Z', 2, ?, 'Z')"_s,
                        {day});
        for (int row = 1; row <= rowsPerJob; ++row) {
            const QString rowDrawing = QString::fromStdString(drawing(row));
            connection.exec(u"INSERT INTO ZakR (CisZak, Por, CisVykres, PocetKs, AktTermin) "
                            "VALUES (1, ?, ?, 2, ?)"_s,
                            {row, rowDrawing, day});
            connection.exec(u"INSERT INTO ZakMat (CisZak, CisVykres, KodMat, Mnozstvi, Kc) "
                            "VALUES (1, ?, 'PLECH', 4, 500000)"_s,
                            {rowDrawing});
            for (int op = 1; op <= operationsPerRow; ++op) {
                connection.exec(u"INSERT INTO ZakOp (CisZak, CisVykres, Por, TypOp, PlanHodin) "
                                "VALUES (1, ?, ?, 'SVA', 1.5)"_s,
                                {rowDrawing, op});
                for (int r = 0; r < reportsPerOperation; ++r)
                    connection.exec(u"INSERT INTO ZakVyk (CisZak, CisVykres, PorOp, TypOp, "
                                    "OsobniCislo, Datum, Hodin, Uco) VALUES (1, ?, ?, 'SVA', ?, "
                                    "?, 1.25, '202403')"_s,
                                    {rowDrawing, op, r, day.addDays(r)});
            }
        }
        connection.commit();

        raw->exec("BEGIN");
        sqlite3_stmt *report = raw->prepare(
            "INSERT INTO \"ZakVyk\" (\"CisZak\", \"CisVykres\", \"PorOp\", \"TypOp\", "
            "\"OsobniCislo\", \"Datum\", \"Hodin\", \"Uco\") VALUES (?, ?, ?, 'SVA', ?, "
            "'2024-03-01T00:00:00', 1.5, '202403')");
        for (int n = reportsPerJob; n < reportsInTable; ++n) {
            const int job = 2 + n / reportsPerJob;
            const std::string rowDrawing = drawing(1 + n % rowsPerJob);
            sqlite3_bind_int(report, 1, job);
            sqlite3_bind_text(report, 2, rowDrawing.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(report, 3, 1 + n % operationsPerRow);
            sqlite3_bind_int(report, 4, n % 20);
            sqlite3_step(report);
            sqlite3_reset(report);
        }
        sqlite3_finalize(report);
        raw->exec("COMMIT");
    }
};

BenchDatabase &database()
{
    static BenchDatabase instance;
    return instance;
}

// The job's cursors on a connection, on the saved row's report.
struct JobCursors
{
    FixedClock clock{QDateTime(QDate(2024, 3, 26), QTime(9, 0))};
    ScriptedPrompt prompt;
    data::DataModules dataModules;
    modules::TDMzak &zak;

    explicit JobCursors(db::Connection &connection)
        : dataModules(data::DataContext{connection, prompt,
                                        data::DatasetFilter::compiler(connection.dialect(), clock),
                                        schema::findTable, &clock})
        , zak((modules::registerCoreModules(dataModules), dataModules.get<modules::TDMzak>()))
    {
        zak.fftZakH.open();
        zak.fftZakR.open();
        zak.fftZakR.locate(u"Por"_s, {savedRow});
        zak.fftZakOp.open();
        zak.fftZakVyk.open();
    }

    void save(double hours)
    {
        zak.fftZakVyk.edit();
        zak.fftZakVyk[u"Hodin"_s] = hours;
        zak.fftZakVyk.post();
    }
};

void BM_SavedWorkReport(benchmark::State &state)
{
    JobCursors job(database().connection);
    double hours = 1;
    for (auto _ : state) {
        hours = hours == 1 ? 2 : 1;
        job.save(hours);
    }
    if (!job.prompt.texts().isEmpty())
        state.SkipWithError(job.prompt.texts().join(u' ').toStdString().c_str());
}

// The same work by hand: the report written; the operation's hours summed
// and written; the row's reports with their worker rates, its operations and
// material read and the row written; the job's rows read and the job written.
void BM_SavedWorkReport_Raw(benchmark::State &state)
{
    BenchDatabase &bench = database();
    const std::string drawingKey = bench::keyEquals(u"ZakVyk"_s, u"byDefault"_s, 1);
    const std::string row = drawing(savedRow);
    sqlite3_stmt *find =
        bench.raw->prepare("SELECT rowid FROM \"ZakVyk\" WHERE \"CisZak\" = 1 AND \"CisVykres\" "
                           + drawingKey + " AND \"PorOp\" = 1 LIMIT 1");
    sqlite3_bind_text(find, 1, row.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_step(find);
    const qint64 reportId = sqlite3_column_int64(find, 0);
    sqlite3_finalize(find);
    sqlite3_stmt *report =
        bench.raw->prepare("UPDATE \"ZakVyk\" SET \"Hodin\" = ? WHERE rowid = ?");
    sqlite3_stmt *operationHours = bench.raw->prepare(
        "SELECT SUM(\"Hodin\") FROM \"ZakVyk\" WHERE \"CisZak\" = 1 AND \"CisVykres\" " + drawingKey
        + " AND \"PorOp\" = 1");
    sqlite3_stmt *operation = bench.raw->prepare(
        "UPDATE \"ZakOp\" SET \"RealHodin\" = ?, \"JeKon\" = 1 WHERE \"CisZak\" = 1 AND "
        "\"CisVykres\" "
        + bench::keyEquals(u"ZakOp"_s, u"byDefault"_s, 1) + " AND \"Por\" = 1");
    sqlite3_stmt *rowReports = bench.raw->prepare(
        "SELECT v.\"PorOp\", v.\"Hodin\", v.\"Zmetky\", p.\"HodSazba\" FROM \"ZakVyk\" v LEFT "
        "JOIN \"Pracovnici\" p ON p.\"OsobniCislo\" = v.\"OsobniCislo\" WHERE v.\"CisZak\" = 1 "
        "AND v.\"CisVykres\" "
        + drawingKey);
    sqlite3_stmt *operations = bench.raw->prepare(
        "SELECT \"RealHodin\", \"PlanHodin\" FROM \"ZakOp\" WHERE \"CisZak\" = 1 AND "
        "\"CisVykres\" "
        + bench::keyEquals(u"ZakOp"_s, u"byDefault"_s, 1));
    sqlite3_stmt *material = bench.raw->prepare(
        "SELECT SUM(\"Kc\") FROM \"ZakMat\" WHERE \"CisZak\" = 1 AND \"CisVykres\" "
        + bench::keyEquals(u"ZakMat"_s, u"byDefault"_s, 1));
    sqlite3_stmt *rowWrite = bench.raw->prepare(
        "UPDATE \"ZakR\" SET \"RealHodin\" = ?, \"PlanHodin\" = ?, \"SumKcMat\" = ?, "
        "\"SumKcVyk\" = ?, \"SumKc\" = ?, \"Zmetky\" = ? WHERE \"CisZak\" = 1 AND \"Por\" = ?");
    sqlite3_stmt *rows = bench.raw->prepare(
        "SELECT \"PlanHodin\", \"RealHodin\", \"SumKcMat\", \"SumKcKoop\", \"SumKcVyk\", "
        "\"SumKc\" FROM \"ZakR\" WHERE \"CisZak\" = 1 ORDER BY \"Por\"");
    sqlite3_stmt *header = bench.raw->prepare(
        "UPDATE \"ZakH\" SET \"PlanHodinSum\" = ?, \"RealHodinSum\" = ?, \"SumKcMat\" = ?, "
        "\"SumKcKoop\" = ?, \"SumKcVyk\" = ?, \"SumKc\" = ?, \"PlanHodinKs\" = ? WHERE "
        "\"CisZak\" = 1");
    const auto bindRow = [&row](sqlite3_stmt *statement, int index) {
        sqlite3_bind_text(statement, index, row.c_str(), -1, SQLITE_TRANSIENT);
    };
    double hours = 1;
    for (auto _ : state) {
        hours = hours == 1 ? 2 : 1;
        bench.raw->exec("BEGIN");
        sqlite3_bind_double(report, 1, hours);
        sqlite3_bind_int64(report, 2, reportId);
        sqlite3_step(report);
        sqlite3_reset(report);

        bindRow(operationHours, 1);
        sqlite3_step(operationHours);
        const double operationSum = sqlite3_column_double(operationHours, 0);
        sqlite3_reset(operationHours);
        sqlite3_bind_double(operation, 1, operationSum);
        bindRow(operation, 2);
        sqlite3_step(operation);
        sqlite3_reset(operation);

        double real = 0;
        double planned = 0;
        double scrap = 0;
        qint64 labour = 0;
        bindRow(rowReports, 1);
        while (sqlite3_step(rowReports) == SQLITE_ROW) {
            labour += qint64(std::nearbyint(sqlite3_column_double(rowReports, 1)
                                            * double(sqlite3_column_int64(rowReports, 3))));
            scrap += sqlite3_column_double(rowReports, 2);
        }
        sqlite3_reset(rowReports);
        bindRow(operations, 1);
        while (sqlite3_step(operations) == SQLITE_ROW) {
            real += sqlite3_column_double(operations, 0);
            planned += sqlite3_column_double(operations, 1) * 2;
        }
        sqlite3_reset(operations);
        bindRow(material, 1);
        sqlite3_step(material);
        const qint64 materialMoney = sqlite3_column_int64(material, 0);
        sqlite3_reset(material);
        sqlite3_bind_double(rowWrite, 1, real);
        sqlite3_bind_double(rowWrite, 2, planned);
        sqlite3_bind_int64(rowWrite, 3, materialMoney);
        sqlite3_bind_int64(rowWrite, 4, labour);
        sqlite3_bind_int64(rowWrite, 5, materialMoney + labour);
        sqlite3_bind_double(rowWrite, 6, scrap);
        sqlite3_bind_int(rowWrite, 7, savedRow);
        sqlite3_step(rowWrite);
        sqlite3_reset(rowWrite);

        double totals[6] = {};
        while (sqlite3_step(rows) == SQLITE_ROW)
            for (int column = 0; column < 6; ++column)
                totals[column] += sqlite3_column_double(rows, column);
        sqlite3_reset(rows);
        for (int column = 0; column < 6; ++column)
            sqlite3_bind_double(header, column + 1, totals[column]);
        sqlite3_bind_double(header, 7, totals[0] / 2);
        sqlite3_step(header);
        sqlite3_reset(header);
        bench.raw->exec("COMMIT");
    }
    for (sqlite3_stmt *statement : {report, operationHours, operation, rowReports, operations,
                                    material, rowWrite, rows, header})
        sqlite3_finalize(statement);
}

BENCHMARK(BM_SavedWorkReport)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SavedWorkReport_Raw)->Unit(benchmark::kMillisecond)->Iterations(50);

// The job's rows the save may write, on PostgreSQL.
std::vector<bench::Watched> watched()
{
    return {{"ZakH", "CisZak = 1"},
            {"ZakR", "CisZak = 1"},
            {"ZakOp", "CisZak = 1"},
            {"ZakVyk", "CisZak = 1"}};
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, tables, watched());
    return instance;
}

// The save on PostgreSQL: the report's hours set to 2 and saved; after it,
// outside the timing, the rows put back as they stood and the cursors read
// again, so every iteration saves the same change.
void BM_SavedWorkReport_Pg(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    JobCursors job(pg->connection);
    bench::timeRecordedCase(
        state, *pg->writes,
        [&job]() -> std::optional<std::string> {
            job.save(2);
            if (!job.prompt.texts().isEmpty())
                return job.prompt.texts().join(u' ').toStdString();
            return std::nullopt;
        },
        [] { return true; }, "",
        [&job] {
            for (data::TableDataset *cursor :
                 {&job.zak.fftZakH, &job.zak.fftZakR, &job.zak.fftZakOp, &job.zak.fftZakVyk})
                cursor->refresh();
        });
}

// The floor on PostgreSQL: the rows the save wrote, written again in one
// transaction sent at once.
void BM_SavedWorkReport_Pg_Raw(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        bench::timeRecordedWrites(state, *pg->writes, "BM_SavedWorkReport_Pg");
}

BENCHMARK(BM_SavedWorkReport_Pg)->Unit(benchmark::kMillisecond)->Iterations(50);
BENCHMARK(BM_SavedWorkReport_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

int main(int argc, char **argv)
{
    return bench::runBenchmarks(argc, argv);
}
