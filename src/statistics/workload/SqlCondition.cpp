/*
 * Builds SQL fragments that carry their bound values with them, so a caller can append a condition
 * to a query and pass the values along. An empty fragment means no restriction and drops out when
 * conditions are combined.
 */
#include "statistics/workload/SqlCondition.h"

#include "core/data/Dataset.h"

using namespace Qt::StringLiterals;

namespace statistics::workload {

QString SqlCondition::andClause() const
{
    return sql.isEmpty() ? QString() : u" AND ("_s + sql + u')';
}

SqlCondition SqlCondition::operator&&(const SqlCondition &other) const
{
    if (isEmpty())
        return other;
    if (other.isEmpty())
        return *this;
    // The values are joined in the order of the texts because each "?" takes its value by
    // position. The parentheses keep an OR inside either side from reaching across the AND.
    return {u'(' + sql + u") AND ("_s + other.sql + u')', values + other.values};
}

SqlCondition SqlCondition::ofFilter(const core::data::Dataset &source)
{
    if (!source.isFiltered() || source.filterText().trimmed().isEmpty() || !source.filterCompiler())
        return {};
    const auto filter =
        source.filterCompiler()(source.filterText(), source, source.filterOptions());
    return {filter->sql(), filter->values()};
}

SqlCondition SqlCondition::machineRights(int userCode, bool administrator,
                                         const QString &machineColumn)
{
    if (administrator)
        return {};
    return {u"EXISTS (SELECT 1 FROM StrojeRights r WHERE r.KODUIS = ? AND r.EvidCisloStroje = "_s
                + machineColumn + u')',
            {userCode}};
}

} // namespace statistics::workload
