#pragma once

#include "maintenance/planview/PlanRowActions.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QMenu;

namespace core {
struct AppContext;
}
namespace ui::forms {
class RegisterWindow;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

// "Hromadný rychlý zápis" of the plan list's row menu: the listed rows marked
// performed ("A") or not ("N", with a message), the user's marks taken off
// them (both need a filter in force), and the bulk write-off of every row the
// user marked.
class PlanQuickMarksMenu : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    struct Hooks
    {
        std::function<planview::PlanRowActions::MachineRegister()> machineRegister;
        // Param.AdrKod is among the installation codes of a workstation setting.
        std::function<bool(const QString &settingKey)> installationIn;
        std::function<bool(const planview::PlanKey &row)> locateRow;
    };

    PlanQuickMarksMenu(ui::forms::RegisterWindow &owner, core::AppContext &context,
                       shell::Shell &shell, planview::PlanRowActions &actions, QMenu &rowMenu,
                       Hooks hooks);

    QMenu *menu() const { return m_menu; }

private:
    void markAll(const QString &mark);
    void cancelMyMarks();
    void writeOffMarked();

    ui::forms::RegisterWindow &m_owner;
    core::AppContext &m_context;
    shell::Shell &m_shell;
    planview::PlanRowActions &m_actions;
    Hooks m_hooks;
    QMenu *m_menu = nullptr;
    QList<QAction *> m_markItems;
};

} // namespace maintenance::forms
