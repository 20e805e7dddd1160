/*
 * Reads the set mark with its owner from Param and Uis, then weighs that owner's newest Login row,
 * and after it the caller's answer, to tell whether the program has ended.
 */
#include "stock/closing/ClosingMarkOwner.h"

#include "core/db/Connection.h"
#include "core/db/Dialect.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace stock::closing {

std::optional<ClosingMarkOwner> ClosingMarkOwner::read(const core::db::Connection &connection)
{
    // The LEFT JOIN keeps a mark whose user has no Uis row; its name then falls back to the code.
    QSqlQuery mark = connection.exec(
        u"SELECT p.KdoUzaverka, p.DatCasUzaverka, u.CELEJMENO, u.JMENOUIS FROM Param p "
        "LEFT JOIN Uis u ON u.KODUIS = p.KdoUzaverka WHERE p.JeUzaverka = ?"_s,
        {true});
    if (!mark.next())
        return std::nullopt;
    ClosingMarkOwner owner;
    owner.kodUis = mark.value(0).toInt();
    owner.since = mark.value(1).toDateTime();
    owner.name = mark.value(2).toString().trimmed();
    if (owner.name.isEmpty())
        owner.name = mark.value(3).toString().trimmed();
    if (owner.name.isEmpty() && owner.kodUis != 0)
        owner.name = QString::number(owner.kodUis);
    return owner;
}

bool ClosingMarkOwner::programEnded(const core::db::Connection &connection,
                                    std::optional<bool> connected) const
{
    if (kodUis == 0 || !since.isValid())
        return false;
    QSqlQuery newest =
        connection.exec(u"SELECT Od, "_s + connection.dialect().identifier(u"Do"_s)
                            + u" FROM Login WHERE UIS = ? AND Od IS NOT NULL ORDER BY Od DESC"_s,
                        {kodUis});
    if (newest.next()) {
        const QDateTime loggedIn = newest.value(0).toDateTime();
        const QDateTime loggedOut = newest.value(1).toDateTime();
        // With a mark from 10:00:00, a login at 10:05 or a logout at exactly 10:00:00 proves the
        // end, while a login at 09:00 without a logout leaves the decision to connected.
        if (loggedIn > since || (loggedOut.isValid() && loggedOut >= since))
            return true;
    }
    return connected.has_value() && !*connected;
}

} // namespace stock::closing
