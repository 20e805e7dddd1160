#include "core/data/AllOfFilter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace core::data {

AllOfFilter::AllOfFilter(std::vector<std::shared_ptr<const FilterExpression>> parts)
    : m_parts(std::move(parts))
{
}

QString AllOfFilter::sql() const
{
    QStringList conditions;
    for (const auto &part : m_parts) {
        if (!part->sql().isEmpty())
            conditions.append(u'(' + part->sql() + u')');
    }
    return conditions.join(u" AND "_s);
}

QVariantList AllOfFilter::values() const
{
    QVariantList values;
    for (const auto &part : m_parts) {
        if (!part->sql().isEmpty())
            values.append(part->values());
    }
    return values;
}

bool AllOfFilter::matches(const Dataset &record) const
{
    for (const auto &part : m_parts) {
        if (!part->matches(record))
            return false;
    }
    return true;
}

} // namespace core::data
