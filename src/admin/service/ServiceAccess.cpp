/*
 * Allows data changes when the role is the administrator's and its stored rights include
 * mniServis; for other roles the rights are not even loaded.
 */
#include "admin/service/ServiceAccess.h"

#include "core/login/RoleRights.h"

using namespace Qt::StringLiterals;

namespace admin::service {

namespace {
constexpr int administratorRole = 1;
}

bool ServiceAccess::mayChangeData(const core::db::Connection &connection, int role)
{
    return role == administratorRole
        && core::login::RoleRights::load(connection, role).right(u"mniServis"_s);
}

} // namespace admin::service
