#pragma once

#include <QString>

namespace core::db {
class Connection;
}

namespace failures::entry {

// ZapisStavuStroje: the report's machine takes the STOP and warning marks the
// report carries; a mark the report lacks leaves the machine's as it was
// (clearing is MachineStopFlags' job, from the open reports). In the
// installation that rights machines without marks, a marked one loses JePravo.
// Joins the caller's transaction.
struct ReportMachineMarks
{
    static void ZapisStavuStroje(core::db::Connection &connection, const QString &evidCislo,
                                 bool stop, bool warning, bool withdrawRight);
};

} // namespace failures::entry
