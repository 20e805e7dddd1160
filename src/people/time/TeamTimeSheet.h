#pragma once

#include "people/time/TeamTimeFill.h"

#include <QCoreApplication>

namespace core::services {
class XlsxSheet;
}

namespace people::time {

// Team available time read from a sheet: from row 2 on, columns A to E hold
// the team, the day, the start, the end and the shift. A day is "d.M.yyyy"
// or the sheet's own day number, a time "H:mm" or the sheet's fraction of a
// day. A row that does not read is named and nothing is taken.
class TeamTimeSheet
{
    Q_DECLARE_TR_FUNCTIONS(people::time::TeamTimeSheet)

public:
    static QList<TeamTimeFill::Row> read(const core::services::XlsxSheet &sheet);
};

} // namespace people::time
