/*
 * Remembers a dataset's filter text and filter flag at construction, lets narrow() replace them,
 * and restores both in the destructor.
 */
#include "maintenance/entry/material/NarrowedCatalogue.h"

#include "core/data/ErrorDisplay.h"
#include "core/data/TableDataset.h"
#include "maintenance/entry/material/EntryMaterial.h"

namespace maintenance::entry {

NarrowedCatalogue::NarrowedCatalogue(core::data::TableDataset &catalogue, core::Prompt &prompt)
    : m_catalogue(catalogue)
    , m_prompt(prompt)
    , m_filter(catalogue.filterText())
    , m_filtered(catalogue.isFiltered())
{
}

NarrowedCatalogue::~NarrowedCatalogue()
{
    // Filtering goes off before the text changes, so the old text is not applied halfway; the
    // saved flag comes last. A catalogue that narrow() opened stays open.
    core::data::runShowingErrors(&m_prompt, [&] {
        m_catalogue.setFiltered(false);
        m_catalogue.setFilterText(m_filter);
        m_catalogue.setFiltered(m_filtered);
    });
}

bool NarrowedCatalogue::narrow(const std::function<QStringList()> &parts)
{
    return core::data::runShowingErrors(&m_prompt, [&] {
        if (!m_catalogue.isActive())
            m_catalogue.open();
        EntryMaterial::narrow(m_catalogue, parts(), m_prompt);
    });
}

} // namespace maintenance::entry
