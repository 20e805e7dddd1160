/*
 * Turns each column of a user's UisParam row into a yes/no value looked up by name.
 */
#include "core/login/UserFlags.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace Qt::StringLiterals;

namespace core::login {

UserFlags UserFlags::load(const db::Connection &connection, int kodUis)
{
    UserFlags flags;
    QSqlQuery query = connection.exec(u"SELECT * FROM UisParam WHERE KodUIS = ?"_s, {kodUis});
    if (!query.next())
        return flags;
    const QSqlRecord row = query.record();
    // Names are lowered here and again in flag(), so the column KodUIS is also found as KODUIS.
    // NULL reads as false.
    for (int i = 0; i < row.count(); ++i)
        flags.m_values.insert(row.fieldName(i).toLower(), row.value(i).toBool());
    return flags;
}

bool UserFlags::flag(const QString &name) const
{
    return m_values.value(name.toLower(), false);
}

} // namespace core::login
