/*
 * Queries tblParamSklad and copies columns of its first row into a StockParams value. Nothing is
 * cached here, so each call runs a query and a caller that needs fresh settings simply calls
 * again.
 */
#include "handheld/stock/StockParams.h"

#include "handheld/remote/RemoteDatabase.h"

using namespace Qt::StringLiterals;

namespace handheld::stock {

StockParams StockParams::read(remote::RemoteDatabase &database)
{
    const remote::RemoteRows rows = database.query(u"tblParamSklad"_s);
    StockParams p;
    // An answer without rows is no error: the caller gets the struct's defaults, with the flags
    // off and cisSkladDokl at 1.
    if (rows.isEmpty())
        return p;
    const auto v = [&rows](const QString &field) { return rows.value(0, field); };
    p.adrKod = v(u"AdrKod"_s).toString();
    p.jeInventura = v(u"JeInventura"_s).toBool();
    p.jeInventuraSK = v(u"JeInventuraSK"_s).toBool();
    p.jeUzaverka = v(u"JeUzaverka"_s).toBool();
    p.sledSkladLokace = v(u"SledSkladLokace"_s).toBool();
    p.cisSkladDokl = v(u"CisSkladDokl"_s).toLongLong();
    p.jeFIFO = v(u"JeFIFO"_s).toBool();
    p.povolMinusStav = v(u"PovolMinusStav"_s).toBool();
    p.podlimitMail = v(u"PodlimitMail"_s).toInt();
    p.podlimitMails = v(u"PodlimitMails"_s).toString();
    p.jeUcoSkl = v(u"JeUcoSkl"_s).toBool();
    p.aktUcoSklDokl = v(u"AktUcoSklDokl"_s).toString();
    p.implDruhPohybu = v(u"ImplDruhPohybu"_s).toString();
    return p;
}

} // namespace handheld::stock
