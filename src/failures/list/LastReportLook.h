#pragma once

#include <QDateTime>

namespace core::db {
class Connection;
}

namespace failures {

// When the user last looked at the failure reports (`UisParam.PoslProhlHlas`):
// the new-reports notice counts only the reports after it. Set by showing
// the list and by storing a report of one's own.
void markLastReportLook(core::db::Connection &connection, const QDateTime &at, int kodUis);

} // namespace failures
