#pragma once

#include "maintenance/planprints/PlanListLayouts.h"
#include "maintenance/planprints/PlanResourceLayouts.h"
#include "maintenance/planprints/WorkOrderLayouts.h"

#include <QCoreApplication>

namespace core {
struct AppContext;
}
namespace shell {
class Shell;
}

namespace maintenance {

// The main menu's "Tisky/grafy" > "Plán": the plan lists, the shutdown
// plans, the resource needs, the work orders and summary work orders with
// their own layouts. Each print runs the print dialog with its one button
// (closing it prints nothing), prints, and puts the lists back: the plan to
// "JeVynech = false" under the user's rights in date order, the statistics
// lists unfiltered, also when the print fails.
class PlanReportCommands
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::PlanReportCommands)

public:
    using List = planprints::PlanListLayouts::List;
    using Need = planprints::PlanResourceLayouts::Need;
    using Order = planprints::WorkOrderLayouts::Order;

    PlanReportCommands(core::AppContext &context, shell::Shell &shell);

    void printList(List list);
    void printNeed(Need need);
    // The work orders and summaries of the period, then the offer to mark
    // them as printed.
    void printOrders(Order order);
    // "Manažer úkolů (zodpovědné osoby)".
    void printTaskList();
    // "Editace vlastní šablony" and "Nastavit zpět původní šablonu" of a key.
    void editTemplate(const QString &report);
    void resetTemplate(const QString &report);

    // Registers every item of the menu as a command.
    static void registerCommands(core::AppContext &context, shell::Shell &shell);

private:
    void restorePlan();

    core::AppContext &m_context;
    shell::Shell &m_shell;
};

} // namespace maintenance
