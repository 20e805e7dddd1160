#pragma once

#include <QStringList>

class QSettings;

namespace core::modules::tdmdiag {

// Where installations differ in the diagnostics module's rules, each named by
// installation codes (`Param.AdrKod`) in the workstation's settings (group
// "Diagnostics", comma-separated). An empty setting names no installation.
struct DiagnosticsInstallations
{
    // A new failure report takes the writer's user group as TypOpr7.
    QStringList reportRepairTypeFromGroup;
    // A new failure report takes the writer's full name as Objednavka and
    // telephone as Zdroj.
    QStringList reportOrderFromWriter;
    // A new failure report takes the writer's telephone as Zdroj.
    QStringList reportSourceFromPhone;
    // Reports show the machine's Str03, Str05, VyrCislo and the module's risk.
    QStringList reportMachineDetails;
    // A deployment's Datum12 is the month of the tool's last store movement.
    QStringList deploymentMonthFromStore;
    // A questionnaire row of a maintenance with a failure report names its
    // own filler (KdoVypln2) as the checking person.
    QStringList questionnaireFiller;
    // Questionnaire rows show their lubricant's description.
    QStringList questionnaireLubricant;
    // The questionnaire's SRC 50 option names the foam disinfectant.
    QStringList questionnaireFoam;
    // A machine left with neither STOP nor warning gets JePravo.
    QStringList machineRightWhenFlagsClear;

    static DiagnosticsInstallations read(const QSettings &registry);

    // The codes of one comma-separated setting ("Group/Key"), blanks dropped.
    static QStringList codesAt(const QSettings &registry, const QString &path);
    // Whether the installation is one of codes (case aside).
    static bool names(const QStringList &codes, const QString &installation);
};

} // namespace core::modules::tdmdiag
