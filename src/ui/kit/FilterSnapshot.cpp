#include "ui/kit/FilterSnapshot.h"

#include "core/data/Dataset.h"

namespace ui::kit {

FilterSnapshot::FilterSnapshot(const core::data::Dataset &list)
    : m_text(list.filterText())
    , m_options(list.filterOptions())
    , m_added(list.addedFilter())
    , m_filtered(list.isFiltered())
{
}

void FilterSnapshot::restore(core::data::Dataset &list) const
{
    // Switched off first, so the list reads its rows once, under the whole
    // filter it had.
    list.setFiltered(false);
    list.setFilterOptions(m_options);
    list.setFilterText(m_text);
    list.setAddedFilter(m_added);
    list.setFiltered(m_filtered);
}

} // namespace ui::kit
