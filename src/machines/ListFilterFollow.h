#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <memory>

namespace core::data {
class Dataset;
class TableDataset;
} // namespace core::data

namespace machines {

// While it lives, a print list (DMrep.fftStrojeAll) shows what the machine
// list shows: its filter text, options, filter-bar and rights conditions and,
// when asked, its order. Everything is put back when it goes.
class ListFilterFollow
{
public:
    ListFilterFollow(const core::data::TableDataset &list, core::data::TableDataset &print,
                     bool withOrder);
    ~ListFilterFollow();
    ListFilterFollow(const ListFilterFollow &) = delete;
    ListFilterFollow &operator=(const ListFilterFollow &) = delete;

private:
    core::data::TableDataset &m_print;
    QString m_text;
    bool m_filtered = false;
    core::data::FilterOptions m_options;
    std::shared_ptr<const core::data::FilterExpression> m_added;
    std::shared_ptr<const core::data::FilterExpression> m_required;
    QString m_index;
    bool m_wasOpen = false;
};

} // namespace machines
