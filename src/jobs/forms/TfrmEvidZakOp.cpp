/*
 * Opens the register of operations, narrows it by the filter passed in or by the input dialog, and
 * then refreshes the plans and rereads the list. The order matters: lookup sources open before the
 * operations, and the filter is applied before the refresh. The caller's RefreshedPlans is kept by
 * reference and handed to the plan refresh, so it must outlive the window, as must the progress
 * panel when there is one.
 */
#include "jobs/forms/TfrmEvidZakOp.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/forms/RecordRegisterCommands.h"
#include "jobs/registers/OperationPlanRefresh.h"
#include "jobs/registers/RegisterPrintLayouts.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/StoredReport.h"
#include "reporting/reports/PrintPatterns.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFilter.h"

#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmEvidZakOp::TfrmEvidZakOp(core::AppContext &context, const core::ScreenRegistry &screens,
                             shell::ProgressPanel *progress, RefreshedPlans &refreshed,
                             const QString &filter, QWidget *owner)
    : TfrmEvidZakOp(context, screens, progress, refreshed,
                    OperationRegister::cursors(context.connection, ui::forms::dataModules(context)),
                    filter, owner)
{
}

// declaration() reads the operations cursor while the base is built, before own() moves it into
// the window.
TfrmEvidZakOp::TfrmEvidZakOp(core::AppContext &context, const core::ScreenRegistry &screens,
                             shell::ProgressPanel *progress, RefreshedPlans &refreshed,
                             OperationRegister::Cursors cursors, const QString &filter,
                             QWidget *owner)
    : RegisterWindow(OperationRegister::declaration(*cursors.operations), context, owner)
    , m_operations(own(std::move(cursors.operations)))
    , m_progress(progress)
    , m_refreshed(refreshed)
{
    // Owned after the cursor that looks names up in them.
    core::data::TableDataset &jobs = own(std::move(cursors.jobs));
    core::data::TableDataset &parts = own(std::move(cursors.parts));
    core::data::TableDataset &series = own(std::move(cursors.series));
    setWindowTitle(tr("Evidence operací"));
    resize(1000, 600);
    // The result is kept because the rest depends on it: after a failed opening there are no rows
    // to filter or refresh.
    const bool opened = core::data::runShowingErrors(&context.prompt, [&] {
        for (core::data::TableDataset *source : {&jobs, &parts, &series})
            source->open();
        m_operations.open();
    });
    // Made even when opening failed, so commands() has an object to return and the list bar is
    // complete.
    m_commands = std::make_unique<RecordRegisterCommands>(
        *this, context, screens, m_operations,
        RecordRegisterCommands::Print{.item = tr("Evidence operací"),
                                      .key = RegisterPrintLayouts::operationsKey,
                                      .builtIn = &RegisterPrintLayouts::operations,
                                      .run = [this](reporting::StoredReport &report) {
                                          reporting::PrintPatterns::filterMemo(
                                              report.report(), [this] { return printedFilter(); });
                                          // Removes the filter handler however printing ends, an
                                          // exception included. The order is not touched here, so
                                          // the print follows the list as it stands.
                                          const auto putBack = qScopeGuard([&report] {
                                              report.report().events.beforeElement.remove(
                                                  u"memFiltr"_s);
                                          });
                                          report.print(m_operations);
                                      }});
    showTab(OperationRegister::listTab);
    if (!opened)
        return;
    // A filter passed in bypasses the input dialog. Without one, the list moves to its last row
    // only if the dialog applied a filter. The parameter hides the method of the same name, hence
    // this->.
    core::data::runShowingErrors(&context.prompt, [this, &filter] {
        if (!filter.isEmpty())
            this->filter()->applyText(filter);
        else if (filterDialog() && filterDialog()->applyInputFilter(this->filter()->target()))
            m_operations.last();
    });
    // Runs even when filtering ended in an error, on the list as it was left.
    refreshPlans();
}

TfrmEvidZakOp::~TfrmEvidZakOp() = default;

QString TfrmEvidZakOp::printedFilter() const
{
    // A filter that is not lit prints as empty text, even if it still holds some.
    return filter() && filter()->lit() ? filter()->text() : QString();
}

void TfrmEvidZakOp::refreshPlans()
{
    core::services::WaitCursor wait;
    // The panel is optional; without it only the wait cursor shows that work is going on.
    if (m_progress)
        m_progress->ProgressPanelShow();
    core::data::runShowingErrors(&context().prompt, [this] {
        OperationPlanRefresh(context().connection, &m_refreshed).run(m_operations);
        // Rereads the rows so that the list shows the refreshed plans; skipped when the run ends
        // in an error.
        m_operations.refresh();
    });
    // Errors are shown inside the call above and do not leave it, so the panel is hidden after a
    // failure too.
    if (m_progress)
        m_progress->ProgressPanelHide();
}

} // namespace jobs::forms
