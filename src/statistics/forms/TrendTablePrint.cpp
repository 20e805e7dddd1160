/*
 * Turns the downtime trend table into dataset rows and prints such rows as a list report. The
 * rows, the layout columns and the headings agree through the field names that slotField makes, so
 * a change there reaches all three. tableReport builds and registers the layout when the form has
 * no usable one yet; later prints find it again and replace just the headings, the chart title and
 * the data. The rows are handed to print already filled, as fillRows leaves them.
 */
#include "statistics/forms/TrendTablePrint.h"

#include "core/data/MemDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"

#include <QCoreApplication>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics {

namespace {

const QString reportKey = u"rMemGraf3"_s;
const QString titleMemo = u"memTitulekGrafu"_s;

// Returns the registered report if its built-in layout has a detail band, and otherwise builds and
// registers one. The layout has a column for every slot a row can hold, not just those in use, so
// one registration serves tables with any number of charted machines.
reporting::Report &tableReport(reporting::ReportingServices &prints)
{
    reporting::TfrmTisky &form = prints.frmTisky();
    if (reporting::Report *known = form.reportForKey(reportKey);
        known && known->builtInLayout().detail.exists())
        return *known;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    std::vector<reporting::ListColumn> columns{
        {u"SumObdobi"_s, {}, 22, {}, Qt::AlignHCenter | Qt::AlignVCenter}};
    for (int slot = 0; slot < downtime::TrendRow::slots; ++slot)
        columns.push_back({TrendTablePrint::slotField(slot), {}, 15, u"0.00"_s, right});
    columns.push_back({u"PrSum"_s, {}, 25, u"0.00"_s, right});
    reporting::ReportLayout layout = reporting::ListLayout::build(
        reportKey,
        QCoreApplication::translate("statistics::TfrmGrafyOstel",
                                    "Trend prostojů podle Strojů/Bodů odstávky"),
        columns);
    // The chart's title lines under the heading; the memo grows with them.
    reporting::ReportElement memo;
    memo.kind = reporting::ElementKind::Memo;
    memo.name = titleMemo;
    // The memo starts where the title band ended so far, so its position has to be read before the
    // height grows below. The extra 7 holds the memo's 5 and leaves 2 free under it.
    memo.rect = QRectF(0, layout.title.height, layout.page.printableWidth(), 5);
    memo.alignment = Qt::AlignHCenter | Qt::AlignTop;
    layout.title.elements.push_back(memo);
    layout.title.height += 7;
    return form.registerReport(reportKey, std::move(layout));
}

} // namespace

// Slots count from 0 and field names from 1, padded to two digits: slot 0 gives "Pr01", slot 11
// gives "Pr12".
QString TrendTablePrint::slotField(int slot)
{
    return u"Pr%1"_s.arg(slot + 1, 2, 10, QChar(u'0'));
}

void TrendTablePrint::fillRows(core::data::MemDataset &rows, const downtime::TrendTable &table,
                               int slots)
{
    using core::data::FieldType;
    // Fields are declared before the dataset opens and in the order of the grid's columns. The
    // slots argument must not exceed the number of hours a trend row holds, because it indexes
    // them directly below.
    rows.declareField(u"SumObdobi"_s, FieldType::String, 10);
    for (int slot = 0; slot < slots; ++slot)
        rows.declareField(slotField(slot), FieldType::Float);
    rows.declareField(u"PrSum"_s, FieldType::Float);
    rows.open();
    for (const downtime::TrendRow &row : table.rows()) {
        rows.append();
        rows[u"SumObdobi"_s] = row.key;
        for (int slot = 0; slot < slots; ++slot)
            rows[slotField(slot)] = row.hours[std::size_t(slot)];
        // The sum is taken from the trend row as it stands, not added up from the slots written
        // above.
        rows[u"PrSum"_s] = row.hoursSum;
        rows.post();
    }
    // Back to the first row, so that whoever reads the dataset next starts at the top.
    rows.first();
}

void TrendTablePrint::print(reporting::ReportingServices &prints, core::data::MemDataset &rows,
                            const QStringList &captions, const QString &chartTitle)
{
    reporting::Report &report = tableReport(prints);
    // The slots the grid does not show print without a heading.
    QHash<QString, QString> headings;
    // The first caption belongs to the period and the last to the sum; value() gives an empty text
    // instead of failing when the list is empty.
    headings.insert(u"SumObdobi"_s, captions.value(0));
    headings.insert(u"PrSum"_s, captions.value(int(captions.size()) - 1));
    // What lies between the first and last caption belongs to the slots. With 5 captions the loop
    // runs for slots 0 to 2 and gives Pr01 to Pr03 the captions 1 to 3.
    for (int slot = 0; slot + 2 < captions.size(); ++slot)
        headings.insert(slotField(slot), captions[slot + 1]);
    // The report stays registered after this call, so both handlers keep their own copies of the
    // texts instead of references to the arguments.
    report.events.beforeBand.insert(u"PageHeader"_s, [headings](reporting::BandPrint &band) {
        for (reporting::ElementPrint &element : band.elements)
            if (element.layout->name.startsWith(u"lblSloupec_"_s))
                element.text = headings.value(element.layout->name.mid(11));
    });
    report.events.beforeElement.insert(
        titleMemo, [chartTitle](reporting::BandPrint &, reporting::ElementPrint &element) {
            element.text = chartTitle;
        });
    reporting::DatasetReportData data(rows);
    report.setData(&data);
    // The data object is local while the report lives on, so the pointer must be cleared on every
    // way out, an exception included. The guard is declared after data and so runs before data is
    // destroyed.
    const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &report;
    prints.print(job);
}

} // namespace statistics
