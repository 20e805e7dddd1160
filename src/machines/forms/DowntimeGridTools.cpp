/*
 * Adds the pickers, a context menu and two bulk operations to the downtime grid, all working on
 * the shared downtime table of TDMdiag. Both operations follow one pattern: settle the tab first,
 * do the database work under a wait cursor, then refresh the table so the grid shows the result.
 * Errors in each database step are shown through the prompt, and the steps are wrapped separately
 * so that the refresh can still run after a failed one. The object is a child of the tab and holds
 * references to the tab and the grid.
 */
#include "machines/forms/DowntimeGridTools.h"

#include "core/services/forms/WaitCursor.h"
#include "core/app/AppContext.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMdiag.h"
#include "machines/forms/DowntimeRowPickers.h"
#include "machines/forms/MtbfTab.h"
#include "machines/forms/TfrmUdrSprostojem.h"
#include "machines/mtbf/DowntimeFromMaintenance.h"
#include "machines/mtbf/FailureFlagCheck.h"
#include "shell/Shell.h"
#include "ui/forms/DatasetGrid.h"
#include "ui/forms/ScreenServices.h"

#include <QApplication>

#include <algorithm>
#include <QMenu>

using namespace Qt::StringLiterals;

namespace machines {

namespace {

core::data::DataModules &modules(core::AppContext &context)
{
    return ui::forms::dataModules(context);
}

} // namespace

DowntimeGridTools::DowntimeGridTools(core::AppContext &context, shell::Shell &shell, MtbfTab &tab,
                                     ui::forms::DatasetGrid &grid)
    : QObject(&tab)
    , m_context(context)
    , m_shell(shell)
    , m_tab(tab)
    , m_grid(grid)
    , m_rows(modules(context).get<core::modules::TDMdiag>().fftStrSledPro)
{
    // The machine is passed as a function, not a value, so each pick asks the tab for the machine
    // it shows at that moment.
    m_pickers = new DowntimeRowPickers(
        context, shell, grid, m_rows, [this] { return machine(); }, this);

    m_menu = new QMenu(&grid);
    m_menu->setObjectName(u"PopupMenu7"_s);
    QAction *check = m_menu->addAction(tr("Kontrola údaje \"Je porucha?\" oproti číselníku"));
    check->setObjectName(u"KontroladajeJeporuchaprotiselnku1"_s);
    connect(check, &QAction::triggered, this,
            &DowntimeGridTools::KontroladajeJeporuchaprotiselnku1Click);
    // The right is checked each time the menu is about to show, so the action follows the user
    // logged in then and not the one at construction.
    connect(m_menu, &QMenu::aboutToShow, this, [this, check] {
        check->setEnabled(modules(m_context).get<core::modules::TDM>().loggedUserIsAdministrator());
    });
    grid.setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the grid the requested position is in viewport coordinates, so it
    // is the viewport that maps it to the screen.
    connect(&grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { m_menu->popup(m_grid.viewport()->mapToGlobal(at)); });
}

// With several machines in the tab the first one counts; with none the number is empty.
QString DowntimeGridTools::machine() const
{
    const QStringList machines = m_tab.machines();
    return machines.isEmpty() ? QString() : machines.first();
}

void DowntimeGridTools::LMDButton38Click()
{
    // Writable machines are asked for here, unlike in machine(), because this operation writes
    // rows. With none writable it ends before the tab is settled.
    const QStringList writable = m_tab.writableMachines();
    const QString number = writable.isEmpty() ? QString() : writable.first();
    if (number.isEmpty() || !m_tab.settle())
        return;
    // Kind and step identify a record across two readings. Only these pairs leave the block; the
    // dialog is destroyed at its end, before the confirmation and the transfer.
    std::vector<std::pair<QString, quint32>> ticked;
    {
        TfrmUdrSprostojem choice(m_context, number, &m_grid);
        if (choice.isEmpty()) {
            m_context.prompt.message(tr("Žádná údržba s prostojem!"), core::Prompt::Icon::None);
            return;
        }
        if (choice.exec() != QDialog::Accepted)
            return;
        ticked = choice.chosen();
    }
    if (ticked.empty()
        || !m_context.prompt.confirm(tr("Opravdu naplnit prostoje vybraných údržeb?")))
        return;
    // The records as the dialog left them, corrections included.
    mtbf::DowntimeFromMaintenance transfer(m_context.connection);
    std::vector<mtbf::DowntimeFromMaintenance::Record> chosen;
    // The records are read again and kept when their pair was ticked. With ("A", 3) ticked, a
    // record of kind "A" and step 3 is taken and one of step 4 is not. If the reading fails,
    // nothing is transferred.
    if (!core::data::runShowingErrors(&m_context.prompt, [&] {
            for (mtbf::DowntimeFromMaintenance::Record &record : transfer.records(number))
                if (std::ranges::find(ticked, std::pair{record.kind, record.step}) != ticked.end())
                    chosen.push_back(std::move(record));
        }))
        return;
    {
        core::services::WaitCursor wait;
        core::data::runShowingErrors(&m_context.prompt,
                                     [&] { transfer.transfer(number, std::move(chosen)); });
    }
    // The refresh runs even when the transfer failed, so the grid shows what the table really
    // holds.
    core::data::runShowingErrors(&m_context.prompt, [this] { m_rows.refresh(); });
}

void DowntimeGridTools::KontroladajeJeporuchaprotiselnku1Click()
{
    // The conditions are tested from left to right: the service gate is asked only once the rows
    // are writable and the tab has settled.
    if (m_rows.isReadOnly() || !m_tab.settle()
        || !m_shell.gates.ServisniProcedura(u"frmStroje.KontroladajeJeporuchaprotiselnku1"_s))
        return;
    int repaired = 0;
    bool ran = false;
    {
        // The block restores the cursor before the result message appears.
        core::services::WaitCursor wait;
        ran = core::data::runShowingErrors(&m_context.prompt, [&] {
            repaired = mtbf::FailureFlagCheck(m_context.connection).run();
        });
    }
    // The count is reported only after a complete run; a failed one has shown its error and would
    // otherwise claim zero repairs.
    if (ran)
        m_context.prompt.message(tr("OK, celkem opraveno prostojů: ") + QString::number(repaired),
                                 core::Prompt::Icon::None);
    core::data::runShowingErrors(&m_context.prompt, [this] {
        if (m_rows.isActive())
            m_rows.refresh();
    });
}

} // namespace machines
