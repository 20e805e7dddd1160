/*
 * Loads the idle settings for the user in row, builds the title from that row, and reads the
 * switch for recording logins.
 */
#include "core/lifecycle/CurrentUser.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace core::lifecycle {

void CurrentUser::readSettings(const db::Connection &connection)
{
    // The row must be filled before this call, as its KODUIS selects the settings.
    QSqlQuery query = connection.exec(
        u"SELECT AutoMinim, HesloMax FROM UisParam WHERE KodUIS = ?"_s, {row.KODUIS});
    const bool found = query.next();
    // A NULL column gives the same result as a missing row: 0 and false.
    AutoMinim = found ? query.value(0).toInt() : 0;
    HesloMax = found && query.value(1).toBool();
}

QString CurrentUser::title() const
{
    return u"VELMARIS ("_s + row.CELEJMENO + u" - "_s + row.JMENOUIS + u')';
}

bool ZapisLogin(const db::Connection &connection)
{
    return connection.scalar(u"SELECT ZapisLogin FROM Param"_s).toBool();
}

} // namespace core::lifecycle
