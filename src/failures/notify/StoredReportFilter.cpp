/*
 * Loads one stored filter from the database and turns its row into the filter result that the list
 * filters use.
 */
#include "failures/notify/StoredReportFilter.h"

#include "core/db/Connection.h"

#include <QSqlQuery>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace failures::notify {

std::optional<StoredReportFilter> StoredReportFilter::find(const core::db::Connection &connection,
                                                           int cis)
{
    QSqlQuery query = connection.exec(
        u"SELECT Filter, CaseInsensitive, NoPartialCompare, JePokroc, SqlWhere FROM UISFiltr WHERE Cis = ?"_s,
        {cis});
    if (!query.next())
        return std::nullopt;
    StoredReportFilter stored;
    stored.Cis = cis;
    stored.filter.Filter = query.value(0).toString();
    stored.filter.FilterOptions.caseInsensitive = query.value(1).toBool();
    stored.filter.FilterOptions.noPartialCompare = query.value(2).toBool();
    // Both flags must be set for the filter to count as SQL: JePokroc 1 with SqlWhere 0 gives
    // false.
    stored.filter.SQL = query.value(3).toBool() && query.value(4).toBool();
    // Marks the filter as switched on, whatever its text is.
    stored.filter.Filtered = true;
    return stored;
}

} // namespace failures::notify
