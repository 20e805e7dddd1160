/*
 * Leads a filter text through parsing, checking and the backend limits, and joins finished filters
 * into one.
 */
#include "core/filter/Filter.h"

#include "core/filter/BackendLimits.h"
#include "core/filter/Checker.h"
#include "core/filter/Parser.h"

namespace core::filter {

Filter Filter::parse(const QString &text, const FieldCatalogue &fields, FilterOptions options)
{
    const ConditionPtr parsed = Parser::parse(text);
    if (!parsed)
        return {};
    ConditionPtr checked = Checker(fields, options).check(*parsed);
    // Has to follow the checker, as it needs resolved fields and typed literals.
    BackendLimits::check(*checked);
    return Filter(std::move(checked));
}

Filter Filter::allOf(const std::vector<Filter> &parts)
{
    std::vector<ConditionPtr> children;
    for (const Filter &part : parts)
        if (!part.isEmpty())
            children.push_back(part.root());
    if (children.empty())
        return {};
    // A single part is shared as it is, because an And node holds two or more children.
    if (children.size() == 1)
        return Filter(children.front());
    auto node = std::make_shared<Condition>();
    node->kind = Condition::Kind::And;
    node->children = std::move(children);
    return Filter(std::move(node));
}

} // namespace core::filter
