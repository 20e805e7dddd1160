/*
 * Prints the card of one machine through the reporting services. The print opens its own dataset
 * limited to that machine, lends it to the registered report for the length of the print job and
 * takes it back afterwards. The report is registered with the built-in layout the first time it is
 * found without it.
 */
#include "machines/forms/MachineCardPrint.h"

#include "core/app/AppContext.h"
#include "core/data/DataContext.h"
#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/PrintSequence.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace machines {

MachineCardPrint::MachineCardPrint(reporting::ReportingServices &services,
                                   core::AppContext &context)
    : m_services(services)
    , m_context(context)
{
}

// Builds a detail band with a bold caption on the left and the field's value on the right of each
// row.
reporting::ReportLayout MachineCardPrint::builtIn()
{
    reporting::ReportLayout layout;
    layout.name = key;
    layout.caption = tr("Karta stroje");
    reporting::ListLayout::addFrame(layout, {});
    reporting::ReportBand &detail = layout.detail;
    detail.name = u"Detail"_s;
    const struct
    {
        const char *caption;
        const char *field;
    } lines[] = {
        {QT_TR_NOOP("Evidenční číslo"), "EvidCislo"},
        {QT_TR_NOOP("Název"), "Nazev"},
        {QT_TR_NOOP("Výrobní číslo"), "VyrCislo"},
        {QT_TR_NOOP("Výrobce"), "Vyrobce"},
        {QT_TR_NOOP("Nákl. středisko"), "NaklStredisko"},
        {QT_TR_NOOP("Bod odstávky"), "BodOdstavky"},
        {QT_TR_NOOP("Umístění"), "Umisteni"},
        {QT_TR_NOOP("Datum instalace"), "DatumInstalace"},
        {QT_TR_NOOP("Údržba 1"), "NazevUdrzba1"},
        {QT_TR_NOOP("Údržba 2"), "NazevUdrzba2"},
        {QT_TR_NOOP("Údržba 3"), "NazevUdrzba3"},
        {QT_TR_NOOP("Údržba 4"), "NazevUdrzba4"},
        {QT_TR_NOOP("Údržba 5"), "NazevUdrzba5"},
    };
    // Rows are 6 high and start 7 apart: 0, 7, 14 and so on. The 13 rows end with top at 91, which
    // makes the band 94 high.
    double top = 0;
    for (const auto &line : lines) {
        reporting::ReportElement caption;
        caption.kind = reporting::ElementKind::Label;
        caption.name = u"lbl"_s + QString::fromLatin1(line.field);
        caption.text = tr(line.caption);
        caption.rect = QRectF(0, top, 50, 6);
        caption.font.bold = true;
        detail.elements.push_back(caption);
        reporting::ReportElement value;
        value.kind = reporting::ElementKind::Field;
        // The element takes the name of its field; report() relies on this when it looks for
        // EvidCislo.
        value.name = QString::fromLatin1(line.field);
        value.field = value.name;
        value.rect = QRectF(55, top, 130, 6);
        detail.elements.push_back(value);
        top += 7;
    }
    detail.height = top + 3;
    return layout;
}

reporting::Report &MachineCardPrint::report()
{
    reporting::TfrmTisky &reports = m_services.frmTisky();
    reporting::Report &card = reports.report(u"rKartaS"_s);
    // An EvidCislo element in the detail band shows that the built-in card is already in place, so
    // it is registered once and reused.
    if (card.builtInLayout().detail.element(u"EvidCislo"_s))
        return card;
    return reports.registerReport(u"rKartaS"_s, builtIn());
}

void MachineCardPrint::print(const QString &machine)
{
    core::data::DataContext &data = ui::forms::dataModules(m_context).context();
    // A dataset of its own keeps the range below from moving or narrowing the register's shared
    // fftStroje.
    core::data::TableDataset row(data.connection, data.table(u"Stroje"_s), u"fftStroje"_s);
    row.setIndexName(u"byEvidCisloAsc"_s);
    // Both ends are the same number, which leaves that one machine; the range works on the index
    // set just before.
    row.setRange({machine}, {machine});
    row.open();
    reporting::DatasetReportData source(row);
    reporting::Report &card = report();
    card.setData(&source);
    // The report outlives this call but source does not. Declared after source, the guard runs
    // first and detaches it before it is destroyed.
    const auto putBack = qScopeGuard([&card] { card.setData(nullptr); });
    reporting::PrintJob job;
    job.report = &card;
    m_services.print(job);
}

} // namespace machines
