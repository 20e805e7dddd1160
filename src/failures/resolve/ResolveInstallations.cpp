/*
 * Reads the lists of installation codes that decide how a failure report is resolved. One lookup
 * per field goes through a lambda that puts the settings group before the key and passes the whole
 * to DiagnosticsInstallations::codesAt. The result is a plain value filled once, so a later change
 * of the settings shows only after another read.
 */
#include "failures/resolve/ResolveInstallations.h"

#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::resolve {

ResolveInstallations ResolveInstallations::read(const QSettings &registry)
{
    // The group is added here, so "EwoSheet" is looked up as "FailureResolve/EwoSheet"; the fields
    // below name the bare key.
    const auto codes = [&registry](const QString &key) {
        return core::modules::tdmdiag::DiagnosticsInstallations::codesAt(
            registry, u"FailureResolve/"_s + key);
    };
    ResolveInstallations i;
    i.noteSupplement = codes(u"NoteSupplement"_s);
    i.maintenanceBound = codes(u"MaintenanceBound"_s);
    i.repairNoteRequired = codes(u"RepairNoteRequired"_s);
    i.responsibleRequired = codes(u"ResponsibleRequired"_s);
    i.repairEndRequired = codes(u"RepairEndRequired"_s);
    i.postponeNeedsAnalysis = codes(u"PostponeNeedsAnalysis"_s);
    i.mouldNeedsAnalysis4 = codes(u"MouldNeedsAnalysis4"_s);
    i.acuteNeedsAnalysis = codes(u"AcuteNeedsAnalysis"_s);
    i.postponeWithDate = codes(u"PostponeWithDate"_s);
    i.postponeAccepted = codes(u"PostponeAccepted"_s);
    i.postponeWithoutWord = codes(u"PostponeWithoutWord"_s);
    i.typeChangeAlways = codes(u"TypeChangeAlways"_s);
    i.typeChangeOnResolve = codes(u"TypeChangeOnResolve"_s);
    i.typeChangeWithoutSms = codes(u"TypeChangeWithoutSms"_s);
    i.ewoSheet = codes(u"EwoSheet"_s);
    i.postponedPrint = codes(u"PostponedPrint"_s);
    i.deadlineEditable = codes(u"DeadlineEditable"_s);
    // The same lookup in the other group: "Beacon" becomes "FailureEntry/Beacon", the setting
    // shared with entering a new report.
    const auto entry = [&registry](const QString &key) {
        return core::modules::tdmdiag::DiagnosticsInstallations::codesAt(registry,
                                                                         u"FailureEntry/"_s + key);
    };
    i.toolShop = entry(u"ToolMovement"_s);
    i.beacon = entry(u"Beacon"_s);
    return i;
}

} // namespace failures::resolve
