/*
 * Finds a group in two steps: the statement fetches the codes equal apart from letter case, and
 * the loop accepts only an exact match.
 */
#include "stock/catalogue/MaterialGroups.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::catalogue {

bool groupExists(core::db::Connection &connection, const QString &code)
{
    if (code.isEmpty())
        return false;
    QSqlQuery found = connection.exec(
        u"SELECT Skupina FROM CisSkupMat WHERE UPPER(Skupina) = UPPER(?)"_s, {code});
    while (found.next())
        if (found.value(0).toString() == code)
            return true;
    return false;
}

} // namespace stock::catalogue
