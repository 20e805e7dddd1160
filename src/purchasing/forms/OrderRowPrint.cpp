/*
 * Prints the listed order rows through a report that is built in code on first use and then kept
 * by the printing form under the key. Since that report object is shared by later prints, print
 * lends it the data and the filter line for one run and takes both back afterwards. The template
 * methods work by the same key.
 */
#include "purchasing/forms/OrderRowPrint.h"

#include "core/data/Dataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace purchasing {

OrderRowPrint::OrderRowPrint(reporting::ReportingServices &services)
    : m_services(services)
{
}

// Returns the registered report if there is one; otherwise builds the list layout, adds the
// summary and registers it. The column list fixes the print order and the widths from which the
// summary is placed.
reporting::Report &OrderRowPrint::report()
{
    if (reporting::Report *known = m_services.frmTisky().reportForKey(key))
        return *known;
    const std::vector<reporting::ListColumn> columns = {
        {u"CisObj"_s, tr("č."), 16, {}},
        {u"Por"_s, tr("Poř."), 10, {}},
        {u"KodMat"_s, tr("Kód materiálu"), 35, {}},
        {u"NazevMat"_s, tr("Název"), 60, {}},
        {u"PartnerLookUp"_s, tr("Dodavatel"), 16, {}},
        {u"PartnerNazevLookUp"_s, {}, 50, {}},
        {u"Termin"_s, tr("Termín"), 22, {}},
        {u"Mnozstvi"_s, tr("Množství"), 22, {}, Qt::AlignRight | Qt::AlignVCenter},
        {u"MnozPrij"_s, tr("Př.množství"), 22, {}, Qt::AlignRight | Qt::AlignVCenter},
        {u"ZbyvaDodatCalc"_s, tr("Zbývá dodat"), 22, {}, Qt::AlignRight | Qt::AlignVCenter}};
    reporting::ReportLayout list = reporting::ListLayout::build(
        key, tr("Řádky objednávek"), columns, {QPageLayout::Landscape, false, true});
    list.page.marginLeft = list.page.marginTop = list.page.marginRight = list.page.marginBottom =
        6.35;
    // The summary: the rows listed and their quantity, under its column.
    using reporting::ElementKind;
    const auto summaryElement = [](ElementKind kind, const QString &name, const QRectF &rect) {
        reporting::ReportElement e;
        e.kind = kind;
        e.name = name;
        e.rect = rect;
        e.font.bold = true;
        return e;
    };
    // Adds up the widths before Mnozstvi, so the total stands under its column: 16 + 10 + 35 + 60
    // + 16 + 50 + 22 = 209. Changing a width or the column order moves the total with it.
    double quantityLeft = 0;
    for (const reporting::ListColumn &column : columns) {
        if (column.field == u"Mnozstvi"_s)
            break;
        quantityLeft += column.width;
    }
    reporting::ReportElement caption =
        summaryElement(ElementKind::Label, u"lblCelkemVet"_s, QRectF(0, 2, 25, 5));
    caption.text = tr("Celkem vět :");
    reporting::ReportElement count =
        summaryElement(ElementKind::Aggregate, u"aggPocetVet"_s, QRectF(25, 2, 20, 5));
    count.field = u"CisObj"_s;
    count.aggregate = reporting::AggregateKind::Count;
    reporting::ReportElement quantity =
        summaryElement(ElementKind::Aggregate, u"aggMnozstvi"_s, QRectF(quantityLeft, 2, 21, 5));
    quantity.field = u"Mnozstvi"_s;
    quantity.alignment = Qt::AlignRight | Qt::AlignVCenter;
    list.summary.name = u"Summary"_s;
    // Has to hold the tallest elements, which start at 2 and are 5 high, so they end at 7.
    list.summary.height = 8;
    // The line runs from the left edge to the end of the quantity column, 209 + 22 = 231. The 22
    // repeats that column's width and has to follow it if it changes.
    list.summary.elements = {
        summaryElement(ElementKind::Line, u"lnSouhrn"_s, QRectF(0, 1, quantityLeft + 22, 0)),
        caption, count, quantity};
    return m_services.frmTisky().registerReport(key, std::move(list));
}

void OrderRowPrint::print(core::data::Dataset &rows, const std::function<QString()> &filterText)
{
    reporting::Report &list = report();
    reporting::DatasetReportData data(rows);
    list.setData(&data);
    reporting::PrintPatterns::filterMemo(list, filterText);
    // Declared after data, so it runs before data is destroyed, also when printing throws; the
    // shared report is never left pointing at a dead local. Removing the memFiltr handler keeps
    // this run's filter text out of the next one.
    const auto putBack = qScopeGuard([&list] {
        list.events.beforeElement.remove(u"memFiltr"_s);
        list.setData(nullptr);
    });
    reporting::PrintJob job;
    job.report = &list;
    job.lists = {&rows};
    // The job holds pointers to the report and the rows, and the report one to the local data, so
    // printing must be done with them when this call returns.
    m_services.print(job);
}

void OrderRowPrint::editTemplate()
{
    // Called for its side effect: it registers the report, so the key is known to the editor even
    // if nothing has been printed yet.
    report();
    m_services.frmTisky().editTemplate(key);
}

// Goes to the template store by key alone, so the report need not be built first.
void OrderRowPrint::resetTemplate()
{
    m_services.templates().resetTemplate(key);
}

} // namespace purchasing
