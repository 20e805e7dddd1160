// A 1,000-page list to PDF through the report engine, beside its floor: the
// same lines drawn straight on a QPdfWriter. Memory: the resident size after
// the print against the size before it, for 200 and for 1,000 pages.
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/engine/ReportData.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Sizes both cases: 1,000 pages ask for 1,000 * 51 = 51,000 rows. If the list's frame or row
// height changes, this must follow, or the report prints another number of pages than the floor
// draws.
constexpr int rowsPerPage = 51; // what fits under the frame of the list below

// Rows made on the fly, so that only the engine's memory is measured.
class GeneratedRows final : public reporting::ReportData
{
public:
    explicit GeneratedRows(int count)
        : m_count(count)
    {
    }
    void first() override { m_row = 0; }
    void next() override { ++m_row; }
    bool eof() const override { return m_row >= m_count; }
    int row() const override { return m_row; }
    void seek(int row) override { m_row = row; }
    // Numbers too are handed over as finished text, so both ways of reading a field agree.
    QVariant value(const QString &field) const override { return displayText(field, {}); }
    QString displayText(const QString &field, const QString &) const override
    {
        // Padded to six digits: row 42 gives "M000042".
        if (field == u"EvidCislo"_s)
            return u"M%1"_s.arg(m_row, 6, 10, QChar(u'0'));
        if (field == u"Nazev"_s)
            return u"Lisovací stroj číslo %1"_s.arg(m_row);
        // Every other field name ends here; row 100 gives 100 % 97 = 3, so "3,50".
        return QString::number(m_row % 97) + u",50"_s;
    }

private:
    int m_count;
    int m_row = 0;
};

long residentKb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    // Without such a line both readings are 0, and so is the growth.
    return 0;
}

reporting::ReportLayout layout()
{
    return reporting::ListLayout::build(
        u"SeznamS"_s, u"Seznam strojů"_s,
        {{u"EvidCislo"_s, u"Evid. číslo"_s, 30, {}},
         {u"Nazev"_s, u"Název"_s, 110, {}},
         {u"Hodiny"_s, u"Hodiny"_s, 25, {}, Qt::AlignRight | Qt::AlignVCenter}});
}

void BM_ReportToPdf(benchmark::State &state)
{
    const int pages = int(state.range(0));
    QTemporaryDir dir;
    GeneratedRows rows(pages * rowsPerPage);
    reporting::Report report(layout());
    // The report gets a pointer, so the rows are declared before it and outlive it.
    report.setData(&rows);
    long before = 0;
    long after = 0;
    int printed = 0;
    for (auto _ : state) {
        before = residentKb();
        report.writePdf(dir.filePath(u"r.pdf"_s));
        after = residentKb();
    }
    // The engine's own count, not the number asked for, so a wrong rowsPerPage shows in the
    // counter.
    printed = report.pageCount();
    state.counters["pages"] = printed;
    state.counters["rss_growth_kB"] = double(after - before);
}

void BM_FloorPdfWriter(benchmark::State &state)
{
    // The same pages with the same lines, drawn without the engine.
    const int pages = int(state.range(0));
    QTemporaryDir dir;
    GeneratedRows rows(0);
    for (auto _ : state) {
        QPdfWriter writer(dir.filePath(u"floor.pdf"_s));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // Declared after the writer and so destroyed first: painting ends while the writer still
        // exists, inside the timed iteration.
        QPainter p(&writer);
        p.setFont(QFont(u"DejaVu Sans"_s, 9));
        // Device units per millimetre; at 1200 dpi about 47.2.
        const double mm = writer.logicalDpiY() / 25.4;
        int row = 0;
        for (int page = 0; page < pages; ++page) {
            // The writer starts on a first page, so 1,000 pages need 999 breaks.
            if (page)
                writer.newPage();
            p.drawText(QRectF(20 * mm, 10 * mm, 100 * mm, 5 * mm),
                       u"Strana: %1 z %2"_s.arg(page + 1).arg(pages));
            // The row number runs on across pages: the second page starts at row 51.
            for (int line = 0; line < rowsPerPage; ++line, ++row) {
                // Lines are 5 mm apart, from 30 mm down to 280 mm for the last.
                const double y = (30 + line * 5) * mm;
                // The columns start where the list's widths put them (10, 10 + 30, 40 + 110), each
                // drawn 1 mm narrower.
                p.drawText(QRectF(10 * mm, y, 29 * mm, 5 * mm), Qt::AlignVCenter,
                           u"M%1"_s.arg(row, 6, 10, QChar(u'0')));
                p.drawText(QRectF(40 * mm, y, 109 * mm, 5 * mm), Qt::AlignVCenter,
                           u"Lisovací stroj číslo %1"_s.arg(row));
                p.drawText(QRectF(150 * mm, y, 24 * mm, 5 * mm), Qt::AlignRight | Qt::AlignVCenter,
                           QString::number(row % 97) + u",50"_s);
            }
        }
    }
    state.counters["pages"] = pages;
}

} // namespace

// One iteration, as the memory readings keep only the last pass.
BENCHMARK(BM_ReportToPdf)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FloorPdfWriter)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed; no display is
    // needed then.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
