#pragma once

#include "reporting/engine/ReportLayout.h"

#include <QCoreApplication>

namespace reporting {

class Report;

// The bodies of the statistics of work done in a period, in the standard
// frame: the hours of each worker per day as sums ("rUdrPrac") and with the
// records behind them ("rUdrPrac2"), the hours of each profession per day
// ("rUdrPrac3") and the material used per material and day ("rUdrMat").
class WorkStatisticsLayouts
{
    Q_DECLARE_TR_FUNCTIONS(reporting::WorkStatisticsLayouts)

public:
    // Adds the report's bands to its framed layout; false for another report.
    static bool addBands(const QString &report, ReportLayout &layout);
    static void attachRules(const QString &report, Report &printed);
};

} // namespace reporting
