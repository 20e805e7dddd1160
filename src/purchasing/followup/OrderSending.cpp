/*
 * Hooks the sending of an order into the dataset's own events. Changing JeOdeslano fills in date
 * and name, the post asks for confirmation and marks the linked request, and the end of the post
 * reports that marking. The text of the report waits in m_requestMarked between the two post
 * events.
 */
#include "purchasing/followup/OrderSending.h"

#include "core/app/Clock.h"
#include "core/app/Prompt.h"
#include "core/data/DisplayFormat.h"
#include "core/data/PostScope.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QLocale>

using namespace Qt::StringLiterals;

namespace purchasing::followup {

// The handlers capture `this` and are not detached here, so the object must live as long as
// `orders` can still raise these events.
OrderSending::OrderSending(core::data::TableDataset &orders, core::data::PostScope &scope,
                           core::Prompt &prompt, const core::Clock &clock, QString fullName)
    : m_orders(orders)
    , m_scope(scope)
    , m_prompt(prompt)
    , m_clock(clock)
    , m_fullName(std::move(fullName))
{
    // Only setting the flag stamps the record. When beforePost sets it back to false, this handler
    // returns at once and writes no new date or name.
    orders[u"JeOdeslano"_s].onChange += [this](core::data::Field &sent) {
        if (!sent.asBool())
            return;
        m_orders[u"DatOdesl"_s] = QDateTime(m_clock.today(), QTime(0, 0));
        m_orders[u"KdoOdesl"_s] = m_fullName;
    };
    orders.events.beforePost += [this](core::data::Dataset &d) { beforePost(d); };
    orders.events.afterPost += [this](core::data::Dataset &) {
        if (m_requestMarked.isEmpty())
            return;
        // The text is taken out before the message is shown, so it is told once and a later post
        // of another order finds it empty.
        const QString text = std::exchange(m_requestMarked, {});
        m_prompt.message(text, core::Prompt::Icon::Information);
    };
}

void OrderSending::beforePost(core::data::Dataset &orders)
{
    // Drops a text left by an earlier post that filled it but never reached afterPost; it would
    // otherwise be reported for the wrong order.
    m_requestMarked.clear();
    if (!orders[u"JeOdeslano"_s].asBool())
        return;
    if (orders[u"DatOdesl"_s].isNull()) {
        m_prompt.warning(tr("Není vyplněno datum odeslání. Nelze uložit!"));
        orders[u"JeOdeslano"_s] = false;
        return;
    }
    // A refusal takes back the tick, the date and the name together, so no half-filled send data
    // stays in the record. The request is not touched.
    if (!m_prompt.confirm(tr("Opravdu je odeslaná obj. č.") + orders[u"PCisObj"_s].asString()
                          + u" ?"_s)) {
        orders[u"JeOdeslano"_s] = false;
        orders[u"DatOdesl"_s].clear();
        orders[u"KdoOdesl"_s].clear();
        return;
    }
    // Only a positive CisPozad counts as a link to a request. The marking runs through the save
    // scope, not directly, to belong to the order's save.
    if (orders[u"CisPozad"_s].asLargeInt() > 0)
        m_scope.run([this, &orders] { markRequest(orders); });
}

void OrderSending::markRequest(core::data::Dataset &orders)
{
    const core::db::Connection &connection = m_orders.connection();
    const QVariant request = orders[u"CisPozad"_s].value();
    // A request that is gone is passed over; the order is still stored.
    if (connection.scalar(u"SELECT CisPozad FROM PozadH WHERE CisPozad = ?"_s, {request}).isNull())
        return;
    const QVariant date = orders[u"DatOdesl"_s].value();
    // Header and rows of the request get the same flag and the order's own send date, not the
    // current time.
    for (const QString &table : {u"PozadH"_s, u"PozadR"_s})
        connection.exec(u"UPDATE "_s + table
                            + u" SET Objednano = ?, ObjednanoDate = ? WHERE CisPozad = ?"_s,
                        {true, date, request});
    m_requestMarked = tr("Změna \"Objednáno\" v hlavičce požadavku č.") + request.toString()
        + u" - "_s + core::data::formatDate(orders[u"DatOdesl"_s].asDate());
}

} // namespace purchasing::followup
