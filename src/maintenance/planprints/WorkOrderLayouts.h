#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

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
};

} // namespace maintenance::planprints
