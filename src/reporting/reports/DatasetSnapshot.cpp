#include "reporting/reports/DatasetSnapshot.h"

#include "core/data/TableDataset.h"

namespace reporting {

DatasetSnapshot::DatasetSnapshot(core::data::Dataset &dataset, core::data::FilterCompiler base)
    : m_dataset(dataset)
    , m_base(std::move(base))
    , m_text(dataset.filterText())
    , m_options(dataset.filterOptions())
    , m_filtered(dataset.isFiltered())
{
    if (auto *table = dynamic_cast<core::data::TableDataset *>(&dataset))
        m_index = table->indexName();
}

DatasetSnapshot::~DatasetSnapshot()
{
    try {
        auto *table = dynamic_cast<core::data::TableDataset *>(&m_dataset);
        if (table && table->indexName() != m_index)
            table->setIndexName(m_index);
        const bool sameFilter = m_dataset.filterText() == m_text
            && m_dataset.isFiltered() == m_filtered
            && m_dataset.filterOptions().caseInsensitive == m_options.caseInsensitive
            && m_dataset.filterOptions().noPartialCompare == m_options.noPartialCompare
            && m_dataset.filterOptions().sqlWhere == m_options.sqlWhere;
        if (sameFilter)
            return; // untouched: its own compiler (a record filter's, say) stays
        m_dataset.setFiltered(false);
        m_dataset.setFilterCompiler(m_base);
        m_dataset.setFilterText(m_text);
        m_dataset.setFilterOptions(m_options);
        m_dataset.setFiltered(m_filtered);
    } catch (...) {
        // A list that cannot be read again keeps what the print left; the
        // print's own error is the one the user sees.
    }
}

} // namespace reporting
