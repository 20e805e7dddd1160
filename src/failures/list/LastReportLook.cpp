/*
 * Stores the given time in the user's UisParam row; a user without a row there gets none.
 */
#include "failures/list/LastReportLook.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace failures {

void markLastReportLook(core::db::Connection &connection, const QDateTime &at, int kodUis)
{
    connection.exec(u"UPDATE UisParam SET PoslProhlHlas = ? WHERE KodUIS = ?"_s, {at, kodUis});
}

} // namespace failures
