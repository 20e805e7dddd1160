/*
 * Offers one membership test in two forms, as an SQL condition with its values and as an in-memory
 * check of a record.
 */
#include "machines/SubtreeMembers.h"

#include "core/data/Dataset.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace machines {

SubtreeMembers::SubtreeMembers(const core::db::Dialect &dialect, QString field, QStringList numbers)
    : m_column(dialect.identifier(field))
    , m_field(std::move(field))
    , m_numbers(std::move(numbers))
    , m_set(m_numbers.begin(), m_numbers.end())
{
}

QString SubtreeMembers::sql() const
{
    // An empty IN list is not standard SQL; this matches no row, just as matches() finds nothing
    // in an empty set.
    if (m_numbers.isEmpty())
        return u"1 = 0"_s;
    QStringList marks(m_numbers.size(), u"?"_s);
    return m_column + u" IN ("_s + marks.join(u", "_s) + u')';
}

QVariantList SubtreeMembers::values() const
{
    QVariantList values;
    values.reserve(m_numbers.size());
    // One value for each mark of sql(): three numbers go with IN (?, ?, ?).
    for (const QString &number : m_numbers)
        values.append(number);
    return values;
}

bool SubtreeMembers::matches(const core::data::Dataset &record) const
{
    return m_set.contains(record[m_field].asString());
}

} // namespace machines
