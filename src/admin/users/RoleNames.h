#pragma once

#include <QHash>
#include <QString>

namespace core::db {
class Connection;
}

namespace admin::users {

// The names of the user types (table `Rights`, roles 1 to 10) as screens
// show them: a Czech window the plant's own name of the role, another
// language the role's word ("Admin", "Headman", "Serviceman", "Other1" …).
class RoleNames
{
public:
    static RoleNames read(core::db::Connection &connection);

    // The role's own name as stored (empty when none or unknown).
    QString ownName(int typUis) const { return m_own.value(typUis); }
    // The name shown for it; empty for a number that is no role.
    QString shown(int typUis, bool czech) const;
    // The role's word of every language, "" outside 1 to 10.
    static QString word(int typUis);

private:
    QHash<int, QString> m_own;
};

} // namespace admin::users
