#pragma once

#include "maintenance/planview/PlanRowActions.h"
#include "maintenance/planview/calendar/CalendarWorkers.h"

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance::forms {

class PlanCalendarTab;

// "Kalendář" of the plan view in step with the list: built when first shown,
// shown on the list's row and its planned day, and on leaving it the list
// stands on the item chosen there. What the calendar does through other
// screens (write-off, machine card, work order, repair, worker picker) goes
// from here.
class PlanCalendarPage : public QObject
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::TfrmPlan)

public:
    struct Hooks
    {
        std::function<bool(const QString &right)> hasRight;
        // Param.AdrKod is among the installation codes of a workstation setting.
        std::function<bool(const QString &settingKey)> installationIn;
        std::function<planview::PlanRowActions::MachineRegister()> machineRegister;
    };

    PlanCalendarPage(core::AppContext &context, shell::Shell &shell,
                     planview::PlanRowActions &actions, QWidget &page, Hooks hooks);

    PlanCalendarTab *tab() const { return m_tab; }
    void shown();
    void left();
    // The worker the calendar showed when it was left, once.
    std::optional<quint32> takeWorker() { return std::exchange(m_worker, std::nullopt); }
    // Reads the days shown again, while the calendar is on screen.
    void reloadIfVisible();

private:
    PlanCalendarTab *build(QWidget &page);
    void printWorkOrder(const planview::PlanKey &key);
    std::vector<planview::calendar::CalendarWorkers::Worker> chooseWorkers();

    core::AppContext &m_context;
    shell::Shell &m_shell;
    planview::PlanRowActions &m_actions;
    Hooks m_hooks;
    PlanCalendarTab *m_tab = nullptr;
    std::optional<quint32> m_worker;
};

} // namespace maintenance::forms
