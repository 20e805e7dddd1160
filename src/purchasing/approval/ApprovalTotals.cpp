/*
 * Adds up the money of the orders behind a list in one of two ways. If the list's condition can be
 * expressed in SQL, the database sums it; otherwise the dataset is walked row by row and its
 * lookup fields are added.
 */
#include "purchasing/approval/ApprovalTotals.h"

#include "core/data/Field.h"
#include "core/data/TableDataset.h"
#include "core/db/Connection.h"

#include <QSqlQuery>

using namespace Qt::StringLiterals;
using core::services::Money;

namespace purchasing::approval {

std::optional<ApprovalTotals> ApprovalTotals::of(core::data::TableDataset &decisions)
{
    if (!decisions.isActive())
        return std::nullopt;
    ApprovalTotals totals;
    if (const auto shown = decisions.shownCondition()) {
        // Per row, as the column shows each row's order.
        QSqlQuery sums = decisions.connection().exec(
            u"SELECT CAST(SUM(o.KcNab) AS BIGINT), CAST(SUM(o.KcFakt) AS BIGINT) FROM (SELECT "
            u"IDobj FROM "_s
                + decisions.table().name
                + (shown->sql.isEmpty() ? QString() : u" WHERE "_s + shown->sql)
                + u") s JOIN ObjH o ON o.CisObj = s.IDobj"_s,
            shown->values);
        // The subquery keeps repeated orders: one of 100 with two approval rows adds 200. An
        // aggregate returns one row even when nothing matches.
        if (sums.next()) {
            totals.offered = Money::fromSqlValue(sums.value(0));
            totals.invoiced = Money::fromSqlValue(sums.value(1));
        }
        return totals;
    }
    // A record filter decides in memory: the orders of the rows the list holds.
    const core::data::Bookmark current = decisions.bookmark();
    // The walk moves the list's own cursor, hence the bookmark taken before and restored after.
    for (decisions.first(); !decisions.eof(); decisions.next()) {
        totals.offered += decisions[u"KcNabLookUp"_s].asMoney();
        totals.invoiced += decisions[u"KcFaktLookUp"_s].asMoney();
    }
    decisions.gotoBookmark(current);
    return totals;
}

} // namespace purchasing::approval
