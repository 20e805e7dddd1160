#include "core/data/ViewHold.h"

#include "core/data/Dataset.h"

#include <algorithm>

namespace core::data {

ViewHold::ViewHold(std::initializer_list<Dataset *> datasets)
{
    for (Dataset *dataset : datasets)
        hold(dataset);
}

// A dataset's details are shown beside it: held with it, each once.
void ViewHold::hold(Dataset *dataset)
{
    if (!dataset || std::find(m_held.begin(), m_held.end(), dataset) != m_held.end())
        return;
    dataset->holdViews();
    m_held.emplace_back(dataset);
    for (Dataset *detail : dataset->m_details)
        hold(detail);
}

ViewHold::~ViewHold()
{
    for (const QPointer<Dataset> &dataset : m_held)
        if (dataset)
            dataset->releaseViews();
}

} // namespace core::data
