/*
 * Tests the current record directly, first that a stored one is current, then the combined filter
 * expression, then the onFilterRecord handlers.
 */
#include "core/data/FilterCheck.h"

#include "core/data/Dataset.h"
#include "core/data/FilterExpression.h"

namespace core::data {

bool currentPassesFilter(const Dataset &dataset)
{
    if (!dataset.isActive() || dataset.isEmpty() || dataset.state() == Dataset::State::Insert)
        return false;
    if (dataset.isFiltered())
        return true;
    // Without a filter expression only the handlers can refuse the record.
    if (const auto filter = dataset.combinedFilter(); filter && !filter->matches(dataset))
        return false;
    bool shown = true;
    dataset.events.onFilterRecord.visit([&](const auto &accepts) {
        shown = accepts(dataset);
        return shown;
    });
    return shown;
}

} // namespace core::data
