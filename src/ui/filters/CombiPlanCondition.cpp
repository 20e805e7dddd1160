/*
 * Turns up to two stored selections into one filter on plan rows. sql() and values() serve the
 * database and must agree on the order of parts, machines before kinds, as the bound values are
 * matched to placeholders by position. matches() reuses the same sub-query text for a record in
 * memory, at the cost of one database query per part in use.
 */
#include "ui/filters/CombiPlanCondition.h"

#include "core/data/Dataset.h"
#include "core/db/Connection.h"
#include "core/db/Dialect.h"

using namespace Qt::StringLiterals;

namespace ui::filters {

CombiPlanCondition::CombiPlanCondition(const core::db::Connection &connection,
                                       std::shared_ptr<const core::data::FilterExpression> machines,
                                       std::shared_ptr<const core::data::FilterExpression> kinds,
                                       bool useOr)
    : m_connection(connection)
    , m_machines{std::move(machines), u"EvidCisloStroje"_s, u"Stroje"_s, u"EvidCislo"_s}
    , m_kinds{std::move(kinds), u"DruhUdrzby"_s, u"StupneUdrzby"_s, u"Nazev"_s}
    , m_useOr(useOr)
{
}

// Expects a part with a filter. The left side is a quoted column for sql() and a placeholder for
// matches(). The filter's text ends up inside the parentheses of the sub-query, so an OR in it
// cannot reach the conditions outside.
QString CombiPlanCondition::partSql(const Part &part, const QString &left) const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    return left + u" IN (SELECT "_s + dialect.identifier(part.keyField) + u" FROM "_s
        + dialect.identifier(part.table) + u" WHERE "_s + part.filter->sql() + u')';
}

QString CombiPlanCondition::sql() const
{
    const core::db::Dialect &dialect = m_connection.dialect();
    QStringList parts;
    for (const Part *part : {&m_machines, &m_kinds})
        if (part->filter)
            parts.append(u'(' + partSql(*part, dialect.identifier(part->planField)) + u')');
    return parts.join(m_useOr ? u" OR "_s : u" AND "_s);
}

QVariantList CombiPlanCondition::values() const
{
    QVariantList values;
    for (const Part *part : {&m_machines, &m_kinds})
        if (part->filter)
            values += part->filter->values();
    return values;
}

bool CombiPlanCondition::matches(const core::data::Dataset &record) const
{
    const auto passes = [&](const Part &part) {
        // A null key fails the part, just as NULL IN (…) is not true in SQL.
        const QVariant key = record[part.planField].value();
        if (key.isNull())
            return false;
        const QString sql = u"SELECT COUNT(*) FROM (SELECT 1 AS x WHERE "_s + partSql(part, u"?"_s)
            + u") AS t"_s;
        // The key is bound first because its placeholder stands left of IN, ahead of those in the
        // filter. The count is 1 or 0.
        return m_connection.scalar(sql, QVariantList{key} + part.filter->values()).toInt() > 0;
    };
    // Start values are the neutral ones for OR and AND, so an unused part does not affect the
    // result.
    bool any = false;
    bool all = true;
    for (const Part *part : {&m_machines, &m_kinds})
        if (part->filter) {
            const bool ok = passes(*part);
            any = any || ok;
            all = all && ok;
        }
    return m_useOr ? any : all;
}

} // namespace ui::filters
