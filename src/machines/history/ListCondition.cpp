/*
 * Sets or removes the user's filter on a list and then settles it: an open list goes to its last
 * record and the owner's callback runs. A failed change is undone and rethrown before settling, so
 * the owner hears only of changes that took hold.
 */
#include "machines/history/ListCondition.h"

#include "core/data/TableDataset.h"

namespace machines::history {

ListCondition::ListCondition(core::data::TableDataset &list, std::function<void()> changed)
    : m_list(list)
    , m_changed(std::move(changed))
{
}

void ListCondition::apply(const QString &text, core::data::FilterOptions options)
{
    // All three settings are saved, since a later setter can throw after earlier ones took effect.
    const QString oldText = m_list.filterText();
    const core::data::FilterOptions oldOptions = m_list.filterOptions();
    const bool wasFiltered = m_list.isFiltered();
    try {
        m_list.setFilterOptions(options);
        m_list.setFilterText(text);
        m_list.setFiltered(true);
    } catch (...) {
        m_list.setFilterText(oldText);
        m_list.setFilterOptions(oldOptions);
        m_list.setFiltered(wasFiltered);
        throw;
    }
    settle();
}

void ListCondition::drop()
{
    m_list.setFilterOptions({});
    m_list.setFilterText({});
    // The subtree's members hold only while the list is filtered.
    m_list.setFiltered(m_list.requiredCondition() != nullptr);
    settle();
}

bool ListCondition::conditioned() const
{
    // A list filtered with blank text, as drop leaves a subtree view, does not count.
    return m_list.isFiltered() && !m_list.filterText().trimmed().isEmpty();
}

void ListCondition::settle()
{
    if (m_list.isActive())
        m_list.last();
    if (m_changed)
        m_changed();
}

} // namespace machines::history
