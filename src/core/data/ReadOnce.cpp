#include "core/data/ReadOnce.h"

#include "core/data/Dataset.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace core::data {

namespace {

struct Reading
{
    int actions = 0;      // the ReadOnce guards naming the dataset
    bool written = false; // by this connection since the dataset last asked
};

// A dataset lives on one thread, and so do the actions over it.
std::unordered_map<const Dataset *, Reading> &readings()
{
    thread_local std::unordered_map<const Dataset *, Reading> kept;
    return kept;
}

} // namespace

ReadOnce::ReadOnce(std::initializer_list<Dataset *> datasets)
{
    for (Dataset *dataset : datasets) {
        if (!dataset || std::any_of(m_kept.begin(), m_kept.end(), [dataset](const Kept &k) {
                return k.dataset == dataset;
            }))
            continue;
        ++readings()[dataset].actions;
        // Written by any cursor or statement of this connection.
        m_kept.push_back({dataset,
                          QObject::connect(dataset, &Dataset::storeWritten, dataset,
                                           [dataset] { readings()[dataset].written = true; })});
    }
}

ReadOnce::~ReadOnce()
{
    for (const Kept &kept : m_kept) {
        QObject::disconnect(kept.written);
        const auto reading = readings().find(kept.dataset);
        if (reading != readings().end() && --reading->second.actions <= 0)
            readings().erase(reading);
    }
}

bool ReadOnce::keeps(const Dataset &dataset)
{
    if (readings().empty())
        return false;
    const auto reading = readings().find(&dataset);
    if (reading == readings().end())
        return false;
    return !std::exchange(reading->second.written, false);
}

} // namespace core::data
