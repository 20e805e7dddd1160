/*
 * Collects a user's filter rights from three queries: the program-wide switches in Param, the
 * user's own switch in UisParam and the filter texts in UiStRightFiltry. Whatever a query does not
 * find keeps the default set in the struct, so a user without rows has no restriction switched on.
 */
#include "shell/UserFilterRights.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace shell {

UserFilterRights UserFilterRights::load(const core::db::Connection &connection, int kodUis,
                                        int typUis)
{
    UserFilterRights rights;
    rights.administrator = typUis == 1;

    QSqlQuery param = connection.exec(u"SELECT JeFiltrPrac, AutoMimoProvoz FROM Param"_s);
    if (param.next()) {
        rights.jeFiltrPrac = param.value(0).toBool();
        rights.autoMimoProvoz = param.value(1).toBool();
    }
    QSqlQuery userParam =
        connection.exec(u"SELECT StrojeRights FROM UisParam WHERE KodUIS = ?"_s, {kodUis});
    if (userParam.next())
        rights.strojeRights = userParam.value(0).toBool();

    QSqlQuery filters = connection.exec(
        u"SELECT Filtr, FiltrUdr, FiltrPlan, FiltrPrac FROM UiStRightFiltry WHERE KODUIS = ? ORDER BY row_seq"_s,
        {kodUis});
    // A user can have several rows; only the one with the lowest row_seq counts, and the rest are
    // ignored.
    if (filters.next()) {
        rights.Filtr = filters.value(0).toString();
        rights.FiltrUdr = filters.value(1).toString();
        rights.FiltrPlan = filters.value(2).toString();
        rights.FiltrPrac = filters.value(3).toString();
    }
    return rights;
}

} // namespace shell
