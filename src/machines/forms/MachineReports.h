#pragma once

#include "reporting/reports/MachineListLayouts.h"

#include <QCoreApplication>
#include <QString>

namespace reporting {
class Report;
class ReportData;
class ReportingServices;
class TfrmTisky;
} // namespace reporting

namespace machines {

// The built-in layouts of the machine reports the report form holds by name:
// the machine card "rKartaS" and the weekly overview "rHarnikprehled" (a
// page of four weekly charts per machine or line); the labels "rEtiketyS" are the report form's own. A report
// that only has the standard frame so far gets its layout here.
class MachineReports
{
    Q_DECLARE_TR_FUNCTIONS(machines::MachineReports)

public:
    static inline const QString card = QStringLiteral("rKartaS");
    static inline const QString labels = QStringLiteral("rEtiketyS");
    static inline const QString weekly = QStringLiteral("rHarnikprehled");
    static constexpr int labelsAcross = reporting::MachineListLayouts::labelsAcross;
    // The weekly overview's charts: "lblMTBF"/"chMTBF", "lblMTTR"/"chMTTR",
    // "lblDowntime"/"chDowntime" and "lblPM"/"chPM", this high in mm.
    static constexpr double weeklyChartHeight = 62;

    static reporting::Report &report(reporting::TfrmTisky &form, const QString &name);
    // Prints the rows through the standard sequence; the title replaces the
    // layout's for this print when given.
    static void print(reporting::ReportingServices &prints, const QString &name,
                      reporting::ReportData &rows, const QString &title = {},
                      bool storedLayouts = true);
};

} // namespace machines
