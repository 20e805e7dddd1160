#include "jobs/forms/TfrmEvidZakVyk.h"

#include "core/app/AppContext.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/services/forms/WaitCursor.h"
#include "jobs/registers/WorkReportPlans.h"
#include "jobs/registers/WorkReportRegister.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QHBoxLayout>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace jobs::forms {

TfrmEvidZakVyk::TfrmEvidZakVyk(core::AppContext &context, shell::ProgressPanel *progress,
                               QWidget *owner)
    : TfrmEvidZakVyk(
        context, progress,
        WorkReportRegister::cursor(context.connection, ui::forms::dataModules(context)), owner)
{
}

TfrmEvidZakVyk::TfrmEvidZakVyk(core::AppContext &context, shell::ProgressPanel *progress,
                               std::unique_ptr<core::data::TableDataset> reports, QWidget *owner)
    : RegisterWindow(WorkReportRegister::declaration(*reports), context, owner)
    , m_reports(*reports)
    , m_progress(progress)
{
    own(std::move(reports));
    setWindowTitle(tr("Evidence výkazů"));
    resize(1000, 600);
    core::data::runShowingErrors(&context.prompt, [this] { m_reports.open(); });
    ui::forms::DatasetGrid *grid = masterGrid();
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *plans = new QAction(tr("Přepočet PlanHod"), grid);
    plans->setObjectName(u"PepoetPlanHod1"_s);
    grid->addAction(plans);
    connect(plans, &QAction::triggered, this, &TfrmEvidZakVyk::recalculatePlans);
    auto *exporting = new QPushButton(tr("export"), listBar());
    exporting->setObjectName(u"BitBtn3"_s);
    listBarRow()->addWidget(exporting);
    connect(exporting, &QPushButton::clicked, grid, &ui::forms::DatasetGrid::exportRequested);
    showTab(WorkReportRegister::listTab);
}

void TfrmEvidZakVyk::recalculatePlans()
{
    core::services::WaitCursor wait;
    if (m_progress)
        m_progress->ProgressPanelShow();
    core::data::runShowingErrors(&context().prompt, [this] {
        WorkReportPlans(context().connection).run();
        m_reports.refresh();
    });
    if (m_progress)
        m_progress->ProgressPanelHide();
}

} // namespace jobs::forms
