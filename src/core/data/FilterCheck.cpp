#include "core/data/FilterCheck.h"

#include "core/data/Dataset.h"
#include "core/data/DatasetError.h"
#include "core/data/FilterExpression.h"

namespace core::data {

bool currentPassesFilter(const Dataset &dataset)
{
    if (!dataset.isActive() || dataset.isEmpty() || dataset.state() == Dataset::State::Insert)
        return false;
    if (dataset.isFiltered())
        return true;
    if (!dataset.filterText().trimmed().isEmpty()) {
        if (!dataset.filterCompiler())
            throw DatasetError(Dataset::tr("%1: chybí překladač filtru pro '%2'")
                                   .arg(dataset.name(), dataset.filterText()));
        if (!dataset.filterCompiler()(dataset.filterText(), dataset, dataset.filterOptions())
                 ->matches(dataset))
            return false;
    }
    for (const auto *condition : {&dataset.addedFilter(), &dataset.requiredCondition()})
        if (*condition && !(*condition)->matches(dataset))
            return false;
    bool shown = true;
    dataset.events.onFilterRecord.visit([&](const auto &accepts) {
        shown = accepts(dataset);
        return shown;
    });
    return shown;
}

} // namespace core::data
