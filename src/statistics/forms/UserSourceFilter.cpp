/*
 * Builds SQL conditions with their bound values for the statistics queries, either from a filter
 * text and the logged user's rights or from the filter a list holds. Both functions compile
 * through the dataset's own filter compiler and return the SQL together with its values, which
 * must stay paired. An empty result means no restriction, so a rights filter that fails to compile
 * has to yield a condition that is never true instead.
 */
#include "statistics/forms/UserSourceFilter.h"

#include "core/data/Dataset.h"
#include "core/data/FilterExpression.h"
#include "core/filter/FilterError.h"
#include "shell/RightsBoundFilter.h"
#include "shell/Shell.h"

using namespace Qt::StringLiterals;

namespace statistics {

planfulfilment::SourceFilter userSourceFilter(shell::Shell &shell,
                                              const core::data::Dataset &source,
                                              const QString &text, RightsOf rights)
{
    const shell::UserFilterRights &user = shell.filters.user();
    const bool restricted = user.strojeRights; // machines, reports, maintenance and plan
    // Any value other than Maintenance and Plan, which today means Reports, takes the general
    // Filtr text.
    const QString rightsText = rights == RightsOf::Maintenance ? user.FiltrUdr
        : rights == RightsOf::Plan                             ? user.FiltrPlan
                                                               : user.Filtr;
    core::data::FilterCompiler compiler = source.filterCompiler();
    core::data::FilterOptions options;
    options.caseInsensitive = true;
    QString compiled = text.trimmed();
    // Rights apply to a user who is no administrator, has the restriction switched on and has a
    // rights text that is not blank. Otherwise the text alone decides.
    if (!user.administrator && restricted && !rightsText.trimmed().isEmpty()) {
        if (compiled.isEmpty()) {
            // With no text of its own to narrow, the rights filter becomes the whole filter.
            compiled = rightsText;
        } else {
            // The text stays as it is and the compiler is wrapped instead, so the rights are added
            // when the text is compiled below.
            compiler = shell::RightsBoundFilter::compiler(compiler, {rightsText});
        }
        // A trial run whose result is dropped: it separates an unreadable rights filter, answered
        // here with a condition no row meets, from an unreadable text, whose FilterError leaves
        // the function from the compile below.
        try {
            compiler(rightsText, source, options);
        } catch (const core::filter::FilterError &) {
            return {u"1 = 0"_s, {}};
        }
    }
    if (compiled.isEmpty())
        return {};
    const auto expression = compiler(compiled, source, options);
    if (!expression)
        return {};
    return {expression->sql(), expression->values()};
}

planfulfilment::SourceFilter listSourceFilter(const core::data::Dataset &list)
{
    // The compiler is needed to turn the filter text into SQL, so a list without one yields no
    // condition, like a list that is not filtered.
    if (!list.isFiltered() || !list.filterCompiler())
        return {};
    // The list's compiler binds what it adds (the user's rights) itself.
    std::vector<planfulfilment::SourceFilter> parts;
    if (const auto expression =
            list.filterCompiler()(list.filterText(), list, list.filterOptions()))
        parts.push_back({expression->sql(), expression->values()});
    // Conditions set on the list beside its filter text narrow the result as well; those that are
    // null are left out, and allOf joins the rest.
    for (const auto &condition : {list.addedFilter(), list.requiredCondition()})
        if (condition)
            parts.push_back({condition->sql(), condition->values()});
    return planfulfilment::SourceFilter::allOf(parts);
}

} // namespace statistics
