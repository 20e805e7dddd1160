#include "failures/resolve/OrderClosing.h"

#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace failures::resolve {

bool OrderClosing::UzavritObjednavkuHlaseni(core::db::Connection &connection, int porHlas,
                                            const QDateTime &kdyVyr, const QString &kdoKon)
{
    QSqlQuery order = connection.exec(
        u"SELECT CisObj, JeKon FROM ObjH WHERE PorHlas = ? ORDER BY CisObj"_s, {porHlas});
    if (!order.next() || order.value(1).toBool())
        return false;
    const QVariant cisObj = order.value(0);
    order.finish();
    // What the open rows still await, per material, in one statement.
    connection.exec(u"UPDATE MatCis SET ObjMnoz = COALESCE(ObjMnoz, 0) - ("
                    u"SELECT SUM(CASE WHEN R.Mnozstvi - COALESCE(R.MnozPrij, 0) > 0 "
                    u"THEN R.Mnozstvi - COALESCE(R.MnozPrij, 0) ELSE 0 END) "
                    u"FROM ObjR R WHERE R.CisObj = ? AND R.KodMat = MatCis.KodMat "
                    u"AND (R.JeKon IS NULL OR R.JeKon = ?)) "
                    u"WHERE KodMat IN (SELECT KodMat FROM ObjR WHERE CisObj = ? "
                    u"AND (JeKon IS NULL OR JeKon = ?) AND Mnozstvi - COALESCE(MnozPrij, 0) > 0)"_s,
                    {cisObj, false, cisObj, false});
    connection.exec(u"UPDATE ObjR SET JeKon = ? WHERE CisObj = ?"_s, {true, cisObj});
    connection.exec(u"UPDATE ObjH SET JeKon = ?, DatKon = ?, KdoKon = ? WHERE CisObj = ?"_s,
                    {true, kdyVyr, kdoKon, cisObj});
    return true;
}

} // namespace failures::resolve
