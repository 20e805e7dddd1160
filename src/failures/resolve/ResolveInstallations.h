#pragma once

#include <QStringList>

class QSettings;

namespace failures::resolve {

// Where installations differ in resolving and postponing a failure report,
// each named by installation codes (`Param.AdrKod`) in the workstation's
// settings (group "FailureResolve", comma-separated). An empty setting names
// no installation.
struct ResolveInstallations
{
    // "Uložit" only appends a dated note to the report text.
    QStringList noteSupplement;
    // A report is resolved together with a maintenance record.
    QStringList maintenanceBound;
    // Resolving needs a short description of the repair.
    QStringList repairNoteRequired;
    // A report needs its machine's responsible person.
    QStringList responsibleRequired;
    // A report needs the estimated end of the repair.
    QStringList repairEndRequired;
    // Postponing needs analysis type 1 and a resolution type.
    QStringList postponeNeedsAnalysis;
    // A "FORMA" report is resolved only with analysis type 4.
    QStringList mouldNeedsAnalysis4;
    // An "AKU..." report is resolved only with a breakdown-analysis sheet.
    QStringList acuteNeedsAnalysis;
    // The journal of a postponement names its check date.
    QStringList postponeWithDate;
    // The postponement is written as "Přijal".
    QStringList postponeAccepted;
    // The postponement has no word of its own.
    QStringList postponeWithoutWord;
    // Every save runs the type-change notifications.
    QStringList typeChangeAlways;
    // Every resolve runs the type-change notifications.
    QStringList typeChangeOnResolve;
    // The type-change notifications send no SMS.
    QStringList typeChangeWithoutSms;
    // A resolved report of an EWO type gets its breakdown-analysis sheet.
    QStringList ewoSheet;
    // The deadline on "Vyřízení" is editable for users who may step reports back.
    QStringList deadlineEditable;
    // A report postponed with "cakáme ND" is printed on Param.Printer.
    QStringList postponedPrint;

    // The tool shop and the beacon are the new report's installations
    // ("FailureEntry/ToolMovement", "FailureEntry/Beacon").
    QStringList toolShop;
    QStringList beacon;

    static ResolveInstallations read(const QSettings &registry);
};

} // namespace failures::resolve
