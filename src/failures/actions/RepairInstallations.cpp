#include "failures/actions/RepairInstallations.h"

#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::actions {

RepairInstallations RepairInstallations::read(const QSettings &registry)
{
    RepairInstallations i;
    i.plannedPrevention = core::modules::tdmdiag::DiagnosticsInstallations::codesAt(
        registry, u"FailureRepair/PlannedPrevention"_s);
    return i;
}

} // namespace failures::actions
