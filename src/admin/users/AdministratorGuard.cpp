#include "admin/users/AdministratorGuard.h"

#include "core/db/Connection.h"

using namespace Qt::StringLiterals;

namespace admin::users {

AdministratorGuard::AdministratorGuard(core::db::Connection &connection)
    : m_connection(connection)
{
}

int AdministratorGuard::activeAdministrators() const
{
    return m_connection
        .scalar(u"SELECT COUNT(*) FROM Uis WHERE TypUIS = 1 AND (Blokace IS NULL OR Blokace = ?)"_s,
                {false})
        .toInt();
}

bool AdministratorGuard::isLastActiveAdministrator(int koduis) const
{
    const bool active = m_connection
                            .scalar(u"SELECT COUNT(*) FROM Uis WHERE KODUIS = ? AND TypUIS = 1 "
                                    u"AND (Blokace IS NULL OR Blokace = ?)"_s,
                                    {koduis, false})
                            .toInt()
        > 0;
    return active && activeAdministrators() <= 1;
}

bool AdministratorGuard::allows(int koduis, int typUis, bool blocked) const
{
    return (typUis == 1 && !blocked) || !isLastActiveAdministrator(koduis);
}

} // namespace admin::users
