/*
 * Sums four amounts over the orders the list shows and formats a sum as Czech crowns. When the
 * list's condition can be had as SQL, the database sums in one statement; otherwise the rows are
 * walked and added up in memory. Both ways count an order under either invoiced or notInvoiced.
 */
#include "purchasing/orders/InvoicingTotals.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QLocale>
#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::orders {

InvoicingTotals InvoicingTotals::of(core::data::TableDataset &orders)
{
    InvoicingTotals totals;
    if (!orders.isActive())
        return totals;
    if (const auto shown = orders.shownCondition()) {
        // The two trues bind the JeFakt placeholders, which stand before those of the WHERE, so
        // the condition's values must follow them. An order with a null JeFakt fails the
        // comparison and counts as not invoiced.
        QVariantList values{true, true};
        values.append(shown->values);
        QSqlQuery sums = orders.connection().exec(
            u"SELECT CAST(SUM(CASE WHEN JeFakt = ? THEN SchvalenoKc ELSE 0 END) AS BIGINT), "
            u"CAST(SUM(CASE WHEN JeFakt = ? THEN 0 ELSE SchvalenoKc END) AS BIGINT), "
            u"CAST(SUM(KcNab) AS BIGINT), CAST(SUM(KcFakt) AS BIGINT) FROM "_s
                + orders.table().name
                + (shown->sql.isEmpty() ? QString() : u" WHERE "_s + shown->sql),
            values);
        if (sums.next()) {
            totals.invoiced = Money::fromSqlValue(sums.value(0));
            totals.notInvoiced = Money::fromSqlValue(sums.value(1));
            totals.offered = Money::fromSqlValue(sums.value(2));
            totals.invoicedAmount = Money::fromSqlValue(sums.value(3));
        }
        return totals;
    }
    // A record filter decides in memory: the rows the list holds.
    const core::data::Bookmark current = orders.bookmark();
    // The walk moves the list's own cursor, hence the bookmark taken before it.
    for (orders.first(); !orders.eof(); orders.next()) {
        (orders[u"JeFakt"_s].asBool() ? totals.invoiced : totals.notInvoiced) +=
            orders[u"SchvalenoKc"_s].asMoney();
        totals.offered += orders[u"KcNab"_s].asMoney();
        totals.invoicedAmount += orders[u"KcFakt"_s].asMoney();
    }
    orders.gotoBookmark(current);
    return totals;
}

QString InvoicingTotals::text(Money sum)
{
    // The double serves display alone: 1234.5 prints as 1 234,50 Kč.
    const double shown = sum.hundredths().toString().toDouble();
    return QLocale(QLocale::Czech).toString(shown, 'f', 2) + u" Kč"_s;
}

} // namespace purchasing::orders
