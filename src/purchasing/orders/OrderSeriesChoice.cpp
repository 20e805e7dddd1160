/*
 * Offers the user's order series and applies the one taken to the shared order context and the
 * order views. Both ways of taking, one series or all for viewing, first make sure the list is
 * open and not empty, then set the state of the series buttons and pass a filter and a mode to
 * showOrders().
 */
#include "purchasing/orders/OrderSeriesChoice.h"

#include "core/app/Prompt.h"
#include "core/data/DataModules.h"
#include "core/db/Connection.h"
#include "core/modules/TDM.h"
#include "core/modules/TDMobj.h"
#include "purchasing/orders/Installation.h"
#include "purchasing/orders/OrderContext.h"
#include "purchasing/orders/SeriesBudget.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;

namespace purchasing::orders {

namespace {

// Closed and opened again only when the mode changes: the views keep their
// place otherwise.
void switchReadOnly(core::data::Dataset &view, bool readOnly)
{
    if (view.isReadOnly() == readOnly)
        return;
    // A view that was closed stays closed and only takes the new mode.
    const bool active = view.isActive();
    if (active)
        view.close();
    view.setReadOnly(readOnly);
    if (active)
        view.open();
}

} // namespace

OrderSeriesChoice::OrderSeriesChoice(core::modules::TDMobj &dm, OrderContext &orders,
                                     core::Prompt &prompt, int user, bool readOnlyUser)
    : m_dm(dm)
    , m_orders(orders)
    , m_prompt(prompt)
    , m_user(user)
    , m_readOnlyUser(readOnlyUser)
    , m_series(dm.context().connection, u"tblRadyObj"_s)
{
    // A missing inactive flag counts as active.
    QString sql = u"SELECT ID, Nazev, Stredisko, Vzorec FROM RadyObj "
                  u"WHERE (JeNeaktivni IS NULL OR NOT JeNeaktivni) AND ID IN "
                  u"(SELECT IDradyObj FROM UisRadyObj WHERE Uzivatel = ?)"_s;
    // The values are bound by position, so each condition added below must append its own in the
    // same order.
    QVariantList params{m_user};
    if (const auto &range = orders.offeredRange) {
        sql += u" AND Stredisko = ?"_s;
        params.append(range->costCentre);
        if (range->amount) {
            // Both bounds are inclusive: an amount of 5000 fits a series from 5000 to 10000. A
            // series with a NULL bound drops out, as a comparison with NULL is not true.
            sql += u" AND MinKc <= ? AND MaxKc >= ?"_s;
            params.append(range->amount->toSqlValue());
            params.append(range->amount->toSqlValue());
        }
    }
    m_series.setSql(sql + u" ORDER BY ID"_s);
    m_series.setParams(params);
    m_series.setReadOnly(true);
}

void OrderSeriesChoice::open()
{
    m_series.isActive() ? m_series.refresh() : m_series.open();
}

bool OrderSeriesChoice::isEmpty()
{
    if (!m_series.isActive())
        m_series.open();
    return m_series.isEmpty();
}

bool OrderSeriesChoice::take()
{
    if (isEmpty())
        return false;
    const int series = m_series[u"ID"_s].asInt();
    // Read anew, because the rights row may have gone since the list was opened.
    QSqlQuery row = m_dm.context().connection.exec(
        u"SELECT JeVyst FROM UisRadyObj WHERE IDradyObj = ? AND Uzivatel = ?"_s, {series, m_user});
    if (!row.next()) {
        m_prompt.message(tr("Uživatel nenalezen!"));
        return false;
    }
    const bool issues = !m_readOnlyUser && row.value(0).toBool();
    m_orders.seriesButtons =
        issues ? OrderContext::SeriesButtons::Enabled : OrderContext::SeriesButtons::Disabled;
    m_orders.setSeries(series, m_series[u"Stredisko"_s].asString());
    showOrders(seriesFilter(series), !issues);
    m_caption = SeriesBudget(m_dm).caption(series, m_dm.context().now().date());
    // Without a budget text the context keeps the caption it had.
    if (!m_caption.isEmpty())
        m_orders.caption = m_caption;
    // Reset first, so that the partner of a series taken earlier does not linger.
    m_orders.PartnerRadyObj = 0;
    if (isInstallation(m_dm.modules().get<core::modules::TDM>(), Installation::InvoiceAmount))
        m_orders.PartnerRadyObj = defaultPartner(m_series[u"Vzorec"_s].asString());
    return true;
}

bool OrderSeriesChoice::takeSeries(int series)
{
    // The order matters: isEmpty() opens the list that locate() searches, and take() works on the
    // row found.
    return !isEmpty() && m_series.locate(u"ID"_s, {series}) && take();
}

bool OrderSeriesChoice::takeAllForViewing()
{
    if (isEmpty())
        return false;
    QList<int> listed;
    // Neither the inactive flag nor the offered cost centre and amount narrows this list.
    QSqlQuery rows = m_dm.context().connection.exec(
        u"SELECT ID FROM RadyObj WHERE ID IN "
        u"(SELECT IDradyObj FROM UisRadyObj WHERE Uzivatel = ?) ORDER BY ID"_s,
        {m_user});
    while (rows.next())
        listed.append(rows.value(0).toInt());
    m_orders.seriesButtons = OrderContext::SeriesButtons::Hidden;
    showOrders(allSeriesFilter(listed), true);
    m_caption.clear();
    return true;
}

QString OrderSeriesChoice::seriesFilter(int series)
{
    return u"IDradyObj="_s + QString::number(series) + u" OR IDradyObj IS NULL"_s;
}

QString OrderSeriesChoice::allSeriesFilter(const QList<int> &series)
{
    QStringList terms;
    for (const int id : series)
        terms.append(u"IDradyObj="_s + QString::number(id));
    // Unlike seriesFilter(), this has no term for orders without a series.
    return terms.join(u" OR "_s);
}

int OrderSeriesChoice::defaultPartner(const QString &formula)
{
    if (!formula.contains(u"ObjP"_s) || !formula.startsWith(u"ObjP"_s))
        return 0;
    const qsizetype slash = formula.indexOf(u'/');
    if (slash < 0)
        return 0;
    bool number = false;
    // "ObjP125/24" has its slash at 7, so the three characters from 4 give 125. "ObjP/24" leaves
    // an empty part and gives 0, as does a negative number.
    const int partner = formula.mid(4, slash - 4).toInt(&number);
    return number && partner > 0 ? partner : 0;
}

void OrderSeriesChoice::showOrders(const QString &filter, bool readOnly)
{
    // The mode comes first, as changing it may reopen the views; the filter is then set on the
    // header view as it will stay.
    for (core::data::Dataset *view : {static_cast<core::data::Dataset *>(&m_dm.fftObjH),
                                      static_cast<core::data::Dataset *>(&m_dm.fftObjR)})
        switchReadOnly(*view, readOnly);
    m_orders.FiltrRadyObj = filter;
    m_dm.fftObjH.setFilterOptions({});
    m_dm.fftObjH.setFilterText(filter);
    // Switched on last, so a view not filtered before never runs with an older text.
    m_dm.fftObjH.setFiltered(true);
}

} // namespace purchasing::orders
