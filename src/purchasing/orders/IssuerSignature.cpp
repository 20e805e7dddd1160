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
    int user = 0;
    if (!issuer.isEmpty()) {
        // Names compare case aside; the users are few, so they are read here.
        QSqlQuery users =
            m_dm.context().connection.exec(u"SELECT KODUIS, CELEJMENO FROM Uis ORDER BY KODUIS"_s);
        while (users.next() && user == 0)
            if (users.value(1).toString().trimmed().compare(issuer, Qt::CaseInsensitive) == 0)
                user = users.value(0).toInt();
    }
    core::data::TableDataset &params = m_dm.tblUisParam;
    if (params.isActive())
        params.close();
    params.setIndexName(u"byDefault"_s);
    // Code 0 is nobody's: no row, so no signature prints.
    params.setRange({user}, {user});
    params.open();
    return user != 0 && !params.isEmpty();
}

void IssuerSignature::UvolniPodpisVyst()
{
    core::data::TableDataset &params = m_dm.tblUisParam;
    if (params.isActive())
        params.close();
    params.cancelRange();
}

} // namespace purchasing::orders
