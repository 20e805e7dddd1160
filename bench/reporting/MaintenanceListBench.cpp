// The one-line list of performed maintenance over 100,000 records the
// register's filter leaves of 200,000 (the repairs), laid out on pages by the
// report engine with the list's rules, beside its floor in the same run: the
// same filtered rows read through the same kind of cursor, each printed field
// read once.
#include "ProgramDatabase.h"

#include "core/app/Clock.h"
#include "core/data/DatasetFilter.h"
#include "core/data/TableDataset.h"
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

// Laid out on pages (the counting pass).
void BM_OneLineList_Report(benchmark::State &state)
{
    BenchDatabase &db = database();
    reporting::Report &report = oneLineList();
    int pages = 0;
    for (auto _ : state) {
        core::data::TableDataset records(db.connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, db.connection);
        reporting::DatasetReportData rows(records);
        report.setData(&rows);
        pages = report.pageCount();
        report.setData(nullptr);
    }
    state.counters["pages"] = pages;
}

// The whole print: counted, then painted into a PDF file.
void BM_OneLineList_Pdf(benchmark::State &state)
{
    BenchDatabase &db = database();
    reporting::Report &report = oneLineList();
    for (auto _ : state) {
        core::data::TableDataset records(db.connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, db.connection);
        reporting::DatasetReportData rows(records);
        report.setData(&rows);
        report.writePdf(db.dir.filePath(u"list.pdf"_s));
        report.setData(nullptr);
    }
}

void BM_OneLineList_RowsRead(benchmark::State &state)
{
    BenchDatabase &db = database();
    std::size_t rows = 0;
    for (auto _ : state) {
        core::data::TableDataset records(db.connection, *core::schema::findTable(u"Udrzby"_s),
                                         u"fftUdrzbyAll"_s);
        openFiltered(records, db.connection);
        reporting::DatasetReportData data(records);
        rows = 0;
        for (data.first(); !data.eof(); data.next()) {
            for (const QString &field : printedFields)
                benchmark::DoNotOptimize(data.value(field));
            ++rows;
        }
    }
    state.counters["rows"] = double(rows);
}

} // namespace

BENCHMARK(BM_OneLineList_Report)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_Pdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OneLineList_RowsRead)->Unit(benchmark::kMillisecond)->Iterations(1);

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
