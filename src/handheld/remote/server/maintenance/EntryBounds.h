#pragma once

#include <QDate>
#include <QString>

namespace handheld::maintenance {
struct EntryState;
}

namespace handheld::remote {

// The bounds a maintenance entry from a device keeps before the server writes
// any of it: its work and downtime dates within the window around the
// server's day, each span running forward and no longer than one save may
// write, its texts no longer than a column takes. A save writes a worker row
// per day of the work and a journal row per day of the downtime, so these
// bounds also bound the work of one request. Throws RemoteError naming what
// is out of range.
class EntryBounds
{
public:
    // How far back and ahead of the server's day a date of the entry lies.
    static constexpr int yearsBack = 5;
    static constexpr int daysAhead = 366;
    // The longest work period of one save and the longest downtime.
    static constexpr int maxWorkDays = 31;
    static constexpr int maxDowntimeDays = 366;

    static void check(const maintenance::EntryState &entry, const QDate &today);
    // A date of the device's (an invalid one passes: it is none) within the
    // window; what names it in the refusal.
    static void requireWithin(const QDate &date, const QString &what, const QDate &today);
};

} // namespace handheld::remote
