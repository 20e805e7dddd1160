/*
 * Reads four lists of installation codes from the FailureRepair settings into one value. Nothing
 * is kept here between calls: the callers read again for each command, and a new switch needs a
 * field in the struct and its key here.
 */
#include "failures/actions/RepairInstallations.h"

#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::actions {

RepairInstallations RepairInstallations::read(const QSettings &registry)
{
    RepairInstallations i;
    using core::modules::tdmdiag::DiagnosticsInstallations;
    i.plannedPrevention =
        DiagnosticsInstallations::codesAt(registry, u"FailureRepair/PlannedPrevention"_s);
    i.editMarker = DiagnosticsInstallations::codesAt(registry, u"FailureRepair/EditMarker"_s);
    i.repairFlagAtKind =
        DiagnosticsInstallations::codesAt(registry, u"FailureRepair/RepairFlagAtKind"_s);
    i.unfinishedWithoutQuestion =
        DiagnosticsInstallations::codesAt(registry, u"FailureRepair/UnfinishedWithoutQuestion"_s);
    return i;
}

} // namespace failures::actions
