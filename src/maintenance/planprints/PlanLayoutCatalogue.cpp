/*
 * Registers one print entry with TfrmTisky for each plan list, resource need and work order, and
 * one for the task list. An entry joins a report name to a key, a function that builds the layout
 * and a function that attaches run-time behaviour to a report. No layout is built during
 * registration itself; the stored functions do that when they are called.
 */
#include "maintenance/planprints/PlanLayoutCatalogue.h"

#include "maintenance/planprints/PlanListLayouts.h"
#include "maintenance/planprints/PlanResourceLayouts.h"
#include "maintenance/planprints/WorkOrderLayouts.h"
#include "reporting/reports/FilterCaptions.h"
#include "reporting/reports/TfrmTisky.h"

namespace maintenance::planprints {

void providePlanLayouts()
{
    using reporting::TfrmTisky;
    using List = PlanListLayouts::List;
    // The value is captured by copy because the stored functions are used after this turn of the
    // loop has ended. An enumerator missing from these braces gets no entry, even when
    // PlanListLayouts can build it.
    for (List list : {List::Brief, List::Detailed, List::OneLine, List::Weekends, List::Shutdowns,
                      List::ShutdownsByPoint, List::Preparation})
        TfrmTisky::provide(
            PlanListLayouts::reportName(list),
            {PlanListLayouts::reportName(list), [list] { return PlanListLayouts::layout(list); },
             [list](reporting::Report &report, const reporting::PrintState &state,
                    const reporting::FilterCaptions &captions) {
                 // The captions are held by reference and read when the filter text is asked for,
                 // so they must still exist at that moment.
                 PlanListLayouts::attach(report, list, state,
                                         [&captions] { return captions.AktFiltrPlan; });
             }});
    using Need = PlanResourceLayouts::Need;
    for (Need need : {Need::Workers, Need::Material, Need::MaterialSummary, Need::Professions,
                      Need::ProfessionsSummary}) {
        // A need without a template key of its own uses its report name as the key.
        const QString key = PlanResourceLayouts::templateKey(need);
        TfrmTisky::provide(PlanResourceLayouts::reportName(need),
                           {key.isEmpty() ? PlanResourceLayouts::reportName(need) : key,
                            [need] { return PlanResourceLayouts::layout(need); },
                            [need](reporting::Report &report, const reporting::PrintState &state,
                                   const reporting::FilterCaptions &) {
                                PlanResourceLayouts::attach(report, need, state);
                            }});
    }
    using Order = WorkOrderLayouts::Order;
    for (Order order : {Order::WorkOrder, Order::ByPerson, Order::ByMachine, Order::ByShutdown,
                        Order::ByCostCentre})
        TfrmTisky::provide(WorkOrderLayouts::reportName(order),
                           {WorkOrderLayouts::templateKey(order),
                            [order] { return WorkOrderLayouts::layout(order); },
                            [order](reporting::Report &report, const reporting::PrintState &state,
                                    const reporting::FilterCaptions &) {
                                WorkOrderLayouts::attach(report, order, state);
                            }});
    // The task list is no value of Order, so it is registered apart from the loop, with one
    // constant as both name and key.
    TfrmTisky::provide(WorkOrderLayouts::taskListName,
                       {WorkOrderLayouts::taskListName, [] { return WorkOrderLayouts::taskList(); },
                        [](reporting::Report &report, const reporting::PrintState &state,
                           const reporting::FilterCaptions &captions) {
                            WorkOrderLayouts::attachTaskList(
                                report, state, [&captions] { return captions.AktFiltrPlan; });
                        }});
}

} // namespace maintenance::planprints
