/*
 * Turns the comma-separated code lists of the workstation's Diagnostics settings into one struct
 * of string lists, and tests whether an installation is in such a list. read fills each list
 * through a helper that adds the group name to the key and leaves the splitting to codesAt. names
 * is the matching step, made later against one of those lists.
 */
#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace core::modules::tdmdiag {

namespace {

QStringList codes(const QSettings &registry, const QString &key)
{
    return DiagnosticsInstallations::codesAt(registry, u"Diagnostics/"_s + key);
}

} // namespace

DiagnosticsInstallations DiagnosticsInstallations::read(const QSettings &registry)
{
    DiagnosticsInstallations installations;
    installations.reportRepairTypeFromGroup = codes(registry, u"ReportRepairTypeFromGroup"_s);
    installations.reportOrderFromWriter = codes(registry, u"ReportOrderFromWriter"_s);
    installations.reportSourceFromPhone = codes(registry, u"ReportSourceFromPhone"_s);
    installations.reportMachineDetails = codes(registry, u"ReportMachineDetails"_s);
    installations.deploymentMonthFromStore = codes(registry, u"DeploymentMonthFromStore"_s);
    installations.questionnaireFiller = codes(registry, u"QuestionnaireFiller"_s);
    installations.questionnaireLubricant = codes(registry, u"QuestionnaireLubricant"_s);
    installations.questionnaireFoam = codes(registry, u"QuestionnaireFoam"_s);
    installations.machineRightWhenFlagsClear = codes(registry, u"MachineRightWhenFlagsClear"_s);
    return installations;
}

QStringList DiagnosticsInstallations::codesAt(const QSettings &registry, const QString &path)
{
    QStringList codes;
    // Empty pieces go in the split and blank ones in the test below, so "A1, ,b2," gives "A1" and
    // "b2". A key that is not set reads as an empty string and gives an empty list.
    for (const QString &code : registry.value(path).toString().split(u',', Qt::SkipEmptyParts)) {
        if (!code.trimmed().isEmpty())
            codes.append(code.trimmed());
    }
    return codes;
}

bool DiagnosticsInstallations::names(const QStringList &codes, const QString &installation)
{
    // An empty installation code matches no list, which keeps a workstation without a code out of
    // each special rule.
    return !installation.isEmpty()
        && std::any_of(codes.begin(), codes.end(), [&](const QString &code) {
               return code.compare(installation, Qt::CaseInsensitive) == 0;
           });
}

} // namespace core::modules::tdmdiag
