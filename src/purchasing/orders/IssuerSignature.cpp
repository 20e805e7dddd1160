/*
 * Finds the user whose full name is the order's issuer and sets the user-parameter view to that
 * user's row for printing. PripravPodpisVyst leaves the view open and ranged, so UvolniPodpisVyst
 * belongs after the print. pictureOf fetches the picture by a direct query and leaves the view
 * alone.
 */
#include "purchasing/orders/IssuerSignature.h"

#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDMobj.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

IssuerSignature::IssuerSignature(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

bool IssuerSignature::PripravPodpisVyst()
{
    core::data::TableDataset &order = m_dm.fftObjH;
    const QString issuer =
        order.isActive() && !order.isEmpty() ? order[u"KdoVyst"_s].asString().trimmed() : QString();
    const int user = userOf(m_dm.context().connection, issuer);
    core::data::TableDataset &params = m_dm.tblUisParam;
    // The view may still be open on an earlier issuer; it is closed before index and range change,
    // and the open below reads the new range.
    if (params.isActive())
        params.close();
    params.setIndexName(u"byDefault"_s);
    // Code 0 is nobody's: no row, so no signature prints.
    params.setRange({user}, {user});
    params.open();
    // Also false for a known user without a parameter row.
    return user != 0 && !params.isEmpty();
}

void IssuerSignature::UvolniPodpisVyst()
{
    core::data::TableDataset &params = m_dm.tblUisParam;
    if (params.isActive())
        params.close();
    params.cancelRange();
}

int IssuerSignature::userOf(const core::db::Connection &connection, const QString &issuer)
{
    const QString name = issuer.trimmed();
    if (name.isEmpty())
        return 0;
    // Names compare case aside; the users are few, so they are read here.
    QSqlQuery users = connection.exec(u"SELECT KODUIS, CELEJMENO FROM Uis ORDER BY KODUIS"_s);
    // When several users share the name, the lowest KODUIS wins through the ORDER BY.
    while (users.next())
        if (users.value(1).toString().trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return users.value(0).toInt();
    return 0;
}

QByteArray IssuerSignature::pictureOf(const core::db::Connection &connection, const QString &issuer)
{
    const int user = userOf(connection, issuer);
    if (user == 0)
        return {};
    return connection.scalar(u"SELECT Podpis FROM UisParam WHERE KodUIS = ?"_s, {user})
        .toByteArray();
}

} // namespace purchasing::orders
