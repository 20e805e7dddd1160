#include "core/login/RoleRights.h"

#include "core/db/Connection.h"
#include "core/schema/tables/SchemaTables.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace core::login {

const QStringList &RoleRights::names()
{
    static const QStringList list = [] {
        QStringList result;
        for (const schema::FieldDef &field : schema::findTable(u"Rights"_s)->fields) {
            if (field.type == schema::FieldType::Boolean)
                result.append(field.name);
        }
        return result;
    }();
    return list;
}

RoleRights RoleRights::load(const db::Connection &connection, int typUis)
{
    RoleRights rights;
    rights.TYPUIS = typUis;
    QSqlQuery query = connection.exec(
        u"SELECT Nazev, "_s + names().join(u", "_s) + u" FROM Rights WHERE TYPUIS = ?"_s, {typUis});
    if (!query.next())
        return rights;
    rights.exists = true;
    rights.Nazev = query.value(0).toString();
    for (qsizetype i = 0; i < names().size(); ++i)
        rights.setRight(names().at(i), query.value(int(i) + 1).toBool());
    return rights;
}

bool RoleRights::right(const QString &name) const
{
    return m_values.value(name.toLower(), false);
}

void RoleRights::setRight(const QString &name, bool value)
{
    m_values.insert(name.toLower(), value);
}

} // namespace core::login
