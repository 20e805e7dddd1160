/*
 * Loads the lists of installation codes that switch special behaviour of the report entry on, and
 * tests a code against such a list. read() takes a snapshot, so a setting changed later has no
 * effect on a structure already read.
 */
#include "failures/entry/EntryInstallations.h"

#include "core/modules/tdmdiag/DiagnosticsInstallations.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace failures::entry {

namespace {

// The group is put before the key, so "Beacon" is looked up as "FailureEntry/Beacon".
QStringList codes(const QSettings &registry, const QString &key)
{
    return core::modules::tdmdiag::DiagnosticsInstallations::codesAt(registry,
                                                                     u"FailureEntry/"_s + key);
}

} // namespace

EntryInstallations EntryInstallations::read(const QSettings &registry)
{
    EntryInstallations installations;
    installations.downtimeWhenStop = codes(registry, u"DowntimeWhenStop"_s);
    installations.downtimeAlways = codes(registry, u"DowntimeAlways"_s);
    installations.failureWithoutText = codes(registry, u"FailureWithoutText"_s);
    installations.toolMovement = codes(registry, u"ToolMovement"_s);
    installations.stockDocument = codes(registry, u"StockDocument"_s);
    installations.machineJob = codes(registry, u"MachineJob"_s);
    installations.itTypes = codes(registry, u"ItTypes"_s);
    installations.beacon = codes(registry, u"Beacon"_s);
    installations.operators = codes(registry, u"Operators"_s);
    return installations;
}

bool EntryInstallations::names(const QStringList &codes, const QString &installation)
{
    // Shares the comparison used for the diagnostics settings, so both kinds of list match codes
    // by the same rule.
    return core::modules::tdmdiag::DiagnosticsInstallations::names(codes, installation);
}

} // namespace failures::entry
