#pragma once

#include <QString>

namespace maintenance::entry {

// How the maintenance entry was started, handed to it as its screen
// argument. The machine register's write-off opens the entry (with the bulk
// write-off's mark, or the job of the job register's work report).
struct EntryFlags
{
    QString bulkMarker;          // HromadnyZapis: empty, "A" or "N"
    bool fromJob = false;        // ZapisZeZakazky: from a job's work report
    int job = 0;                 // the job (CisZak) of that work report or of an operation
    bool personalRepair = false; // OsobniOprava
    bool readOnlyLifted = false; // ZrusenReadOnly (the gate's ReadOnlyLift)

    QString toArgument() const;
    // An empty or unreadable argument is a plain entry.
    static EntryFlags fromArgument(const QString &argument);
};

} // namespace maintenance::entry
