#pragma once

#include "core/data/FilterExpression.h"

#include <QString>

#include <memory>

namespace core::data {
class Dataset;
}

namespace ui::kit {

// A list's whole filter as it stands (text, options with the filter type,
// the added condition, on or off), to be put back exactly after an operation
// changed it for a while (a print narrowed to a period).
class FilterSnapshot
{
public:
    explicit FilterSnapshot(const core::data::Dataset &list);

    // The list's filter as it was taken; the list reads its rows again.
    void restore(core::data::Dataset &list) const;

private:
    QString m_text;
    core::data::FilterOptions m_options;
    std::shared_ptr<const core::data::FilterExpression> m_added;
    bool m_filtered;
};

} // namespace ui::kit
