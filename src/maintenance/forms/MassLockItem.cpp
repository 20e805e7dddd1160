/*
 * Adds a bulk lock action to a menu and carries it out. Each opening of the menu works out whether
 * the action is enabled, from the user's rights and the filter callback. Triggering it hands the
 * work to performed::RecordLock, whose percentages drive the shared progress panel, and the number
 * of locked records is told at the end.
 */
#include "maintenance/forms/MassLockItem.h"

#include "core/app/AppContext.h"
#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/data/ErrorDisplay.h"
#include "core/login/RoleRights.h"
#include "core/modules/TDM.h"
#include "maintenance/register/RecordLock.h"
#include "shell/ProgressPanel.h"
#include "ui/forms/ScreenServices.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QScopeGuard>

using namespace Qt::StringLiterals;

namespace maintenance {

// The menu is the parent, so this object lives as long as the menu it listens to.
MassLockItem::MassLockItem(core::AppContext &context, shell::ProgressPanel &progress, QMenu &menu,
                           std::function<bool()> filtered)
    : QObject(&menu)
    , m_context(context)
    , m_progress(progress)
    , m_filtered(std::move(filtered))
{
    m_action =
        menu.addAction(QCoreApplication::translate("maintenance::TfrmUdrzby", "Hromadné zamknutí"));
    m_action->setObjectName(u"Hromadnzamknut1"_s);
    connect(&menu, &QMenu::aboutToShow, this, &MassLockItem::menuShows);
    connect(m_action, &QAction::triggered, this, &MassLockItem::Hromadnzamknut1Click);
}

void MassLockItem::menuShows()
{
    const core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    bool allowed = dm.loggedUserIsAdministrator();
    // The role's rights are loaded only for a user who is no administrator. If that fails, the
    // error is shown and allowed stays false.
    if (!allowed)
        core::data::runShowingErrors(&m_context.prompt, [&] {
            allowed = core::login::RoleRights::load(m_context.connection, dm.loggedUserRole())
                          .right(u"UdrZamykat"_s);
        });
    // A missing filter callback counts as not filtered and keeps the action disabled.
    m_action->setEnabled(allowed && m_filtered && m_filtered());
}

void MassLockItem::Hromadnzamknut1Click()
{
    core::modules::TDM &dm = ui::forms::dataModules(m_context).get<core::modules::TDM>();
    // -1 means no result, as after an error; 0 is a real result and is still reported.
    int locked = -1;
    {
        // The inner block ends before the message, so the panel is hidden by then, after an error
        // too.
        const auto hide = qScopeGuard([this] { m_progress.ProgressPanelHide(); });
        core::data::runShowingErrors(&m_context.prompt, [&] {
            performed::RecordLock lock(dm, m_context.prompt, m_context.clock);
            locked = lock.lockListed([this](int percent) {
                // The start of the run, at 0 or 1 percent: the position is cleared before the
                // panel shows, so the value of an earlier run is not seen.
                if (percent <= 1) {
                    m_progress.setPosition(0);
                    m_progress.ProgressPanelShow();
                }
                m_progress.setPosition(percent);
            });
        });
    }
    if (locked >= 0)
        m_context.prompt.message(
            u"OK\n\r"_s + QCoreApplication::translate("maintenance::TfrmUdrzby", "Uzamčeno vět: ")
                + QString::number(locked),
            core::Prompt::Icon::None);
}

} // namespace maintenance
