/*
 * States one condition in two forms that must agree: SQL text with bound values for the database,
 * and a test on a loaded record. A change to one needs the same change in the other.
 */
#include "purchasing/followup/SeriesCondition.h"

#include "core/data/Dataset.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace purchasing::followup {

SeriesCondition::SeriesCondition(const core::db::Dialect &dialect, const QList<qint64> &series)
    : m_cancelled(dialect.identifier(u"JeStorno"_s))
    , m_series(dialect.identifier(u"IDradyObj"_s))
    , m_ids(series)
    , m_set(series.begin(), series.end())
{
}

// Two series give JeStorno = ? AND IDradyObj IN (?, ?). An empty list gives a condition that is
// false for every row and avoids an empty IN ().
QString SeriesCondition::sql() const
{
    if (m_ids.isEmpty())
        return u"1 = 0"_s;
    const QStringList marks(m_ids.size(), u"?"_s);
    return u"("_s + m_cancelled + u" = ? AND "_s + m_series + u" IN ("_s + marks.join(u", "_s)
        + u"))"_s;
}

// Follows the order of the marks in sql(): false for JeStorno, then the ids. With no series there
// are no marks and so no values.
QVariantList SeriesCondition::values() const
{
    if (m_ids.isEmpty())
        return {};
    QVariantList values{false};
    for (qint64 id : m_ids)
        values.append(id);
    return values;
}

// The null test comes before the number is read, so a record without a series is not judged by a
// converted value.
bool SeriesCondition::matches(const core::data::Dataset &record) const
{
    return !record[u"JeStorno"_s].asBool() && !record[u"IDradyObj"_s].isNull()
        && m_set.contains(record[u"IDradyObj"_s].asLargeInt());
}

} // namespace purchasing::followup
