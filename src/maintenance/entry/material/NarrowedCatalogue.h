#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace core {
class Prompt;
}
namespace core::data {
class TableDataset;
}

namespace maintenance::entry {

// The material catalogue narrowed to the record's machine's spare parts for
// one pick from the material card (EntryMaterial::narrow); its filter goes
// back to what it was when this goes.
class NarrowedCatalogue
{
public:
    NarrowedCatalogue(core::data::TableDataset &catalogue, core::Prompt &prompt);
    ~NarrowedCatalogue();
    NarrowedCatalogue(const NarrowedCatalogue &) = delete;
    NarrowedCatalogue &operator=(const NarrowedCatalogue &) = delete;

    // Opens the catalogue when closed and narrows it to the parts read (none:
    // all materials); false after telling why that could not be done.
    bool narrow(const std::function<QStringList()> &parts);

private:
    core::data::TableDataset &m_catalogue;
    core::Prompt &m_prompt;
    QString m_filter;
    bool m_filtered;
};

} // namespace maintenance::entry
