#include "admin/users/UserListOrder.h"

#include "core/db/Dialect.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace admin::users {

const QStringList &UserListOrder::fields()
{
    static const QStringList ordered{u"KODUIS"_s, u"JMENOUIS"_s, u"CELEJMENO"_s, u"UisGroup"_s};
    return ordered;
}

QString UserListOrder::orderBy(const core::db::Dialect &dialect, const QString &field)
{
    const QString czech =
        u" COLLATE "_s + core::db::collationName(core::db::Collation::CzechStringSort);
    if (field.compare(u"KODUIS"_s, Qt::CaseInsensitive) == 0)
        return u"u.KODUIS"_s;
    if (field.compare(u"JMENOUIS"_s, Qt::CaseInsensitive) == 0)
        return u"u.JMENOUIS"_s + czech;
    if (field.compare(u"UisGroup"_s, Qt::CaseInsensitive) == 0)
        return u"u."_s + dialect.identifier(u"Group"_s) + czech + u", u.JMENOUIS"_s + czech;
    return u"u.CELEJMENO"_s + czech + u", u.KODUIS"_s;
}

} // namespace admin::users
