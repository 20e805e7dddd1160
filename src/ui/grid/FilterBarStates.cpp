/*
 * Remembers by dataset address whether filtering was on and the filter text blank at the first
 * capture; later captures return that entry unchanged until it is forgotten.
 */
#include "ui/grid/FilterBarStates.h"

#include "core/data/Dataset.h"

namespace ui::grid {

const FilterBarStates::Base *FilterBarStates::find(const core::data::Dataset &dataset) const
{
    const auto it = m_bases.constFind(&dataset);
    return it == m_bases.constEnd() ? nullptr : &*it;
}

const FilterBarStates::Base &FilterBarStates::capture(const core::data::Dataset &dataset)
{
    auto it = m_bases.find(&dataset);
    if (it == m_bases.end())
        it = m_bases.insert(&dataset,
                            {dataset.isFiltered(), dataset.filterText().trimmed().isEmpty()});
    // The reference points into the hash, so use it before the hash changes again.
    return *it;
}

} // namespace ui::grid
