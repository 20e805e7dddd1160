/*
 * Puts the multi-day tab and its context menu on the page and opens a chosen record in the
 * register screen. openRecord() checks the user's right, then the machine, then finds the record
 * in the shared fftUdrzbyAll before the screen opens. It also sets m_refresh, which tells
 * backInFront() to read the tab again when the user returns.
 */
#include "maintenance/forms/PlanMultiDayPage.h"

#include "maintenance/forms/OneRecordEdit.h"
#include "maintenance/forms/PlanSideTabs.h"
#include "maintenance/forms/TfrmUdrzby.h"
#include "maintenance/forms/calendar/TfrmSchedulerPlanPrac.h"

#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/app/ScreenRegistry.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/login/UserFlags.h"
#include "core/modules/TDM.h"
#include "core/services/forms/WaitCursor.h"
#include "shell/Shell.h"
#include "ui/forms/ScreenServices.h"

#include <QLayout>
#include <QMenu>
#include <QTableWidget>

using namespace Qt::StringLiterals;

namespace maintenance::forms {

namespace {

// Values passed to locate with this key must come in the same order: machine, kind, pc.
const QString recordKey = QStringLiteral("EvidCisloStroje;DruhUdrzby;ProfPC");

core::modules::TDM &tdm(core::AppContext &context)
{
    return ui::forms::dataModules(context).get<core::modules::TDM>();
}

} // namespace

PlanMultiDayPage::PlanMultiDayPage(core::AppContext &context, shell::Shell &shell, QWidget &page,
                                   Hooks hooks)
    : QObject(&page)
    , m_context(context)
    , m_shell(shell)
    , m_hooks(std::move(hooks))
    , m_oneRecord(new OneRecordEdit(context, shell, this))
{
    m_tab = new PlanMultiDayTab(
        context,
        [this](const planview::MultiDayRecords::Row &row) {
            return openRecord(row.machine, row.kind, row.pc);
        },
        &page);
    page.layout()->addWidget(m_tab);
    // "Plánování pracovníků" for one installation, asked each time it pops up.
    auto *menu = new QMenu(m_tab);
    menu->setObjectName(u"pmVicedenni"_s);
    QAction *plan = menu->addAction(tr("Plánování pracovníků"));
    plan->setObjectName(u"PlanovaniPracovniku2"_s);
    connect(plan, &QAction::triggered, this, [this, &page] {
        // The row is -1 when no cell is current. Grid row i is taken to be rows()[i], so the grid
        // must keep the order of that list.
        const int row = m_tab->grid()->currentRow();
        if (row < 0 || row >= int(m_tab->rows().size()))
            return;
        const planview::MultiDayRecords::Row &record = m_tab->rows()[size_t(row)];
        TfrmSchedulerPlanPrac scheduler(m_context, m_shell, page.window());
        scheduler.setMaintenance({record.machine, record.kind, record.pc});
        scheduler.exec();
    });
    m_tab->grid()->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tab->grid(), &QWidget::customContextMenuRequested, this,
            [this, menu, plan](const QPoint &at) {
                plan->setVisible(m_hooks.installationIn(u"Plan/WorkerPlanningInstallations"_s));
                // For a table widget the signal's position is in viewport coordinates; mapping it
                // through the grid itself would shift the menu by the size of the headers.
                menu->popup(m_tab->grid()->viewport()->mapToGlobal(at));
            });
}

void PlanMultiDayPage::backInFront()
{
    m_oneRecord->restore();
    // The flag is cleared before the reading, so one opened record causes one reread however often
    // the view comes back.
    if (m_refresh) {
        m_refresh = false;
        m_tab->TabSheet7Show();
    }
}

// False means the record was not reached, whether it is missing or an error cut the search short.
// A refusal for lack of rights returns true, as does a successful opening.
bool PlanMultiDayPage::openRecord(const QString &machine, const QString &kind, int pc)
{
    core::modules::TDM &m = tdm(m_context);
    if (!m_hooks.hasRight(u"mniUdrzba"_s)) {
        m_context.prompt.message(planview::MultiDayRecords::noRightText(),
                                 core::Prompt::Icon::Warning);
        return true;
    }
    // Loaded at each opening, so a changed flag counts from the next record on.
    const bool rightsByFilters =
        core::login::UserFlags::load(m_context.connection, m.loggedUserCode())
            .flag(u"StrojeRights"_s);
    if (!planview::MultiDayRecords::machineAllowed(m_context.connection, m.loggedUserCode(),
                                                   m.loggedUserIsAdministrator(), rightsByFilters,
                                                   machine)
        || !m_shell.screens.contains(u"TfrmUdrzby"_s))
        return true;
    bool found = false;
    core::data::runShowingErrors(&m_context.prompt, [&] {
        const core::services::WaitCursor wait;
        core::data::TableDataset &records = m.fftUdrzbyAll;
        if (!records.isActive())
            records.open();
        m_shell.filters.OnFilterRecUdrzby(QString());
        records.setFiltered(true);
        found = records.locate(recordKey, {machine, kind, pc});
    });
    if (!found)
        return false;
    // Set only once the record has been found, so a refused or failed opening causes no reread.
    m_refresh = true;
    m_shell.screens.open(u"TfrmUdrzby"_s);
    // Completing the record there brings the user back here.
    if (TfrmUdrzby *opened = TfrmUdrzby::of(m_context))
        opened->setOpenedFromPlan(true);
    core::data::runShowingErrors(&m_context.prompt, [&] {
        // Narrowing comes first so that the locate below positions the list as the user will see
        // it.
        if (m.loggedUserReadOnly())
            m_oneRecord->narrow(machine, kind, pc);
        // The register's opening reads its list again: the record is found anew.
        m.fftUdrzbyAll.locate(recordKey, {machine, kind, pc});
    });
    return true;
}

} // namespace maintenance::forms
