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
        if (auto *table = dynamic_cast<core::data::TableDataset *>(&m_dataset); table && table->indexName() != m_index)
            table->setIndexName(m_index);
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
