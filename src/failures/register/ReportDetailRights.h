#pragma once

#include <QStringList>

namespace failures {

// Which fields of a report the "Detail" tab lets the user change: a role with
// the right to edit reports (Rights.EditHlas) changes the machine, its other
// number, the type, the solve-by date, the description and its abbreviation;
// an administrator with that right also the rest of the report's heading.
// Everything else is read-only there.
class ReportDetailRights
{
public:
    // ludrow: the installation that keeps the resolution type to the resolve panel.
    static QStringList editableFields(bool administrator, bool editHlas, bool ludrow);
};

} // namespace failures
