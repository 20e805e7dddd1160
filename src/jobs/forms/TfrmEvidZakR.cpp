/*
 * Shows sub-assembly rows in a register window, with the datasets of jobs, partners and analysis
 * types behind their lookups. The public constructor creates the cursors and delegates to the
 * private one, which gives them to the window, opens them and wires the pop-up action, the
 * printing and the jump to a job. The entry filter comes last, since it needs an opened list.
 * Filling the orderers works through the connection, so the list is reread afterwards.
 */
#include "jobs/forms/TfrmEvidZakR.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/forms/RecordRegisterCommands.h"
#include "jobs/registers/RegisterPrintLayouts.h"
#include "reporting/engine/Report.h"
#include "reporting/forms/StoredReport.h"
#include "reporting/reports/PrintPatterns.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"
#include "ui/forms/TFilterDlg.h"
#include "ui/forms/TnxFilterDialog.h"
#include "ui/kit/RegisterFilter.h"

#include <QAction>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmEvidZakR::TfrmEvidZakR(core::AppContext &context, const core::ScreenRegistry &screens,
                           QWidget *owner)
    : TfrmEvidZakR(
        context, screens,
        SubAssemblyRegister::cursors(context.connection, ui::forms::dataModules(context)), owner)
{
}

// The initialiser order matters: the base class reads *cursors.rows before m_rows moves the
// pointer away, and own() can be called only once the base exists.
TfrmEvidZakR::TfrmEvidZakR(core::AppContext &context, const core::ScreenRegistry &screens,
                           SubAssemblyRegister::Cursors cursors, QWidget *owner)
    : RegisterWindow(SubAssemblyRegister::declaration(*cursors.rows), context, owner)
    , m_rows(own(std::move(cursors.rows)))
{
    // Owned after the cursor that looks values up in them.
    core::data::TableDataset &jobs = own(std::move(cursors.jobs));
    core::data::TableDataset &partners = own(std::move(cursors.partners));
    core::data::TableDataset &types = own(std::move(cursors.analysisTypes));
    setWindowTitle(tr("Evidence podsestav (řádků zakázek)"));
    resize(1000, 600);
    const bool opened = core::data::runShowingErrors(&context.prompt, [&] {
        // The lookup sources open before the rows that look values up in them. The first failure
        // skips the remaining opens and leaves opened false.
        for (core::data::TableDataset *source : {&jobs, &partners, &types})
            source->open();
        m_rows.open();
        m_rows.last();
    });
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *fill = new QAction(tr("Naplnit Zadavatele z hlavičky zakázky"), grid);
    fill->setObjectName(u"NaplnitZadavatele1"_s);
    grid->addAction(fill);
    connect(fill, &QAction::triggered, this, &TfrmEvidZakR::fillOrderers);
    m_commands = std::make_unique<RecordRegisterCommands>(
        *this, context, screens, m_rows,
        RecordRegisterCommands::Print{
            .item = tr("Evidence podsestav"),
            .key = RegisterPrintLayouts::subAssembliesKey,
            .builtIn = &RegisterPrintLayouts::subAssemblies,
            .run = [this](reporting::StoredReport &report) {
                // The lambda asks for the filter text when the memo is printed, so it gives the
                // filter lit at that moment, or an empty text when none is.
                reporting::PrintPatterns::filterMemo(report.report(), [this] {
                    return filter() && filter()->lit() ? filter()->text() : QString();
                });
                // Takes the handler out of the report again however print ends, so that no
                // callback holding this window stays behind in it.
                const auto putBack = qScopeGuard(
                    [&report] { report.report().events.beforeElement.remove(u"memFiltr"_s); });
                report.print(m_rows);
            }});
    // The job register stands on the row's sub-assembly too.
    m_commands->setJobArgument([this]() -> QString {
        // Job number and drawing joined by a tab: job 1001 with drawing V-12 gives "1001", a tab,
        // "V-12". Both are read when the argument is asked for, so they follow the current row.
        return m_rows[u"CisZak"_s].asString() + u'\t' + m_rows[u"CisVykres"_s].asString();
    });
    showTab(SubAssemblyRegister::listTab);
    if (!opened)
        return;
    core::data::runShowingErrors(&context.prompt, [this] {
        // The filter changes which rows are listed, so the cursor is moved to the last one again.
        if (filterDialog() && filterDialog()->applyInputFilter(filter()->target()))
            m_rows.last();
    });
}

// Defined here, where RecordRegisterCommands is a complete type; the header only declares it, and
// the unique_ptr must be able to delete it.
TfrmEvidZakR::~TfrmEvidZakR() = default;

void TfrmEvidZakR::fillOrderers()
{
    {
        core::services::WaitCursor wait;
        // The refresh follows the fill in one guarded step: if the fill fails, the list is not
        // reread.
        core::data::runShowingErrors(&context().prompt, [this] {
            SubAssemblyRegister::fillOrderers(context().connection);
            m_rows.refresh();
        });
    }
    // Stands outside the inner block so that the wait cursor is gone before the message waits for
    // the user.
    context().prompt.message(tr("Hotovo"));
}

} // namespace jobs::forms
