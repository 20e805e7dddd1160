/*
 * Loads the installation codes for each feature of the analysis from the settings, and tests
 * whether such a list names the current installation. Callers read once, then pass one of the
 * lists to here.
 */
#include "failures/actions/EwoInstallations.h"

#include "core/app/AppContext.h"
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"
#include "failures/resolve/ResolutionSave.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::actions {

EwoInstallations EwoInstallations::read(const QSettings &registry)
{
    // Puts the group before the key, so "EditRight" is read from "FailureEwo/EditRight".
    const auto codes = [&registry](const QString &key) {
        return core::modules::tdmdiag::DiagnosticsInstallations::codesAt(registry,
                                                                         u"FailureEwo/"_s + key);
    };
    EwoInstallations i;
    i.categories = codes(u"Categories"_s);
    i.editRight = codes(u"EditRight"_s);
    i.costCentre = codes(u"CostCentre"_s);
    i.maintenanceSheetPrint = codes(u"MaintenanceSheetPrint"_s);
    i.newPermit = codes(u"NewPermit"_s);
    i.recordSheet = codes(u"RecordSheet"_s);
    return i;
}

bool EwoInstallations::here(core::AppContext &context, const QStringList &codes)
{
    // Shares the test with ResolutionSave, so both recognise an installation alike.
    return resolve::ResolutionSave::isInstallation(context, codes);
}

} // namespace failures::actions
