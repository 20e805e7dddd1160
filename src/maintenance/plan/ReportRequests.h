#pragma once

#include <QString>

namespace machines::plan {

// What the plan asks of the failure reports by name; they register both.
// The report register closes when it shows (a plan row's write-off goes ahead
// of it).
inline const QString closeReportRegisterName = QStringLiteral("TfrmHlaseniZavrit");
// The report register lists only a machine's reports, beside the user's own
// filter, standing on one of them, until the register closes (argument:
// machineReportsArgument).
inline const QString machineReportsName = QStringLiteral("TfrmHlaseniStroje");

inline QString machineReportsArgument(const QString &machine, int report)
{
    return machine + u'\t' + QString::number(report);
}

} // namespace machines::plan
