// The one-line list of performed maintenance over 100,000 records the
// register's filter leaves of 200,000 (the repairs), laid out on pages by the
// report engine with the list's rules, beside its floor in the same run: the
// same filtered rows read through the same kind of cursor, each printed field
// read once. The three run on PostgreSQL too (*_Pg, the server of
// VELMARIS_TEST_PG, the rows copied from the SQLite file), beside the floor
// there: the filtered rows' printed fields read through libpq in the list's
// order, checked to be as many as the list's cursor reads.
#include "ProgramDatabase.h"
#include "SeededPostgres.h"

#include "core/app/Clock.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
#include "core/db/Collation.h"
#include "core/db/Connection.h"
#include "core/db/Transaction.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/MaintenanceListLayouts.h"

#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace Qt::StringLiterals;

namespace {

constexpr int recordCount = 200'000; // every second one a repair

const QStringList printedFields{
    u"Datum"_s,      u"EvidCisloStroje"_s, u"NazevStroje"_s,    u"DruhUdrzby"_s, u"IntNaklady"_s,
    u"ExtNaklady"_s, u"MatNaklady"_s,      u"ProstojNaklady"_s, u"Trvani"_s,     u"TypUdr"_s};

struct BenchDatabase
{
    QTemporaryDir dir;
    QString file = dir.filePath(u"maintenancelist.sqlite"_s);
    core::db::Connection connection{u"bench"_s};

    BenchDatabase()
    {
        bench::openWithTables(connection, file, {u"Udrzby"_s});
        core::db::Transaction seed(connection);
        connection.exec(
            u"WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?) "
            u"INSERT INTO Udrzby (EvidCisloStroje, NazevStroje, DruhUdrzby, ProfPC, Datum, "
            u"TypUdr, Trvani, IntNaklady, ExtNaklady) SELECT printf('M%05d', i % 1000), "
            u"'Stroj ' || (i % 1000), CASE i % 2 WHEN 0 THEN 'OPR' ELSE 'P1' END, i, "
            u"strftime('%Y-%m-%dT00:00:00.000', '2024-01-01', '+' || (i % 365) || ' days'), "
            u"CASE i % 2 WHEN 0 THEN 'Oprava' ELSE 'Stupnovita' END, (i % 9) * 0.5, "
            u"(i % 7) * 10000, (i % 3) * 10000 FROM n"_s,
            {recordCount});
        seed.commit();
    }
};

BenchDatabase &database()
{
    static BenchDatabase db;
    return db;
}

// The register's records under its filter (compiled as the program
// compiles it), in its order.
void openFiltered(core::data::TableDataset &records, const core::db::Connection &connection)
{
    static const core::SystemClock clock;
    records.setFilterCompiler(core::data::DatasetFilter::compiler(connection.dialect(), clock));
    records.setIndexName(u"byDatumAsc"_s);
    records.setFilterText(u"[TypUdr] = 'Oprava'"_s);
    records.setFiltered(true);
    records.open();
}

reporting::Report &oneLineList()
{
    static reporting::Report report = [] {
        reporting::ReportLayout layout;
        layout.name = u"Udrzby1r"_s;
        layout.caption = u"Soupis provedených údržeb"_s;
        reporting::ListLayout::addFrame(layout, {QPageLayout::Landscape, true, true});
        reporting::MaintenanceListLayouts::addBands(u"rUdrzby"_s, layout);
        return reporting::Report(layout);
    }();
    static const bool rules = [] {
        reporting::MaintenanceListLayouts::attachRules(u"rUdrzby"_s, report);
        return true;
    }();
    Q_UNUSED(rules);
    return report;
}

// The records a print's cursor read, counted outside the timing.
int recordsRead(benchmark::State &state, core::data::TableDataset &records)
{
    state.PauseTiming();
    const int read = records.recordCount();
    state.ResumeTiming();
    return read;
}

// Laid out on pages (the counting pass); answers the records read.
int layOut(benchmark::State &state, core::db::Connection &connection)
{
    reporting::Report &report = oneLineList();
    int pages = 0;
    int read = 0;
    for (auto _ : state) {
        core::data::TableDataset records(connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, connection);
        reporting::DatasetReportData rows(records);
        report.setData(&rows);
        pages = report.pageCount();
        report.setData(nullptr);
        read = recordsRead(state, records);
    }
    state.counters["pages"] = pages;
    return read;
}

void BM_OneLineList_Report(benchmark::State &state)
{
    layOut(state, database().connection);
}

// The whole print: counted, then painted into a PDF file; answers the
// records read.
int writePdf(benchmark::State &state, core::db::Connection &connection)
{
    reporting::Report &report = oneLineList();
    int read = 0;
    for (auto _ : state) {
        core::data::TableDataset records(connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, connection);
        reporting::DatasetReportData rows(records);
        report.setData(&rows);
        report.writePdf(database().dir.filePath(u"list.pdf"_s));
        report.setData(nullptr);
        read = recordsRead(state, records);
    }
    return read;
}

void BM_OneLineList_Pdf(benchmark::State &state)
{
    writePdf(state, database().connection);
}

std::size_t rowsRead(benchmark::State &state, core::db::Connection &connection)
{
    std::size_t rows = 0;
    for (auto _ : state) {
        core::data::TableDataset records(connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, connection);
        reporting::DatasetReportData data(records);
        rows = 0;
        for (data.first(); !data.eof(); data.next()) {
            for (const QString &field : printedFields)
                benchmark::DoNotOptimize(data.value(field));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
    return rows;
}

void BM_OneLineList_RowsRead(benchmark::State &state)
{
    rowsRead(state, database().connection);
}

bench::SeededPostgres &postgres()
{
    static bench::SeededPostgres instance(database().file, {u"Udrzby"_s}, {});
    return instance;
}

// The records the last print on PostgreSQL read, for the floor beside it.
std::size_t rowsReadOnPostgres = 0;

void BM_OneLineList_Report_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        rowsReadOnPostgres = std::size_t(layOut(state, pg->connection));
}

void BM_OneLineList_Pdf_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        rowsReadOnPostgres = std::size_t(writePdf(state, pg->connection));
}

void BM_OneLineList_RowsRead_Pg(benchmark::State &state)
{
    if (bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres()))
        rowsReadOnPostgres = rowsRead(state, pg->connection);
}

// Floor on PostgreSQL: the repairs' printed fields in the list's order (by
// date, the nulls first as the program's index orders them there) read
// through libpq in one statement, every value read; the filter's text
// compared as the program's filter compares it there (without accents).
void timeRawReadOnPostgres(benchmark::State &state)
{
    bench::SeededPostgres *pg = bench::postgresOrSkip(state, postgres());
    if (!pg)
        return;
    std::string select = "SELECT ";
    for (const QString &field : printedFields)
        select += field.toStdString() + (field == printedFields.back() ? " " : ", ");
    select += "FROM Udrzby WHERE TypUdr COLLATE "
        + core::db::collationName(core::db::Collation::CzechAccentInsensitive).toStdString()
        + " = 'Oprava' ORDER BY Datum NULLS FIRST";
    std::size_t rows = 0;
    for (auto _ : state) {
        const bench::RawPostgres::Result read = pg->raw->query(select);
        rows = std::size_t(PQntuples(read.get()));
        for (std::size_t row = 0; row < rows; ++row)
            for (int c = 0; c < PQnfields(read.get()); ++c)
                benchmark::DoNotOptimize(PQgetvalue(read.get(), int(row), c));
    }
    if (rows != rowsReadOnPostgres)
        state.SkipWithError("the floor read other rows than the list's cursor");
    state.counters["rows"] = double(rows);
}

// The floor beside each of the three: what a print needs read.
void BM_OneLineList_Report_Pg_Raw(benchmark::State &state)
{
    timeRawReadOnPostgres(state);
}

void BM_OneLineList_Pdf_Pg_Raw(benchmark::State &state)
{
    timeRawReadOnPostgres(state);
}

void BM_OneLineList_RowsRead_Pg_Raw(benchmark::State &state)
{
    timeRawReadOnPostgres(state);
}

} // namespace

BENCHMARK(BM_OneLineList_Report)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_RowsRead)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Report_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Report_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Pdf_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Pdf_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_RowsRead_Pg)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_RowsRead_Pg_Raw)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // The engine measures text with the fonts of a GUI application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
