#pragma once

#include <QStringList>

class QSettings;

namespace failures::entry {

// Where installations differ in the entry and save of a new failure report,
// each named by installation codes (`Param.AdrKod`) in the workstation's
// settings (group "FailureEntry", comma-separated). An empty setting names
// no installation.
struct EntryInstallations
{
    // A STOP report without a downtime start starts the downtime when saved.
    QStringList downtimeWhenStop;
    // Every report without a downtime start starts the downtime when saved.
    QStringList downtimeAlways;
    // A "PORUCHA" report not on an "IT" machine needs no description.
    QStringList failureWithoutText;
    // A "NASTROJ" report moves the tool to the state its analysis type 2 names.
    QStringList toolMovement;
    // RozbTyp4 holds the number of an issue document tied to the report.
    QStringList stockDocument;
    // The report takes the machine's Str03 as its job.
    QStringList machineJob;
    // Machines numbered "IT..." offer only the "IT..." report and resolution types.
    QStringList itTypes;
    // A new report of a type announced to pagers switches the signal beacon on.
    QStringList beacon;
    // The report names who of the user's operators reports ("Kdo (EWO)").
    QStringList operators;

    static EntryInstallations read(const QSettings &registry);
    // Whether the installation is one of codes (case aside).
    static bool names(const QStringList &codes, const QString &installation);
};

} // namespace failures::entry
