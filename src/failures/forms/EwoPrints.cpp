/*
 * Prints the analysis sheets, one or all, and their list, from the dataset the register itself
 * shows. Each print kind has a key under which its report is registered on first use and found
 * again later, and under which its template is edited or reset. printSheets ties the dataset to a
 * report for a single print and unties it afterwards, while printList may exchange the dataset's
 * filter and then puts it back. Both post a pending edit first, so that the paper shows the values
 * on the screen.
 */
#include "failures/forms/EwoPrints.h"

#include "core/app/AppContext.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "maintenance/forms/MaintenanceRegisterPrints.h"
#include "maintenance/planprints/PlanResourceRegister.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/layouts/EwoSheetLayouts.h"
#include "reporting/reports/PrintPatterns.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace failures {

namespace {

using Column = reporting::ListColumn;
const QString day = QStringLiteral("dd.mm.yyyy");
// In these patterns mm is the month and nn the minutes, unlike in Qt's own date formats, where
// they are MM and mm.
const QString moment = QStringLiteral("dd.mm.yyyy hh:nn");
constexpr auto right = Qt::AlignRight | Qt::AlignVCenter;

// Built on each call, so the captions follow the translation in force at that moment. The
// registered report and printList both take their columns from here and so stay alike.
std::vector<Column> listColumns()
{
    return {{u"EvidCisloStroje"_s, EwoPrints::tr("Evid.č."), 25},
            {u"NazevStroje"_s, EwoPrints::tr("Název"), 60},
            {u"DruhUdrzby"_s, EwoPrints::tr("Druh údržby"), 40},
            {u"Datum"_s, EwoPrints::tr("Datum"), 25, day}};
}

// The phase installation's form: the machine and its module, the report,
// the phases with their minutes and the downtime.
std::vector<Column> solvaneColumns()
{
    // The widths add up to 269, against 150 in listColumns; the layout that takes these columns is
    // landscape.
    return {{u"EvidCisloStroje"_s, EwoPrints::tr("Evid.č."), 20},
            {u"NazevStroje"_s, EwoPrints::tr("Název"), 35},
            {u"KodModul"_s, EwoPrints::tr("Modul"), 18},
            {u"PorHlas"_s, EwoPrints::tr("Č.dokl."), 14, {}, right},
            {u"ZacPoruchy"_s, EwoPrints::tr("Začátek poruchy"), 28, moment},
            {u"PrevPoruchy"_s, EwoPrints::tr("Převzetí poruchy"), 28, moment},
            {u"ZacDiagMin"_s, EwoPrints::tr("Diagnostika"), 14, u"0"_s, right},
            {u"DemontazMin"_s, EwoPrints::tr("Demontáž"), 14, u"0"_s, right},
            {u"VyskladnenMin"_s, EwoPrints::tr("Vyskladnění"), 14, u"0"_s, right},
            {u"MontazMin"_s, EwoPrints::tr("Montáž"), 14, u"0"_s, right},
            {u"StartStroje"_s, EwoPrints::tr("Ukončení opravy"), 28, moment},
            {u"StartVyr"_s, EwoPrints::tr("Start výroby"), 28, moment},
            {u"ProstojMin"_s, EwoPrints::tr("Prostoj (min) : "), 14, {}, right}};
}

} // namespace

// Keeps references and a pointer without owning them, so the datasets and services have to outlive
// this object. sketches may be null; the customer sheet then prints without a sketch source.
EwoPrints::EwoPrints(core::AppContext &context, reporting::ReportingServices &prints,
                     core::data::TableDataset &sheets, core::data::TableDataset *sketches)
    : m_context(context)
    , m_prints(prints)
    , m_sheets(sheets)
    , m_sketches(sketches)
{
}

// Sheet leaves the switch and borrows the maintenance register's key, so both registers address
// the same template.
QString EwoPrints::key(Print print)
{
    switch (print) {
    case Print::SolvaneSheet: return u"EWOSolvane"_s;
    case Print::List: return u"EWOall"_s;
    case Print::Sheet: break;
    }
    return maintenance::MaintenanceRegisterPrints::key(
        maintenance::MaintenanceRegisterPrints::Print::Ewo);
}

// Finds the report of a print kind or registers it. The plain sheet is left wholly to the
// maintenance register's prints.
reporting::Report &EwoPrints::report(Print print)
{
    if (print == Print::Sheet)
        return maintenance::MaintenanceRegisterPrints(m_context, m_prints)
            .report(maintenance::MaintenanceRegisterPrints::Print::Ewo);
    reporting::TfrmTisky &form = m_prints.frmTisky();
    // Looked up before registering, so a second print reuses the report instead of adding another
    // under the same key.
    if (reporting::Report *known = form.reportForKey(key(print)))
        return *known;
    if (print == Print::SolvaneSheet)
        return form.registerReport(
            u"rEWO_Solvane"_s,
            reporting::ListLayout::build(key(print),
                                         tr("List pro zásah při poruše a analýza poruchy (EWO)"),
                                         solvaneColumns(), {QPageLayout::Landscape, false, false}));
    reporting::Report &list = form.registerReport(
        u"rEWOall"_s,
        reporting::ListLayout::build(key(print), tr("EWO seznam"), listColumns(),
                                     {QPageLayout::Portrait, false, true}));
    // The memo's function stays with the report after this call, so it captures the dataset's
    // address and not this object, which may be gone by then. The dataset must live as long as the
    // report can be printed.
    core::data::TableDataset *sheets = &m_sheets;
    reporting::PrintPatterns::filterMemo(
        list, [sheets] { return sheets->isFiltered() ? sheets->filterText() : QString(); });
    return list;
}

void EwoPrints::printSheets(Print print, bool all)
{
    if (!m_sheets.isActive() || m_sheets.isEmpty())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_sheets.isEditing())
            m_sheets.post();
        reporting::Report &chosen = report(print);
        std::unique_ptr<reporting::ReportData> rows;
        if (all)
            rows = std::make_unique<reporting::DatasetReportData>(m_sheets);
        else
            rows = std::make_unique<reporting::CurrentReportData>(m_sheets);
        reporting::PrintJob job;
        job.report = &chosen;
        if (all)
            job.lists = {&m_sheets};
        chosen.setData(rows.get());
        // The sketch follows the sheet being printed.
        std::unique_ptr<reporting::CurrentReportData> sketch;
        if (print == Print::SolvaneSheet && m_sketches) {
            if (!m_sketches->isActive())
                m_sketches->open();
            sketch = std::make_unique<reporting::CurrentReportData>(*m_sketches);
            chosen.setSource(reporting::EwoSheetLayouts::sketchSource, sketch.get());
        }
        // The report outlives this call, while rows and sketch are locals. Declared after both,
        // the guard runs before they are destroyed, also when print throws, and leaves the report
        // no dangling pointers.
        const auto unbind = qScopeGuard([&chosen] {
            chosen.setData(nullptr);
            chosen.setSource(reporting::EwoSheetLayouts::sketchSource, nullptr);
        });
        m_prints.print(job);
    });
}

void EwoPrints::printList()
{
    // Unlike printSheets, an empty list is let through and can be printed.
    if (!m_sheets.isActive())
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        if (m_sheets.isEditing())
            m_sheets.post();
        const bool filtered = m_sheets.isFiltered();
        const QString filter = m_sheets.filterText();
        // The period holds for this print; the list goes back to its own filter.
        const auto putBack = qScopeGuard([&] {
            // The filter is switched off before its text changes, so no half-set state is applied.
            // The guard is set up before the period is asked for and therefore restores the list
            // after an error as well.
            m_sheets.setFiltered(false);
            m_sheets.setFilterText(filter);
            m_sheets.setFiltered(filtered);
        });
        // Without a period, or with an invalid start date, the print still goes ahead under the
        // list's own filter.
        if (const auto period = m_prints.choosePeriod(u"btnObecnyVyber"_s);
            period && period->first.isValid()) {
            // A filter text that is present but switched off is left out, so the print does not
            // narrow the list by a condition the user is not seeing.
            const QString text = maintenance::planprints::PlanResourceRegister::withPeriod(
                filtered ? filter : QString(), period->first, period->second);
            m_sheets.setFiltered(false);
            m_sheets.setFilterText(text);
            m_sheets.setFiltered(true);
        }
        // Called for its side effect: it registers the list report under the key that printList is
        // given next.
        report(Print::List);
        m_prints.printList(m_sheets, key(Print::List), tr("EWO seznam"), listColumns(),
                           {QPageLayout::Portrait, false, true});
    });
}

void EwoPrints::editTemplate(Print print)
{
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Registers the report if needed, so the key is known to the form before its template is
        // opened.
        report(print);
        m_prints.frmTisky().editTemplate(key(print));
    });
}

// Works on the key alone, so no report has to be registered first.
void EwoPrints::resetTemplate(Print print)
{
    core::data::runShowingErrors(&m_context.prompt,
                                 [&] { m_prints.templates().resetTemplate(key(print)); });
}

} // namespace failures
