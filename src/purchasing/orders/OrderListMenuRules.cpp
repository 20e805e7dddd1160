/*
 * Works out the menu state from the current order's flags and the user's row for that order's
 * series. offer queries the database at each call, so changed rights take effect at the next one,
 * while jobOffer needs only the dataset and the installation switch.
 */
#include "purchasing/orders/OrderListMenuRules.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/ResultRows.h"

using namespace Qt::StringLiterals;

namespace purchasing::orders {

OrderListMenuRules::OrderListMenuRules(const core::db::Connection &connection, int user,
                                       bool administrator)
    : m_connection(connection)
    , m_user(user)
    , m_administrator(administrator)
{
}

OrderListMenuRules::Offer OrderListMenuRules::offer(const core::data::Dataset &orders) const
{
    Offer offer;
    offer.recalculate = m_administrator;
    // Without a current order the defaults stand: no cancelling, the template entry enabled but
    // not ticked, and recalculation as the user's role gives it.
    if (!orders.isActive() || orders.isEmpty())
        return offer;
    const auto flag = [&orders](const QString &field) { return orders[field].asBool(); };
    // The user's row among the series' users, when he has one.
    const auto rights = m_connection.select(u"SELECT JeStorno, JeUprPoSchv FROM UisRadyObj "
                                            "WHERE IDradyObj = ? AND Uzivatel = ?"_s,
                                            {orders[u"IDradyObj"_s].value(), m_user});
    const bool listed = rights->next();
    // A user without a row in the series is not restricted; the row's values are read only when it
    // exists.
    const bool mayCancel = !listed || rights->value(0).toBool();
    offer.templateEnabled = !listed || rights->value(1).toBool();
    offer.cancel =
        !flag(u"JeZamitnuto"_s) && !flag(u"JeSchvRizeni"_s) && !flag(u"JeStorno"_s) && mayCancel;
    offer.templateTicked = flag(u"JeVzor"_s);
    return offer;
}

OrderListMenuRules::JobOffer OrderListMenuRules::jobOffer(const core::data::Dataset &orders,
                                                          bool jobLinkInstallation)
{
    if (!jobLinkInstallation)
        return {};
    // A job number of blanks alone counts as no job, so the entry is shown but disabled.
    return {.shown = true,
            .enabled = orders.isActive() && !orders.isEmpty()
                && !orders[u"PCisZak"_s].asString().trimmed().isEmpty()};
}

} // namespace purchasing::orders
