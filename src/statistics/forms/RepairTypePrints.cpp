/*
 * Prints the repair-type statistics from the shared fftUdrzbyAll dataset and edits or resets the
 * layouts behind them. The report name is the one input: CatalogueLayouts derives the repair type
 * and the per-machine grouping from it, and indexOf turns both into an index name. print() hands
 * report, data and index over as one job, while the template methods go by the report's key.
 * Without a printing service the three commands do nothing.
 */
#include "statistics/forms/RepairTypePrints.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/modules/TDM.h"
#include "reporting/engine/DatasetReportData.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/ReportingServices.h"
#include "reporting/layouts/CatalogueLayouts.h"
#include "reporting/reports/TfrmTisky.h"
#include "ui/forms/ScreenServices.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace statistics {

RepairTypePrints::RepairTypePrints(core::AppContext &context)
    : m_context(context)
{
}

// Type 1 gives "byTypOpr1", or "byTypOpr1Stroj" when the report groups per machine.
QString RepairTypePrints::indexOf(const QString &report)
{
    const int type = reporting::CatalogueLayouts::repairType(report);
    return reporting::CatalogueLayouts::perMachine(report) ? u"byTypOpr%1Stroj"_s.arg(type)
                                                           : u"byTypOpr%1"_s.arg(type);
}

void RepairTypePrints::print(const QString &report)
{
    reporting::ReportingServices *prints = reporting::printsOf(m_context);
    if (!prints)
        return;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        core::data::TableDataset &records =
            ui::forms::dataModules(m_context).get<core::modules::TDM>().fftUdrzbyAll;
        if (!records.isActive())
            records.open();
        reporting::Report &printed = prints->frmTisky().report(report);
        reporting::DatasetReportData rows(records);
        printed.setData(&rows);
        // rows lives on this stack frame, so the report must let go of its address even when
        // printing throws. The guard is declared after rows and therefore runs before rows is
        // destroyed.
        const auto release = qScopeGuard([&printed] { printed.setData(nullptr); });
        reporting::PrintJob job;
        job.report = &printed;
        const QString index = indexOf(report);
        job.setIndex = [&records, index] { records.setIndexName(index); };
        // The per-type list gets its order back; the per-machine one stays
        // in the order it printed in.
        if (!reporting::CatalogueLayouts::perMachine(report))
            job.lists = {&records};
        // Stored layouts need a key that differs from the report's own name; an empty or equal key
        // switches them off.
        job.storedLayouts = !printed.key().isEmpty() && printed.key() != report;
        prints->print(job);
    });
}

void RepairTypePrints::editTemplate(const QString &report)
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const reporting::Report &printed = prints->frmTisky().report(report);
            prints->frmTisky().editTemplate(printed.key());
        });
}

void RepairTypePrints::resetTemplate(const QString &report)
{
    if (reporting::ReportingServices *prints = reporting::printsOf(m_context))
        core::data::runShowingErrors(&m_context.prompt, [&] {
            const reporting::Report &printed = prints->frmTisky().report(report);
            prints->frmTisky().resetTemplate(printed.key());
        });
}

} // namespace statistics
