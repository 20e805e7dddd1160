/*
 * Applies a confirmed dialog's result to a dataset, or tests one record against it. The two target
 * factories return closures that hold the dataset by reference, so the list must outlive its
 * target. All three routes build their options through withSyntax, because the SQL choice travels
 * beside the options in the result, not inside them.
 */
#include "ui/filters/ListFilter.h"

#include "core/app/Prompt.h"
#include "core/data/Dataset.h"
#include "core/data/DatasetFilter.h"
#include "core/filter/FilterError.h"

using namespace Qt::StringLiterals;

namespace ui::filters {

namespace {

core::data::FilterOptions withSyntax(const FilterResult &result)
{
    core::data::FilterOptions options = result.FilterOptions;
    options.sqlWhere = result.SQL;
    return options;
}

} // namespace

ListFilter::Target ListFilter::dataset(core::data::Dataset &list, core::Prompt &prompt)
{
    return [&list, &prompt](const FilterResult &result) {
        const QString text = list.filterText();
        const core::data::FilterOptions options = list.filterOptions();
        const bool filtered = list.isFiltered();
        try {
            // Filtering goes off first, so the list is never filtered by the new options together
            // with the old text.
            list.setFiltered(false);
            list.setFilterOptions(withSyntax(result));
            list.setFilterText(result.Filter);
            list.setFiltered(result.Filtered);
            return true;
        } catch (const core::filter::FilterError &error) {
            prompt.message(tr("Filtr nelze použít:") + u"\r\n"_s + error.userText(),
                           core::Prompt::Icon::Warning);
            // Puts back the three saved values in the same order; a list that held a text but was
            // not filtered ends unfiltered again.
            list.setFiltered(false);
            list.setFilterOptions(options);
            list.setFilterText(text);
            list.setFiltered(filtered);
            return false;
        }
    };
}

ListFilter::Target ListFilter::recordFilter(core::data::Dataset &list,
                                            std::function<void(const QString &)> onFilterRec)
{
    return [&list, onFilterRec = std::move(onFilterRec)](const FilterResult &result) {
        // The options go in before the service is called, since the service receives only the
        // text.
        list.setFilterOptions(withSyntax(result));
        onFilterRec(result.Filter);
        list.setFiltered(result.Filtered);
        return true;
    };
}

bool ListFilter::matches(const FilterResult &result, const core::data::Dataset &record,
                         const core::db::Dialect &dialect, const core::Clock &clock)
{
    // A result that is not filtered, or whose text is only spaces, passes any record without a
    // filter being compiled.
    if (!result.Filtered || result.Filter.trimmed().isEmpty())
        return true;
    return core::data::DatasetFilter(result.Filter, record, withSyntax(result), dialect, clock)
        .matches(record);
}

} // namespace ui::filters
