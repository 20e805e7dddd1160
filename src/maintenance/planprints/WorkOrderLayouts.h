#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

#include <functional>

namespace reporting {
class Report;
struct PrintState;
} // namespace reporting

namespace maintenance::planprints {

// The built-in layouts of the work orders over the plan list (as
// PlanItemReportData with the sources of PlanPrintData): the work order of
// each item on pages of its own, and the summary work orders, one group per
// responsible person, machine, shutdown point or cost centre, each group on
// a new page with its page numbers restarted.
class WorkOrderLayouts
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planprints::WorkOrderLayouts)

public:
    enum class Order { WorkOrder, ByPerson, ByMachine, ByShutdown, ByCostCentre };

    // rPrikaz, rSouhrnPP, rSouhrnPP2, rSouhrnPP3, rSouhrnPP4.
    static QString reportName(Order order);
    // PracPrikaz, SouhrnPP, SouhrnPP2, SouhrnPP3, SouhrnPP4.
    static QString templateKey(Order order);
    static reporting::ReportLayout layout(Order order);
    // The warnings of an unfixed item, the period caption of the summaries'
    // groups, the workers' names.
    static void attach(reporting::Report &report, Order order, const reporting::PrintState &state);

    // "rManazerU": per worker (the workers list) the planned items he is
    // responsible for (source "PlanManaz") and the maintenance performed
    // under his responsibility ("UdrzbyManaz"), each counted for him alone.
    static const QString taskListName;
    static reporting::ReportLayout taskList();
    static void attachTaskList(reporting::Report &report, const reporting::PrintState &state,
                               std::function<QString()> filterText);
};

} // namespace maintenance::planprints
