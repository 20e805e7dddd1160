/*
 * Prints failure reports, their list and their cost sheet, and leads to the designer and the reset
 * of those layouts. The Report objects are registered once in frmTisky and shared by later prints,
 * so a method attaches its data, prints, and detaches the data again through a scope guard. The
 * menu prints load the layout themselves and tell the print job not to do it again, whereas
 * printOn uses whatever layout the shared object holds. The registered screen command at the end
 * offers two of the prints to callers that know nothing but a name and an argument.
 */
#include "failures/forms/ReportPrints.h"

#include "core/app/AppContext.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/Dataset.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDMdiag.h"
#include "ui/forms/ScreenServices.h"
#include "failures/forms/ReportCostLayout.h"
#include "failures/register/ReportSummary.h"
#include "reporting/engine/CurrentReportData.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/ListLayout.h"
#include "reporting/reports/TemplateStore.h"
#include "reporting/reports/TfrmTisky.h"
#include "failures/notify/ReportPdf.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/reports/TemplateKey.h"
#include "core/db/Connection.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace failures {

ReportPrints::ReportPrints(reporting::ReportingServices &services)
    : m_services(services)
{
}

// Returns a guard that hands the file of the coming print on as the last print file when the
// caller's scope ends. The caller has to keep it in a named variable; a discarded guard would run
// before the print. As the return type is deduced, the body must stand above its users.
auto ReportPrints::keepPrintFile()
{
    // A file an earlier print of another screen wrote is not this print's.
    m_services.takePrintFile();
    return qScopeGuard([this] { m_services.setReportPrintFile(m_services.takePrintFile()); });
}

void ReportPrints::selnkmaterilu1Click(core::data::Dataset &reports,
                                       const std::vector<core::data::Bookmark> &ticked)
{
    if (!reports.isActive() || reports.isEmpty())
        return;
    const auto keepFile = keepPrintFile();
    reporting::Report *report = &reportLayout();
    // The shared object may still hold the layout of an earlier print. Going back to the built-in
    // one first means that no leftovers show when no stored template gets loaded.
    report->setLayout(report->builtInLayout());
    m_services.templates().loadTemplate(*report);
    const auto printOne = [&] {
        reporting::CurrentReportData data(reports);
        report->setData(&data);
        // Declared after the data adapter, so it is destroyed first and the report lets go of the
        // adapter while that still exists.
        const auto putBack = qScopeGuard([report] { report->setData(nullptr); });
        reporting::PrintJob job;
        job.report = report;
        job.storedLayouts = false; // loaded above
        m_services.print(job);
    };
    if (ticked.empty()) {
        printOne();
        return;
    }
    // Printing the ticked rows moves the dataset the register itself stands on, so its place is
    // remembered and restored after the loop. A bookmark that can no longer be reached is skipped.
    const core::data::Bookmark current = reports.bookmark();
    for (const core::data::Bookmark &row : ticked)
        if (reports.gotoBookmark(row))
            printOne();
    reports.gotoBookmark(current);
}

reporting::Report &ReportPrints::reportLayout()
{
    reporting::TfrmTisky &known = m_services.frmTisky();
    // Registers the built-in layout on first use and finds the same object by its key from then
    // on. A layout set on it therefore stays until someone sets another.
    if (reporting::Report *report = known.reportForKey(notify::ReportPdf::key))
        return *report;
    return known.registerReport(u"rHlaseni"_s, notify::ReportPdf::builtInLayout());
}

bool ReportPrints::printOn(const QString &printer, const core::data::Dataset &reports)
{
    const QPrinterInfo installed = QPrinterInfo::printerInfo(printer);
    // An empty name is refused, as is one that matches no installed printer, before any data is
    // attached.
    if (printer.isEmpty() || installed.isNull() || !reports.isActive() || reports.isEmpty())
        return false;
    reporting::Report &report = reportLayout();
    reporting::CurrentReportData data(reports);
    report.setData(&data);
    const auto putBack = qScopeGuard([&report] { report.setData(nullptr); });
    QPrinter device(installed, QPrinter::HighResolution);
    // Success takes both a positive result from the report and a device that did not end in the
    // error state.
    return report.print(device) > 0 && device.printerState() != QPrinter::Error;
}

void ReportPrints::btnTiskPovolenkyClick(const core::data::Dataset &reports,
                                         const core::db::Connection &connection)
{
    if (!reports.isActive() || reports.isEmpty())
        return;
    reporting::Report &report = reportLayout();
    // The search ignores case but returns the name as stored: a template saved as Povolenka
    // matches POVOLENKA, and loadNamed then gets Povolenka.
    const QString name =
        connection
            .scalar(u"SELECT Name FROM Template WHERE Report = ? AND UPPER(Name) = ?"_s,
                    {reporting::TemplateKey::stored(report.key()), u"POVOLENKA"_s})
            .toString();
    if (name.isEmpty())
        return;
    // The copy is taken and the guard set before the named template is loaded, so the early return
    // below and a throwing print put the old layout back too. Without it the next printOn would
    // use the permit layout.
    reporting::ReportLayout own = report.layout();
    const auto putBack = qScopeGuard([&] {
        report.setData(nullptr);
        report.setLayout(std::move(own));
    });
    if (!m_services.templates().loadNamed(report, name))
        return;
    reporting::CurrentReportData data(reports);
    report.setData(&data);
    reporting::PrintJob job;
    job.report = &report;
    job.storedLayouts = false; // loaded above
    m_services.print(job);
}

// Shared by the printed list and by the layout registered for the designer, so that both have the
// same columns in the same order.
std::vector<reporting::ListColumn> ReportPrints::listColumns()
{
    return {{u"PorHlas"_s, tr("Poř."), 14},
            {u"Kdy"_s, tr("Kdy zapsáno"), 30},
            {u"EvidCislo"_s, tr("Evid.č."), 24},
            {u"TypHlas"_s, tr("Typ"), 16},
            {u"ZkratkaHlas"_s, tr("Zkratka hlášení"), 60},
            {u"Kdo"_s, tr("Zapsal"), 20},
            {u"RozbTyp1"_s, tr("RozbTyp1"), 16}};
}

void ReportPrints::Skladovkarta1Click(core::data::Dataset &reports)
{
    const auto keepFile = keepPrintFile();
    m_services.printList(reports, listKey, tr("Seznam hlášení"), listColumns());
}

reporting::Report &ReportPrints::listLayout()
{
    reporting::TfrmTisky &known = m_services.frmTisky();
    // Lets the designer find the list's layout by key even when no list has been printed yet.
    if (reporting::Report *report = known.reportForKey(listKey))
        return *report;
    return known.registerReport(
        listKey, reporting::ListLayout::build(listKey, tr("Seznam hlášení"), listColumns()));
}

reporting::Report &ReportPrints::costLayout()
{
    reporting::TfrmTisky &known = m_services.frmTisky();
    if (reporting::Report *report = known.reportForKey(ReportCostLayout::key))
        return *report;
    return known.registerReport(u"rHlasNakl"_s, ReportCostLayout::builtIn());
}

void ReportPrints::printCosts(core::data::Dataset &reports, ReportSummary &summary)
{
    if (!reports.isActive() || reports.isEmpty())
        return;
    reporting::Report &report = costLayout();
    report.setLayout(report.builtInLayout());
    m_services.templates().loadTemplate(report);
    reporting::CurrentReportData data(reports);
    // The adapters refer to the summary's datasets and live on this stack frame, so the summary
    // has to stay alive until the print returns.
    reporting::DatasetReportData workers(summary.rxPrac);
    reporting::DatasetReportData material(summary.rxMat);
    reporting::DatasetReportData invoices(summary.rxFEXTNR);
    report.setData(&data);
    report.setSource(ReportCostLayout::workers, &workers);
    report.setSource(ReportCostLayout::material, &material);
    report.setSource(ReportCostLayout::invoices, &invoices);
    // Detaches the main data and the three named sources before the adapters go out of scope; the
    // shared report would otherwise keep pointers to dead objects.
    const auto putBack = qScopeGuard([&report] {
        report.setData(nullptr);
        for (const QString &source :
             {ReportCostLayout::workers, ReportCostLayout::material, ReportCostLayout::invoices})
            report.setSource(source, nullptr);
    });
    reporting::PrintJob job;
    job.report = &report;
    job.storedLayouts = false; // loaded above
    m_services.print(job);
}

void ReportPrints::designLayout(const QString &key)
{
    // The returned reports are ignored; the calls matter because they register the layout that
    // editTemplate then looks up by key. A key other than the two named here ends at the report's
    // own layout.
    if (key == listKey)
        listLayout();
    else if (key == ReportCostLayout::key)
        costLayout();
    else
        reportLayout();
    m_services.frmTisky().editTemplate(key);
}

void ReportPrints::resetLayout(const QString &key)
{
    if (!m_services.templates().checkEditRight())
        return;
    m_services.templates().resetTemplate(key);
}

void registerReportPrints(core::ScreenRegistry &screens, core::AppContext &context)
{
    // The handler keeps the context by reference, so the context must outlive the registry entry.
    screens.add(
        {u"TfrmHlaseniTisk"_s,
         core::ScreenKind::Command,
         {},
         {},
         [&context](const QString &argument) {
             reporting::ReportingServices *prints = reporting::printsOf(context);
             if (!prints)
                 return false;
             auto &diag = ui::forms::dataModules(context).get<core::modules::TDMdiag>();
             if (argument == u"list"_s) {
                 ReportPrints(*prints).Skladovkarta1Click(diag.fftHlaseni);
                 return true;
             }
             bool number = false;
             // Text such as 12a or an empty argument leaves the flag false and the command returns
             // false without printing.
             const int report = argument.toInt(&number);
             core::data::TableDataset &all = diag.fftHlaseniAll;
             // The activity and emptiness tests come before the field is read. If the list already
             // stands on the wanted report it is not moved; otherwise locate moves it and it stays
             // there after the print.
             if (!number || !all.isActive() || all.isEmpty()
                 || (all[u"PorHlas"_s].asInt() != report && !all.locate(u"PorHlas"_s, {report})))
                 return false;
             // No ticked rows are passed, which makes the print take just the row found above.
             ReportPrints(*prints).selnkmaterilu1Click(all, {});
             return true;
         }});
}

} // namespace failures
