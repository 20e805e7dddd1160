#pragma once

#include <QString>
#include <QStringList>

namespace core::db {
class Dialect;
}

namespace admin::users {

// The orders of the user lists of the rights screens (alias "u" for Uis):
// by KODUIS, JMENOUIS, CELEJMENO or UisGroup (the group, then the login
// name). Texts sort in Czech order without regard to case, as the indices do.
class UserListOrder
{
public:
    // The fields a list can be ordered by.
    static const QStringList &fields();
    // The ORDER BY list; full-name order for a field that is not sortable.
    static QString orderBy(const core::db::Dialect &dialect, const QString &field);
};

} // namespace admin::users
