#pragma once

#include "statistics/planfulfilment/PlanFulfilmentRun.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

namespace statistics::planfulfilment {

// One row of a chart's value table: a slice or a bar.
struct PlanChartRow
{
    QString Xvalue;
    double Yvalue = 0;
    std::optional<double> Procento;
    std::optional<int> Color; // RGB as stored, low byte red
    QString XvalueProc;       // the label in percentages
};

// What the three charts of the plan fulfilment show, from a run's totals:
// fulfilled against unfulfilled actions, the three delay sums, the three
// duration sums.
class PlanCharts
{
    Q_DECLARE_TR_FUNCTIONS(statistics::PlanCharts)

public:
    static std::vector<PlanChartRow> actions(const PlanTotals &totals);
    static std::vector<PlanChartRow> delays(const PlanTotals &totals);
    static std::vector<PlanChartRow> durations(const PlanTotals &totals);
};

} // namespace statistics::planfulfilment
