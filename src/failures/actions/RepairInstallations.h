#pragma once

#include <QStringList>

class QSettings;

namespace failures::actions {

// Where installations differ in the repair commands of a report, each named
// by installation codes (`Param.AdrKod`) in the workstation's settings (group
// "FailureRepair", comma-separated). An empty setting names no installation.
struct RepairInstallations
{
    // A repair is refused while the report has planned prevention; on the
    // report's machine that prevention is offered for writing instead.
    QStringList plannedPrevention;
    // "Upravit opravu" tells who else edits the repair and marks the edit.
    QStringList editMarker;
    // The report counts as repaired (JeOpr) as soon as its repair row has a
    // kind, and the register does not recompute the flag from the records.
    QStringList repairFlagAtKind;
    // A report's unfinished record is continued without the question.
    QStringList unfinishedWithoutQuestion;

    static RepairInstallations read(const QSettings &registry);
};

} // namespace failures::actions
