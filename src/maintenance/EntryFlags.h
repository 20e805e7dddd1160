#pragma once

#include <QString>

namespace maintenance::entry {

// How the maintenance entry was started, handed to it as its screen
// argument. The machine register's write-off opens the entry (with the bulk
// write-off's mark); the other openers set their flag here once they exist.
struct EntryFlags
{
    QString bulkMarker;          // HromadnyZapis: empty, "A" or "N"
    bool fromJob = false;        // ZapisZeZakazky
    bool personalRepair = false; // OsobniOprava
    bool readOnlyLifted = false; // ZrusenReadOnly (the gate's ReadOnlyLift)

    QString toArgument() const;
    // An empty or unreadable argument is a plain entry.
    static EntryFlags fromArgument(const QString &argument);
};

} // namespace maintenance::entry
