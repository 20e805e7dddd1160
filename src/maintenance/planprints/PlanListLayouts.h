#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

#include <functional>

namespace reporting {
class Report;
struct PrintState;
} // namespace reporting

namespace maintenance::planprints {

// The built-in layouts of the plan lists, printed over the plan list
// (as PlanItemReportData) with the sources of PlanPrintData, and their band
// events: the brief plan by day, the detailed plan with workers and
// material, the one-line plan by month, the weekend plan, the shutdown
// plans by day and by shutdown point, and the notice of items to prepare.
class PlanListLayouts
{
    Q_DECLARE_TR_FUNCTIONS(maintenance::planprints::PlanListLayouts)

public:
    enum class List {
        Brief,
        Detailed,
        OneLine,
        Weekends,
        Shutdowns,
        ShutdownsByPoint,
        Preparation, // the start-up notice of items to prepare
    };

    // rPlan, rPlanAll, rPlan1r, rPlan1rSoNe, rPlanOdst, rPlanOdst2, rPriprava.
    static QString reportName(List list);
    static reporting::ReportLayout layout(List list);
    // The period line, the filter line (the plan list's filter text), the
    // weekend emphasis, the workers' names and the weekend counts.
    static void attach(reporting::Report &report, List list, const reporting::PrintState &state,
                       std::function<QString()> filterText);
};

} // namespace maintenance::planprints
