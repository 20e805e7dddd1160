/*
 * Copies a material's planned price into the order row being edited. apply checks the
 * installation, the row's state and the order's type before it queries MatCis, and returns false
 * without touching the row as soon as one of them rules the price out.
 */
#include "purchasing/orders/RowPlannedPrice.h"

#include "core/data/DataModules.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/Installation.h"
#include "core/services/Money.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

// Orders of this type keep the supplier's price in the stock-release installation.
const QString ownPriceType = u"002"_s;

} // namespace

RowPlannedPrice::RowPlannedPrice(core::modules::TDMobj &dm)
    : m_dm(dm)
{
}

bool RowPlannedPrice::apply()
{
    core::modules::TDM &main = m_dm.modules().get<core::modules::TDM>();
    const bool stockRelease = isInstallation(main, Installation::StockRelease);
    if (!stockRelease && !isInstallation(main, Installation::CloseMail))
        return false;
    core::data::TableDataset &row = m_dm.fftObjR;
    // The price goes into an edit already under way; apply neither starts one nor posts it.
    if (!row.isEditing())
        return false;
    // Only the stock-release installation looks at the type; with CloseMail alone, an order of
    // type "002" takes the planned price too.
    if (stockRelease && m_dm.fftObjH[u"TypObj"_s].asString().trimmed() == ownPriceType)
        return false;
    QSqlQuery material = m_dm.context().connection.exec(
        u"SELECT CenaPlan FROM MatCis WHERE KodMat = ?"_s, {row[u"KodMat"_s].asString()});
    if (!material.next())
        return false;
    const core::services::Money planned = core::services::Money::fromSqlValue(material.value(0));
    // A planned price of 0 or less leaves the offered price as it was, while 12.50 replaces it.
    if (planned <= core::services::Money())
        return false;
    row[u"NabCenaKc"_s].setValue(planned);
    return true;
}

} // namespace purchasing::orders
