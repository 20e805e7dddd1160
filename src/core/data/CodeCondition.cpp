/*
 * Two filter conditions on a code field, each giving the same test as SQL with bound values and as
 * an in-memory check of a record. The text from sql() and the list from values() must agree in
 * number and order of placeholders.
 */
#include "core/data/CodeCondition.h"

#include "core/data/Dataset.h"
#include "core/db/Dialect.h"
#include "core/filter/LikeMatcher.h"

using namespace Qt::StringLiterals;

namespace core::data {

// The column is quoted from the field name before that name is moved away, which relies on
// m_column being declared before m_field.
CodeCondition::CodeCondition(const core::db::Dialect &dialect, QString field, QVariant code)
    : m_column(dialect.identifier(field))
    , m_field(std::move(field))
    , m_code(code.toString())
{
}

QString CodeCondition::sql() const
{
    // The empty case has no placeholder, so values() must return an empty list for it.
    return m_code.isEmpty() ? u"1 = 0"_s : m_column + u" = ?"_s;
}

QVariantList CodeCondition::values() const
{
    return m_code.isEmpty() ? QVariantList{} : QVariantList{m_code};
}

bool CodeCondition::matches(const Dataset &record) const
{
    return !m_code.isEmpty()
        && record[m_field].asString().compare(m_code, Qt::CaseInsensitive) == 0;
}

CodePattern::CodePattern(const core::db::Dialect &dialect, QString field, QString pattern,
                         std::shared_ptr<const FilterExpression> also)
    : m_column(dialect.identifier(field))
    , m_field(std::move(field))
    , m_pattern(std::move(pattern))
    , m_also(std::move(also))
{
}

QString CodePattern::sql() const
{
    const QString own = m_column + u" LIKE ?"_s;
    // The brackets keep an OR inside the other condition from binding wrongly: (a = ? OR b = ?)
    // AND c LIKE ?.
    return m_also ? u'(' + m_also->sql() + u") AND "_s + own : own;
}

QVariantList CodePattern::values() const
{
    // The other condition's values come first because its placeholders stand first in sql().
    QVariantList values = m_also ? m_also->values() : QVariantList{};
    values << m_pattern;
    return values;
}

bool CodePattern::matches(const Dataset &record) const
{
    return (!m_also || m_also->matches(record))
        && core::filter::LikeMatcher::matches(record[m_field].asString(), m_pattern);
}

} // namespace core::data
