/*
 * Lists work reports in a register window, prints them by worker and recalculates their planned
 * hours on request. The constructor opens the reports and gives the shared register commands a
 * callback for printing. That callback sorts the list, gathers the hours and lends the report its
 * text handlers for the length of one print. Recalculation goes through the connection and then
 * refreshes the same dataset that the list and the print use.
 */
#include "jobs/forms/TfrmEvidZakVyk.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/forms/RecordRegisterCommands.h"
#include "jobs/registers/RegisterPrintLayouts.h"
#include "jobs/registers/WorkReportPlans.h"
#include "jobs/registers/WorkerHours.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/StoredReport.h"
#include "reporting/reports/PrintPatterns.h"
#include "jobs/registers/WorkReportRegister.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmEvidZakVyk::TfrmEvidZakVyk(core::AppContext &context, const core::ScreenRegistry &screens,
                               shell::ProgressPanel *progress, QWidget *owner)
    : TfrmEvidZakVyk(
        context, screens, progress,
        WorkReportRegister::cursor(context.connection, ui::forms::dataModules(context)), owner)
{
}

// m_reports is bound to the object while the parameter still owns it. The body then passes
// ownership to the window; moving the unique_ptr does not move the dataset, so the reference stays
// valid.
TfrmEvidZakVyk::TfrmEvidZakVyk(core::AppContext &context, const core::ScreenRegistry &screens,
                               shell::ProgressPanel *progress,
                               std::unique_ptr<core::data::TableDataset> reports, QWidget *owner)
    : RegisterWindow(WorkReportRegister::declaration(*reports), context, owner)
    , m_reports(*reports)
    , m_progress(progress)
{
    own(std::move(reports));
    setWindowTitle(tr("Evidence výkazů"));
    resize(1000, 600);
    // A failed open is shown and construction goes on, so the commands exist in either case and
    // commands() has something to return.
    core::data::runShowingErrors(&context.prompt, [this] { m_reports.open(); });
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *plans = new QAction(tr("Přepočet PlanHod"), grid);
    plans->setObjectName(u"PepoetPlanHod1"_s);
    grid->addAction(plans);
    connect(plans, &QAction::triggered, this, &TfrmEvidZakVyk::recalculatePlans);
    m_commands = std::make_unique<RecordRegisterCommands>(
        *this, context, screens, m_reports,
        RecordRegisterCommands::Print{
            .item = tr("Evidence výkazů"),
            .key = RegisterPrintLayouts::workReportsKey,
            .builtIn = &RegisterPrintLayouts::workReports,
            .run = [this](reporting::StoredReport &report) { printByWorker(report); },
            // This list's designer works on the report as it was last printed.
            .designer = reporting::DesignerStart::AsItStands});
    showTab(WorkReportRegister::listTab);
}

TfrmEvidZakVyk::~TfrmEvidZakVyk() = default;

void TfrmEvidZakVyk::printByWorker(reporting::StoredReport &report)
{
    // The order is set before the hours are gathered and the report runs, so both work on rows
    // sorted by worker.
    m_reports.setIndexName(u"byOsobniCislo"_s);
    const WorkerHours hours(m_reports);
    reporting::Report &chosen = report.report();
    auto &events = chosen.events.beforeElement;
    using Band = reporting::BandPrint;
    using Element = reporting::ElementPrint;
    reporting::PrintPatterns::filterMemo(
        chosen, [this] { return filter() && filter()->lit() ? filter()->text() : QString(); });
    // The name is put together from the two lookup fields, under the element name that putBack
    // removes later.
    reporting::PrintPatterns::personName(chosen, RegisterPrintLayouts::workerName, u"JmenoLookUp"_s,
                                         u"PrijmeniLookUp"_s);
    // The handler looks up the hours of the worker in the band being printed. It holds a reference
    // to the local hours object, so it must not outlive this call.
    events.insert(RegisterPrintLayouts::workerFulfilment, [&hours](Band &band, Element &e) {
        e.text = WorkerHours::fulfilment(hours.of(band.value(u"OsobniCislo"_s)));
    });
    events.insert(RegisterPrintLayouts::totalFulfilment, [&hours](Band &, Element &e) {
        e.text = WorkerHours::fulfilment(hours.total());
    });
    // Declared after hours and therefore destroyed before it: the handlers leave the report while
    // the object they refer to is still alive, also when print throws. A handler added above needs
    // its name in this list too.
    const auto putBack = qScopeGuard([&events] {
        for (const QString &name :
             {u"memFiltr"_s, RegisterPrintLayouts::workerName,
              RegisterPrintLayouts::workerFulfilment, RegisterPrintLayouts::totalFulfilment})
            events.remove(name);
    });
    report.print(m_reports);
}

void TfrmEvidZakVyk::recalculatePlans()
{
    core::services::WaitCursor wait;
    if (m_progress)
        m_progress->ProgressPanelShow();
    // The list is refreshed only after the recalculation has succeeded. An error is shown inside
    // this call, so the panel is still hidden afterwards.
    core::data::runShowingErrors(&context().prompt, [this] {
        WorkReportPlans(context().connection).run();
        m_reports.refresh();
    });
    // The panel is optional: with a null pointer the same work runs without any progress display.
    if (m_progress)
        m_progress->ProgressPanelHide();
}

} // namespace jobs::forms
