/*
 * Reloads the user box from Uis, with each item carrying its user code as data.
 */
#include "admin/users/forms/TemplateUserBox.h"

#include "core/db/Connection.h"

#include <QComboBox>
#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace admin::users {

void fillTemplateUsers(QComboBox &box, core::db::Connection &connection)
{
    box.clear();
    // Data 0 lets a caller read "no user" with the same toInt() as a real code.
    box.addItem(QString(), 0);
    QSqlQuery everyone =
        connection.exec(u"SELECT KODUIS, CELEJMENO FROM Uis ORDER BY CELEJMENO, KODUIS"_s);
    while (everyone.next())
        box.addItem(everyone.value(1).toString() + u" ("_s + everyone.value(0).toString() + u')',
                    everyone.value(0).toInt());
}

} // namespace admin::users
