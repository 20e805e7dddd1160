#include "core/login/LoginSettings.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QVariant>

namespace core::login {

LoginSettings LoginSettings::read(const db::Connection &connection)
{
    LoginSettings settings;
    QSqlQuery query = connection.exec(QStringLiteral(
        "SELECT KontrHesla, JeWinLogin, LDAP, RFID, JeUISseznam, AdrKod FROM Param"));
    if (query.next()) {
        settings.KontrHesla = query.value(0).toBool();
        settings.JeWinLogin = query.value(1).toBool();
        settings.LDAP = query.value(2).toBool();
        settings.RFID = query.value(3).toBool();
        settings.JeUISseznam = query.value(4).toBool();
        settings.AdrKod = query.value(5).toString().trimmed();
    }
    return settings;
}

} // namespace core::login
