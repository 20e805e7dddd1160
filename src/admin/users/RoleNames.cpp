/*
 * Reads the roles' own names into a hash once and chooses between them and fixed words for
 * display; later changes to Rights show only after another read().
 */
#include "admin/users/RoleNames.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

namespace admin::users {

namespace {

const char *const roleWords[] = {"Admin",  "Headman", "Serviceman", "Other1", "Other2",
                                 "Other3", "Other4",  "Other5",     "Other6", "Other7"};

} // namespace

RoleNames RoleNames::read(core::db::Connection &connection)
{
    RoleNames names;
    QSqlQuery rows = connection.exec(QStringLiteral("SELECT TYPUIS, Nazev FROM Rights"));
    while (rows.next())
        names.m_own.insert(rows.value(0).toInt(), rows.value(1).toString());
    return names;
}

QString RoleNames::word(int typUis)
{
    // Role 1 maps to index 0 and role 10 to index 9; other numbers must not reach the array.
    return typUis >= 1 && typUis <= 10 ? QString::fromLatin1(roleWords[typUis - 1]) : QString();
}

QString RoleNames::shown(int typUis, bool czech) const
{
    const QString own = ownName(typUis);
    return czech && !own.isEmpty() ? own : word(typUis);
}

} // namespace admin::users
