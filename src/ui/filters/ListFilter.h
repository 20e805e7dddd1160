#pragma once

#include "core/data/FilterExpression.h"

#include <QCoreApplication>
#include <QString>

#include <functional>

namespace core {
class Clock;
class Prompt;
} // namespace core
namespace core::db {
class Dialect;
}
namespace core::data {
class Dataset;
}

namespace ui::filters {

// What a confirmed filter dialog hands to its list.
struct FilterResult
{
    QString Filter;
    core::data::FilterOptions FilterOptions;
    bool Filtered = false;
    bool SQL = false;
};

// How a dialog's result reaches a list: the list's dataset takes the options
// and the text and is filtered. A list whose rows the user's rights limit
// goes through its record-filter service, which joins the text to the rights
// filter as compiled conditions, so no dialog text can widen the rights.
class ListFilter
{
    Q_DECLARE_TR_FUNCTIONS(ui::forms::TFilterDlg)

public:
    // True when the list took the filter.
    using Target = std::function<bool(const FilterResult &)>;

    // A list without rights: a text the list cannot compile is shown and
    // the list keeps its previous filter.
    static Target dataset(core::data::Dataset &list, core::Prompt &prompt);
    // A list with rights: onFilterRec is its record-filter service
    // (RecordFilters::OnFilterRecStroje ...), which shows its own refusals.
    static Target recordFilter(core::data::Dataset &list,
                               std::function<void(const QString &)> onFilterRec);
    // Whether the record a dataset stands on passes the filter, tested in
    // memory (a notification testing one record against its recipient's
    // stored filter). Throws FilterError for a text that is no filter.
    static bool matches(const FilterResult &result, const core::data::Dataset &record,
                        const core::db::Dialect &dialect, const core::Clock &clock);
};

} // namespace ui::filters
