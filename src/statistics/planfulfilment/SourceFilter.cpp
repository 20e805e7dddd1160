/*
 * Builds SQL conditions whose text and bound values travel together, and turns backend values into
 * dates and day counts. The "?" marks are positional, so allOf appends the values in the same
 * order as the bracketed texts.
 */
#include "statistics/planfulfilment/SourceFilter.h"

#include "core/db/IsoDateText.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace statistics::planfulfilment {

SourceFilter SourceFilter::allOf(const std::vector<SourceFilter> &parts)
{
    SourceFilter all;
    for (const SourceFilter &part : parts) {
        if (part.isEmpty())
            continue;
        if (!all.sql.isEmpty())
            all.sql += u" AND "_s;
        all.sql += u'(' + part.sql + u')';
        all.values += part.values;
    }
    return all;
}

SourceFilter SourceFilter::equal(const QString &column, const QVariant &value)
{
    return {column + u" = ?"_s, {value}};
}

QString SourceFilter::andClause() const
{
    return isEmpty() ? QString() : u" AND ("_s + sql + u')';
}

QDateTime dayZero()
{
    return QDateTime(QDate(1899, 12, 30), QTime(0, 0));
}

int daysBetween(const QDateTime &from, const QDateTime &to)
{
    if (!from.isValid() || !to.isValid())
        return 0;
    // Rounding absorbs clock changes: two local midnights 23 hours apart give 0.96 and so 1 day.
    // Exact halves go to the even number: 36 hours (1.5) give 2, and 60 hours (2.5) give 2 as
    // well.
    const double days = double(from.msecsTo(to)) / 86'400'000.0;
    return int(std::nearbyint(days)); // the default rounding: halves to even
}

QDateTime dateTimeOf(const QVariant &value)
{
    if (value.isNull())
        return {};
    if (value.typeId() == QMetaType::QString)
        return core::db::isoDateTime(QStringView(value.toString()));
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    return value.toDateTime();
}

} // namespace statistics::planfulfilment
