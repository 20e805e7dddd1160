#pragma once

#include "core/data/TableDataset.h"

namespace datatest {

// A table cursor that counts its reads of the store, and those of them that
// start at the beginning of its order.
class CountedReads : public core::data::TableDataset
{
public:
    using TableDataset::TableDataset;
    int reads = 0;
    int readsFromStart = 0;

protected:
    std::vector<core::data::Row> readAfter(const core::data::Row *after, int count) override
    {
        ++reads;
        if (!after)
            ++readsFromStart;
        return TableDataset::readAfter(after, count);
    }
};

} // namespace datatest
