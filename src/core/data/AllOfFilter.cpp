/*
 * Joins several filters into one that holds when each part holds, both as SQL with its values and
 * as a check on a record in memory.
 */
#include "core/data/AllOfFilter.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace core::data {

AllOfFilter::AllOfFilter(std::vector<std::shared_ptr<const FilterExpression>> parts)
    : m_parts(std::move(parts))
{
}

// The parentheses keep an OR inside a part together: a = 1 OR b = 2 joined with c = 3 becomes (a =
// 1 OR b = 2) AND (c = 3).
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
    // Skips the same parts as sql() and keeps their order, so the values stay matched to the
    // conditions.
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
    // Also reached with no parts at all: an empty filter matches every record.
    return true;
}

std::optional<filter::ValueAlternatives> AllOfFilter::alternatives() const
{
    // The first part that offers alternatives supplies them; its own rest and the other parts'
    // conditions form the new rest.
    for (const auto &part : m_parts) {
        std::optional<filter::ValueAlternatives> found = part->alternatives();
        if (!found)
            continue;
        QStringList conditions;
        QVariantList values;
        if (!found->rest.sql.isEmpty()) {
            conditions.append(u'(' + found->rest.sql + u')');
            values = found->rest.values;
        }
        for (const auto &other : m_parts) {
            if (other != part && !other->sql().isEmpty()) {
                conditions.append(u'(' + other->sql() + u')');
                values.append(other->values());
            }
        }
        found->rest = {conditions.join(u" AND "_s), values};
        return found;
    }
    return std::nullopt;
}

} // namespace core::data
