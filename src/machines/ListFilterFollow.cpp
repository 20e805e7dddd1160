/*
 * Lends a list's filter and order to a print dataset for the lifetime of one object. The
 * constructor saves the print's state, then overwrites it; the destructor writes it back, so the
 * print dataset must outlive the object.
 */
#include "machines/ListFilterFollow.h"

#include "core/data/TableDataset.h"

namespace machines {

ListFilterFollow::ListFilterFollow(const core::data::TableDataset &list,
                                   core::data::TableDataset &print, bool withOrder)
    : m_print(print)
    , m_text(print.filterText())
    , m_filtered(print.isFiltered())
    , m_options(print.filterOptions())
    , m_added(print.addedFilter())
    , m_required(print.requiredCondition())
    , m_index(print.indexName())
    , m_wasOpen(print.isActive())
{
    if (!print.isActive())
        print.open();
    print.setFiltered(false);
    print.setFilterOptions(list.filterOptions());
    // An unfiltered list passes on no text or filter-bar condition, but its required condition is
    // still taken over below.
    print.setFilterText(list.isFiltered() ? list.filterText() : QString());
    print.setAddedFilter(list.isFiltered() ? list.addedFilter() : nullptr);
    print.setRequiredCondition(list.requiredCondition());
    if (withOrder)
        print.setIndexName(list.indexName());
    print.setFiltered(true);
}

ListFilterFollow::~ListFilterFollow()
{
    // An exception leaving a destructor would end the program, hence the catch.
    try {
        m_print.setFiltered(false);
        m_print.setFilterText(m_text);
        m_print.setFilterOptions(m_options);
        m_print.setAddedFilter(m_added);
        m_print.setRequiredCondition(m_required);
        m_print.setIndexName(m_index);
        m_print.setFiltered(m_filtered);
        if (!m_wasOpen)
            m_print.close();
    } catch (...) {
        // The list stays as the failure left it; the print itself has gone.
    }
}

} // namespace machines
