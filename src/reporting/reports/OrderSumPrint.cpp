/*
 * Prints one line per partner with the sum of the approved prices of its orders. addBands() lays
 * out the column headings and a group footer for each partner, with the single orders hidden;
 * print() opens datasets of its own, sorted and extended to suit that layout, and runs the job
 * with the period dialog. The two depend on each other: the grouping needs the order by partner,
 * and the footer reads a lookup field that only print() adds.
 */
#include "reporting/reports/OrderSumPrint.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/LayoutElements.h"
#include "reporting/engine/Report.h"
#include "reporting/reports/ParamTisk.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/ReportCommandContext.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace reporting {

namespace {

using namespace elements;

// The print dialog's period button filters the orders by this name.
const QString ordersName = u"frmTisky.nxObjH"_s;

} // namespace

OrderSumPrint::OrderSumPrint(ReportCommandContext &context)
    : m_context(context)
{
}

// For another report's name the layout stays untouched. The bands are appended to what the layout
// already holds, so a second call on the same layout would double the headings.
bool OrderSumPrint::addBands(const QString &name, ReportLayout &layout)
{
    if (name != report)
        return false;
    // The headings start below the existing header. With a height of 10 they stand at 10, the rule
    // at 15.5, and the header grows to 17.
    const double top = layout.pageHeader.height;
    layout.pageHeader.elements.push_back(
        label(u"lblSloupecPartner"_s, tr("Partner"), QRectF(0, top, 20, 5), true));
    layout.pageHeader.elements.push_back(
        label(u"lblSloupecNazev"_s, tr("Název"), QRectF(22, top, 90, 5), true));
    layout.pageHeader.elements.push_back(
        label(u"lblSloupecVlKod"_s, tr("Vlastní kód"), QRectF(114, top, 28, 5), true));
    layout.pageHeader.elements.push_back(label(u"lblSloupecSuma"_s, tr("Suma schválených cen"),
                                               QRectF(144, top, 46, 5), true, rightAligned));
    layout.pageHeader.elements.push_back(horizontalRule(top + 5.5, layout.page.printableWidth()));
    layout.pageHeader.height = top + 7;

    // The footer's columns repeat the left edges and widths of the headings, 0, 22, 114 and 144;
    // move both together.
    ReportGroup supplier;
    supplier.name = u"grpPartner"_s;
    supplier.field = u"Partner"_s;
    supplier.footer.name = u"PartnerFooter"_s;
    supplier.footer.height = 6;
    // Bound to the group by its name, so the sum is the partner's and not that of the whole
    // report.
    ReportElement sum = aggregate(u"sumSchvalenoKc"_s, AggregateKind::Sum, u"SchvalenoKc"_s,
                                  supplier.name, QRectF(144, 0.5, 46, 5));
    sum.displayFormat = u"0.00"_s;
    sum.alignment = rightAligned;
    supplier.footer.elements = {
        field(u"fldPartner"_s, u"Partner"_s, QRectF(0, 0.5, 20, 5)),
        field(u"fldNazev"_s, u"Nazev"_s, QRectF(22, 0.5, 90, 5)),
        field(u"fldVlKodPartner"_s, u"VlKodPartnerLookUp"_s, QRectF(114, 0.5, 28, 5)), sum};
    layout.groups = {supplier};
    layout.detail.name = u"Detail"_s;
    // The orders are read for the sums but not printed, which leaves the footer as the partner's
    // only line.
    layout.detail.visible = false;
    // The period is the orders' date of issue; its caption needs more room.
    if (ReportElement *period = layout.title.element(u"lblObdobi"_s)) {
        period->text = tr("Datum vystavení :");
        period->rect.setWidth(32);
        // These four stand to the right of the widened caption and move by 12 to make room for it;
        // one that the title lacks is skipped.
        for (const QString &shifted : {u"lblOd"_s, u"varOd"_s, u"lblDo"_s, u"varDo"_s})
            if (ReportElement *e = layout.title.element(shifted))
                e->rect.translate(12, 0);
    }
    return true;
}

bool OrderSumPrint::print()
{
    core::data::DataContext &data = m_context.modules.context();
    // Declared before the orders because their lookup field reads from it, so it is also destroyed
    // after them.
    core::data::TableDataset partners(data.connection, data.table(u"Partneri"_s));
    partners.setIndexName(u"byKod"_s);
    partners.open();
    core::data::TableDataset orders(data.connection, data.table(u"ObjH"_s), u"nxObjH"_s);
    orders.setFilterCompiler(data.filterCompiler);
    // Keeps a partner's orders next to each other; otherwise the group would break several times
    // and print partial sums.
    orders.setIndexName(u"byPartner"_s);
    orders.addLookupField(u"VlKodPartnerLookUp"_s, core::data::FieldType::String, 12, partners,
                          u"Partner"_s, u"KodABRA"_s);
    orders.open();
    m_context.frmParamTisk.registerDataset(ordersName, &orders);
    // The dialog holds a pointer to a local dataset, so the name is cleared before the orders are
    // destroyed, also after an error.
    const auto forget =
        qScopeGuard([this] { m_context.frmParamTisk.registerDataset(ordersName, nullptr); });

    Report &printed = m_context.frmTisky.report(report);
    DatasetReportData rows(orders);
    printed.setData(&rows);
    // Runs before the adapter goes out of scope, since the report outlives this call.
    const auto release = qScopeGuard([&printed] { printed.setData(nullptr); });
    PrintJob job;
    job.report = &printed;
    job.action = u"btnObj"_s;
    job.cancelable = true;
    job.storedLayouts = false;
    job.lists = {&orders};
    return m_context.print(job);
}

} // namespace reporting
